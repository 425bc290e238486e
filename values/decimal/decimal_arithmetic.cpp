/*
 * Compares, adds, multiplies, divides, rounds and converts the 80-bit amounts. Operands are
 * widened to 128-bit integers, computed there and written back into the first operand as their low
 * 80 bits. Sums use the signed value; products, quotients and rounding use magnitude and sign
 * apart, so halves go away from zero on both sides. Sums and integer conversions store before they
 * check the range, whereas Multiply and Round check first and leave the operand alone on failure.
 */
#include "values/decimal/decimal.h"
#include "values/decimal/decimal_bits.h"

using namespace decimal_bits;

namespace {

// Magnitude a x b / 1000000 rounded, or false when it reaches 2^79.
// Both magnitudes are below 2^80, so the product needs three 64-bit limbs.
bool MultiplyScaled(u128 a, u128 b, u128* out) {
    uint64_t aLo = static_cast<uint64_t>(a), aHi = static_cast<uint64_t>(a >> 64);
    uint64_t bLo = static_cast<uint64_t>(b), bHi = static_cast<uint64_t>(b >> 64);
    u128 low = u128{aLo} * bLo;
    u128 middle = u128{aHi} * bLo + u128{aLo} * bHi + (low >> 64);
    u128 high = u128{aHi} * bHi + (middle >> 64);
    uint64_t limbs[3] = {static_cast<uint64_t>(high), static_cast<uint64_t>(middle),
                         static_cast<uint64_t>(low)};
    u128 remainder = 0;
    uint64_t quotient[3];
    for (int i = 0; i < 3; ++i) {
        // Long division by 64-bit digits from the top. The remainder stays below 1000000, so the
        // joined value fits and each quotient digit fits 64 bits.
        u128 current = (remainder << 64) | limbs[i];
        quotient[i] = static_cast<uint64_t>(current / kScale);
        remainder = current % kScale;
    }
    if (quotient[0] != 0) return false;
    u128 result = (u128{quotient[1]} << 64) | quotient[2];
    // The product 1.000001 x 0.5 leaves 500000 with remainder 500000, which rounds up to 500001,
    // so 0.500001.
    if (remainder * 2 >= kScale) ++result;
    if (result > kMaxMagnitude) return false;
    *out = result;
    return true;
}

CXDecimal* StoreChecked(CXDecimal* d, i128 value) {
    Store(d, value);
    i128 limit = static_cast<i128>(kMaxMagnitude);
    return value > limit || value < -limit ? nullptr : d;
}

CXDecimal* AddRaw(CXDecimal* a, i128 addend) {
    i128 left = Load(a);
    i128 sum = left + addend;
    Store(a, sum);
    bool wrapped = sum > static_cast<i128>(kMaxMagnitude) || sum < -static_cast<i128>(kSignBit);
    // -2^79 fits the 80 bits but is the invalid pattern, so two negative amounts that sum to it
    // count as an overflow.
    bool invalid = left < 0 && addend < 0 && sum == -static_cast<i128>(kSignBit);
    return wrapped || invalid ? nullptr : a;
}

// A 64-bit value times 1000000 needs at most 84 bits, so the product is exact here; from about
// 6.04e17 upwards it passes 2^79 and is refused.
CXDecimal* ConvertInteger(CXDecimal* d, i128 value) { return StoreChecked(d, value * static_cast<i128>(kScale)); }

// Integer part of the magnitude, taken after rounding it to 1/65536.
u128 TruncatedMagnitude(const CXDecimal* d) {
    // The first rounding lets a value just under a whole number reach it: 1.999999 becomes 131072
    // / 65536 and gives 2, while 1.99999 becomes 131071 / 65536 and gives 1.
    return DivideRounded(Magnitude(LoadRaw(d)) << 16, kScale) >> 16;
}

}  // namespace

CXDecimal* CXDecimal::SetInt32(CXDecimal* d, int32_t n) { return ConvertInteger(d, n); }

CXDecimal* CXDecimal::SetInt64(CXDecimal* d, uint32_t low, uint32_t high) {
    return ConvertInteger(d, static_cast<int64_t>((uint64_t{high} << 32) | low));
}

CXDecimal* CXDecimal::SetUInt64(CXDecimal* d, uint32_t low, uint32_t high) {
    return ConvertInteger(d, static_cast<i128>((uint64_t{high} << 32) | low));
}

void CXDecimal::SetInvalid(CXDecimal* d) { StoreRaw(d, kSignBit); }

bool CXDecimal::IsInvalid(const CXDecimal* d) { return LoadRaw(d) == kSignBit; }

int CXDecimal::Compare(const CXDecimal* a, const CXDecimal* b) {
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
    // The invalid amount loads as -2^79 and so compares below every other amount.
    i128 left = Load(a), right = Load(b);
    return left < right ? -1 : left > right ? 1 : 0;
}

int CXDecimal::CompareInt(const CXDecimal* a, int32_t n) {
    CXDecimal b;
    SetInt32(&b, n);
    return Compare(a, &b);
}

CXDecimal* CXDecimal::Add(CXDecimal* a, const CXDecimal* b) { return AddRaw(a, Load(b)); }

