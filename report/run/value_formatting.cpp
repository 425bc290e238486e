/*
 * Turns a value into the text a control prints, using a mask of one of several kinds.
 * FormatMaskedValue picks the formatter by kind. A formatter gets the value as plain text, builds
 * the mask object and lets it write the result; all but the text formatter first give the mask the
 * report's regional settings. When no mask object can be made, the unmasked text is used.
 * PickListLine stands apart: it replaces a number by the line of a list that it selects.
 */
#include "report/run/value_formatting.h"

#include <cstdio>
#include <memory>

#include "abi/regional_settings.h"
#include "abi/report_vm_object.h"
#include "report/elements/report_object.h"
#include "report/run/print_job.h"
#include "report/run/value_truths.h"
#include "values/masks/date_time_mask.h"
#include "values/masks/duration_mask.h"
#include "values/masks/numeric_mask.h"
#include "values/masks/text_mask.h"
#include "values/value.h"

namespace report {
namespace {

constexpr int32_t kHighestTextMask = 21;
const char16_t kDateTimeStorage[] = u"AAAAMMJJHHmmSS";
const char16_t kTimeStorage[] = u"HHMMSSCC";
// These lengths belong to the two storage patterns above and must change with them, since
// FormatDateOrTime picks a pattern by the length of the text.
constexpr int32_t kDateTimeStorageLength = 14;
constexpr int32_t kTimeStorageLength = 8;

// A null text from a successful call counts as an empty one and still gives true.
bool StringOf(const CXValue& text18, CXString& out) {
    const char16_t* text = nullptr;
    if (CXValue::nGetString(&text18, &text) != 0) return false;
    out = text ? text : u"";
    return true;
}

bool ConvertedTextOf(const CXValue& value, CXString& out) {
    // Works on a copy because the conversion changes the value in place; a result of 100 or more
    // is taken as failure.
    CXValue copy(value);
    return CXValue::ConvertTo(&copy, 18) < 100 && StringOf(copy, out);
}

// The value's text (type 18); false, and `out` empty, when it has none. A
// text is read in place, any other value through a converted copy; `out`
// keeps its buffer when the text has its length.
bool TextOf(const CXValue& value, CXString& out) {
    if (HasValue(value) && (value.Type() == 18 ? StringOf(value, out) : ConvertedTextOf(value, out))) return true;
    out.Empty();
    return false;
}

bool IsTextType(uint8_t type) { return type >= 17 && type <= 23; }

void CutTo(CXString& text, uint32_t maximum) {
    // A maximum of 0 means no limit.
    if (maximum && uint32_t(text.GetLength()) > maximum) text.Truncate(int32_t(maximum));
}

// The report's regional settings, with a reference the caller releases.
cabi::RegionalSettings* Locale(ReportObject* report) {
    cabi::ReportVMObject* execution = report ? report->GetExecutionObject() : nullptr;
    return execution ? static_cast<cabi::RegionalSettings*>(execution->GetLocaleObject()) : nullptr;
}

void ApplyLocale(ReportObject* report, CXMask& mask, int32_t flag) {
    cabi::RegionalSettings* locale = Locale(report);
    // Without an execution object or locale the mask keeps the settings it was built with.
    if (!locale) return;
    mask.SetSettings(locale, flag, 0);
    locale->Release();
}

// Whether the mask shows a percentage: a "%" not doubled and not escaped.
bool ShowsPercent(const CXString& mask) {
    const char16_t* text = mask.GetText();
    for (int32_t i = 0; text[i]; ++i) {
        // A backslash hides the unit after it, so an escaped "%" is not counted; a backslash that
        // ends the mask hides nothing.
        if (text[i] == u'\\' && text[i + 1]) {
            ++i;
            continue;
        }
        if (text[i] != u'%') continue;
        if (text[i + 1] == u'%') {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

std::u16string Widen(const char* text) {
    std::u16string out;
    // Widens byte by byte, which is enough for the plain digits and sign FormatDurationMask passes
    // in.
    for (; *text; ++text) out += char16_t(*text);
    return out;
}

// A plain decimal text ("-12.345") rounded to `decimals`, half away from
// zero, digit by digit: no binary rounding creeps in.
std::u16string RoundDecimalText(const std::u16string& text, int32_t decimals) {
    // The sign is set aside so that the rounding works on the magnitude; this is what makes a half
    // go away from zero.
    const bool negative = !text.empty() && text[0] == u'-';
    std::u16string digits = text.substr(negative ? 1 : 0);
    size_t point = digits.find(u'.');
    // A text without a point, or with an exponent, is returned unchanged.
    if (point == std::u16string::npos || digits.find_first_of(u"eE") != std::u16string::npos) return text;
    std::u16string whole = digits.substr(0, point), fraction = digits.substr(point + 1);
    if (fraction.size() <= size_t(decimals)) return text;
    // For "-9.995" and 2 decimals, the third decimal 5 rounds up the kept digits "999". The carry
    // turns them into "000", a "1" goes in front, and the result is "-10.00".
    const bool up = fraction[size_t(decimals)] >= u'5';
    std::u16string kept = whole + fraction.substr(0, size_t(decimals));
    if (up) {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == u'9') kept[--i] = u'0';
        if (i == 0) kept.insert(kept.begin(), u'1');
        else ++kept[i - 1];
    }
    // Counted from the end, because a carry may have made the whole part one digit longer.
    const size_t wholeLength = kept.size() - size_t(decimals);
    std::u16string out = kept.substr(0, wholeLength);
    if (decimals > 0) out += u'.' + kept.substr(wholeLength);
    return (negative ? u"-" : u"") + out;
}

}  // namespace

uint32_t FormatTextMask(const CXValue& value, const CXValue& mask, CXString& out, uint32_t maximum) {
    CXString text;
    // The result is not tested: a value without text is formatted as an empty one.
    TextOf(value, text);
    int32_t number = 0;
    if (HasValue(mask) && !IsTextType(mask.Type())) {
        CXValue copy(mask);
        if (CXValue::ConvertTo(&copy, 8) < 100) CXValue::nGetInt32(&copy, &number);
        // Mask 0 also stands in for a mask that is missing, is a text or cannot be converted.
        if (number > kHighestTextMask || number < 0) number = 0;
    }
    std::unique_ptr<CXTextMask> textMask(NewTextMask(number));
    if (textMask) textMask->Format(text.GetText(), out);
    else out = text;
    // The cut comes before the trimming, so blanks that the cut leaves at the end can go as well.
    CutTo(out, maximum);
    // The report keeps its trailing blanks unless the print job's text
    // option asks for them to go.
    if (TextOption) out.TrimTrailingSpaces();
    return 1;
}

uint32_t FormatNumericMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out,
                           const char16_t* currency, bool defaultCurrency) {
    CXString maskText;
    TextOf(mask, maskText);
    // An empty mask builds no mask object, and the value's own text is the result.
    std::unique_ptr<CXNumericMask> numeric(maskText.IsEmpty() ? nullptr : NewNumericMask(maskText.GetText()));
    if (!numeric) {
        if (!HasValue(value)) return 0;
        return TextOf(value, out) ? 1 : 0;
    }
    // A currency from the caller wins; "$" is set only when there is none and the caller wants the
    // default. The symbol is set before the regional settings are applied, and the flag passed
    // with them tells whether the caller gave one.
    const bool given = currency && *currency;
    if (given) numeric->SetCurrencySymbol(currency);
    else if (defaultCurrency) numeric->SetCurrencySymbol(u"$");
    ApplyLocale(report, *numeric, given ? 1 : 0);
    if (!HasValue(value)) return 0;
    CXString text;
    // Taken from the value itself, since its text no longer shows which type it came from.
    const uint8_t type = value.Type();
    if (!TextOf(value, text)) return 0;
    if (type >= 10 && type <= 13) {
        // A percentage keeps two more decimals. With one decimal and a "%" in the mask, "0.12345"
        // is rounded to "0.123" rather than "0.1". A negative count is raised to 0.
        const int32_t decimals = numeric->GetDecimals() + (ShowsPercent(maskText) ? 2 : 0);
        text = RoundDecimalText(text.GetText(), decimals < 0 ? 0 : decimals).c_str();
    }
    numeric->Format(text.GetText(), out);
    return 1;
}

namespace {

// Shared by the date and time formatters, which differ in the mask they build and in how they
// recognise the stored form.
uint32_t FormatDateOrTime(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out,
                          bool date) {
    CXString text, maskText;
    TextOf(value, text);
    TextOf(mask, maskText);
    const int32_t length = text.GetLength();
    // A date text of 14 units or more is read by the date and time pattern, a time text by its
    // pattern only at exactly 8 units. Other lengths pass null as the pattern.
    const char16_t* storage = date ? (length >= kDateTimeStorageLength ? kDateTimeStorage : nullptr)
                                   : (length == kTimeStorageLength ? kTimeStorage : nullptr);
    std::unique_ptr<CXDateTimeMask> dateMask(date ? NewDateMask(maskText.GetText(), storage)
                                                  : NewTimeMask(maskText.GetText(), storage));
    if (!dateMask) {
        out = text;
        return 1;
    }
    ApplyLocale(report, *dateMask, 0);
    dateMask->Format(text.GetText(), out);
    return 1;
}

}  // namespace

uint32_t FormatDateMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out) {
    return FormatDateOrTime(report, value, mask, out, true);
}

uint32_t FormatTimeMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out) {
    return FormatDateOrTime(report, value, mask, out, false);
}

