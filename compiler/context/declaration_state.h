// What the declarations of one compile keep in its context: the declared
// entries and structure scopes, the local and global variables, the total
// size of the globals, and the settings that steer them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "compiler/paths/recycled_blocks.h"
#include "compiler/paths/step_element.h"
#include "compiler/symbols/declaration_entries.h"

namespace compiler {

// A declared variable as the resolver sees it; made and dropped by the
// thousand, so kept for reuse.
class DeclaredVariable final : public StepElement, public Recycled<DeclaredVariable> {
public:
    DeclaredVariable(VariableEntry& entry, bool global) : entry(entry), global(global) {}
    const TypeDesc* DeclaredType() const override { return &entry.value.type; }
    const TypeDesc* ResultType() const override { return nullptr; }
    StepElement* Procedure() const override { return nullptr; }
    uint32_t StorageWord() const override { return entry.value.index; }
    CXValue* Storage() override { return &entry.value.value; }

    VariableEntry& entry;
    bool global;
};

struct DeclarationState {
    static constexpr uint32_t kLocal = 0;
    static constexpr uint32_t kGlobal = 1;

    uint32_t level = kLocal;  // other values declare nothing
    uint32_t nesting = 0;     // 0 outside, 1 inside a composite, 2 inside a structure
    uint32_t codeKind = 0;    // the kind of code compiled; bit 2 is ignored
    uint32_t conditionalCounter = 0;  // non-zero inside a target-conditional zone
    // Bits 24-25: the section's scope (1 global, 2 local); top byte: the access.
    uint32_t attributeWord = 0;
    bool identifierSwitch = false;
    bool recordDescriptions = false;
    bool madeGlobal = false;  // a declaration must be made global by the caller

    DeclarationList list;
    std::vector<std::unique_ptr<DeclaredVariable>> locals;
    std::vector<std::unique_ptr<DeclaredVariable>> globals;
    uint64_t globalSize = 0;

    // The state of a new one, the lists' room kept; a member added above is
    // cleared here too. The variables go before the entries they refer to.
    void Clear() {
        globals.clear();
        locals.clear();
        list.ReleaseReferenceArray();
        list.names.Clear();
        list.declared.clear();
        level = kLocal;
        nesting = codeKind = conditionalCounter = attributeWord = 0;
        identifierSwitch = recordDescriptions = madeGlobal = false;
        globalSize = 0;
    }
};

}  // namespace compiler
