/*
 * Holds numbers for components as a real and, when the number is a plain decimal, its exact digits
 * beside it. Objects are made and released by a single service that counts them, and the free
 * functions cast the interface pointer back to the class to reach the value. Setting a value
 * replaces both fields together, and export prefers the digits, so 0.1 keeps the decimals a double
 * cannot hold exactly.
 */
#include "vm/values/value_objects.h"

#include <atomic>
#include <new>
#include <string>

#include "vm/values/numeric_form.h"
#include "vm/values/script_value.h"
#include "vm/values/type_matrix.h"

namespace vm::values {
namespace {

std::atomic<int64_t> gLive{0};

constexpr uint32_t kValueObjectKind = 13;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A plain decimal ([sign] digits [. digits]) in its exact form: no plus
// sign, no leading zeros before the units, no point without decimals.
// Empty for any other text.
std::u16string ExactForm(const std::u16string& text) {
    // For example "-007.50" becomes "-7.50" and "+.5" becomes "0.5", while "1e5" gives an empty
    // text. Zeros at the end of the decimals are kept.
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    const size_t units = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const size_t point = i;
    if (i < text.size() && text[i] == u'.') ++i;
    const size_t decimals = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // Refuses leftover characters and texts without a digit on either side of the point, such as
    // "." or "-". Past this line the decimals run to the end of the text, which the substr below
    // relies on.
    if (i != text.size() || (point == units && i == decimals)) return {};
    std::u16string whole = text.substr(units, point - units);
    const size_t first = whole.find_first_not_of(u'0');
    whole = first == std::u16string::npos ? u"0" : whole.substr(first);
    std::u16string out = negative ? u"-" + whole : whole;
    if (i > decimals) out += u"." + text.substr(decimals);
    return out;
}

class ValueObject final : public cabi::VMValueObject {
public:
    uint32_t GetObjectKind() override { return kValueObjectKind; }
    uint32_t GetObjectLevel() override { return 0; }
    uint32_t GetComponentNumber() override { return 0; }
    void SpareA() override {}
    void SpareB() override {}
    void ExportNumeric(void* form) override {
        auto* bytes = static_cast<uint8_t*>(form);
        // The real is the fallback, used when there are no digits or DigitsToForm refuses them.
        if (digits_.empty() || !DigitsToForm(digits_, bytes)) RealToForm(value_, bytes);
    }
    uint32_t ImportNumeric(const void* form) override {
        std::u16string digits;
        if (!form) return kErrUndefined;
        // Returns before either field is written, so a failed import leaves the former value.
        if (const uint32_t status = FormToDigits(static_cast<const uint8_t*>(form), digits)) return status;
        Number number;
        ParseNumber(digits, number);
        value_ = RealOf(number);
        digits_ = ExactForm(digits);
        return kDone;
    }
    void Spare8() override {}
    uint32_t SetFromText(const char16_t* text) override {
        Number number;
        const std::u16string given = text ? text : u"";
        if (const uint32_t status = ParseNumber(given, number)) return status;
        // A plain decimal fits by its digits: its real may round up to 10^38.
        const std::u16string digits = ExactForm(given);
        uint8_t form[cabi::kNumericFormSize];
        // Only the verdict of DigitsToForm matters here; the form is scratch. A text without an
        // exact form is judged by its real instead. Both fields are written after this check, so a
        // refused text changes nothing.
        if (digits.empty() ? !FitsNumeric(RealOf(number)) : !DigitsToForm(digits, form)) return kErrOutOfRange;
        value_ = RealOf(number);
        digits_ = digits;
        return kDone;
    }
    // Every value object comes from this service, so the digits go along.
    uint32_t SetFromNative(const cabi::VMValueObject* other) override {
        // The cast is unchecked and holds only for objects made by NewObject. Null resets the
        // value to zero without digits.
        const auto* same = static_cast<const ValueObject*>(other);
        value_ = same ? same->value_ : 0.0;
        digits_ = same ? same->digits_ : std::u16string();
        return 0;
    }
    void Spare11() override {}
    void Spare12() override {}
    void Spare13() override {}
    void Spare14() override {}
    void Spare15() override {}
    void Spare16() override {}
    void Spare17() override {}
    void Spare18() override {}
    void Spare19() override {}
    void Spare20() override {}
    void Spare21() override {}
    void Spare22() override {}
    void Spare23() override {}
    uint32_t IsNegative() override { return value_ < 0.0; }

    const std::u16string& Digits() const { return digits_; }
    double Value() const { return value_; }
    uint32_t SetValue(double value) {
        if (!FitsNumeric(value)) return kErrOutOfRange;
        value_ = value;
        // Old digits must go: ExportNumeric prefers them and would write the former number instead
        // of the new real.
        digits_.clear();
        return kDone;
    }

private:
    double value_ = 0.0;
    std::u16string digits_;  // exact form of a plain decimal text, else empty
};

class ObjectServiceImpl final : public cabi::VMObjectService {
public:
    cabi::VMValueObject* NewObject(uint32_t kind) override {
        // Zero is the only kind accepted, a different numbering from the 13 the object reports for
        // itself.
        if (kind != 0) return nullptr;
        auto* object = new (std::nothrow) ValueObject;
        // Counted only once the allocation has succeeded, so each count is matched by one release.
        if (object) ++gLive;
        return object;
    }
    void ReleaseObject(cabi::VMValueObject* object) override {
        if (!object) return;
        --gLive;
        delete static_cast<ValueObject*>(object);
    }
};

ObjectServiceImpl gService;

}  // namespace

cabi::VMObjectService* ObjectService() { return &gService; }

// False, with out untouched, for null or for a value without exact digits; RealValue still serves
// the latter.
bool ExactDigits(const cabi::VMValueObject* object, std::u16string& out) {
    const auto* value = static_cast<const ValueObject*>(object);
    if (!value || value->Digits().empty()) return false;
    out = value->Digits();
    return true;
}
double RealValue(const cabi::VMValueObject* object) {
    const auto* value = static_cast<const ValueObject*>(object);
    return value ? value->Value() : 0.0;
}
// Unlike the two readers above, this one needs a non-null object.
uint32_t SetRealValue(cabi::VMValueObject* object, double value) {
    return static_cast<ValueObject*>(object)->SetValue(value);
}
int64_t LiveValueObjects() { return gLive.load(); }

}  // namespace vm::values
