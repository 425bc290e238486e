#include "compiler/resolve/member_access_check.h"

#include <gtest/gtest.h>

using namespace compiler;

namespace {

struct Row {
    uint32_t bits;
    uint32_t entryKind;
    bool global;
    bool scopeOperator;
    uint32_t report;
};

TEST(MemberAccessCheckTest, FirstRuleThatAppliesGivesTheReport) {
    constexpr uint32_t P = access_bit::kProtected, V = access_bit::kPrivate, C = access_bit::kConstant,
                       H = access_bit::kByInheritance;
    const Row rows[] = {
        // allowed
        {0, 1, false, false, 0},
        {0, 1, true, true, 0},    // a global member reached with '::'
        {0, 3, false, true, 0},   // '::' on a constant that is not global: no report
        // by inheritance, private before protected
        {H | V, 1, false, false, 1014},
        {H | V, 2, false, false, 1023},
        {H | V, 3, false, false, 1028},
        {H | P, 4, false, false, 1013},
        {H, 5, false, false, 1022},
        {H | P, 3, false, false, 1027},
        // private before protected
        {V | P, 1, false, false, 1009},
        {V, 5, false, false, 1016},
        {V, 3, true, false, 1025},  // a private constant reports 1025 before 1026
        {P, 6, false, false, 1008},
        {P, 2, false, false, 1015},
        {P, 3, false, false, 1024},
        // constant members, whatever the entry
        {C, 1, false, false, 1010},
        {C, 2, false, false, 1010},
        {C | P, 1, false, false, 1008},
        // the operator against the global flag
        {0, 1, false, true, 1012},
        {0, 2, false, true, 1021},
        {0, 4, true, false, 1011},
        {0, 5, true, false, 1020},
        {0, 3, true, false, 1026},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MemberAccessReport({row.bits, row.entryKind, row.global, row.scopeOperator}), row.report)
            << "bits " << row.bits << " entry " << row.entryKind << " global " << row.global << " '::' "
            << row.scopeOperator;
    }
}

}  // namespace
