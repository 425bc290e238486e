/*
 * Cuts a date or time mask into tokens, one per call, by matching the text under a cursor against
 * an ordered table of spellings. The rows argument picks the slice of the table to search, and
 * text that matches no row becomes a one-character literal. In edit mode the rest of the mask is
 * read as well, to decide whether a literal is kept. The cursor is the only state between calls,
 * and it turns null once the mask is used up.
 */
#include "values/masks/date_time_tokens.h"

namespace values {
namespace {

struct TokenRow {
    const char16_t* text;
    int32_t length;
    int32_t width;
    int32_t kind;
};

// The first matching row wins, so longer spellings must precede their prefixes: with "M" first,
// "MMMM" would read as four months. In a date-time mask the month row "MM" hides the minute row
// "MM", so minutes are spelt "mm" there.
constexpr TokenRow kTokenRows[] = {
    {u"AAAA", 4, 4, kTokenYear4},          {u"AA", 2, 2, kTokenYear2},
    {u"YYYY", 4, 4, kTokenYear4},          {u"YY", 2, 2, kTokenYear2},
    {u"MMMM", 4, 2, kTokenMonthName},      {u"MMM", 3, 2, kTokenMonthNameShort},
    {u"MM", 2, 2, kTokenMonth2},           {u"M", 1, 2, kTokenMonth},
    {u"JJJJ", 4, 0, kTokenDayName},        {u"JJJ", 3, 0, kTokenDayNameShort},
    {u"JJ", 2, 2, kTokenDay2},             {u"J", 1, 2, kTokenDay},
    {u"DDDD", 4, 0, kTokenDayName},        {u"DDD", 3, 0, kTokenDayNameShort},
    {u"DD", 2, 2, kTokenDay2},             {u"D", 1, 2, kTokenDay},
    {u"HH", 2, 2, kTokenHour2},            {u"H", 1, 2, kTokenHour},
    {u"MM", 2, 2, kTokenMinute},           {u"mm", 2, 2, kTokenMinute},
    {u"SS", 2, 2, kTokenSecond},           {u"CC", 2, 2, kTokenHundredth},
    {u"AM", 2, 2, kTokenAmPm},
};
// Index of the "HH" row. It must move whenever a date row is added or removed above it.
constexpr int32_t kFirstTimeRow = 16;
constexpr int32_t kRowCount = sizeof(kTokenRows) / sizeof(kTokenRows[0]);

bool MatchesAt(const char16_t* at, const TokenRow& row) {
    for (int32_t i = 0; i < row.length; ++i)
        if (at[i] != row.text[i]) return false;
    return true;
}

DateTimeToken ReadToken(const char16_t*& cursor, DateTimeRows rows) {
    const char16_t* at = cursor;
    if (*at == u'\\') {
        // A backslash that ends the mask has nothing to escape and stands for itself.
        int32_t length = at[1] ? 2 : 1;
        cursor += length;
        return {kTokenLiteral, 1, at, length, at[1] ? at[1] : at[0]};
    }
    int32_t first = rows == DateTimeRows::Time ? kFirstTimeRow : 0;
    int32_t last = rows == DateTimeRows::Date ? kFirstTimeRow : kRowCount;
    for (int32_t i = first; i < last; ++i) {
        if (!MatchesAt(at, kTokenRows[i])) continue;
        cursor += kTokenRows[i].length;
        return {kTokenRows[i].kind, kTokenRows[i].width, at, kTokenRows[i].length, 0};
    }
    ++cursor;
    return {kTokenLiteral, 1, at, 1, at[0]};
}

bool IsFieldKind(int32_t kind) {
    return kind != kTokenLiteral && kind != kTokenDayName && kind != kTokenDayNameShort && kind != kTokenEnd;
}

// True when a field token lies wholly within [from, to).
bool HasFieldBetween(const char16_t* from, const char16_t* to, DateTimeRows rows) {
    const char16_t* cursor = from;
    while (cursor < to && *cursor) {
        DateTimeToken token = ReadToken(cursor, rows);
        // A token that runs past the end of the span is read but not counted.
        if (cursor <= to && IsFieldKind(token.kind)) return true;
    }
    return false;
}

}  // namespace

DateTimeToken NextDateTimeToken(const char16_t* mask, const char16_t*& cursor, DateTimeRows rows, bool edit) {
    if (!cursor || !*cursor) {
        cursor = nullptr;
        return {kTokenEnd, 0, nullptr, 0, 0};
    }
    const char16_t* start = cursor;
    DateTimeToken token = ReadToken(cursor, rows);
    if (!edit || token.kind != kTokenLiteral) return token;
    const char16_t* end = cursor;
    while (*end) ++end;
    // When editing, a literal stays only between two fields, and day names do not count as fields.
    // In the date mask "JJJJ JJ/MM" the space is dropped, having only a day name before it, while
    // "/" is kept. The scan restarts at the mask's beginning, so `mask` and `cursor` must belong
    // to the same string.
    if (!HasFieldBetween(mask, start, rows) || !HasFieldBetween(cursor, end, rows)) {
        token.kind = kTokenEditLiteral;
        token.width = 0;
    }
    return token;
}

bool IsNumericMonthKind(int32_t kind) { return kind == kTokenMonth || kind == kTokenMonth2; }

int32_t bHasAmPm(const char16_t* mask) {
    if (!mask) return 0;
    for (const char16_t* at = mask; at[0] && at[1]; ++at)
        if (at[0] == u'A' && at[1] == u'M' && at[2] != u'M') return 1;
    return 0;
}

}  // namespace values
