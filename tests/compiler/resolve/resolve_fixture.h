// Watch texts resolved into paths against a fold fixture, for the resolver
// tests: the path node of the text, the context made again once a test has
// changed the fixture's services, and the kinds of a path's steps.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "compiler/paths/access_path.h"
#include "tests/compiler/fold/fold_fixture.h"

namespace compiler::doubles {

// The path node of a watch text that is one operand.
inline const AstNode* PathNode(const FoldFixture& fixture) {
    const AstNode* operand = fixture.root ? fixture.root->child2 : nullptr;
    return operand ? operand->child2 : nullptr;
}

// The context takes the services as they are when it is made.
inline void RemakeContext(FoldFixture& fixture, uint32_t mode = 1) {
    fixture.context = std::make_unique<DynamicCompileContext>(fixture.services, &fixture.source, mode, 0,
                                                              &fixture.target);
}

// Empty for no path.
inline std::vector<int32_t> StepKinds(const AccessPath* path) {
    std::vector<int32_t> kinds;
    if (path)
        for (const auto& step : path->steps) kinds.push_back(step->kind);
    return kinds;
}

}  // namespace compiler::doubles
