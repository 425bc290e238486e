// ScopeReadFactory: the type-read factory of a compilation's stored types.
// It makes plain descriptions and class scopes, and finds structures and
// classes among the scopes it was given, by full name.
#pragma once
#include <memory>
#include <vector>

#include "compiler/types/type_desc.h"
#include "compiler/types/type_read_factory.h"

namespace compiler {

class ScopeReadFactory : public TypeReadFactory {
public:
    ScopeReadFactory() = default;
    ScopeReadFactory(const ScopeReadFactory&) = delete;
    ScopeReadFactory& operator=(const ScopeReadFactory&) = delete;
    ~ScopeReadFactory();

    // The factory keeps a reference on each scope it knows.
    void Know(SymbolTable* scope);

    ArrayDescription* CreateArray(bool dynamic) override;
    SymbolTable* FindStructure(const char16_t* name) override;
    SymbolTable* CreateStructureScope() override;
    DotNetClass* FindDotNetClass(const char16_t*) override { return nullptr; }
    bool ReportUnknown(uint16_t, const char16_t*) override { return false; }
    // u32 1 and the full name of a known structure.
    SymbolTable* ReadPrefixedStructure(uint16_t code, CXMemoryStream& stream, uint32_t flags,
                                       uint32_t blockEnd) override;
    SymbolTable* ReadWholeStructure(uint16_t code, CXMemoryStream& stream, uint32_t flags) override;
    AssocArrayDescription* CreateAssocArray() override;

private:
    std::vector<SymbolTable*> known_;
    // A reference on each whole structure read, kept as long as the factory.
    std::vector<std::unique_ptr<TypeDesc>> made_;
};

}  // namespace compiler
