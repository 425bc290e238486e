// Declarations and statements parsed as dynamic code and compiled in a
// run-time compile context (mode 0).
#pragma once
#include <string>
#include <vector>

#include "tests/compiler/fold/fold_fixture.h"

namespace compiler::doubles {

struct DeclarationFixture : FoldFixture {
    explicit DeclarationFixture(const std::string& text) : FoldFixture(text + "\n", 0, marker_keyword::kDynamic) {}

    // The first node of that form, in pre-order.
    static AstNode* Find(uint32_t form, AstNode* node) {
        if (!node) return nullptr;
        if (node->child1 && !node->child1->child1 && node->FormCode() == form) return node;
        for (AstNode* child : {node->child1, node->child2, node->child3, node->child4})
            if (AstNode* found = Find(form, child)) return found;
        return nullptr;
    }

    // Every report, errors, warnings and notes, in order.
    std::vector<uint32_t> Reports() {
        std::vector<uint32_t> codes;
        for (cabi::IProgramElement* error : errors.Made()) codes.push_back(error->GetWordH());
        return codes;
    }
};

}  // namespace compiler::doubles
