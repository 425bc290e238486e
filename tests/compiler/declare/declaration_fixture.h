// Declarations parsed as dynamic code and compiled in a run-time compile
// context, with the VM stand-in's calculation procedures bound.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "tests/compiler/context/context_fixture.h"
#include "tests/compiler/front/scanner_fixture.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace compiler::doubles {

struct DeclarationFixture : ContextFixture {
    explicit DeclarationFixture(const std::string& text) : ContextFixture(0) {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&threadMode);
        values::ResetBindings();
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
        static scanner_test::KeywordTable keywords;
        scanner_test::RecordingOwner owner;
        ScannerSession session(&keywords, &owner);
        const std::u16string wide = scanner_test::Widen(text + "\n");
        session.OpenStringSource(wide.c_str(), int32_t(wide.size()), marker_keyword::kDynamic);
        RunParser(session);
        root = session.TakeAstRoot();
        syntaxErrors = owner.errors.size();
    }
    ~DeclarationFixture() {
        ScannerSession::DeleteAst(root);
        DeleteOrphanNodes();
        values::ResetBindings();
        context.reset();
        frame::SetThreadModeFlag(nullptr);
        frame::FreeDefaultAllocator();
    }

    // The first node of that form, in pre-order.
    static AstNode* Find(uint32_t form, AstNode* node) {
        if (!node) return nullptr;
        if (node->child1 && !node->child1->child1 && node->FormCode() == form) return node;
        for (AstNode* child : {node->child1, node->child2, node->child3, node->child4})
            if (AstNode* found = Find(form, child)) return found;
        return nullptr;
    }

    // Every report, errors, warnings and notes, in order.
    std::vector<uint32_t> Codes() {
        std::vector<uint32_t> codes;
        for (cabi::IProgramElement* error : errors.Made()) codes.push_back(error->GetWordH());
        return codes;
    }

    AstNode* root = nullptr;
    size_t syntaxErrors = 0;
    uint32_t threadMode = 0;
};

}  // namespace compiler::doubles
