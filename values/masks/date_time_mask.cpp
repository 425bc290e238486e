/*
 * Converts date and time texts between a storage form and a display form, each described by a
 * mask. Both directions read the text into a SYSTEMTIME with ParseText and write it out with
 * FormatFields, which walk their mask with NextDateTimeToken; a field not read holds kEmptyField
 * and is mostly shown as underscores. The edit flag selects a form with numeric months and no day
 * names, and parser and formatter must agree on it. Names, am and pm texts and the system mask
 * come from Settings where it has them, otherwise from messages, the locale or fixed texts.
 */
#include "values/masks/date_time_mask.h"

#include <new>
#include <string>

#include "frame/messages/message_text.h"
#include "frame/text/text_copy.h"
#include "platform/system/time.h"
#include "platform/text/format_print.h"
#include "values/datetime/calendar.h"
#include "values/masks/locale_text.h"
#include "values/value.h"

using namespace values;

namespace {

constexpr uint32_t kFirstMonthMessage = 28192;  // January; December is 28203
constexpr uint32_t kSundayMessage = 28210;      // Monday is 28204
constexpr int32_t kNameCapacity = 32;
constexpr int32_t kDateStorageLimit = 32;
constexpr int32_t kTimeStorageLimit = 9;

// A storage mask equal to one of these, letter case included, makes the value a date with a time.
const char16_t* const kDateTimeStorageMasks[] = {u"YYYYMMDDHHmmSS", u"YYYYMMDDHHmmSSCC", u"AAAAMMJJHHmmSSCC",
                                                 u"AAAAMMJJHHmmSS"};

bool SameText(const char16_t* a, const char16_t* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

bool Unset(WORD field) { return field == kEmptyField; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

using Text = std::u16string;

void AppendNumber(Text& out, const char16_t* format, int32_t value) {
    char16_t buffer[16];
    _snwprintf(buffer, 16, format, value);
    // _snwprintf writes no terminator when the text fills the buffer.
    buffer[15] = 0;
    out += buffer;
}

void AppendTwoDigits(Text& out, WORD value) {
    if (Unset(value)) {
        out += u"__";
        return;
    }
    AppendNumber(out, u"%02d", value > 100 ? 99 : value);
}

void AppendOneOrMore(Text& out, WORD value) {
    if (Unset(value)) {
        out += u"_";
        return;
    }
    AppendNumber(out, u"%d", value);
}

// Maps 0 to 12 and 13 to 1, and leaves 12 as it is; the am or pm marker must be chosen from the
// hour before this.
int32_t TwelveHour(int32_t hour) {
    if (hour == 0) return 12;
    return hour > 12 ? hour - 12 : hour;
}

// The cursor is a copy, so the caller's walk through the mask does not move.
bool FollowsNumericMonth(const char16_t* mask, const char16_t* cursor, DateTimeRows rows) {
    while (cursor) {
        DateTimeToken token = NextDateTimeToken(mask, cursor, rows, false);
        if (IsNumericMonthKind(token.kind)) return true;
    }
    return false;
}

void Abbreviate(char16_t* name, bool month) {
    int32_t keep = 3;
    // French "juin" and "juillet" share three letters, so they keep four; | 0x20 ignores letter
    // case.
    if (month && (name[0] | 0x20) == u'j' && (name[1] | 0x20) == u'u' && (name[2] | 0x20) == u'i') keep = 4;
    if (frame::TextLength(name) > keep) name[keep] = 0;
}

bool GetNameField(const char16_t* names, int32_t n, char16_t* buffer, int32_t size) {
    // False sends the caller to its message texts; an empty field in a list that exists still
    // counts as found.
    if (!names || !*names) return false;
    CXString all(names), field;
    all.GetField(n, u";", field);
    frame::nCopyText(buffer, size, field.GetText());
    return true;
}

// The decimal number of the leading digits; `number` is false when the
// field does not begin with a digit.
int32_t FieldValue(const CXString& field, bool& number) {
    const char16_t* at = field.GetText();
    number = IsDigit(*at);
    int32_t value = 0;
    // The limit stops a long run of digits before it can overflow: the value stays below 1000000.
    for (; IsDigit(*at) && value < 100000; ++at) value = value * 10 + (*at - u'0');
    return value;
}

}  // namespace

CXDateTimeMask::CXDateTimeMask(const char16_t* mask, int32_t isDate, const char16_t* storage)
    : DisplayMask(mask), IsDate(isDate), MaskText(mask) {
    StorageMask = storage ? storage : isDate ? u"AAAAMMJJ" : u"HHMMSS";
    // StorageMask must be set by now, because ComputeSystemMask asks bIsDateTimeKind whether to
    // add a time.
    if (MaskText.EqualsNoCaseText(u"UseSystemMask")) ComputeSystemMask();
}

CXDateTimeMask* NewDateMask(const char16_t* mask, const char16_t* storage) {
    // Gives null when memory runs out; otherwise the caller owns the mask.
    return new (std::nothrow) CXDateTimeMask(mask, 1, storage);
}

CXDateTimeMask* NewTimeMask(const char16_t* mask, const char16_t* storage) {
    return new (std::nothrow) CXDateTimeMask(mask, 0, storage);
}

bool CXDateTimeMask::bIsDateTimeKind() const {
    for (const char16_t* form : kDateTimeStorageMasks)
        if (SameText(StorageMask.GetText(), form)) return true;
    return false;
}

DateTimeRows CXDateTimeMask::Rows() const {
    // Tested before IsDate, since a combined value is marked only by its storage mask.
    if (bIsDateTimeKind()) return DateTimeRows::DateTime;
    return IsDate ? DateTimeRows::Date : DateTimeRows::Time;
}

uint32_t CXDateTimeMask::Format(const char16_t* value, CXString& out) {
    SYSTEMTIME fields;
    ParseText(value ? value : u"", StorageMask.IsEmpty() ? DisplayMask.GetText() : StorageMask.GetText(), fields,
              false);
    // ParseText reads past day names without storing them, so the weekday has to be worked out
    // from the date.
    if (IsDate) fields.wDayOfWeek = DayOfWeekOfFields(fields);
    FormatFields(DisplayMask.GetText(), fields, out, false);
    return 0;
}

WORD CXDateTimeMask::DayOfWeekOfFields(const SYSTEMTIME& fields) {
    int32_t number = 0;
    if (Unset(fields.wYear) || Unset(fields.wMonth) || Unset(fields.wDay)) return kEmptyField;
    if (!datetime::bDayNumber(fields.wDay, fields.wMonth, fields.wYear, &number)) return kEmptyField;
    // The second modulo keeps day numbers below zero in range: -4 gives -2, then 5. Sunday is 0,
    // as in SYSTEMTIME.
    return WORD(((number + 2) % 7 + 7) % 7);
}

void CXDateTimeMask::FormatFields(const char16_t* mask, const SYSTEMTIME& fields, CXString& out, bool edit) {
    out.Empty();
    if (!mask) return;
    Text text;
    DateTimeRows rows = Rows();
    bool twelveHour = bHasAmPm(mask);
    // Only the shown hour is converted; fields.wHour stays on 24 hours for the marker below.
    int32_t hour = Unset(fields.wHour) || !twelveHour ? fields.wHour : TwelveHour(fields.wHour);
    char16_t name[kNameCapacity];
    for (const char16_t* cursor = mask; cursor;) {
        DateTimeToken token = NextDateTimeToken(mask, cursor, rows, edit);
        int32_t kind = token.kind;
        // Edit text has places of fixed width: single-digit fields are widened to two, day names
        // are left out, and a month name becomes two digits unless a numeric month follows anyway.
        if (edit) {
            if (kind == kTokenDay) kind = kTokenDay2;
            else if (kind == kTokenMonth) kind = kTokenMonth2;
            else if (kind == kTokenHour) kind = kTokenHour2;
            else if (kind == kTokenDayName || kind == kTokenDayNameShort) continue;
            else if (kind == kTokenMonthName || kind == kTokenMonthNameShort) {
                if (FollowsNumericMonth(mask, cursor, rows)) continue;
                kind = kTokenMonth2;
            }
        }
        switch (kind) {
        case kTokenLiteral: text.push_back(token.literal); break;
        case kTokenDay: AppendOneOrMore(text, fields.wDay); break;
        case kTokenDay2: AppendTwoDigits(text, fields.wDay); break;
        case kTokenDayNameShort:
        case kTokenDayName:
            if (Unset(fields.wDayOfWeek)) break;
            DayName(fields.wDayOfWeek, kind == kTokenDayNameShort, name, kNameCapacity);
            text += name;
            break;
        case kTokenMonth: AppendOneOrMore(text, fields.wMonth); break;
        case kTokenMonth2: AppendTwoDigits(text, fields.wMonth); break;
        case kTokenMonthNameShort:
        case kTokenMonthName:
            if (Unset(fields.wMonth)) {
                text += u"__";
                break;
            }
            MonthName(fields.wMonth, kind == kTokenMonthNameShort, name, kNameCapacity);
            text += name;
            break;
        case kTokenYear2: {
            if (Unset(fields.wYear)) {
                text += u"__";
                break;
            }
            Text year;
            AppendNumber(year, u"%02d", fields.wYear);
            text += year.substr(year.size() > 2 ? 2 : year.size());
            break;
        }
        case kTokenYear4:
            if (Unset(fields.wYear)) text += u"____";
            else AppendNumber(text, u"%04d", fields.wYear);
            break;
        case kTokenHour2: AppendTwoDigits(text, WORD(hour)); break;
        case kTokenHour: AppendOneOrMore(text, WORD(hour)); break;
        case kTokenMinute: AppendTwoDigits(text, fields.wMinute); break;
        case kTokenSecond: AppendTwoDigits(text, fields.wSecond); break;
        case kTokenHundredth:
            AppendTwoDigits(text, Unset(fields.wMilliseconds) ? kEmptyField : WORD(fields.wMilliseconds / 10));
            break;
        case kTokenAmPm: {
            if (Unset(fields.wHour)) {
                text += u"__";
                break;
            }
            CXString marker;
            GetAmPmText(fields.wHour < 12, marker);
            text += marker.GetText();
            break;
        }
        default: break;
        }
    }
    out = text.c_str();
}

void CXDateTimeMask::ParseText(const char16_t* text, const char16_t* mask, SYSTEMTIME& fields, bool edit) {
    // Set before any return, so that a field not reached is known to be empty.
    fields = {kEmptyField, kEmptyField, kEmptyField, kEmptyField,
              kEmptyField, kEmptyField, kEmptyField, kEmptyField};
    if (!text || !mask) return;
    CXString source(text);
    const int32_t length = source.GetLength();
    const bool twelveHour = bHasAmPm(DisplayMask.GetText());
    CXString am, pm;
    GetAmPmText(true, am);
    GetAmPmText(false, pm);
    DateTimeRows rows = Rows();
    int32_t position = 0;
    for (const char16_t* cursor = mask;;) {
        DateTimeToken token = NextDateTimeToken(mask, cursor, rows, edit);
        if (token.kind == kTokenEnd) break;
        int32_t kind = token.kind;
        int32_t count = token.width;
        bool foundByFollowing = false;
        bool monthFollows = kind == kTokenMonthName && FollowsNumericMonth(mask, cursor, rows);
        bool searchFollowing = edit ? kind == kTokenMonthNameShort || monthFollows
                                    : kind == kTokenDayName || kind == kTokenDayNameShort ||
                                          kind == kTokenMonthName || kind == kTokenMonthNameShort;
        // Names vary in length, so such a field runs up to the mask's next character: with a space
        // behind the month, "mars 2024" gives a field of 4 characters.
        if (searchFollowing) {
            // A name that ends the mask takes the rest of the text.
            int32_t found = cursor && *cursor ? source.FindChar(*cursor, position) : length;
            if (found >= position) {
                count = found - position;
                foundByFollowing = true;
            }
        }
        // FormatFields writes no day name in edit form, so there is nothing to consume.
        if (edit && (kind == kTokenDayName || kind == kTokenDayNameShort)) count = 0;
        // Matches FormatFields, which writes two digits here.
        if (edit && kind == kTokenMonthName && !monthFollows) {
            kind = kTokenMonth2;
            count = 2;
        }
        // A text shorter than the mask keeps what was read, but skips CompleteFields.
        if (position + count > length) return;
        CXString field = source.Mid(position, count);
        // A year with only its last digit open counts as the decade's first: "199_" is read as
        // 1990.
        if (kind == kTokenYear4 && count >= 4 && IsDigit(field.GetAt(2)) && field.GetAt(3) == u'_')
            field.SetAt(3, u'0');
        bool number = false;
        int32_t value = FieldValue(field, number);
        bool blank = field.GetAt(0) == u'_';
        bool literal = kind == kTokenLiteral || kind == kTokenEditLiteral;
        // Unless its end was found by search, a field that does not start with a digit, "_"
        // included, ends the reading; the am or pm text of a twelve-hour mask may pass.
        if (!number && !literal && !foundByFollowing && count != 0) {
            if (!twelveHour || !(field.EqualsNoCase(am) || field.EqualsNoCase(pm))) return;
        }
        // An unpadded number takes one character only: in "5/3/2024" the day reads "5/" as 5, and
        // the slash must be left for the next token.
        if ((kind == kTokenDay || kind == kTokenMonth || kind == kTokenHour) && number && value < 10 &&
            field.GetAt(0) != u'0')
            count = 1;
        if (!blank) {
            switch (kind) {
            case kTokenDay:
            case kTokenDay2: fields.wDay = WORD(value); break;
            case kTokenMonth:
            case kTokenMonth2: fields.wMonth = WORD(value); break;
            case kTokenMonthNameShort:
            case kTokenMonthName: {
                int32_t month = nMonthFromName(field.GetText(), kind == kTokenMonthNameShort);
                // An unknown name falls back to the digits the field starts with, or 0.
                fields.wMonth = WORD(month > 0 ? month : value);
                break;
            }
            case kTokenYear2: fields.wYear = WORD(value + kTwoDigitYearCentury * 100); break;
            case kTokenYear4: fields.wYear = WORD(value); break;
            case kTokenHour2:
            case kTokenHour:
                // The marker may come before the hour: pm has then set 12, and 3 makes it 15.
                fields.wHour = WORD(twelveHour && !Unset(fields.wHour) ? fields.wHour + value : value);
                break;
            case kTokenMinute: fields.wMinute = WORD(value); break;
            case kTokenSecond: fields.wSecond = WORD(value); break;
            case kTokenHundredth: fields.wMilliseconds = WORD(value * 10); break;
            case kTokenAmPm:
                // With the hour already read, pm turns 3 into 15 and keeps 12, while am turns 12
                // into 0.
                if (field.EqualsNoCase(pm))
                    fields.wHour = WORD(Unset(fields.wHour) || fields.wHour == 12 ? 12 : fields.wHour + 12);
                if (field.EqualsNoCase(am) && fields.wHour == 12) fields.wHour = 0;
                break;
            default: break;
            }
        }
        // Literals are only stepped over; the text's character is not compared with the mask's.
        position += count;
    }
    CompleteFields(fields, edit);
}

void CXDateTimeMask::CompleteFields(SYSTEMTIME& fields, bool edit) {
    // Years below 100 are taken as written if MinYear allows them.
    if (edit && !Unset(fields.wYear) && fields.wYear < 100 && MinYear > 100)
        fields.wYear = WORD(fields.wYear + kTwoDigitYearCentury * 100);
    if (!edit) {
        // A combined value with an all-zero date has no date; outside this case only a zero day or
        // month counts as empty, not a zero year.
        if (fields.wDay == 0 && fields.wMonth == 0 && fields.wYear == 0 && bIsDateTimeKind())
            fields.wDay = fields.wMonth = fields.wYear = kEmptyField;
        if (fields.wDay == 0) fields.wDay = kEmptyField;
        if (fields.wMonth == 0) fields.wMonth = kEmptyField;
        SYSTEMTIME now;
        // A day alone gets the current month and year, a day and month the current year. The edit
        // form skips this, so a partly filled date stays partial.
        if (!Unset(fields.wDay) && Unset(fields.wMonth) && Unset(fields.wYear)) {
            GetSystemTime(&now);
            fields.wMonth = now.wMonth;
            fields.wYear = now.wYear;
        } else if (!Unset(fields.wDay) && !Unset(fields.wMonth) && Unset(fields.wYear)) {
            GetSystemTime(&now);
            fields.wYear = now.wYear;
        }
    }
    // The order matters: each step relies on the one before, so an hour of 14 alone becomes
    // 14:00:00.000.
    if (!Unset(fields.wHour) && Unset(fields.wMinute)) fields.wMinute = 0;
    if (!Unset(fields.wMinute) && Unset(fields.wSecond)) fields.wSecond = 0;
    if (!Unset(fields.wMinute) && !Unset(fields.wSecond) && Unset(fields.wMilliseconds))
        fields.wMilliseconds = 0;
}

void CXDateTimeMask::Unformat(const char16_t* display, CXString& out, bool edit, const char16_t* storage) {
    SYSTEMTIME fields;
    ParseText(display, DisplayMask.GetText(), fields, edit);
    const char16_t* form = storage ? storage : StorageMask.GetText();
    out.Empty();
    if (!IsDate && !bIsDateTimeKind()) {
        if (Unset(fields.wHour) || Unset(fields.wMinute)) return;
        // Still empty when the text ended early: "14:30" read with an hour, minute and second mask
        // returns before CompleteFields.
        if (Unset(fields.wSecond)) fields.wSecond = 0;
        if (Unset(fields.wMilliseconds)) fields.wMilliseconds = 0;
        FormatFields(form, fields, out, false);
        out.Truncate(kTimeStorageLimit);
        return;
    }
    if (Unset(fields.wDay)) {
        bool hasDay = false;
        const char16_t* mask = DisplayMask.GetText();
        for (const char16_t* cursor = mask; cursor;) {
            int32_t kind = NextDateTimeToken(mask, cursor, Rows(), false).kind;
            // Relies on the day kinds having consecutive numbers.
            hasDay |= kind >= kTokenDay && kind <= kTokenDayName;
        }
        // A mask without a day stands for the first of the month; with a day in the mask, a
        // missing one leaves the result empty.
        if (!hasDay) fields.wDay = 1;
    }
    if (Unset(fields.wYear) || Unset(fields.wMonth) || Unset(fields.wDay)) return;
    FormatFields(form, fields, out, false);
    out.Truncate(kDateStorageLimit);
}

void CXDateTimeMask::SetRange(CXValue* low, CXValue* high) {
    CXValue* cells[2] = {low, high};
    int32_t* bounds[2] = {&MinYear, &MaxYear};
    // A separate reader, so this mask's own display and storage forms do not affect the parsing.
    CXDateTimeMask reader(u"AAAAMMJJ", 1, u"AAAAMMJJ");
    for (int i = 0; i < 2; ++i) {
        if (!cells[i] || cells[i]->Type() == 0) continue;
        const char16_t* text = nullptr;
        if (CXValue::ConvertTo(cells[i], 18) != 0 || CXValue::nGetString(cells[i], &text) != 0) continue;
        SYSTEMTIME fields;
        reader.ParseText(text, u"AAAAMMJJ", fields, false);
        // A bound that is missing or unreadable keeps the former year.
        if (!Unset(fields.wYear)) *bounds[i] = fields.wYear;
    }
    CXMask::SetRange(low, high);
}

void CXDateTimeMask::SetSettings(cabi::RegionalSettings* settings, int32_t flagA, int32_t flagB) {
    CXMask::SetSettings(settings, flagA, flagB);
    // MaskText still holds the text given at construction, while DisplayMask has been overwritten
    // by the first computation, so the request can be recognised again.
    if (MaskText.EqualsNoCaseText(u"UseSystemMask")) ComputeSystemMask();
}

void CXDateTimeMask::SystemTimeMask(CXString& out) {
    if (Settings && !Settings->TimeFollowsSystem()) {
        const cabi::TimeSettings* record = Settings->GetTimeSettings();
        if (record && record->mask && *record->mask) {
            out = record->mask;
            return;
        }
    }
    GetLocaleText(u"sTimeFormat", u"HH:mm:ss", out);
    // Turns the locale's letters into the mask's: "h:mm:ss tt" becomes "H:MM:SS AM".
    out.ReplaceChar(u'm', u'M');
    out.ReplaceChar(u's', u'S');
    out.ReplaceAll(u"tt", u"AM");
    out.ReplaceChar(u'h', u'H');
}

void CXDateTimeMask::SystemDateMask(CXString& out) {
    if (Settings && !Settings->DateFollowsSystem()) {
        const cabi::DateSettings* record = Settings->GetDateSettings();
        if (record && record->mask && *record->mask) {
            out = record->mask;
            return;
        }
    }
    GetLocaleText(u"sShortDate", u"dd/MM/yyyy", out);
    out.ReplaceChar(u'd', u'J');
    out.ReplaceAll(u"yyyy", u"AAAA");
    out.ReplaceAll(u"yy", u"AA");
}

void CXDateTimeMask::ComputeSystemMask() {
    if (!IsDate) return SystemTimeMask(DisplayMask);
    SystemDateMask(DisplayMask);
    if (!bIsDateTimeKind()) return;
    CXString time;
    SystemTimeMask(time);
    // In a combined mask M is the month, so the minutes go back to m: "JJ/MM/AAAA HH:mm:SS".
    time.ReplaceChar(u'M', u'm');
    DisplayMask.AppendChar(u' ');
    DisplayMask.Append(time.GetText());
}

void CXDateTimeMask::DayName(int32_t dayOfWeek, bool abbreviate, char16_t* buffer, int32_t size) {
    if (!buffer || size <= 0) return;
    buffer[0] = 0;
    if (dayOfWeek < 0 || dayOfWeek > 6) return;
    const cabi::DateSettings* record = Settings ? Settings->GetDateSettings() : nullptr;
    // The list in the settings starts with Monday, so Sunday is field 6.
    bool fromSettings = record && !Settings->DateFollowsSystem() &&
                        GetNameField(record->dayNames, dayOfWeek == 0 ? 6 : dayOfWeek - 1, buffer, size);
    if (!fromSettings) {
        // Monday is 28210 - 7 + 1 = 28204 and Saturday 28209; Sunday comes after them.
        uint32_t number = dayOfWeek == 0 ? kSundayMessage : kSundayMessage - 7 + uint32_t(dayOfWeek);
        if (!frame::nGetMessageTextBuf(number, buffer, size)) buffer[0] = 0;
    }
    if (abbreviate) Abbreviate(buffer, false);
}

void CXDateTimeMask::MonthName(int32_t month, bool abbreviate, char16_t* buffer, int32_t size) {
    if (!buffer || size <= 0) return;
    buffer[0] = 0;
    if (month < 1 || month > 12) return;
    const cabi::DateSettings* record = Settings ? Settings->GetDateSettings() : nullptr;
    bool fromSettings =
        record && !Settings->DateFollowsSystem() && GetNameField(record->monthNames, month - 1, buffer, size);
    if (!fromSettings && !frame::nGetMessageTextBuf(kFirstMonthMessage + uint32_t(month) - 1, buffer, size))
        buffer[0] = 0;
    if (abbreviate) Abbreviate(buffer, true);
}

void CXDateTimeMask::GetAmPmText(bool am, CXString& out) {
    const cabi::TimeSettings* record = Settings ? Settings->GetTimeSettings() : nullptr;
    const char16_t* text = record ? (am ? record->amText : record->pmText) : nullptr;
    // Each text falls back on its own when the settings leave it empty.
    out = text && *text ? text : am ? u"AM" : u"PM";
}

int32_t CXDateTimeMask::nMonthFromName(const char16_t* text, bool abbreviate) {
    if (!text) return -1;
    char16_t name[kNameCapacity];
    for (int32_t month = 1; month <= 12; ++month) {
        MonthName(month, abbreviate, name, kNameCapacity);
        // Letter case must match. The *name test keeps an empty text from matching a month that
        // has no name.
        if (*name && SameText(name, text)) return month;
    }
    return -1;
}

int32_t CXDateTimeMask::bFieldAtPosition(const char16_t* display, int32_t position, CXMaskField& out) {
    const char16_t* mask = DisplayMask.GetText();
    int32_t start = 0;
    int32_t length = frame::TextLength(display);
    for (const char16_t* cursor = mask; cursor;) {
        DateTimeToken token = NextDateTimeToken(mask, cursor, Rows(), true);
        if (token.kind == kTokenEnd) break;
        // Widths are those of the edit form, and a position on the boundary belongs to the token
        // that starts there.
        if (position >= start && position < start + token.width) {
            out.kind = token.kind;
            out.start = start;
            out.width = token.width;
            out.offset = position - start;
            int32_t i = 0;
            // Copies at most five characters, fewer when the display text ends first.
            for (; i < 5 && i < token.width && start + i < length; ++i) out.chars[i] = display[start + i];
            out.chars[i] = 0;
            return 1;
        }
        start += token.width;
    }
    // out is left as it was when the position lies outside the mask.
    return 0;
}
