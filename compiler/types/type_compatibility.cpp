// The grading rules, tried in order; the first that holds gives the grade.
#include "compiler/types/type_compatibility.h"

#include <algorithm>
#include <initializer_list>

namespace compiler {
namespace {

struct Operands {
    uint32_t expected;  // the full expected code
    uint32_t e;         // its low byte
    uint32_t af;        // the normalised actual code
    uint32_t a;         // its low byte
    uint32_t kind;
    bool s;             // the actual is a string or character type
};

bool In(uint32_t value, std::initializer_list<uint32_t> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}
bool Range(uint32_t value, uint32_t low, uint32_t end) { return value >= low && value < end; }

constexpr std::initializer_list<uint32_t> kControlCodes = {41, 42, 43, 44, 57, 39, 102, 91};

// Each rule answers its grade, or -1 when it does not hold.
using Rule = int (*)(const Operands&);

const Rule kRules[] = {
    // 1
    [](const Operands& o) { return (o.e == 83) != (o.a == 83) ? 0 : -1; },
    // 2
    [](const Operands& o) { return o.e == o.a || (Range(o.e, 16, 26) && Range(o.a, 17, 26)) ? 1 : -1; },
    // 3
    [](const Operands& o) {
        const bool itemKind = In(o.kind, {8, 9, 10, 11, 108});
        if (In(o.e, {88, 100}) && itemKind) return 1;
        if (o.e == 89 && (itemKind || o.s)) return 1;
        if (o.e == 103 && In(o.a, {34, 62})) return 1;
        return o.e == 101 && o.kind == 120 ? 1 : -1;
    },
    // 4
    [](const Operands& o) { return In(o.e, {43, 44, 45, 46, 57, 66, 15}) && In(o.kind, {35, 37, 59}) ? 1 : -1; },
    // 5
    [](const Operands& o) {
        if (o.e == 47 && In(o.kind, {24, 127, 47})) return 1;
        if (o.e == 48 && o.kind == 47) return 1;
        if (o.e == 49 && o.kind == 28) return 1;
        return o.e == 56 && o.kind == 29 ? 1 : -1;
    },
    // 6
    [](const Operands& o) {
        if (o.e == 69 && (o.kind == 30 || In(o.af, {69, 70}))) return 1;
        return o.e == 70 && (o.kind == 34 || In(o.af, {69, 70})) ? 1 : -1;
    },
    // 7
    [](const Operands& o) {
        if (o.e == 105 && o.kind == 126) return 1;
        if (o.e == 106 && o.kind == 127) return 1;
        if (o.e == 84 && In(o.kind, {24, 30})) return 1;
        return In(o.e, {40, 63}) && o.kind == 45 ? 1 : -1;
    },
    // 8
    [](const Operands& o) { return In(o.e, kControlCodes) && o.kind == 41 ? 1 : -1; },
    // 9
    [](const Operands& o) {
        if (o.e == 85 && o.kind == 101) return 1;
        if (o.e == 53 && o.kind == 31) return 1;
        if (o.e == 54 && o.kind == 32) return 1;
        if (o.e == 55 && o.kind == 33) return 1;
        return o.e == 30 && In(o.kind, {26, 27}) ? 1 : -1;
    },
    // 10
    [](const Operands& o) {
        const bool numericE = Range(o.e, 2, 16);
        if ((numericE || o.expected == 1) && Range(o.a, 2, 16)) return 3;
        if (numericE && o.af == 1) return 3;
        if (Range(o.e, 17, 26) && o.a == 28) return 3;
        if (In(o.e, {67, 59, 98, 95, 101}) && o.s) return 3;
        if (In(o.e, {43, 44, 45, 46, 57, 66, 15}) && o.s) return 3;
        if (o.e == 47 && (o.s || Range(o.a, 2, 10) || o.a == 14)) return 3;
        if (In(o.e, {48, 49, 56, 69, 70, 105, 106, 84, 40}) && o.s) return 3;
        if (o.e == 63 && o.a == 31) return 3;
        if (In(o.e, kControlCodes) && o.s) return 3;
        return o.e == 85 && o.s ? 3 : -1;
    },
    // 11
    [](const Operands& o) {
        const bool scriptA = Range(o.a, 1, 32);
        if (o.e == 31 && scriptA) return 2;
        if ((Range(o.e, 1, 32) || In(o.e, {38, 67, 59, 98, 95, 68})) && o.a == 31) return 2;
        if ((o.expected & 0x8000) && scriptA) return 2;
        if ((Range(o.e, 17, 24) || o.e == 31) && o.af == 35) return 2;
        if (o.e == 95 && scriptA) return 2;
        return (Range(o.e, 17, 24) || o.e == 8) && In(o.a, {24, 25, 26}) ? 2 : -1;
    },
    // 12
    [](const Operands& o) {
        if (o.e == 38 && (o.s || In(o.kind, {35, 37, 41, 43, 59, 15, 95}))) return 2;
        return o.e == 59 && o.kind == 123 ? 2 : -1;
    },
    // 13
    [](const Operands& o) {
        const bool nameKind = In(o.kind, {15, 95, 20, 22, 17});
        if (o.e == 67 && nameKind) return 1;
        return In(o.e, {98, 95}) && nameKind ? 2 : -1;
    },
    // 14
    [](const Operands& o) { return o.e == 68 && (o.s || In(o.kind, {15, 95, 41, 43, 20, 22, 17})) ? 2 : -1; },
    // 15
    [](const Operands& o) {
        if (o.a == 31 && In(o.e, {101, 43, 44, 45, 46, 57, 48, 49, 56, 69, 70, 105, 106, 84, 40})) return 2;
        if (o.e == 47 && In(o.a, {20, 31})) return 2;
        if (o.e == 84 && o.a == 20) return 2;
        if (o.e == 63 && o.s) return 2;
        return Range(o.e, 17, 24) && In(o.a, {69, 70, 105, 106}) ? 2 : -1;
    },
    // 16
    [](const Operands& o) {
        if (In(o.e, kControlCodes) && o.a == 31) return 2;
        if (o.e == 85 && o.a == 31) return 2;
        return o.e == 30 && (o.s || o.a == 28) ? 2 : -1;
    },
    // 17
    [](const Operands& o) { return o.a == 50 || o.e == 50 ? 2 : -1; },
};

uint32_t Normalised(uint32_t actual) {
    switch (actual & 0xFFFF) {
        case 58: return 19;
        case 82: return 31;
        case 64: return 8;
        default: return actual & 0xFFFF;
    }
}

Operands Make(uint32_t expected, uint32_t actual, uint32_t kind) {
    const uint32_t af = Normalised(actual);
    const uint32_t a = af & 0xFF;
    return {expected, expected & 0xFF, af, a, kind, a >= 17 && a < 24};
}

}  // namespace

uint32_t TypeCompatibilityRule(uint32_t expected, uint32_t actual, uint32_t kind) {
    const Operands operands = Make(expected, actual, kind);
    uint32_t number = 1;
    for (Rule rule : kRules) {
        if (rule(operands) >= 0) return number;
        ++number;
    }
    return number;
}

uint32_t TypeCompatibility(uint32_t expected, uint32_t actual, uint32_t kind) {
    const Operands operands = Make(expected, actual, kind);
    for (Rule rule : kRules)
        if (const int grade = rule(operands); grade >= 0) return uint32_t(grade);
    return kGradeIncompatible;
}

}  // namespace compiler
