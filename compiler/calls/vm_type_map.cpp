#include "compiler/calls/vm_type_map.h"

#include <array>

namespace compiler {
namespace {

// The codes not listed map to themselves.
constexpr int32_t kMinus112 = -1;

struct TypeRange {
    uint8_t first, last;
    int32_t target;  // a code, or kMinus112
};

constexpr TypeRange kTypeRanges[] = {
    {16, 16, 0},          {21, 23, 0},          {32, 32, 50},         {33, 33, 0},          {51, 52, 0},
    {60, 60, 0},          {61, 62, 50},         {74, 74, 50},         {75, 75, 31},         {76, 81, 19},
    {86, 86, 50},         {87, 87, 0},          {90, 90, 0},          {93, 94, 50},         {96, 96, 50},
    {97, 97, 38},         {99, 99, 50},         {104, 104, 9},        {107, 109, 0},        {111, 112, 0},
    {113, 127, kMinus112}, {128, 128, 0},       {129, 132, kMinus112}, {133, 135, 0},       {136, 140, kMinus112},
    {141, 141, 0},        {142, 144, kMinus112}, {145, 145, 0},       {146, 146, 34},       {147, 149, 0},
    {150, 150, 18},       {151, 151, 39},       {152, 152, 15},       {153, 153, 43},       {154, 156, kMinus112},
    {157, 157, 43},       {158, 158, 46},       {159, 161, 18},       {162, 162, 50},       {163, 164, 0},
    {165, 167, kMinus112}, {168, 168, 18},      {169, 169, 57},       {170, 170, 58},       {171, 171, 18},
    {172, 172, 0},        {173, 173, 61},       {174, 174, 62},       {175, 175, 18},       {176, 178, kMinus112},
    {179, 181, 18},       {182, 195, kMinus112}, {196, 197, 18},      {198, 198, 86},       {199, 199, 0},
    {200, 200, 88},       {201, 201, 89},       {202, 202, 0},        {203, 203, 18},       {204, 204, 5},
    {205, 205, 93},       {206, 206, 94},       {207, 207, 31},       {208, 208, 96},       {209, 209, 74},
    {210, 210, 18},       {211, 211, 99},       {212, 212, 100},      {213, 213, 18},       {214, 216, kMinus112},
    {217, 218, 18},       {219, 221, 0},        {222, 222, 110},      {223, 223, 0},
};

constexpr std::array<uint8_t, kMappedVmTypes> MakeTable() {
    std::array<uint8_t, kMappedVmTypes> table{};
    for (uint32_t code = 0; code < kMappedVmTypes; ++code) table[code] = uint8_t(code);
    for (const TypeRange& range : kTypeRanges)
        for (uint32_t code = range.first; code <= range.last; ++code)
            table[code] = uint8_t(range.target == kMinus112 ? code - 112 : uint32_t(range.target));
    return table;
}

constexpr std::array<uint8_t, kMappedVmTypes> kVmTypeTable = MakeTable();

// Codes past the table take the variant: any argument passes, checked at run time.
constexpr uint8_t kUnmappedType = 50;

}  // namespace

uint16_t VmTypeToCompilerType(uint16_t code) {
    const uint32_t low = code & 0xFF;
    const uint32_t mapped = low < kMappedVmTypes ? kVmTypeTable[low] : kUnmappedType;
    return uint16_t((code & 0xFF00) | mapped);
}

}  // namespace compiler