uint32_t FormatDurationMask(ReportObject* report, const CXValue& value, const CXValue& mask, CXString& out) {
    if (!HasValue(value)) return 0;
    // Converted in a copy, so the caller's value keeps its type.
    CXValue duration(value);
    if (duration.Type() != 27 && CXValue::ConvertTo(&duration, 27) >= 100) return 0;
    const int64_t milliseconds = *duration.As<int64_t>();
    // Adding 1 before the negation keeps the lowest 64-bit value from overflowing: for -5 this is
    // 4 + 1 = 5.
    const uint64_t magnitude = milliseconds < 0 ? uint64_t(-(milliseconds + 1)) + 1 : uint64_t(milliseconds);
    char digits[32];
    // Days come first without padding, then hours, minutes, seconds and milliseconds at fixed
    // widths. 93784005 ms is 1 day, 2 h, 3 min, 4 s and 5 ms, written "1020304005".
    std::snprintf(digits, sizeof digits, "%s%llu%02llu%02llu%02llu%03llu", milliseconds < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 86400000), static_cast<unsigned long long>(magnitude / 3600000 % 24),
                  static_cast<unsigned long long>(magnitude / 60000 % 60), static_cast<unsigned long long>(magnitude / 1000 % 60),
                  static_cast<unsigned long long>(magnitude % 1000));
    const CXString text(Widen(digits).c_str());
    CXString maskText;
    TextOf(mask, maskText);
    std::unique_ptr<CXDurationMask> durationMask(NewDurationMask(maskText.GetText(), nullptr));
    if (!durationMask) {
        out = text;
        return 1;
    }
    ApplyLocale(report, *durationMask, 0);
    durationMask->Format(text.GetText(), out);
    return 1;
}

