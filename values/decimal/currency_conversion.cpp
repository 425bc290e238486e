/*
 * Converts decimal amounts between currencies by dividing by the source rate and multiplying by
 * the target rate. Rates arrive as integers in millionths and become decimals first. Null results
 * of the decimal operations turn into a return of 0, and some functions also mark their target
 * invalid.
 */
#include "values/decimal/currency_table.h"

namespace {

constexpr int32_t kUnitRate = CXDecimal::kScale;

// The rate as a decimal: rate / 1000000.
CXDecimal RateDecimal(int32_t rate) {
    CXDecimal value, scale;
    CXDecimal::SetInt32(&value, rate);
    CXDecimal::SetInt32(&scale, kUnitRate);
    CXDecimal::Divide(&value, &scale);
    return value;
}

}  // namespace

int nCurrencyToReference(const CXDecimal* amount, CXDecimal* out, int32_t rate) {
    *out = *amount;
    // A rate of 1.0 leaves the copied amount as it is, without a division.
    if (rate == kUnitRate) return 1;
    CXDecimal divisor = RateDecimal(rate);
    return CXDecimal::Divide(out, &divisor) != nullptr;
}

int nCurrencyFromReference(const CXDecimal* amount, CXDecimal* out, int32_t rate) {
    *out = *amount;
    CXDecimal factor = RateDecimal(rate);
    return CXDecimal::Multiply(out, &factor) != nullptr;
}

int nCurrencyConvert(const CXDecimal* amount, CXDecimal* out, int32_t rateFrom, int32_t rateTo) {
    // Equal rates copy the amount, so no digits can be lost in a division and multiplication.
    if (rateFrom == rateTo) {
        *out = *amount;
        return 1;
    }
    CXDecimal reference;
    // 100 at rate 2000000 is 50 in the reference currency, and at target rate 500000 becomes 25.
    // If the first step fails, `out` is not written.
    return nCurrencyToReference(amount, &reference, rateFrom) && nCurrencyFromReference(&reference, out, rateTo);
}

int nCurrencyConvertOrInvalid(const CXDecimal* amount, CXDecimal* out, int32_t rateFrom, int32_t rateTo) {
    // An invalid amount never reaches the arithmetic.
    if (!CXDecimal::IsInvalid(amount) && nCurrencyConvert(amount, out, rateFrom, rateTo)) return 1;
    CXDecimal::SetInvalid(out);
    return 0;
}

int nCurrencySubtract(CXDecimal* a, const CXDecimal* b) {
    if (CXDecimal::Subtract(a, b) != nullptr) return 1;
    CXDecimal::SetInvalid(a);
    return 0;
}

int bCurrencyIsInvalid(const CXDecimal* d) { return CXDecimal::IsInvalid(d); }

int nCurrencyToText(const CXDecimal* d, char16_t (&out)[CXDecimal::kTextCapacity]) {
    // An invalid amount leaves `out` unwritten, so the caller must check the result before using
    // the text.
    if (CXDecimal::IsInvalid(d)) return 0;
    CXDecimal::GetText(d, out);
    return 1;
}

int nCurrencyFromText(CXDecimal* d, const char16_t* text) {
    if (CXDecimal::SetText(d, text) != nullptr) return 1;
    CXDecimal::SetInvalid(d);
    return 0;
}
