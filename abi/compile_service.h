// The compile service and the objects it hands out, called by slot (1-based
// slot numbers in the comments where they matter), and the VM's interface
// that a service binds to.
#pragma once
#include <cstdint>

#include "abi/compile_error_list.h"
#include "abi/vm_object_header.h"

class CXValue;

namespace cabi {

// The VM's interface given to BindToVM; the compiler calls only the slots named.
class ICompileVM : public VMObjectHeader {
public:
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual void* GetObjectByNumber(uint32_t number) = 0;  // 9
    virtual void Slot10() = 0;
    virtual void Slot11() = 0;
    virtual void Slot12() = 0;
    virtual void Slot13() = 0;
    virtual void Slot14() = 0;
    virtual void Slot15() = 0;
    virtual void Slot16() = 0;
    virtual void Slot17() = 0;
    virtual void Slot18() = 0;
    virtual void Slot19() = 0;
    virtual void Slot20() = 0;
    virtual void Slot21() = 0;
    virtual void Slot22() = 0;
    virtual void Slot23() = 0;
    virtual void Slot24() = 0;
    virtual void Slot25() = 0;
    virtual void Slot26() = 0;
    virtual void Slot27() = 0;
    virtual void Slot28() = 0;
    virtual void Slot29() = 0;
    virtual void Slot30() = 0;
    virtual void Slot31() = 0;
    virtual void Slot32() = 0;
    virtual void Slot33() = 0;
    virtual void Slot34() = 0;
    virtual void Slot35() = 0;
    virtual void Slot36() = 0;
    virtual void Slot37() = 0;
    virtual void Slot38() = 0;
    virtual void Slot39() = 0;
    virtual void Slot40() = 0;
    virtual uint32_t TargetCode() = 0;  // 41
    virtual uint32_t LanguageFlag() = 0;  // 42
    virtual void Slot43() = 0;
    virtual uint32_t OptionWord() = 0;  // 44
    virtual int32_t ResolveName(uintptr_t a, uintptr_t b, uintptr_t c) = 0;  // 45
};

// A private copy of a compiled-code block, released through the compile object.
struct CodeHolder {
    uint8_t* data;
    uint32_t size;
};

// A compile request. `size` holds sizeof(CompileRequest); the first three
// of `words` go to the block header, the fourth holds the forbidden-call bits.
struct CompileRequest {
    uint32_t size;
    const char16_t* elementName;
    const char16_t* secondName;
    const char16_t* text;
    uint32_t mode;  // 0 dynamic code, 1 and 3 watch expression, 2 external language
    uint32_t option;
    CodeHolder* result;
    uint32_t reserved;
    uint32_t words[7];
};
static_assert(sizeof(CompileRequest) == 80);

// What compile-object slot 6 answers about a built-in function. The caller
// fills `identifier`; a known function fills the words and `flags` bit 0 (the
// registry's call flag), otherwise `message` receives a text to free
// through slot 7.
struct ElementInfoRequest {
    const char16_t* identifier;
    uint32_t typeWords[2];  // the function's identifier word, its first syntax's result type
    uint32_t marker;        // 255
    uint32_t descriptionWord;  // the function's availability flags
    uint32_t flags;
    char16_t* message;
};

class ICompileObject {
public:
    virtual void SetNameSource(void* source) = 0;                                    // 1
    virtual uint32_t CompileText(const char16_t* elementName, const char16_t* secondName, const char16_t* text,
                                 uint32_t mode, CodeHolder** code) = 0;              // 2
    virtual void FreeCode(CodeHolder* code) = 0;                                     // 3
    virtual uint32_t Compile(CompileRequest* request) = 0;                           // 4
    virtual const char16_t* CurrentElementText() = 0;                                // 5
    virtual uint32_t ElementInfo(void* request) = 0;                                 // 6
    virtual void FreeText(char16_t* text) = 0;                                       // 7
};

// A compile job scans and parses a file or a text into a syntax tree.
class ICompileJob : public VMObjectHeader {
public:
    virtual void Release() = 0;                                                      // 7
    // File job: (name, first directory, second directory); text job: (text, kind).
    virtual uint32_t SetInput(const char16_t* first, uintptr_t second, const char16_t* third) = 0;  // 8
    virtual uint32_t Parse(uint32_t options) = 0;                                    // 9
    virtual void* SyntaxTree() = 0;                                                  // 10
    virtual CXValue* NewValue() = 0;                                                 // 11
    virtual void SetNodeValue(void* node, const CXValue* value) = 0;                 // 12
    virtual const CXValue* GetNodeValue(void* node) = 0;                             // 13
};

class ICompileService : public VMObjectHeader {
public:
    virtual int32_t Release() = 0;                                                   // 7
    virtual int32_t AddRef() = 0;                                                    // 8
    virtual void* CreateObject(uint32_t id) = 0;                                     // 9
    virtual uint32_t CodeFormatVersion() = 0;                                        // 10
    virtual uint32_t BindToVM(ICompileVM* vm) = 0;                                   // 11
    virtual uint32_t InitFromVM() = 0;                                               // 12
    virtual void Spare13() = 0;                                                      // 13
    virtual uint32_t IsReservedName(const char16_t* name) = 0;                       // 14
    virtual uint32_t InitForDefaultTarget(void* first, void* second) = 0;            // 15
    virtual void ReleaseBindings() = 0;                                              // 16
    virtual uint32_t InitForTarget(void* first, void* second, uint32_t target) = 0;  // 17
    virtual void SetCallerWord1(uintptr_t value) = 0;                                // 18
    virtual void GetInfoShort(void** catalogue, void** errors, void** tableA, void** keywords,
                              void** keywordTable, void** reserved) = 0;             // 19
    virtual CXValue* NewValue() = 0;                                                 // 20
    virtual void SetNodeValue(void* node, const CXValue* value) = 0;                 // 21
    virtual const CXValue* GetNodeValue(void* node) = 0;                             // 22
    virtual void SetCallerWord2(uintptr_t value) = 0;                                // 23
    virtual void GetInfo(void** catalogue, void** errors, void** tableA, void** tableB, void** words,
                         void** keywords, void** reserved) = 0;                      // 24
    virtual uint32_t Query25() = 0;                                                  // 25
};

// The service's second interface.
class ICompileServiceBase {
public:
    virtual uint32_t RegisterKeywords() = 0;
    // Drops the caller's reference, as Release does: the service goes with the last one.
    virtual void DeleteThis() = 0;
    virtual void UnbindFromVM() = 0;
};

// What pQueryProxy 100 hands out: an information object over a service.
class ICompileServiceInfo : public VMObjectHeader {
public:
    virtual void Delete() = 0;                                                       // 7
    // The object in the place of VM object 9 (InitForTarget's second argument).
    virtual void* SecondBindingObject() = 0;                                         // 8
    virtual int32_t KeywordLookup(const char16_t* name, const char16_t** spelling) = 0;    // 9
    virtual uint32_t ReservedLookup(const char16_t* name, const char16_t** spelling) = 0;  // 10
    virtual void* PropertyCatalogue() = 0;                                           // 11
};

}  // namespace cabi
