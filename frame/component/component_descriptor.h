// What differs from one component to the next. The frame declares
// ThisComponent(); each component defines it once.
#pragma once
#include <cstdint>

namespace frame {
struct ComponentInfo;
struct ComponentObjects;
struct MessageBlock;
struct ErrorDefinition;
struct MessageSource;
}  // namespace frame

// What CommandeComposante code 0 hands over.
enum class CommandZero : uint32_t {
    LanguageIndex,  // the argument is the language index itself
    ContextRecord,  // the argument points to the VM's context record
};

// The class of type-13 values (the VM's numerics).
enum class ValueObjectClass : uint32_t {
    Frame,     // no data form: its size and reading refused
    Compiler,  // the data form is the numeric's 18-byte form, read and set by the object
    None,      // no descriptor: a cell set to type 13 becomes empty
};

struct ComponentDescriptor {
    uint32_t number;            // the component number answered to the VM
    const char16_t* moduleName; // "Tabulon.DLL"
    const char16_t* version;    // version text shown in errors
    const char* allocatorName = "";  // name text of the VM string allocator
    uint32_t freeListLimit = 10;     // blocks kept per free list
    CommandZero commandZero = CommandZero::LanguageIndex;
    const frame::ComponentInfo* info = nullptr;        // tables for InfoComposante
    const frame::ComponentObjects* objects = nullptr;  // pQueryProxy's objects
    const frame::MessageBlock* messages = nullptr;      // the own message catalogue
    const frame::ErrorDefinition* errors = nullptr;     // gstErrorDef, in table order
    uint32_t errorCount = 0;
    const char16_t* lowestGateVersion = u"11.00Aa";  // the object library gate's oldest accepted version
    bool optionalVMEntries = false;  // also bind nConversionDepassementEx and nAdditionEx when offered
    const frame::MessageSource* messageSource = nullptr;  // texts from the component's own lookup
    ValueObjectClass objectClass = ValueObjectClass::Frame;
    bool vmObjectService = true;  // bInitQNConvFromVM also asks the VM for its object service (proxy 102)
    bool sortedErrors = false;    // gstErrorDef is searched by halving, its rows sorted by identifier
};

const ComponentDescriptor& ThisComponent();
