// Parses arbitrary bytes: the first byte picks the compile kind (its marker)
// and the scanner contexts the parse starts in, the parser runs over the
// rest. Every parse ends with a result of 0 to 2 after a bounded number of
// steps, and leaves no node behind once its session is gone. A tree also
// compiles as a watch expression in both forms, through the VM stand-in's
// calculations.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/dynamic_compile_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/symbols/name_hash_table.h"
#include "frame/memory/allocator_settings.h"
#include "compiler/service/compile_error_list.h"
#include "frame/memory/component_allocator.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

class Owner : public compiler::ScannerOwner {
public:
    void AddSyntaxError(const compiler::SyntaxErrorReport&, uint32_t) override {}
};

// Counts the driver's steps; a parse that does not end traps.
class StepLimit : public compiler::ParseTrace {
public:
    explicit StepLimit(size_t bytes) : tokens_(bytes + 64), reductions_((bytes + 64) * 64) {}
    void Token(int32_t) override {
        if (tokens_-- == 0) __builtin_trap();
    }
    void Reduce(int32_t) override {
        if (reductions_-- == 0) __builtin_trap();
    }

private:
    size_t tokens_;
    size_t reductions_;
};

uint32_t gThreadMode = 0;

compiler::NameHashTable& Keywords() {
    static compiler::NameHashTable* table = [] {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&gThreadMode);
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
        auto* t = new compiler::NameHashTable(109);
        compiler::RegisterKeywords(*t);
        return t;
    }();
    return *table;
}

const char16_t* const kMarkers[] = {compiler::marker_keyword::kDynamic, compiler::marker_keyword::kEditor,
                                    compiler::marker_keyword::kWatch, compiler::marker_keyword::kExternalLanguage};

// Both watch forms over the tree; the buffers and the errors are the compile's own.
void CompileAsWatches(compiler::AstNode* root) {
    compiler::CompileErrorList errors;
    compiler::ErrorReporter reporter;
    reporter.list = errors.Inner();
    reporter.runTimeErrors = false;
    compiler::CodeBuffer* code = compiler::CodeBuffer::Create(256, true);
    compiler::CodeBuffer* names = compiler::CodeBuffer::Create(256, true);
    if (code && names) {
        compiler::ContextServices services;
        services.reporter = &reporter;
        services.code = code;
        services.names = names;
        for (uint32_t mode : {1u, 3u}) {
            compiler::TargetRecord target;
            compiler::DynamicCompileContext context(services, nullptr, mode, 0, &target);
            compiler::CompileExpressionAs(context, root, mode == 3 ? 8 : 1);
        }
    }
    if (code) code->Release();
    if (names) names->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 20) return 0;
    const uint8_t choice = data[0];
    std::u16string text;
    for (size_t i = 1; i < size; ++i) text.push_back(data[i]);
    Owner owner;
    {
        compiler::ScannerSession session(&Keywords(), &owner);
        session.OpenStringSource(text.c_str(), static_cast<int32_t>(text.size()), kMarkers[choice & 3]);
        if (choice & 4) session.DisableKeywords();
        if (choice & 8) session.SetTypeContext();
        if (choice & 16) session.SetTargetContext();
        if (choice & 32) session.SetErrorCaseContext();
        if (choice & 64) session.SetEachContext();
        if (choice & 128) session.SetCaseColonCheck();
        StepLimit limit(size);
        const int32_t result = compiler::RunParser(session, &limit);
        if (result < 0 || result > 2) __builtin_trap();
        compiler::AstNode* root = session.TakeAstRoot();
        if (result != 0 && root) __builtin_trap();
        if (root && (choice & 3) == 2) CompileAsWatches(root);
        compiler::ScannerSession::DeleteAst(root);
    }
    if (compiler::OrphanCount() != 0) __builtin_trap();
    return 0;
}
