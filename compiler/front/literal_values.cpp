// Values of literal tokens, read from the current token text.
#include <charconv>
#include <cstdlib>

#include "compiler/front/counted_value.h"
#include "compiler/front/scanner_session.h"
#include "compiler/front/string_literal.h"
#include "compiler/front/token_codes.h"
#include "frame/memory/script_buffer.h"
#include "values/decimal/decimal.h"
#include "values/vm_binding.h"

namespace compiler {
namespace {

// A new counted value whose cell `set` fills; null when none can be made.
CountedValue* MakeValue(auto set) {
    CountedValue* counted = NewCountedValue();
    if (counted) set(&counted->value);
    return counted;
}

CountedValue* StringOf(const std::u16string& text) {
    return MakeValue([&](CXValue* cell) { CXValue::SetType18(cell, text.c_str()); });
}

CountedValue* OneByte(uint8_t byte) {
    const frame::CXScriptBuffer buffer(&byte, 1);
    return MakeValue([&](CXValue* cell) { CXValue::SetType28(cell, &buffer); });
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The hexadecimal digits from `from` on; digits beyond 16 shift the high bits out.
uint64_t ReadHex(std::string_view text, size_t from, size_t* count) {
    uint64_t value = 0;
    size_t n = 0;
    for (size_t i = from; i < text.size() && HexDigitValue(text[i]) >= 0; ++i, ++n)
        value = (value << 4) | static_cast<uint64_t>(HexDigitValue(text[i]));
    *count = n;
    return value;
}

}  // namespace

CountedValue* ScannerSession::IntegerOrLong(int64_t value, bool small) {
    return MakeValue([&](CXValue* cell) {
        if (small) CXValue::SetType8(cell, static_cast<int32_t>(value));
        else CXValue::SetType9(cell, value);
    });
}

void ScannerSession::ReportLiteralError() {
    DeliverError({1, 2, span_.ToPosition(), WideFrom1252(text_)});
}

CountedValue* ScannerSession::StringValue() {
    if (emptyStrings_ || text_.empty()) return StringOf({});
    return StringOf(UnquoteStringLiteral(WideFrom1252(std::string_view(text_).substr(1))));
}

CountedValue* ScannerSession::MultiLineValue() {
    std::u16string line;
    if (!emptyStrings_) {
        line = WideFrom1252(text_);
        size_t tabs = 0;
        while (tabs < line.size() && tabs < static_cast<size_t>(leadingTabs_) && line[tabs] == u'\t') ++tabs;
        line.erase(0, tabs);
        if (!line.empty() && line.back() == u'\n') line.pop_back();
        if (!line.empty() && line.back() == u'\r') line.pop_back();
    }
    leadingTabs_ = 0;
    tabCounting_ = true;
    return StringOf(line);
}

// The token is digits only; a value past the largest long stops there, as strtoll does.
CountedValue* ScannerSession::IntegerValue() {
    int64_t value = 0;
    if (std::from_chars(text_.data(), text_.data() + text_.size(), value).ec == std::errc::result_out_of_range)
        value = INT64_MAX;
    return IntegerOrLong(value, text_.size() <= 9);
}

CountedValue* ScannerSession::HexValue() {
    size_t digits = 0;
    const auto value = static_cast<int64_t>(ReadHex(text_, 2, &digits));
    return IntegerOrLong(value, value >= -2147483647 && value <= 2147483646);
}

CountedValue* ScannerSession::ByteValue() {
    const std::string digits(text_.size() > 2 ? text_.View().substr(2) : std::string_view());
    const long value = digits.size() <= 3 ? std::strtol(digits.c_str(), nullptr, 10) : 256;
    if (digits.empty() || value > 255) {
        ReportLiteralError();
        return IntegerOrLong(0, true);
    }
    return OneByte(static_cast<uint8_t>(value));
}

CountedValue* ScannerSession::HexByteValue() {
    size_t digits = 0;
    const uint64_t value = ReadHex(text_, 3, &digits);
    if (digits == 0 || digits > 2) {
        ReportLiteralError();
        return IntegerOrLong(0, true);
    }
    return OneByte(static_cast<uint8_t>(value));
}

// A long text with a point and at most six decimals is a currency amount when it reads as one.
CountedValue* ScannerSession::RealValue() {
    const size_t point = text_.View().find('.');
    if (text_.size() > 10 && point != std::string_view::npos && text_.size() - point - 1 <= 6) {
        CXDecimal amount{};
        if (CXDecimal::SetText(&amount, WideFrom1252(text_).c_str()))
            return MakeValue([&](CXValue* cell) { CXValue::SetType10(cell, &amount); });
    }
    double real = 0;
    std::from_chars(text_.data(), text_.data() + text_.size(), real);
    return MakeValue([&](CXValue* cell) { CXValue::SetType12(cell, real); });
}

// The digits after the prefix, made a numeric value by the VM's numeric
// service; null without the service or a value.
CountedValue* ScannerSession::NumericValue() {
    if (text_.size() <= 2) return nullptr;
    CountedValue* counted = NewCountedValue();
    if (!counted) return nullptr;
    if (values::NumericFromText(&counted->value, WideFrom1252(text_.View().substr(2)).c_str()) == 0) return counted;
    delete counted;
    return nullptr;
}

}  // namespace compiler
