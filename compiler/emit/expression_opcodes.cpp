/*
 * Maps the node code of an operator to the opcode bytes it is emitted with. The lookups go through
 * indexes built at compile time over two constant tables, so a find returns a pointer to a static
 * row, which the caller must neither change nor free.
 */
#include "compiler/emit/expression_opcodes.h"

#include "compiler/front/code_index.h"

namespace compiler {

constexpr OperatorOpcode kOperatorOpcodes[] = {
    {291, 52, 207}, {286, 49, 204}, {289, 50, 205}, {287, 51, 206}, {288, 53, 208}, {290, 54, 209},
    {282, 56, 210}, {283, 133, 211}, {284, 127, 212},
    {353, 42, 176}, {354, 43, 177}, {355, 57, 178},
    // real =, <>, <, <=, >=, >
    {432, 151, 199}, {431, 148, 196}, {433, 149, 197}, {435, 150, 198}, {436, 152, 200}, {434, 153, 201},
    // integer
    {438, 145, 193}, {437, 142, 190}, {439, 143, 191}, {441, 144, 192}, {442, 146, 194}, {440, 147, 195},
    // string
    {444, 170, 185}, {443, 167, 182}, {445, 168, 183}, {447, 169, 184}, {448, 171, 186}, {446, 172, 187},
    {449, 174, 188}, {450, 175, 189}, {451, 202, 203},
    {452, 164, 179}, {453, 165, 180}, {454, 166, 181},
    // value only
    {292, 45, 0}, {293, 46, 0}, {297, 47, 0}, {296, 48, 0}, {383, 55, 0},
    {423, 134, 0}, {425, 135, 0}, {424, 136, 0}, {426, 137, 0}, {468, 73, 0},
    {427, 138, 0}, {429, 139, 0}, {428, 140, 0}, {430, 141, 0},
    {455, 173, 0},
};

const uint32_t kOperatorOpcodeCount = sizeof(kOperatorOpcodes) / sizeof(kOperatorOpcodes[0]);

// A null test reads just one operand: code 458 takes operand 1 by reference and emits 22 as a
// value or 23 in a condition.
constexpr NullTestOpcode kNullTestOpcodes[4] = {
    {457, 2, false, 22, 23},
    {458, 1, true, 22, 23},
    {459, 2, false, 65, 66},
    {460, 1, true, 65, 66},
};

// Each byte repeats the value opcode that the table above holds for the same code, such as 50 for
// 289 and 149 for 433, so keep the two in step.
uint8_t IntervalOperatorByte(uint32_t code) {
    switch (code) {
        case 289: return 50;
        case 287: return 51;
        case 433: return 149;
        case 435: return 150;
        case 439: return 143;
        case 441: return 144;
        case 445: return 168;
        case 447: return 169;
        default: return 8;
    }
}

namespace {
constexpr CodeIndex<512> kOpcodeRows(kOperatorOpcodes, &OperatorOpcode::code);
constexpr CodeIndex<512> kNullTestRows(kNullTestOpcodes, &NullTestOpcode::code);
// A row added to either table is checked here: the build stops if an index reports itself
// incomplete.
static_assert(kOpcodeRows.Complete() && kNullTestRows.Complete());
}  // namespace

const OperatorOpcode* FindOperatorOpcode(uint32_t code) {
    const int row = kOpcodeRows.Find(code);
    return row < 0 ? nullptr : &kOperatorOpcodes[row];
}

const NullTestOpcode* FindNullTestOpcode(uint32_t code) {
    const int row = kNullTestRows.Find(code);
    return row < 0 ? nullptr : &kNullTestOpcodes[row];
}

}  // namespace compiler