CXDecimal* CXDecimal::Subtract(CXDecimal* a, const CXDecimal* b) {
    // Negating a copy leaves b untouched and lets a and b be the same object.
    CXDecimal negated = *b;
    Negate(&negated);
    return AddRaw(a, Load(&negated));
}

CXDecimal* CXDecimal::Multiply(CXDecimal* a, const CXDecimal* b) {
    u128 left = LoadRaw(a), right = LoadRaw(b);
    bool negative = IsNegativeRaw(left) != IsNegativeRaw(right);
    u128 product;
    if (!MultiplyScaled(Magnitude(left), Magnitude(right), &product)) return nullptr;
    StoreSigned(a, negative, product);
    return a;
}

CXDecimal* CXDecimal::Divide(CXDecimal* a, const CXDecimal* b) {
    u128 left = LoadRaw(a), right = LoadRaw(b);
    if (right == 0) return nullptr;
    bool negative = IsNegativeRaw(left) != IsNegativeRaw(right);
    // The scaled dividend stays below 2^100. 2 / 3 is 2000000 x 1000000 / 3000000, rounded to
    // 666667, so 0.666667.
    u128 quotient = DivideRounded(Magnitude(left) * kScale, Magnitude(right));
    StoreSigned(a, negative, quotient & kMask);
    return quotient > kMaxMagnitude ? nullptr : a;
}

CXDecimal* CXDecimal::MultiplyBy10(CXDecimal* d) {
    u128 product = LoadRaw(d) * 10;
    StoreRaw(d, product & kMask);
    return product >= kSignBit ? nullptr : d;
}

CXDecimal* CXDecimal::Negate(CXDecimal* d) {
    StoreRaw(d, (~LoadRaw(d) + 1) & kMask);
    return d;
}

CXDecimal* CXDecimal::Abs(CXDecimal* d) { return IsNegativeRaw(LoadRaw(d)) ? Negate(d) : d; }

CXDecimal* CXDecimal::Increment(CXDecimal* d) {
    AddRaw(d, kScale);
    return d;
}

CXDecimal* CXDecimal::Decrement(CXDecimal* d) {
    AddRaw(d, -static_cast<i128>(kScale));
    return d;
}

CXDecimal* CXDecimal::Round(CXDecimal* d, int n) {
    // The unit of the n-th decimal in raw units; a half of it rounds up.
    static constexpr uint32_t kUnits[6] = {1000000, 100000, 10000, 1000, 100, 10};
    if (n < 0) return nullptr;
    if (n >= 6) return d;
    u128 raw = LoadRaw(d);
    // With n = 2, 2.345 is 2345000 + 5000 = 2350000, already a multiple of 10000, so 2.35; -2.345
    // gives -2.35.
    u128 magnitude = Magnitude(raw) + kUnits[n] / 2;
    if (magnitude > kMaxMagnitude) return nullptr;
    StoreSigned(d, IsNegativeRaw(raw), magnitude - magnitude % kUnits[n]);
    return d;
}

CXDecimal* CXDecimal::Floor(CXDecimal* d) {
    u128 raw = LoadRaw(d);
    u128 magnitude = Magnitude(raw);
    u128 whole = magnitude - magnitude % kScale;
    // Cutting a negative magnitude moves towards zero, so one more unit is needed: -1.5 is cut to
    // 1 and becomes -2, while -2 stays.
    if (IsNegativeRaw(raw) && whole != magnitude) whole += kScale;
    StoreSigned(d, IsNegativeRaw(raw), whole);
    return d;
}

CXDecimal* CXDecimal::Fraction(CXDecimal* d) {
    // The sign is dropped: -1.25 gives 0.25.
    StoreRaw(d, Magnitude(LoadRaw(d)) % kScale);
    return d;
}

int CXDecimal::GetInt32(const CXDecimal* d, int32_t* out) {
    u128 whole = TruncatedMagnitude(d);
    bool negative = IsNegativeRaw(LoadRaw(d));
    i128 value = negative ? -static_cast<i128>(whole) : static_cast<i128>(whole);
    *out = static_cast<int32_t>(static_cast<uint32_t>(value));
    return value >= INT32_MIN && value <= INT32_MAX;
}

int CXDecimal::GetInt64(const CXDecimal* d, int64_t* out) {
    // The magnitude's integer part stays below 2^60, so it always fits.
    u128 whole = TruncatedMagnitude(d);
    *out = IsNegativeRaw(LoadRaw(d)) ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
    return 1;
}

int CXDecimal::GetRoundedInt64(const CXDecimal* d, int64_t* out) {
    u128 raw = LoadRaw(d);
    u128 whole = DivideRounded(Magnitude(raw), kScale);
    *out = IsNegativeRaw(raw) ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole);
    return 1;
}

void CXDecimal::GetRoundedInt(const CXDecimal* d, int32_t* out32, int64_t* out64) {
    int64_t value;
    GetRoundedInt64(d, &value);
    *out64 = value;
    *out32 = static_cast<int32_t>(static_cast<uint32_t>(value));
}

void CXDecimal::GetSortKey(uint8_t out[10], const CXDecimal* d) {
    // Highest byte first and with the sign bit flipped, the keys order bytewise like the signed
    // amounts: -0.000001 starts with 7F, 0 with 80.
    for (int i = 0; i < 10; ++i) out[i] = d->bytes[9 - i];
    out[0] ^= 0x80;
}
