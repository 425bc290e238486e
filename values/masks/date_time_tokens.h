// The tokens of date and time masks, read one at a time. A date-time mask
// searches every row, a date mask the date rows, a time mask the time rows;
// so "MM" is the month in dates and date-times and the minutes in times.
#pragma once
#include <cstdint>

namespace values {

enum DateTimeTokenKind : int32_t {
    kTokenEnd = 0,
    kTokenLiteral = 1,
    kTokenDay = 2,
    kTokenDay2 = 3,
    kTokenDayNameShort = 4,
    kTokenDayName = 5,
    kTokenMonth = 6,
    kTokenMonth2 = 7,
    kTokenMonthNameShort = 8,
    kTokenMonthName = 9,
    kTokenYear2 = 10,
    kTokenYear4 = 11,
    kTokenHour2 = 12,
    kTokenHour = 13,
    kTokenMinute = 14,
    kTokenSecond = 15,
    kTokenHundredth = 16,
    kTokenAmPm = 17,
    kTokenEditLiteral = 18,  // a literal dropped in edit mode
};

enum class DateTimeRows { DateTime, Date, Time };

struct DateTimeToken {
    int32_t kind;
    int32_t width;           // characters taken when a text is read
    const char16_t* text;    // where the token starts in the mask
    int32_t length;          // characters of the mask it spans
    char16_t literal;        // the character written for a literal
};

// Reads the token at `cursor` within `mask`, moving the cursor past it (to
// null at the end). A backslash escapes the next character: both are read
// as one literal that writes the escaped character.
DateTimeToken NextDateTimeToken(const char16_t* mask, const char16_t*& cursor, DateTimeRows rows, bool edit);

bool IsNumericMonthKind(int32_t kind);
// 1 when the text holds "AM" not followed by "M".
int32_t bHasAmPm(const char16_t* mask);

}  // namespace values
