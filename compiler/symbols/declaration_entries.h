// The names declared while a procedure or dynamic code is compiled: local
// variables (kind 8), external declarations (112), local counters (121)
// and labels (55), registered in a compile context's declaration list with
// the name in its name table ({kind, entry} on the name's item). The list
// also holds one reference per structure scope the context refers to.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compiler/paths/recycled_blocks.h"
#include "compiler/symbols/name_hash_table.h"
#include "compiler/types/typed_value.h"

namespace compiler {

class SymbolTable;

inline constexpr uint32_t kVariableKind = 8;
inline constexpr uint32_t kExternalKind = 112;
inline constexpr uint32_t kCounterKind = 121;
inline constexpr uint32_t kLabelKind = 55;

// What an entry owns, deleted with it.
class OwnedObject {
public:
    virtual ~OwnedObject() = default;
};

// The declaration records the declaring code fills: the source position,
// the identifier (-1 when none), a fifth word, the flag that is 1 while the
// context's identifier switch is off, the conditional-code counter. Each
// record holds the sizeof of its struct in `size`.
struct DeclarationWords {
    int32_t line = -1;
    int32_t column = -1;
    int32_t identifier = -1;
    int32_t fifthWord = -1;
    uint32_t identifierSwitchOff = 1;
    uint32_t conditionalCounter = 0;
    uint32_t reserved[3] = {0, 0, 0};
};

// A variable's declaration.
struct DeclarationRecord56 {
    uint32_t size = sizeof(DeclarationRecord56);
    uint32_t zero = 0;
    const char16_t* name = nullptr;
    const TypeDesc* type = nullptr;
    uint32_t zeroToo = 0;
    DeclarationWords words;
};

// An external declaration's: no name or type of its own.
struct DeclarationRecord44 {
    uint32_t size = sizeof(DeclarationRecord44);
    uint32_t zero = 0;
    DeclarationWords words;
};

DeclarationRecord56 InitDeclaration56();
DeclarationRecord44 InitDeclaration44();

class DeclarationEntry {
public:
    explicit DeclarationEntry(uint32_t kind) : kind(kind) {}
    virtual ~DeclarationEntry() = default;
    virtual std::unique_ptr<DeclarationEntry> Clone() const = 0;

    std::u16string name;
    uint32_t word = 0;
    uint32_t kind;
    int32_t words[2] = {-1, -1};
    std::shared_ptr<OwnedObject> owned;
};

// Each unit declares its variables anew: their blocks are recycled.
class VariableEntry final : public DeclarationEntry, public Recycled<VariableEntry> {
public:
    VariableEntry() : DeclarationEntry(kVariableKind) {}
    std::unique_ptr<DeclarationEntry> Clone() const override;
    TypedValue value;
};

class ExternalEntry final : public DeclarationEntry {
public:
    ExternalEntry() : DeclarationEntry(kExternalKind) {}
    std::unique_ptr<DeclarationEntry> Clone() const override;
};

class CounterEntry final : public DeclarationEntry {
public:
    CounterEntry() : DeclarationEntry(kCounterKind) {}
    std::unique_ptr<DeclarationEntry> Clone() const override;
    uint32_t counterWords[2] = {0, 0};
};

class LabelEntry final : public DeclarationEntry {
public:
    LabelEntry() : DeclarationEntry(kLabelKind) {}
    std::unique_ptr<DeclarationEntry> Clone() const override;
    std::vector<uint8_t> block;
};

class DeclarationList {
public:
    static constexpr uint16_t kNameBuckets = 109;

    DeclarationList() : names(kNameBuckets) {}
    DeclarationList(const DeclarationList&) = delete;
    DeclarationList& operator=(const DeclarationList&) = delete;
    ~DeclarationList() { ReleaseReferenceArray(); }

    // Appends the entry (or null) and enters the name with {kind, entry}.
    void RegisterSymbol(std::unique_ptr<DeclarationEntry> entry, uint32_t kind, const char16_t* name);
    void ReferenceScope(SymbolTable* scope);
    // The scope is also found under `name`, which need not be its own.
    void DeclareScope(const char16_t* name, SymbolTable* scope);
    // The first scope of the list by that name (case and accents ignored),
    // then the first declared under it, or null.
    SymbolTable* FindDeclaredStructure(const char16_t* name) const;
    void ReleaseReferenceArray();

    std::vector<std::unique_ptr<DeclarationEntry>> declared;
    NameHashTable names;
    std::vector<SymbolTable*> scopes;
    std::vector<std::pair<std::u16string, SymbolTable*>> namedScopes;
};

// Each allocates its entry, fills it from the record and registers it;
// when the entry cannot be made a null entry is registered with the kind
// and null is returned.
VariableEntry* CreateSymbolKind8(DeclarationList& list, const DeclarationRecord56& record);
ExternalEntry* CreateSymbolKind112(DeclarationList& list, const DeclarationRecord44& record, const char16_t* name);
CounterEntry* CreateSymbolKind121(DeclarationList& list, const char16_t* name, uint32_t first, uint32_t second);
LabelEntry* CreateSymbolKind55(DeclarationList& list, const char16_t* name, uint32_t blockSize);

// The entry and kind a name's item records.
inline uint32_t ItemKind(const NameItem& item) { return item.value; }
inline DeclarationEntry* ItemEntry(const NameItem& item) { return reinterpret_cast<DeclarationEntry*>(item.spareA); }

}  // namespace compiler
