/*
 * Translates both ways between operators and their typed variants, with one table as the source.
 * Two indexes built over it at compile time find a row, one from any code in the table, the other
 * from the operator alone. The operand pair then picks the column, and 0 stands for no answer.
 */
#include "compiler/fold/typed_variants.h"

#include "compiler/front/code_index.h"

namespace compiler {

// Cells follow the field order of VariantRow: operator, integers, reals, strings, booleans.
constexpr VariantRow kVariantRows[] = {
    {286, 437, 431, 443, 0},  // <>
    {291, 438, 432, 444, 0},  // =
    {289, 439, 433, 445, 0},  // <
    {290, 440, 434, 446, 0},  // >
    {287, 441, 435, 447, 0},  // <=
    {288, 442, 436, 448, 0},  // >=
    {292, 423, 427, 455, 0},  // +
    {297, 424, 428, 0, 0},    // *
    {293, 425, 429, 0, 0},    // -
    {296, 426, 430, 0, 0},    // /
    {383, 468, 0, 0, 0},      // modulo
    {282, 0, 0, 449, 0},      // almost equal
    {283, 0, 0, 450, 0},      // flexible equal
    {284, 0, 0, 451, 0},      // starts with
    {353, 0, 0, 0, 452},      // ET
    {354, 0, 0, 0, 453},      // OU
    {355, 0, 0, 0, 454},      // PAS
    {461, 0, 0, 0, 463},      // _ET_
    {462, 0, 0, 0, 464},      // _OU_
};

const uint32_t kVariantRowCount = sizeof(kVariantRows) / sizeof(kVariantRows[0]);

namespace {

constexpr CodeIndex<512> kOperatorOfCode(kVariantRows, &VariantRow::op, &VariantRow::integers, &VariantRow::reals,
                                         &VariantRow::strings, &VariantRow::booleans);
constexpr CodeIndex<512> kRowOfOperator(kVariantRows, &VariantRow::op);
// A table edit that leaves either index incomplete stops the build here.
static_assert(kOperatorOfCode.Complete() && kRowOfOperator.Complete());

uint32_t Column(const VariantRow& row, OperandPair pair) {
    switch (pair) {
        case OperandPair::Integers: return row.integers;
        case OperandPair::Reals: return row.reals;
        case OperandPair::Strings: return row.strings;
        case OperandPair::Booleans: return row.booleans;
    }
    return 0;
}

bool IsString(uint16_t type) { return type == 18 || type == 19; }

}  // namespace

// Code 0 marks an empty cell, so it is turned away before the lookup. Both 443 and 286 lead to the
// first row and give 286.
uint32_t BaseOperator(uint32_t code) {
    const int row = code ? kOperatorOfCode.Find(code) : -1;
    return row < 0 ? 0 : kVariantRows[row].op;
}

uint32_t VariantOf(uint32_t op, OperandPair pair) {
    const int row = kRowOfOperator.Find(op);
    return row < 0 ? 0 : Column(kVariantRows[row], pair);
}

// Both sides need the same type, except that 18 and 19 mix: operator 292 gives 455 for 18 with 19,
// but 0 for 8 with 12.
uint32_t VariantForTypes(uint32_t op, uint16_t left, uint16_t right) {
    if (left == 8 && right == 8) return VariantOf(op, OperandPair::Integers);
    if (left == 12 && right == 12) return VariantOf(op, OperandPair::Reals);
    if (IsString(left) && IsString(right)) return VariantOf(op, OperandPair::Strings);
    if (left == 1 && right == 1) return VariantOf(op, OperandPair::Booleans);
    return 0;
}

}  // namespace compiler
