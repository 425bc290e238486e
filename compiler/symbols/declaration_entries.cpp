#include "compiler/symbols/declaration_entries.h"

#include <new>

#include "compiler/symbols/string_compare.h"
#include "compiler/symbols/symbol_table.h"

namespace compiler {
namespace {

template <typename Entry>
std::unique_ptr<DeclarationEntry> CloneOf(const Entry& entry) {
    auto copy = std::unique_ptr<Entry>(new (std::nothrow) Entry());
    if (!copy) return nullptr;
    copy->name = entry.name;
    copy->word = entry.word;
    copy->words[0] = entry.words[0];
    copy->words[1] = entry.words[1];
    copy->owned = entry.owned;
    return copy;
}

template <typename Entry>
Entry* Register(DeclarationList& list, std::unique_ptr<Entry> entry, uint32_t kind, const char16_t* name) {
    Entry* made = entry.get();
    list.RegisterSymbol(std::move(entry), kind, name);
    return made;
}

}  // namespace

DeclarationRecord56 InitDeclaration56() { return DeclarationRecord56(); }

DeclarationRecord44 InitDeclaration44() { return DeclarationRecord44(); }

std::unique_ptr<DeclarationEntry> VariableEntry::Clone() const {
    auto copy = CloneOf(*this);
    if (copy) {
        auto* variable = static_cast<VariableEntry*>(copy.get());
        variable->value.text = value.text;
        variable->value.type.Assign(value.type);
        variable->value.index = value.index;
        variable->value.flags = value.flags;
        CXValue::CopyTo(&value.value, &variable->value.value);
    }
    return copy;
}

std::unique_ptr<DeclarationEntry> ExternalEntry::Clone() const { return CloneOf(*this); }

std::unique_ptr<DeclarationEntry> CounterEntry::Clone() const {
    auto copy = CloneOf(*this);
    if (copy) {
        static_cast<CounterEntry*>(copy.get())->counterWords[0] = counterWords[0];
        static_cast<CounterEntry*>(copy.get())->counterWords[1] = counterWords[1];
    }
    return copy;
}

std::unique_ptr<DeclarationEntry> LabelEntry::Clone() const {
    auto copy = CloneOf(*this);
    if (copy) static_cast<LabelEntry*>(copy.get())->block = block;
    return copy;
}

void DeclarationList::RegisterSymbol(std::unique_ptr<DeclarationEntry> entry, uint32_t kind, const char16_t* name) {
    DeclarationEntry* registered = entry.get();
    declared.push_back(std::move(entry));
    NameItem* item = names.Insert(name ? name : u"");
    if (!item) return;
    item->value = kind;
    item->spareA = reinterpret_cast<uintptr_t>(registered);
}

void DeclarationList::ReferenceScope(SymbolTable* scope) {
    if (!scope) return;
    scope->AddRef();
    scopes.push_back(scope);
}

void DeclarationList::DeclareScope(const char16_t* name, SymbolTable* scope) {
    if (!scope || !name) return;
    scope->AddRef();
    namedScopes.emplace_back(name, scope);
}

SymbolTable* DeclarationList::FindDeclaredStructure(const char16_t* name) const {
    for (SymbolTable* scope : scopes)
        if (nCompareStrings(scope->Name(), name, 3) == 0) return scope;
    for (const auto& [declared, scope] : namedScopes)
        if (nCompareStrings(declared.c_str(), name, 3) == 0) return scope;
    return nullptr;
}

void DeclarationList::ReleaseReferenceArray() {
    for (SymbolTable* scope : scopes) scope->Release();
    scopes.clear();
    for (const auto& named : namedScopes) named.second->Release();
    namedScopes.clear();
}

VariableEntry* CreateSymbolKind8(DeclarationList& list, const DeclarationRecord56& record) {
    auto entry = std::unique_ptr<VariableEntry>(new (std::nothrow) VariableEntry());
    if (!entry) {
        list.RegisterSymbol(nullptr, kVariableKind, record.name);
        return nullptr;
    }
    entry->name = record.name ? record.name : u"";
    if (record.type) entry->value.type.Assign(*record.type);
    entry->value.flags = 0;
    return Register(list, std::move(entry), kVariableKind, record.name);
}

ExternalEntry* CreateSymbolKind112(DeclarationList& list, const DeclarationRecord44&, const char16_t* name) {
    auto entry = std::unique_ptr<ExternalEntry>(new (std::nothrow) ExternalEntry());
    if (!entry) {
        list.RegisterSymbol(nullptr, kExternalKind, name);
        return nullptr;
    }
    entry->name = name ? name : u"";
    return Register(list, std::move(entry), kExternalKind, name);
}

CounterEntry* CreateSymbolKind121(DeclarationList& list, const char16_t* name, uint32_t first, uint32_t second) {
    auto entry = std::unique_ptr<CounterEntry>(new (std::nothrow) CounterEntry());
    if (!entry) {
        list.RegisterSymbol(nullptr, kCounterKind, name);
        return nullptr;
    }
    entry->name = name ? name : u"";
    entry->counterWords[0] = first;
    entry->counterWords[1] = second;
    return Register(list, std::move(entry), kCounterKind, name);
}

LabelEntry* CreateSymbolKind55(DeclarationList& list, const char16_t* name, uint32_t blockSize) {
    auto entry = std::unique_ptr<LabelEntry>(new (std::nothrow) LabelEntry());
    if (!entry) {
        list.RegisterSymbol(nullptr, kLabelKind, name);
        return nullptr;
    }
    entry->name = name ? name : u"";
    entry->block.assign(blockSize, 0);
    return Register(list, std::move(entry), kLabelKind, name);
}

}  // namespace compiler
