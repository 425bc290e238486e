// Parses arbitrary bytes: the first byte picks the compile kind (its marker)
// and the scanner contexts the parse starts in, the parser runs over the
// rest. Every parse ends with a result of 0 to 2 after a bounded number of
// steps, and leaves no node behind once its session is gone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/symbols/name_hash_table.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"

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
        auto* t = new compiler::NameHashTable(109);
        compiler::RegisterKeywords(*t);
        return t;
    }();
    return *table;
}

const char16_t* const kMarkers[] = {compiler::marker_keyword::kDynamic, compiler::marker_keyword::kEditor,
                                    compiler::marker_keyword::kWatch, compiler::marker_keyword::kExternalLanguage};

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
        compiler::ScannerSession::DeleteAst(root);
    }
    if (compiler::OrphanCount() != 0) __builtin_trap();
    return 0;
}
