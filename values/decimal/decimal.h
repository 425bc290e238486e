// The currency number: a two's complement signed 80-bit integer, little-endian
// (five 16-bit words, lowest first), counting millionths. 1.0 is 1000000
// (40 42 0F 00 00 00 00 00 00 00). The pattern with only the top bit set is the
// invalid amount: no computed value ever equals it.
//
// Operations that return a pointer return their first argument, or null on
// failure (the operand then holds the partial result).
#pragma once
#include <cstddef>
#include <cstdint>

struct CXDecimal {
    uint8_t bytes[10];

    // Longest text: "-" 18 digits "." 6 digits, and the terminator.
    static constexpr size_t kTextCapacity = 32;
    static constexpr int32_t kScale = 1000000;

    static CXDecimal* SetInt32(CXDecimal* d, int32_t n);
    static CXDecimal* SetInt64(CXDecimal* d, uint32_t low, uint32_t high);
    static CXDecimal* SetUInt64(CXDecimal* d, uint32_t low, uint32_t high);
    static CXDecimal* SetText(CXDecimal* d, const char16_t* text);
    static CXDecimal* SetDouble(CXDecimal* d, double x);
    static CXDecimal* SetHexRaw(CXDecimal* d, const char16_t* text);
    static void SetInvalid(CXDecimal* d);

    static double GetDouble(const CXDecimal* d);
    // Each writes a terminated text and returns its length.
    static size_t GetText(const CXDecimal* d, char16_t (&out)[kTextCapacity]);
    static size_t GetHexText(const CXDecimal* d, char16_t (&out)[kTextCapacity]);
    static size_t GetOctalText(const CXDecimal* d, char16_t (&out)[kTextCapacity]);

    static int Compare(const CXDecimal* a, const CXDecimal* b);
    static int CompareInt(const CXDecimal* a, int32_t n);

    static CXDecimal* Add(CXDecimal* a, const CXDecimal* b);
    static CXDecimal* Subtract(CXDecimal* a, const CXDecimal* b);
    static CXDecimal* Multiply(CXDecimal* a, const CXDecimal* b);
    static CXDecimal* Divide(CXDecimal* a, const CXDecimal* b);
    static CXDecimal* MultiplyBy10(CXDecimal* d);
    static CXDecimal* Negate(CXDecimal* d);
    static CXDecimal* Abs(CXDecimal* d);
    static CXDecimal* Increment(CXDecimal* d);
    static CXDecimal* Decrement(CXDecimal* d);
    // n from 0 to 5 rounds half away from zero; 6 or more leaves d as it is;
    // a negative n is refused (null, d unchanged).
    static CXDecimal* Round(CXDecimal* d, int n);
    static CXDecimal* Floor(CXDecimal* d);
    static CXDecimal* Fraction(CXDecimal* d);

    static int GetInt32(const CXDecimal* d, int32_t* out);
    static int GetInt64(const CXDecimal* d, int64_t* out);
    static int GetRoundedInt64(const CXDecimal* d, int64_t* out);
    static void GetRoundedInt(const CXDecimal* d, int32_t* out32, int64_t* out64);

    static void GetSortKey(uint8_t out[10], const CXDecimal* d);

    static bool IsInvalid(const CXDecimal* d);
};

static_assert(sizeof(CXDecimal) == 10);
