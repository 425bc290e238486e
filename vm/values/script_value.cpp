#include "vm/values/script_value.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text/locale_info.h"
#include "values/datetime/date_text_check.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/duration.h"
#include "vm/values/type_matrix.h"
#include "vm/values/value_objects.h"
#include "vm/values/vm_blocks.h"

namespace vm::values {
namespace {

using Kind = Number::Kind;

template <typename T>
T Load(const void* payload) {
    T value;
    std::memcpy(&value, payload, sizeof(T));
    return value;
}

template <typename T>
void Put(void* buffer, T value) {
    std::memcpy(buffer, &value, sizeof(T));
}

struct IntegerRange {
    uint8_t bytes;
    bool isSigned;
};

IntegerRange RangeOf(uint32_t type) {
    switch (type & 0xFF) {
        case 1: return {4, true};
        case 2: return {1, false};
        case 3: return {2, false};
        case 4: return {4, false};
        case 5: return {8, false};
        case 6: return {1, true};
        case 7: return {2, true};
        case 9: return {8, true};
        default: return {4, true};
    }
}

// Wraps the value to the width; overflow when it did not fit.
uint32_t StoreInteger(__int128 value, uint32_t type, void* buffer) {
    IntegerRange range = RangeOf(type);
    int bits = range.bytes * 8;
    __int128 low = range.isSigned ? -(__int128(1) << (bits - 1)) : 0;
    __int128 high = range.isSigned ? (__int128(1) << (bits - 1)) - 1 : (__int128(1) << bits) - 1;
    uint64_t wrapped = uint64_t(value);
    std::memcpy(buffer, &wrapped, range.bytes);
    return value < low || value > high ? kWarnOverflow : kDone;
}

uint32_t IntegerOf(const Number& n, __int128& out) {
    switch (n.kind) {
        case Kind::Integer: out = n.integer; return kDone;
        case Kind::Currency: {
            int64_t whole = 0;
            CXDecimal::GetInt64(&n.currency, &whole);
            out = whole;
            return kDone;
        }
        case Kind::Real:
            if (!std::isfinite(n.real) || std::fabs(n.real) >= 1.7e38) return kErrOutOfRange;
            out = __int128(std::trunc(n.real));
            return kDone;
    }
    return kErrUndefined;
}

uint32_t CurrencyOf(const Number& n, CXDecimal& out) {
    switch (n.kind) {
        case Kind::Currency: out = n.currency; return kDone;
        case Kind::Integer: {
            if (n.integer < INT64_MIN || n.integer > INT64_MAX) return kErrOutOfRange;
            uint64_t bits = uint64_t(int64_t(n.integer));
            return CXDecimal::SetInt64(&out, uint32_t(bits), uint32_t(bits >> 32)) ? kDone : kErrOutOfRange;
        }
        case Kind::Real: return CXDecimal::SetDouble(&out, n.real) ? kDone : kErrOutOfRange;
    }
    return kErrUndefined;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == 0xA0 || c == 0x202F; }

std::u16string Trimmed(const std::u16string& text) {
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::u16string Ascii(const char* text) { return std::u16string(text, text + std::strlen(text)); }

char16_t DeviceSetting(LCTYPE type, char16_t fallback) {
    char16_t value[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, reinterpret_cast<LPWSTR>(value), 8) < 2) return fallback;
    return value[0];
}

// The text in the C locale's form: the device's decimal separator becomes
// ".", its thousands separator and blanks inside the number go.
std::string CForm(const std::u16string& text, bool device) {
    char16_t decimal = device ? DeviceSetting(LOCALE_SDECIMAL, u'.') : u'.';
    char16_t thousands = device ? DeviceSetting(LOCALE_STHOUSAND, 0) : 0;
    std::string out;
    for (char16_t c : text) {
        if (device && (c == thousands || IsBlank(c))) continue;
        if (c == decimal) c = u'.';
        if (c > 0x7F) return {};
        out.push_back(char(c));
    }
    return out;
}

bool ParseInteger(const std::string& text, __int128& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size() || text.size() - i > 38) return false;
    __int128 value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = negative ? -value : value;
    return true;
}

bool ParseReal(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

bool ParseForm(const std::string& text, Number& out) {
    if (ParseInteger(text, out.integer)) {
        out.kind = Kind::Integer;
        return true;
    }
    // Plain decimals keep every digit as a currency; others are reals.
    size_t point = text.find('.');
    bool plain = text.find_first_of("eEnNiIxX") == std::string::npos && point != std::string::npos;
    if (plain && text.size() - point - 1 <= 6 && point <= 19) {
        std::u16string wide(text.begin(), text.end());
        double check = 0;
        if (ParseReal(text, check) && CXDecimal::SetText(&out.currency, wide.c_str())) {
            out.kind = Kind::Currency;
            out.real = check;
            return true;
        }
    }
    if (!ParseReal(text, out.real)) return false;
    out.kind = Kind::Real;
    return true;
}

std::u16string IntegerText(__int128 value) {
    char digits[48];
    int n = 0;
    bool negative = value < 0;
    unsigned __int128 magnitude = negative ? -(unsigned __int128)value : (unsigned __int128)value;
    do {
        digits[n++] = char('0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude);
    std::u16string text = negative ? u"-" : u"";
    while (n) text.push_back(char16_t(digits[--n]));
    return text;
}

// The text printf's "%.Ng" gives, without its cost.
char* GeneralText(char* text, char* end, double value, int digits) {
    return std::to_chars(text, end, value, std::chars_format::general, digits).ptr;
}

// "%.15g" or "%.17g" of a normal double from its shortest reading-back
// digits, placed as "%g" places them: 15 digits round the value to those
// digits when there are at most 15 of them, and when there are 17 they are
// the value rounded to 17. Null for 16 digits, which "%.17g" extends. The
// text takes at most 24 characters.
char* ShortGeneralText(char* text, double value) {
    char scientific[32];
    const char* first = scientific;
    const char* last = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
    const char* mark = std::find(first, last, 'e');
    const bool negative = scientific[0] == '-';
    char digits[24];
    size_t count = 0;
    for (const char* c = scientific + negative; c < mark; ++c)
        if (*c != '.') digits[count++] = *c;
    if (count == 16) return nullptr;
    const int precision = count > 15 ? 17 : 15;
    int exponent = 0;
    std::from_chars(mark + 1 + (mark[1] == '+'), last, exponent);
    if (exponent < -4 || exponent >= precision) return std::copy(first, last, text);
    char* out = text;
    if (negative) *out++ = '-';
    if (exponent < 0) {
        out = std::copy_n("0.0000", 1 - exponent, out);
        return std::copy_n(digits, count, out);
    }
    for (size_t n = 0; n <= size_t(exponent) || n < count; ++n) {
        if (n == size_t(exponent) + 1) *out++ = '.';
        *out++ = n < count ? digits[n] : '0';
    }
    return out;
}

bool ReadsBack(const char* text, const char* end, double value) {
    double read = 0;
    if (std::from_chars(text, end, read).ec != std::errc()) return std::strtod(text, nullptr) == value;
    return read == value;
}

// A value that is an integer of at most 15 digits over 10^k, k at most 4,
// written from that integer: those digits read back, so they are what
// "%.15g" gives. Null for any other value.
char* ShortDecimalText(char* text, double value) {
    constexpr double kScales[] = {1, 10, 100, 1000, 10000};
    for (int decimals = 0; decimals < int(std::size(kScales)); ++decimals) {
        const double scaled = value * kScales[decimals];
        if (!(std::fabs(scaled) < 1e15)) return nullptr;
        int64_t units = int64_t(scaled);
        if (double(units) != scaled || scaled / kScales[decimals] != value) continue;
        while (decimals > 0 && units % 10 == 0) {
            units /= 10;
            --decimals;
        }
        char digits[24];
        char* last = std::to_chars(digits, digits + sizeof digits, units < 0 ? -units : units).ptr;
        const int count = int(last - digits);
        char* out = text;
        if (units < 0) *out++ = '-';
        if (count <= decimals) {
            out = std::copy_n("0.0000", 2 + decimals - count, out);
            return std::copy(digits, last, out);
        }
        out = std::copy(digits, last - decimals, out);
        if (decimals) *out++ = '.';
        return std::copy(last - decimals, last, out);
    }
    return nullptr;
}

// The shortest of 15 and 17 significant digits that reads back the same.
std::u16string RealText(double value, bool single) {
    char text[64];
    char* end = nullptr;
    if (!single && std::isnormal(value)) {
        end = ShortDecimalText(text, value);
        if (!end) end = ShortGeneralText(text, value);
        if (!end) end = GeneralText(text, text + sizeof text - 1, value, 17);
    } else {
        end = GeneralText(text, text + sizeof text - 1, value, single ? 7 : 15);
        if (!single && !ReadsBack(text, end, value)) end = GeneralText(text, text + sizeof text - 1, value, 17);
    }
    *end = 0;
    return Ascii(text);
}

bool DigitsOnly(const std::u16string& text) {
    for (char16_t c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int Digits(const std::u16string& text, size_t at, size_t n) {
    int value = 0;
    for (size_t i = at; i < at + n; ++i) value = value * 10 + (i < text.size() ? text[i] - u'0' : 0);
    return value;
}

// "HHMMSSLLL", possibly shorter (read as padded with "0" on the right).
bool ValidTime(const std::u16string& text) {
    return text.size() <= 9 && DigitsOnly(text) && Digits(text, 0, 2) < 24 && Digits(text, 2, 2) < 60 &&
           Digits(text, 4, 2) < 60;
}

bool ValidDate(const std::u16string& text) {
    int year, month, day;
    return datetime::bCheckDateText(text.c_str(), &year, &month, &day) != 0;
}

uint32_t ParseRecord(const std::u16string& text, uint32_t code, uint8_t record[8]) {
    std::memset(record, 0, 8);
    if (text.empty()) return kDone;
    switch (code & 0xFF) {
        case 24:
            if (!ValidDate(text)) return kErrBadText;
            datetime::bDateFromDateText(record, text.c_str());
            return kDone;
        case 25:
            if (!ValidTime(text)) return kErrBadText;
            datetime::bTimeFromTimeText(record, (text + std::u16string(9 - text.size(), u'0')).c_str());
            return kDone;
        default:
            if (text.size() < 8 || !ValidDate(text.substr(0, 8)) || !ValidTime(text.substr(8))) return kErrBadText;
            datetime::nDateTimeFromText(record, (text + std::u16string(17 - text.size(), u'0')).c_str());
            return kDone;
    }
}

uint32_t ParseTruth(const std::u16string& text, void* buffer) {
    static const char16_t* const kTrue[] = {u"vrai", u"true"};
    static const char16_t* const kFalse[] = {u"faux", u"false"};
    std::u16string lower;
    for (char16_t c : text) lower.push_back(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    for (const char16_t* word : kTrue)
        if (lower == word) return Put<uint32_t>(buffer, 1), kDone;
    for (const char16_t* word : kFalse)
        if (lower == word) return Put<uint32_t>(buffer, 0), kDone;
    Number number;
    if (ParseNumber(text, number) != kDone) return kErrBadText;
    Put<uint32_t>(buffer, IsZero(number) ? 0 : 1);
    return kDone;
}

std::vector<uint8_t> UnitBytes(const std::u16string& text) {
    std::vector<uint8_t> bytes;
    for (char16_t c : text) {
        bytes.push_back(uint8_t(c));
        bytes.push_back(uint8_t(c >> 8));
    }
    return bytes;
}

}  // namespace

double RealOf(const Number& n) {
    switch (n.kind) {
        case Kind::Integer: return double(n.integer);
        case Kind::Currency: return CXDecimal::GetDouble(&n.currency);
        case Kind::Real: return n.real;
    }
    return 0.0;
}

bool IsZero(const Number& n) {
    switch (n.kind) {
        case Kind::Integer: return n.integer == 0;
        case Kind::Currency: return CXDecimal::CompareInt(&n.currency, 0) == 0;
        case Kind::Real: return n.real == 0.0;
    }
    return true;
}

uint32_t ParseNumber(const std::u16string& text, Number& out) {
    std::u16string trimmed = Trimmed(text);
    if (trimmed.empty()) {
        out = Number{};
        return kDone;
    }
    if (ParseForm(CForm(trimmed, false), out) || ParseForm(CForm(trimmed, true), out)) return kDone;
    return kErrBadText;
}

uint32_t NumberOf(const void* payload, uint32_t type, Number& out) {
    out = Number{};
    switch (type & 0xFF) {
        case 1:
        case 8:
        case 14:
        case 15: out.integer = Load<int32_t>(payload); return kDone;
        case 2: out.integer = Load<uint8_t>(payload); return kDone;
        case 3: out.integer = Load<uint16_t>(payload); return kDone;
        case 4: out.integer = Load<uint32_t>(payload); return kDone;
        case 5: out.integer = Load<uint64_t>(payload); return kDone;
        case 6: out.integer = Load<int8_t>(payload); return kDone;
        case 7: out.integer = Load<int16_t>(payload); return kDone;
        case 9:
        case 27: out.integer = Load<int64_t>(payload); return kDone;
        case 10:
            out.kind = Kind::Currency;
            std::memcpy(out.currency.bytes, payload, 10);
            return kDone;
        case 11: out.kind = Kind::Real; out.real = Load<float>(payload); return kDone;
        case 12: out.kind = Kind::Real; out.real = Load<double>(payload); return kDone;
        case 13: {
            out.kind = Kind::Real;
            out.real = RealValue(Load<cabi::VMValueObject*>(payload));
            return kDone;
        }
        default: return kErrUndefined;
    }
}

uint32_t TextOf(const void* payload, uint32_t type, std::u16string& out) {
    Number number;
    switch (type & 0xFF) {
        case 1: out = Load<int32_t>(payload) ? u"1" : u"0"; return kDone;
        case 10: {
            char16_t text[CXDecimal::kTextCapacity];
            size_t length = CXDecimal::GetText(static_cast<const CXDecimal*>(payload), text);
            out.assign(text, length);
            return kDone;
        }
        case 11: out = RealText(Load<float>(payload), true); return kDone;
        case 13:
            if (ExactDigits(Load<cabi::VMValueObject*>(payload), out)) return kDone;
            [[fallthrough]];
        case 12:
            NumberOf(payload, type, number);
            out = RealText(number.real, false);
            return kDone;
        case 17: out.assign(1, Load<char16_t>(payload)); if (!out[0]) out.clear(); return kDone;
        case 18: {
            auto* text = Load<const char16_t*>(payload);
            out = text ? text : u"";
            return kDone;
        }
        case 19: out = StringOf(payload); return kDone;
        case 24:
        case 25: {
            auto* text = static_cast<const char16_t*>(payload);
            size_t n = 0;
            while (n < ((type & 0xFF) == 24 ? 8u : 9u) && text[n]) ++n;
            out.assign(text, n);
            return kDone;
        }
        case 26: {
            char16_t text[datetime::kDateTimeTextLength + 1];
            datetime::DateTimeToText(static_cast<const uint8_t*>(payload), text, datetime::kDateTimeTextLength);
            out = text;
            return kDone;
        }
        case 27: {
            char16_t text[datetime::kDurationTextCapacity];
            datetime::DurationToPlainText(static_cast<const int64_t*>(payload), text,
                                          datetime::kDurationTextCapacity - 1);
            out = text;
            return kDone;
        }
        case 28: {
            std::vector<uint8_t> bytes = BytesOf(payload);
            if (bytes.size() % 2) return kErrBadText;
            out.clear();
            for (size_t i = 0; i < bytes.size(); i += 2) out.push_back(char16_t(bytes[i] | bytes[i + 1] << 8));
            return kDone;
        }
        default:
            if (NumberOf(payload, type, number) != kDone) return kErrUndefined;
            out = IntegerText(number.integer);
            return kDone;
    }
}

uint32_t RecordOf(const void* payload, uint32_t type, uint8_t record[8]) {
    std::memset(record, 0, 8);
    switch (type & 0xFF) {
        case 24:
        case 25: {
            std::u16string text;
            TextOf(payload, type, text);
            return ParseRecord(text, type, record);
        }
        case 26: std::memcpy(record, payload, 8); return kDone;
        default: return kErrUndefined;
    }
}

uint32_t StoreNumber(const Number& n, uint32_t code, void* buffer) {
    switch (code & 0xFF) {
        case 1: Put<uint32_t>(buffer, IsZero(n) ? 0 : 1); return kDone;
        case 10: {
            CXDecimal currency{};
            uint32_t status = CurrencyOf(n, currency);
            if (status == kDone) std::memcpy(buffer, currency.bytes, 10);
            return status;
        }
        case 11: {
            double value = RealOf(n);
            Put(buffer, float(value));
            return std::fabs(value) > double(FLT_MAX) && std::isfinite(value) ? kWarnOverflow : kDone;
        }
        case 12: Put(buffer, RealOf(n)); return kDone;
        case 13: {
            cabi::VMValueObject* object = ObjectService()->NewObject(0);
            if (!object) return kErrNoMemory;
            if (const uint32_t status = SetRealValue(object, RealOf(n))) {
                ObjectService()->ReleaseObject(object);
                return status;
            }
            Put(buffer, object);
            return kDone;
        }
        case 27: {
            __int128 ms = 0;
            if (uint32_t status = IntegerOf(n, ms)) return status;
            if (ms < INT64_MIN || ms > INT64_MAX) return kErrOutOfRange;
            Put(buffer, int64_t(ms));
            return kDone;
        }
        default: {
            __int128 value = 0;
            if (uint32_t status = IntegerOf(n, value)) return status;
            return StoreInteger(value, code, buffer);
        }
    }
}

uint32_t StoreText(const std::u16string& text, uint32_t code, void* buffer) {
    switch (code & 0xFF) {
        case 17:
            Put<char16_t>(buffer, text.empty() ? 0 : text[0]);
            return text.size() > 1 ? kWarnCut : kDone;
        case 18: {
            if (text.empty()) return Put<char16_t*>(buffer, nullptr), kDone;
            auto* copy = static_cast<char16_t*>(std::malloc((text.size() + 1) * 2));
            if (!copy) return kErrNoMemory;
            std::memcpy(copy, text.c_str(), (text.size() + 1) * 2);
            Put(buffer, copy);
            return kDone;
        }
        case 19: {
            void* block = text.empty() ? nullptr : NewString(text);
            if (!text.empty() && !block) return kErrNoMemory;
            StoreHandle(buffer, block);
            return kDone;
        }
        default: return kErrUndefined;
    }
}

uint32_t StoreRecord(const uint8_t record[8], uint32_t code, void* buffer) {
    auto* text = static_cast<char16_t*>(buffer);
    bool noDate = datetime::RecordYear(record) == 0;
    switch (code & 0xFF) {
        case 24:
            if (noDate) text[0] = 0;
            else datetime::DateToText(record, text, datetime::kDateTextLength);
            return kDone;
        case 25: datetime::TimeToText(record, text, datetime::kTimeTextLength); return kDone;
        case 26: std::memcpy(buffer, record, 8); return kDone;
        default: return kErrUndefined;
    }
}

uint32_t StoreBytes(const std::vector<uint8_t>& bytes, uint32_t code, void* buffer) {
    switch (code & 0xFF) {
        case 26:
        case 27:
            if (bytes.size() != 8) return kErrBadText;
            std::memcpy(buffer, bytes.data(), 8);
            return kDone;
        case 28: {
            void* block = bytes.empty() ? nullptr : NewBuffer(bytes);
            if (!bytes.empty() && !block) return kErrNoMemory;
            StoreHandle(buffer, block);
            return kDone;
        }
        default: return kErrUndefined;
    }
}

namespace {

// A numeric keeps the exact digits of a plain decimal text.
uint32_t StoreNumericText(const std::u16string& text, void* buffer) {
    cabi::VMValueObject* object = ObjectService()->NewObject(0);
    if (!object) return kErrNoMemory;
    if (const uint32_t status = object->SetFromText(text.c_str())) {
        ObjectService()->ReleaseObject(object);
        return status;
    }
    Put(buffer, object);
    return kDone;
}

}  // namespace

uint32_t ParseText(const std::u16string& text, uint32_t code, void* buffer) {
    switch (ClassOf(code)) {
        case TypeClass::Boolean: return ParseTruth(Trimmed(text), buffer);
        case TypeClass::Char:
        case TypeClass::Text: return StoreText(text, code, buffer);
        case TypeClass::Date:
        case TypeClass::Time:
        case TypeClass::DateTime: {
            uint8_t record[8];
            if (uint32_t status = ParseRecord(Trimmed(text), code, record)) return status;
            return StoreRecord(record, code, buffer);
        }
        case TypeClass::Duration: {
            int64_t duration = 0;
            std::u16string trimmed = Trimmed(text);
            if (!trimmed.empty() && datetime::nDurationFromText(&duration, trimmed.c_str()) != 0) return kErrBadText;
            Put(buffer, duration);
            return kDone;
        }
        case TypeClass::Binary: return StoreBytes(UnitBytes(text), code, buffer);
        case TypeClass::Object: return StoreNumericText(text, buffer);
        default: {
            Number number;
            if (ParseNumber(text, number) != kDone) return kErrBadText;
            return StoreNumber(number, code, buffer);
        }
    }
}

void ReleaseStored(void* buffer, uint32_t code) {
    switch (code & 0xFF) {
        case 13: ObjectService()->ReleaseObject(Load<cabi::VMValueObject*>(buffer)); break;
        case 18: std::free(Load<char16_t*>(buffer)); break;
        case 19:
        case 28: ReleaseBlock(LoadHandle(buffer)); break;
        default: return;
    }
    std::memset(buffer, 0, sizeof(void*));
}

}  // namespace vm::values
