// Watch texts parsed into trees and folded in a run-time compile context,
// with the VM stand-in's calculation procedures bound.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiler/fold/constant_folding.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "tests/compiler/context/context_fixture.h"
#include "tests/compiler/front/scanner_fixture.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace compiler::doubles {

// One parsed watch text; the tree and its orphans go with the fixture.
struct FoldFixture : ContextFixture {
    explicit FoldFixture(const std::string& text, uint32_t mode = 1, const char16_t* marker = marker_keyword::kWatch)
        : ContextFixture(mode) {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&threadMode);
        values::ResetBindings();
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
        static scanner_test::KeywordTable keywords;
        scanner_test::RecordingOwner owner;
        ScannerSession session(&keywords, &owner);
        const std::u16string wide = scanner_test::Widen(text);
        session.OpenStringSource(wide.c_str(), int32_t(wide.size()), marker);
        RunParser(session);
        root = session.TakeAstRoot();
        syntaxErrors = owner.errors.size();
    }
    ~FoldFixture() {
        ScannerSession::DeleteAst(root);
        DeleteOrphanNodes();
        values::ResetBindings();
        context.reset();
        frame::SetThreadModeFlag(nullptr);
        frame::FreeDefaultAllocator();
    }

    std::vector<uint32_t> Codes() {
        std::vector<uint32_t> codes;
        for (cabi::IProgramElement* error : errors.Listed()) codes.push_back(error->GetWordH());
        return codes;
    }

    AstNode* root = nullptr;
    size_t syntaxErrors = 0;
    uint32_t threadMode = 0;
};

}  // namespace compiler::doubles
