// DynamicCompileContext: the compile context of a run-time compile (dynamic
// code, watch expressions, external-language code). Names and types come
// from the running program's name source and the VM's registry.
#pragma once
#include <cstdint>

#include "compiler/codegen/code_block.h"
#include "compiler/context/codegen_context.h"

namespace compiler {

class NameSource;

// Forbidden-call bits.
inline constexpr uint32_t kForbidCallKind7 = 1;
inline constexpr uint32_t kForbidCallForm9 = 2;

class DynamicCompileContext final : public CodeGenContext {
public:
    static constexpr uint32_t kWatchPathKind = 51;

    DynamicCompileContext(const ContextServices& services, NameSource* source, uint32_t mode, uint32_t forbiddenCalls,
                          TargetRecord* target);

    // As new for another compile (CodeGenContext::Restart).
    void Restart(const ContextServices& services, NameSource* source, uint32_t mode, uint32_t forbiddenCalls,
                 TargetRecord* target);

    int32_t Mode() const override { return int32_t(mode_); }
    NameSource* RunTimeNameSource() const override { return source_; }
    uint32_t ForbiddenCalls() const { return forbiddenCalls_; }

    bool IsStructureTypeName(const char16_t*) override { return false; }
    bool FindSubElement(const char16_t* name, SubElementHit& out) override { return TypedLookup(name, out); }
    bool LookupName(const char16_t* name, NameHit& out) override;
    bool TypeFromName(const char16_t* name, TypeDesc& out, bool allowClasses) override;
    int32_t CompileTypeUse(const AstNode* node, const AstNode* arguments, const SourceSpan* position) override;
    void DefineConstant(const AstNode* node) override;
    int32_t ResolveIntoPath(AccessPath& path, const char16_t* name, const SourceSpan* position) override;
    int32_t WatchOnlyName(AccessPath& path, const AstNode* node, uint32_t form) override;
    int32_t CheckForbiddenCall(const DeferredName& name, uint32_t callKind, uint32_t callForm,
                               const SourceSpan* position) override;
    // Slot 23: function, then variable, then constant of the registry.
    bool TypedLookup(const char16_t* name, SubElementHit& out);

    // What the code compiler leaves for the block writer; emptied at a restart, its room kept.
    CodeBlockContent& BlockContent() { return blockContent_; }

private:
    CodeBlockContent blockContent_;
    NameSource* source_;
    uint32_t mode_;
    uint32_t forbiddenCalls_;
};

}  // namespace compiler
