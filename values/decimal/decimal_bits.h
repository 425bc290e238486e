// The decimal's 80 bits as a 128-bit integer, for the operations' cores.
#pragma once
#include <bit>
#include <cstring>

#include "values/decimal/decimal.h"

namespace decimal_bits {

using u128 = unsigned __int128;
using i128 = __int128;

constexpr u128 kSignBit = u128{1} << 79;
constexpr u128 kMask = (u128{1} << 80) - 1;
// Largest magnitude of a valid amount: 2^79 - 1.
constexpr u128 kMaxMagnitude = kSignBit - 1;
constexpr u128 kScale = CXDecimal::kScale;

// The host is little-endian, so the low eight bytes and the top two copy as
// they stand.
static_assert(std::endian::native == std::endian::little);

inline u128 LoadRaw(const CXDecimal* d) {
    uint64_t low;
    uint16_t high;
    std::memcpy(&low, d->bytes, 8);
    std::memcpy(&high, d->bytes + 8, 2);
    return (u128{high} << 64) | low;
}

inline void StoreRaw(CXDecimal* d, u128 raw) {
    uint64_t low = static_cast<uint64_t>(raw);
    uint16_t high = static_cast<uint16_t>(raw >> 64);
    std::memcpy(d->bytes, &low, 8);
    std::memcpy(d->bytes + 8, &high, 2);
}

inline bool IsNegativeRaw(u128 raw) { return (raw & kSignBit) != 0; }

inline i128 Load(const CXDecimal* d) {
    u128 raw = LoadRaw(d);
    if (IsNegativeRaw(raw)) raw |= ~kMask;
    return static_cast<i128>(raw);
}

inline void Store(CXDecimal* d, i128 value) { StoreRaw(d, static_cast<u128>(value) & kMask); }

// Magnitude of the 80-bit value; the invalid amount gives 2^79.
inline u128 Magnitude(u128 raw) { return IsNegativeRaw(raw) ? ((~raw + 1) & kMask) : raw; }

// Stores sign and magnitude; the magnitude must be below 2^80.
inline void StoreSigned(CXDecimal* d, bool negative, u128 magnitude) {
    StoreRaw(d, (negative ? ~magnitude + 1 : magnitude) & kMask);
}

// Quotient rounded half away from zero (magnitudes).
inline u128 DivideRounded(u128 dividend, u128 divisor) {
    u128 quotient = dividend / divisor;
    u128 remainder = dividend % divisor;
    return remainder * 2 >= divisor ? quotient + 1 : quotient;
}

}  // namespace decimal_bits
