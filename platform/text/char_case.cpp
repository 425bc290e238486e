#include "platform/text/char_case.h"

#include <cstdint>
#include <type_traits>

namespace {

bool Between(char16_t unit, char16_t low, char16_t high) { return unit >= low && unit <= high; }
bool IsEven(char16_t unit) { return (unit & 1) == 0; }

// Blocks whose letters come in (upper, lower) pairs of adjacent codes.
// upperIsEven: the capital has the even code.
struct PairedBlock {
    char16_t first;
    char16_t last;
    bool upperIsEven;
};

constexpr PairedBlock kPairedBlocks[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true},  {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true},  {0x04D0, 0x04FF, true},  {0x1E00, 0x1E95, true},
    {0x1EA0, 0x1EFF, true},
};

// Blocks whose capitals are a fixed distance below their small letters.
struct ShiftedBlock {
    char16_t firstUpper;
    char16_t lastUpper;
    char16_t distance;
};

constexpr ShiftedBlock kShiftedBlocks[] = {
    {0x0041, 0x005A, 32}, {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32}, {0x0388, 0x038A, 37},
    {0x038E, 0x038F, 63}, {0x0391, 0x03A1, 32}, {0x03A3, 0x03AB, 32}, {0x0400, 0x040F, 80},
    {0x0410, 0x042F, 32}, {0xFF21, 0xFF3A, 32},
};

// Pairs that follow no block rule.
struct CasePair {
    char16_t upper;
    char16_t lower;
};

constexpr CasePair kSinglePairs[] = {
    {0x0178, 0x00FF}, {0x0130, 0x0069}, {0x0049, 0x0131}, {0x0191, 0x0192},
    {0x0386, 0x03AC}, {0x038C, 0x03CC}, {0x03A3, 0x03C2},
};

bool IsPairedUpper(char16_t unit) {
    for (const PairedBlock& block : kPairedBlocks)
        if (Between(unit, block.first, block.last)) return IsEven(unit) == block.upperIsEven;
    return false;
}

bool IsPairedLower(char16_t unit) {
    for (const PairedBlock& block : kPairedBlocks)
        if (Between(unit, block.first, block.last)) return IsEven(unit) != block.upperIsEven;
    return false;
}

char AsciiLower(char byte) { return byte >= 'A' && byte <= 'Z' ? char(byte + 32) : byte; }

template <class Unit, class Fold>
int CompareFolded(const Unit* a, const Unit* b, size_t count, Fold fold) {
    for (size_t i = 0; i < count; ++i) {
        int x = int(std::make_unsigned_t<Unit>(fold(a[i])));
        int y = int(std::make_unsigned_t<Unit>(fold(b[i])));
        if (x != y) return x - y;
        if (x == 0) return 0;
    }
    return 0;
}

template <class Map>
DWORD MapBuffer(LPWSTR text, DWORD length, Map map) {
    if (!text) return 0;
    for (DWORD i = 0; i < length; ++i) text[i] = map(text[i]);
    return length;
}

template <class Map>
LPWSTR MapText(LPWSTR text, Map map) {
    auto bits = reinterpret_cast<uintptr_t>(text);
    if ((bits >> 16) == 0) return reinterpret_cast<LPWSTR>(uintptr_t(map(char16_t(bits))));
    for (LPWSTR unit = text; *unit; ++unit) *unit = map(*unit);
    return text;
}

}  // namespace

char16_t LowerChar16(char16_t unit) {
    if (unit < 0x41) return unit;
    for (const ShiftedBlock& block : kShiftedBlocks)
        if (Between(unit, block.firstUpper, block.lastUpper)) return unit + block.distance;
    for (const CasePair& pair : kSinglePairs)
        if (pair.upper == unit && pair.upper != 0x0049) return pair.lower;
    if (IsPairedUpper(unit)) return unit + 1;
    return unit;
}

char16_t UpperChar16(char16_t unit) {
    if (unit < 0x61) return unit;
    for (const ShiftedBlock& block : kShiftedBlocks)
        if (Between(unit, char16_t(block.firstUpper + block.distance),
                    char16_t(block.lastUpper + block.distance)))
            return unit - block.distance;
    for (const CasePair& pair : kSinglePairs)
        if (pair.lower == unit && pair.lower != 0x0069) return pair.upper;
    if (IsPairedLower(unit)) return unit - 1;
    return unit;
}

bool IsSpaceChar16(char16_t unit) {
    if (Between(unit, 0x09, 0x0D) || unit == 0x20) return true;
    if (unit < 0x85) return false;
    return unit == 0x85 || unit == 0xA0 || unit == 0x1680 || Between(unit, 0x2000, 0x200A) ||
           unit == 0x2028 || unit == 0x2029 || unit == 0x202F || unit == 0x205F || unit == 0x3000;
}

LPWSTR CharUpperW(LPWSTR text) { return MapText(text, UpperChar16); }
LPWSTR CharLowerW(LPWSTR text) { return MapText(text, LowerChar16); }
DWORD CharUpperBuffW(LPWSTR text, DWORD length) { return MapBuffer(text, length, UpperChar16); }
DWORD CharLowerBuffW(LPWSTR text, DWORD length) { return MapBuffer(text, length, LowerChar16); }

int _wcsicmp(const char16_t* a, const char16_t* b) { return CompareFolded(a, b, SIZE_MAX, LowerChar16); }
int _wcsnicmp(const char16_t* a, const char16_t* b, size_t count) {
    return CompareFolded(a, b, count, LowerChar16);
}
int _stricmp(const char* a, const char* b) { return CompareFolded(a, b, SIZE_MAX, AsciiLower); }
int _strnicmp(const char* a, const char* b, size_t count) {
    return CompareFolded(a, b, count, AsciiLower);
}
