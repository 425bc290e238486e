/*
 * Feeds a table of expected code, actual code and kind to TypeCompatibility and
 * TypeCompatibilityRule, and checks the grade from the first against the rule number from the
 * second. A pair can satisfy several rules, so the order in which they are tried is part of the
 * result. Moving a rule shows up in the rows whose remark names a later one.
 */
#include "compiler/types/type_compatibility.h"

#include <gtest/gtest.h>

using namespace compiler;

namespace {

// The kind can decide a row by itself: 88 for 0 with kind 8 gets grade 1 from rule 3, while the
// same pair with kind 3 falls through to 18 and grade 0.
struct Case {
    uint32_t expected, actual, kind;
    uint32_t grade;
    uint32_t rule;  // 18: none holds
};

// Each rule decides a row of its own, and rows where a later rule also
// holds show that it comes first.
const Case kCases[] = {
    {83, 8, 0, 0, 1},      {83, 50, 0, 0, 1},     // before 17
    {8, 8, 0, 1, 2},       {19, 17, 0, 1, 2},     {16, 25, 0, 1, 2},  // 8 for 8 also holds rule 10
    {19, 58, 0, 1, 2},     {8, 64, 0, 1, 2},      {31, 82, 0, 1, 2},  // normalised actuals
    {88, 0, 8, 1, 3},      {100, 0, 108, 1, 3},   {89, 19, 0, 1, 3},  {103, 62, 0, 1, 3},
    {101, 19, 120, 1, 3},  // before 10
    {43, 0, 35, 1, 4},     {15, 19, 59, 1, 4},    // before 10
    {47, 0, 127, 1, 5},    {56, 0, 29, 1, 5},     {47, 19, 24, 1, 5},
    {69, 70, 0, 1, 6},     {70, 0, 34, 1, 6},     {69, 31, 30, 1, 6},  // before 15
    {105, 0, 126, 1, 7},   {84, 0, 30, 1, 7},     {40, 31, 45, 1, 7},  // before 15
    {41, 0, 41, 1, 8},     {91, 19, 41, 1, 8},    // before 10
    {85, 0, 101, 1, 9},    {55, 0, 33, 1, 9},     {30, 19, 26, 1, 9},  // before 16
    {12, 8, 0, 3, 10},     {1, 8, 0, 3, 10},      {8, 1, 0, 3, 10},   {19, 28, 0, 3, 10},
    {47, 14, 0, 3, 10},    {63, 31, 0, 3, 10},    {95, 19, 0, 3, 10},  // before 11
    {31, 8, 0, 2, 11},     {8, 31, 0, 2, 11},     {0x8001, 12, 0, 2, 11}, {19, 35, 0, 2, 11},
    {8, 24, 0, 2, 11},     {38, 31, 0, 2, 11},
    {38, 0, 35, 2, 12},    {59, 0, 123, 2, 12},   {38, 19, 0, 2, 12},
    {67, 0, 15, 1, 13},    {98, 0, 22, 2, 13},    {67, 50, 17, 1, 13},  // before 17
    {68, 19, 0, 2, 14},    {68, 0, 41, 2, 14},
    {47, 20, 0, 3, 10},    // before 15
    {101, 31, 0, 2, 15},   {47, 31, 0, 2, 15},    {84, 31, 0, 2, 15}, {63, 19, 0, 2, 15}, {19, 69, 0, 2, 15},
    {41, 31, 0, 2, 16},    {85, 31, 0, 2, 16},    {30, 28, 0, 2, 16},
    {50, 8, 0, 2, 17},     {8, 50, 0, 2, 17},     {50, 19, 3, 2, 17},
    {8, 19, 0, 0, 18},     {12, 34, 0, 0, 18},    {88, 0, 3, 0, 18},
};

TEST(TypeCompatibilityTest, RulesInOrder) {
    for (const Case& c : kCases) {
        EXPECT_EQ(TypeCompatibility(c.expected, c.actual, c.kind), c.grade)
            << c.expected << " for " << c.actual << " kind " << c.kind;
        // The grade does not identify the rule: rules 1 and 18 both give 0, and rules 2 to 9 all
        // give 1 here. Only this second check notices two such rules changing places.
        EXPECT_EQ(TypeCompatibilityRule(c.expected, c.actual, c.kind), c.rule)
            << c.expected << " for " << c.actual << " kind " << c.kind;
    }
}

}  // namespace
