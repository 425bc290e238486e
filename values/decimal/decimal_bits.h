// The decimal's 80 bits as a 128-bit integer, for the operations' cores.
#pragma once
#include "values/decimal/decimal.h"

namespace decimal_bits {

using u128 = unsigned __int128;
using i128 = __int128;

constexpr u128 kSignBit = u128{1} << 79;
constexpr u128 kMask = (u128{1} << 80) - 1;
// Largest magnitude of a valid amount: 2^79 - 1.
constexpr u128 kMaxMagnitude = kSignBit - 1;
constexpr u128 kScale = CXDecimal::kScale;

inline u128 LoadRaw(const CXDecimal* d) {
    u128 raw = 0;
    for (int i = 9; i >= 0; --i) raw = (raw << 8) | d->bytes[i];
    return raw;
}

inline void StoreRaw(CXDecimal* d, u128 raw) {
    for (int i = 0; i < 10; ++i) {
        d->bytes[i] = static_cast<uint8_t>(raw);
        raw >>= 8;
    }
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
