/*
 * Turns a column's text into a typed duration or date-time value. ConvertColumnText first brings
 * the value to text and copies that text out, then hands it to the duration or the date-time
 * reader according to the column type. Both readers clear the value before they parse, so a
 * refused text leaves it empty and the result is 0.
 */
#include "report/run/column_texts.h"

#include <string>

#include "values/datetime/calendar.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/duration.h"
#include "values/masks/date_time_mask.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint16_t kText = 18;
constexpr const char16_t* kDurationMask = u"JHHMMSSLLL";
constexpr const char16_t* kDateMask = u"JJ/MM/AAAA HH:mm:SS";
constexpr const char16_t* kTimeMask = u"HH:mm:SS";
constexpr const char16_t* kStorageMask = u"AAAAMMJJHHmmSS";
constexpr WORD kBaseYear = 1900, kBaseMonth = 1, kBaseDay = 1;
constexpr size_t kDurationDigits = 10;

bool Set(WORD field) { return field != values::kEmptyField; }
WORD Or(WORD field, WORD otherwise) { return Set(field) ? field : otherwise; }

// An optional "-", then the days (one digit or more) and the nine digits
// of the hours, minutes, seconds and milliseconds.
bool IsDurationText(const std::u16string& text) {
    const size_t start = !text.empty() && text[0] == u'-' ? 1 : 0;
    if (text.size() - start < kDurationDigits) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return true;
}

uint32_t ToDuration(const std::u16string& text, CXValue* value) {
    CXValue::Clear(value);
    if (!IsDurationText(text)) return 0;
    // The length test above has already refused an empty text, so the first unit exists here.
    // "-1023004500" is read as 1 day, 02 hours, 30 minutes, 04 seconds and 500 milliseconds, then
    // negated.
    const bool negative = text[0] == u'-';
    int64_t duration = 0;
    datetime::nDurationFromMaskedText(&duration, text.c_str() + (negative ? 1 : 0), kDurationMask,
                                      datetime::kDefaultDurationUnitLetters);
    if (negative) duration = -duration;
    CXValue::SetDuration(value, &duration);
    return 1;
}

uint32_t ToDateTime(const std::u16string& text, CXValue* value) {
    CXValue::Clear(value);
    // Without a slash the text is read as a time, which needs hour and minute; with one it needs
    // day, month and year. Other fields fall back to 1900-01-01 and 00:00:00.
    const bool timeOnly = text.find(u'/') == std::u16string::npos;
    CXDateTimeMask reader(kDateMask, 1, kStorageMask);
    SYSTEMTIME fields;
    reader.ParseText(text.c_str(), timeOnly ? kTimeMask : kDateMask, fields, false);
    if (timeOnly ? !Set(fields.wHour) || !Set(fields.wMinute)
                 : !Set(fields.wDay) || !Set(fields.wMonth) || !Set(fields.wYear))
        return 0;
    const int year = Or(fields.wYear, kBaseYear), month = Or(fields.wMonth, kBaseMonth), day = Or(fields.wDay, kBaseDay);
    const int hour = Or(fields.wHour, 0), minute = Or(fields.wMinute, 0), second = Or(fields.wSecond, 0);
    if (year < 1 || year > 9999 || day < 1 || day > datetime::nMonthLength(month, year) || hour > 23 ||
        minute > 59 || second > 59)
        return 0;
    uint8_t record[8];
    datetime::SetDateTimeFields(record, year, month, day, hour, minute, second, 0);
    CXValue::SetDateTime(value, record);
    return 1;
}

}  // namespace

bool IsConvertedColumn(int32_t type) {
    return type == kDateColumnType || type == kTimeColumnType || type == kDurationColumnType;
}

uint32_t ConvertColumnText(int32_t type, CXValue* value) {
    const char16_t* read = nullptr;
    if (CXValue::ConvertTo(value, kText) != 0 || CXValue::nGetString(value, &read) != 0 || !read) {
        CXValue::Clear(value);
        return 0;
    }
    // The converters clear the value before they parse, so they work on a copy of its text.
    const std::u16string text = read;
    return type == kDurationColumnType ? ToDuration(text, value) : ToDateTime(text, value);
}

}  // namespace report