void FormatMaskedValue(ReportObject* report, int32_t maskKind, const CXValue& value, const CXValue& mask,
                       CXString& out, uint32_t maximum, const char16_t* currency) {
    if (maskKind == kNoMask) {
        TextOf(value, out);
        // The maximum applies to unmasked and text-masked values; the other kinds are not cut.
        CutTo(out, maximum);
        return;
    }
    // Emptied first because some formatters return without touching the output, and the text of an
    // earlier value would remain.
    out.Empty();
    switch (maskKind) {
        case kTextMaskKind: FormatTextMask(value, mask, out, maximum); return;
        case kNumericMaskKind: FormatNumericMask(report, value, mask, out, currency, true); return;
        case kNumericNoCurrencyKind: FormatNumericMask(report, value, mask, out, currency, false); return;
        case kDateMaskKind:
            // The date formatter does not test for a missing value itself, so it is skipped here
            // and the output stays empty. The time case does the same.
            if (HasValue(value)) FormatDateMask(report, value, mask, out);
            return;
        case kTimeMaskKind:
            if (HasValue(value)) FormatTimeMask(report, value, mask, out);
            return;
        case kDurationMaskKind: FormatDurationMask(report, value, mask, out); return;
        default: return;
    }
}

void PickListLine(const CXString& lines, CXValue& value) {
    // An empty list or a value of type 18 or 19 leaves the value as it is.
    if (lines.IsEmpty() || value.Type() == 18 || value.Type() == 19) return;
    // Stays 0 when there is no value or it cannot be converted, and any number below 1 selects an
    // empty line.
    int32_t n = 0;
    if (HasValue(value)) {
        CXValue copy(value);
        if (CXValue::ConvertTo(&copy, 8) < 100) CXValue::nGetInt32(&copy, &n);
    }
    std::u16string line;
    if (n >= 1) {
        const std::u16string all = lines.GetText();
        size_t start = 0;
        // Lines are numbered from 1. For "A", CR LF, "B", CR LF, "C" and n = 2, the loop runs once
        // and sets the start to 3, just after the first LF. Too high a number runs out of line
        // ends and leaves the line empty.
        for (int32_t i = 1; i < n && start != std::u16string::npos; ++i) {
            start = all.find(u'\n', start);
            if (start != std::u16string::npos) ++start;
        }
        if (start != std::u16string::npos) {
            // On the last line no LF is found; the count is then larger than what remains, and
            // substr stops at the end of the text.
            line = all.substr(start, all.find(u'\n', start) - start);
            line = line.substr(0, line.find(u'\r'));
        }
    }
    // The number is replaced even when no line was found, so the control shows an empty text
    // instead of it.
    CXValue::SetType18(&value, line.c_str());
}

}  // namespace report
