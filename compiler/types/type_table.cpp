// The type codes' display names and sizes, row by code.
#include "compiler/types/type_table.h"

namespace compiler {

const std::array<TypeRow, 111> kTypeRows = {{
    {28485, SizeRule::Fixed, 0},  // 0
    {28467, SizeRule::Fixed, 4},  // 1
    {28522, SizeRule::Fixed, 1},  // 2
    {28523, SizeRule::Fixed, 2},  // 3
    {28524, SizeRule::Fixed, 4},  // 4
    {28525, SizeRule::Fixed, 8},  // 5
    {28492, SizeRule::Fixed, 1},  // 6
    {28493, SizeRule::Fixed, 2},  // 7
    {28494, SizeRule::Fixed, 4},  // 8
    {28495, SizeRule::Fixed, 8},  // 9
    {28474, SizeRule::Fixed, 10},  // 10
    {28510, SizeRule::Fixed, 4},  // 11
    {28512, SizeRule::Fixed, 8},  // 12
    {28511, SizeRule::Numeric, 0},  // 13
    {25525, SizeRule::Fixed, 4},  // 14
    {28491, SizeRule::Fixed, 4},  // 15
    {28991, SizeRule::Fixed, 4},  // 16
    {28469, SizeRule::Fixed, 2},  // 17
    {28481, SizeRule::Fixed, 0},  // 18
    {28481, SizeRule::String, 0},  // 19
    {28515, SizeRule::Fixed, 4},  // 20
    {28508, SizeRule::PascalString, 0},  // 21
    {28486, SizeRule::FixedChars, 0},  // 22
    {28531, SizeRule::FixedChars, 0},  // 23
    {28475, SizeRule::Fixed, 18},  // 24
    {28517, SizeRule::Fixed, 20},  // 25
    {28476, SizeRule::Fixed, 8},  // 26
    {28483, SizeRule::Fixed, 8},  // 27
    {28466, SizeRule::Buffer, 0},  // 28
    {28468, SizeRule::Fixed, 8},  // 29
    {28501, SizeRule::Fixed, 4},  // 30
    {28463, SizeRule::Fixed, 32},  // 31
    {28465, SizeRule::Fixed, 4},  // 32
    {28504, SizeRule::Fixed, 0},  // 33
    {28464, SizeRule::Description, 0},  // 34
    {28470, SizeRule::Description, 0},  // 35
    {28516, SizeRule::Description, 0},  // 36
    {28533, SizeRule::Fixed, 12},  // 37
    {28484, SizeRule::Fixed, 0},  // 38
    {28528, SizeRule::Fixed, 0},  // 39
    {28514, SizeRule::Fixed, 0},  // 40
    {28526, SizeRule::Fixed, 0},  // 41
    {28499, SizeRule::Fixed, 0},  // 42
    {28527, SizeRule::Fixed, 0},  // 43
    {28500, SizeRule::Fixed, 0},  // 44
    {28473, SizeRule::Fixed, 0},  // 45
    {28496, SizeRule::Fixed, 0},  // 46
    {28489, SizeRule::Fixed, 0},  // 47
    {28509, SizeRule::Fixed, 0},  // 48
    {28488, SizeRule::Fixed, 0},  // 49
    {28505, SizeRule::Fixed, 32},  // 50
    {    0, SizeRule::Fixed, 0},  // 51
    {    0, SizeRule::Fixed, 0},  // 52
    {28478, SizeRule::Fixed, 4},  // 53
    {28479, SizeRule::Fixed, 4},  // 54
    {28480, SizeRule::Fixed, 4},  // 55
    {28490, SizeRule::Fixed, 0},  // 56
    {28498, SizeRule::Fixed, 0},  // 57
    {28482, SizeRule::Fixed, 0},  // 58
    {28507, SizeRule::Fixed, 0},  // 59
    {    0, SizeRule::Fixed, 0},  // 60
    {28518, SizeRule::Fixed, 0},  // 61
    {28520, SizeRule::Fixed, 4},  // 62
    {28513, SizeRule::Fixed, 0},  // 63
    {28497, SizeRule::Fixed, 0},  // 64
    {28506, SizeRule::Fixed, 4},  // 65
    {28487, SizeRule::Fixed, 0},  // 66
    {28507, SizeRule::Fixed, 0},  // 67
    {28529, SizeRule::Fixed, 0},  // 68
    {28471, SizeRule::Fixed, 0},  // 69
    {28477, SizeRule::Fixed, 4},  // 70
    {    0, SizeRule::Fixed, 4},  // 71
    {28997, SizeRule::Fixed, 4},  // 72
    {    0, SizeRule::Fixed, 4},  // 73
    {    0, SizeRule::Fixed, 0},  // 74
    {    0, SizeRule::Fixed, 0},  // 75
    {    0, SizeRule::Fixed, 0},  // 76
    {    0, SizeRule::Fixed, 0},  // 77
    {    0, SizeRule::Fixed, 0},  // 78
    {    0, SizeRule::Fixed, 0},  // 79
    {    0, SizeRule::Fixed, 0},  // 80
    {    0, SizeRule::Fixed, 0},  // 81
    {    0, SizeRule::Fixed, 0},  // 82
    {28464, SizeRule::Fixed, 0},  // 83
    {    0, SizeRule::Fixed, 0},  // 84
    {    0, SizeRule::Fixed, 0},  // 85
    {    0, SizeRule::Fixed, 0},  // 86
    {    0, SizeRule::Fixed, 0},  // 87
    {    0, SizeRule::Fixed, 0},  // 88
    {    0, SizeRule::Fixed, 0},  // 89
    {    0, SizeRule::Fixed, 0},  // 90
    {    0, SizeRule::Fixed, 0},  // 91
    {    0, SizeRule::Fixed, 0},  // 92
    {    0, SizeRule::Fixed, 0},  // 93
    {    0, SizeRule::Fixed, 0},  // 94
    {    0, SizeRule::Fixed, 0},  // 95
    {    0, SizeRule::Fixed, 0},  // 96
    {    0, SizeRule::Fixed, 0},  // 97
    {28507, SizeRule::Fixed, 0},  // 98
    {    0, SizeRule::Fixed, 0},  // 99
    {    0, SizeRule::Fixed, 0},  // 100
    {    0, SizeRule::Fixed, 0},  // 101
    {    0, SizeRule::Fixed, 0},  // 102
    {28464, SizeRule::Fixed, 0},  // 103
    {25525, SizeRule::Fixed, 0},  // 104
    {25551, SizeRule::Fixed, 0},  // 105
    {25552, SizeRule::Fixed, 0},  // 106
    {    0, SizeRule::Fixed, 0},  // 107
    {    0, SizeRule::Fixed, 0},  // 108
    {    0, SizeRule::Fixed, 0},  // 109
    {28991, SizeRule::Fixed, 0},  // 110
}};

uint32_t NumericBytes(uint32_t digits) {
    static constexpr uint8_t kBytes[39] = {18, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6, 7, 7, 8, 8, 9,
                                           9, 9, 10, 10, 11, 11, 11, 12, 12, 13, 13, 13, 14, 14, 15, 15, 16, 16, 16};
    return digits < 39 ? kBytes[digits] : 18;
}

}  // namespace compiler
