#include "compiler/symbols/scope_read_factory.h"

#include "compiler/symbols/string_compare.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/array_description.h"
#include "compiler/types/stream_reads.h"

namespace compiler {

ScopeReadFactory::~ScopeReadFactory() {
    for (SymbolTable* scope : known_) scope->Release();
}

void ScopeReadFactory::Know(SymbolTable* scope) {
    if (!scope) return;
    scope->AddRef();
    known_.push_back(scope);
}

ArrayDescription* ScopeReadFactory::CreateArray(bool) { return new ArrayDescription(); }

SymbolTable* ScopeReadFactory::FindStructure(const char16_t* name) {
    for (SymbolTable* scope : known_)
        if (nCompareStrings(scope->Name(), name, 3) == 0) return scope;
    return nullptr;
}

SymbolTable* ScopeReadFactory::CreateStructureScope() { return new ClassScope(); }

SymbolTable* ScopeReadFactory::ReadPrefixedStructure(uint16_t, CXMemoryStream& stream, uint32_t, uint32_t) {
    uint32_t mark = 0;
    std::u16string name;
    if (!ReadUInt32Checked(stream, mark) || mark != 1 || !ReadNameChecked(stream, name)) return nullptr;
    return FindStructure(name.c_str());
}

SymbolTable* ScopeReadFactory::ReadWholeStructure(uint16_t, CXMemoryStream& stream, uint32_t flags) {
    auto* scope = new ClassScope();
    auto holder = std::make_unique<TypeDesc>();
    holder->SetCounted(36, scope);
    if (!scope->Read(stream, flags, *this)) return nullptr;
    made_.push_back(std::move(holder));
    return scope;
}

AssocArrayDescription* ScopeReadFactory::CreateAssocArray() { return new AssocArrayDescription(); }

}  // namespace compiler
