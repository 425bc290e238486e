/*
 * Reads stored duration texts into milliseconds and writes them out through a mask of units and
 * literals. Format joins the two halves: ReadDurationText pads and parses the stored text, then
 * FormatDuration splits the number into units and walks the mask token by token. The project mask
 * name is replaced by a real mask at construction, and again when settings arrive. MaskText keeps
 * the name as given, so that the later replacement can still recognise it.
 */
#include "values/masks/duration_mask.h"

#include <new>
#include <string>

#include "platform/text/format_print.h"
#include "values/datetime/calendar.h"
#include "values/datetime/duration.h"

using namespace values;

namespace {

enum DurationTokenKind : int32_t {
    kEnd = 0,
    kLiteral = 1,
    kDays = 2,
    kHours2 = 3,
    kHours = 4,
    kMinutes2 = 5,
    kMinutes = 6,
    kSeconds2 = 7,
    kSeconds = 8,
    kHundredths = 9,
    kMilliseconds = 10,
};

struct DurationRow {
    const char16_t* text;
    int32_t length;
    int32_t kind;
};

// Longer spellings come before their prefixes, because the first match is taken. A single "C"
// matches no row and is read as a literal.
constexpr DurationRow kDurationRows[] = {
    {u"J", 1, kDays},       {u"HH", 2, kHours2},   {u"H", 1, kHours},         {u"MM", 2, kMinutes2},
    {u"M", 1, kMinutes},    {u"SS", 2, kSeconds2}, {u"S", 1, kSeconds},       {u"CCC", 3, kMilliseconds},
    {u"CC", 2, kHundredths},
};

constexpr int32_t kDefaultUnitLimit = 5;
constexpr int32_t kNormalisedLength = 10;

struct DurationToken {
    int32_t kind;
    char16_t literal;
};

DurationToken NextDurationToken(const char16_t*& cursor) {
    if (!cursor || !*cursor) {
        cursor = nullptr;
        return {kEnd, 0};
    }
    if (*cursor == u'\\') {
        char16_t escaped = cursor[1] ? cursor[1] : cursor[0];
        cursor += cursor[1] ? 2 : 1;
        return {kLiteral, escaped};
    }
    for (const DurationRow& row : kDurationRows) {
        int32_t i = 0;
        while (i < row.length && cursor[i] == row.text[i]) ++i;
        if (i < row.length) continue;
        cursor += row.length;
        return {row.kind, 0};
    }
    return {kLiteral, *cursor++};
}

bool SameNoCase(const CXString& text, const char16_t* other) { return text.EqualsNoCaseText(other); }

int64_t Magnitude(int64_t value) { return value < 0 ? -value : value; }

void AppendFormatted(std::u16string& out, const char16_t* format, int64_t value) {
    char16_t buffer[32];
    _snwprintf(buffer, 32, format, value);
    buffer[31] = 0;
    out += buffer;
}

}  // namespace

namespace values {

// Pads with zeros to ten digits. The sign is taken off first and put back last, so that the zeros
// land behind it: "-5" becomes "-0000000005". Empty texts and those of ten or more characters,
// sign included, are left as they are.
void nNormaliseDurationText(CXString& text) {
    int32_t length = text.GetLength();
    if (length == 0 || length >= kNormalisedLength) return;
    bool negative = text.GetAt(0) == u'-';
    text.ReplaceAll(u"-", u"");
    while (text.GetLength() < kNormalisedLength) text.PrependChar(u'0');
    if (negative) text.PrependChar(u'-');
}

uint32_t ReadDurationText(const char16_t* text, int64_t* duration, const char16_t* storage) {
    CXString value(text ? text : u"");
    if (!value.IsEmpty() && value.GetLength() < kNormalisedLength) nNormaliseDurationText(value);
    if (!storage || !*storage) return datetime::nDurationFromText(duration, value.GetText());
    CXString mask(storage);
    // A negative text has one more character in front, so the storage mask is given a "+" to match
    // it unless it already starts with one.
    if (value.GetAt(0) == u'-' && mask.GetAt(0) != u'+') mask.PrependChar(u'+');
    return datetime::nDurationFromMaskedText(duration, value.GetText(), mask.GetText());
}

// Goes through the tokenizer rather than searching for the letter, so an escaped "\J" does not
// count. The end token sets the cursor to null, which ends the loop; a null mask gives 0.
int32_t bHasDaysToken(const char16_t* mask) {
    for (const char16_t* cursor = mask; cursor;)
        if (NextDurationToken(cursor).kind == kDays) return 1;
    return 0;
}

// Pads to two digits on request, 7 giving "07". Larger values such as 130 hours are written in
// full, and negative ones are written as zero.
void WriteDurationNumber(std::u16string& out, int64_t value, bool twoDigits) {
    if (value > 100) return AppendFormatted(out, u"%I64d", value);
    if (value < 0) value = 0;
    AppendFormatted(out, twoDigits ? u"%02I64d" : u"%I64d", value);
}

}  // namespace values

CXDurationMask::CXDurationMask(const char16_t* mask, const char16_t* storage)
    : DisplayMask(mask), StorageMask(storage ? storage : u""), MaskText(mask) {
    if (SameNoCase(MaskText, kProjectDurationMaskName)) DisplayMask = kProjectDurationMask;
}

CXDurationMask* NewDurationMask(const char16_t* mask, const char16_t* storage) {
    // Returns null when memory runs out, so callers must test the result.
    return new (std::nothrow) CXDurationMask(mask, storage);
}

uint32_t CXDurationMask::Format(const char16_t* value, CXString& out) {
    int64_t duration = 0;
    ReadDurationText(value, &duration, StorageMask.GetText());
    FormatDuration(duration, out, false);
    return 0;
}

void CXDurationMask::SetSettings(cabi::RegionalSettings* settings, int32_t flagA, int32_t flagB) {
    CXMask::SetSettings(settings, flagA, flagB);
    // Only a mask created under the project name follows the settings; an explicit mask is kept.
    // Without a duration record the current display mask also stays.
    if (!Settings || !SameNoCase(MaskText, kProjectDurationMaskName)) return;
    const cabi::DurationSettings* record = Settings->GetDurationSettings();
    if (!record) return;
    DisplayMask = record->mask && *record->mask ? record->mask : kProjectDurationMask;
}

void CXDurationMask::NormaliseText(CXString& text) { nNormaliseDurationText(text); }

void CXDurationMask::FormatDuration(int64_t duration, CXString& out, bool plain) {
    out.Empty();
    if (plain) {
        char16_t buffer[datetime::kDurationTextCapacity];
        datetime::DurationToPlainText(&duration, buffer, datetime::kDurationTextCapacity);
        out = buffer;
        return;
    }
    const char16_t* mask =
        DisplayMask.Equals(CXString(kProjectDurationMaskName)) ? kProjectDurationMask : DisplayMask.GetText();
    // The sign is dropped after each division, not from the duration itself, since the lowest
    // 64-bit value has no positive counterpart. 93784000 ms splits into 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    int64_t days = Magnitude(duration / datetime::kMillisecondsPerDay);
    int64_t hours = Magnitude((duration % datetime::kMillisecondsPerDay) / datetime::kMillisecondsPerHour);
    int64_t minutes = Magnitude((duration % datetime::kMillisecondsPerHour) / datetime::kMillisecondsPerMinute);
    int64_t seconds = Magnitude((duration % datetime::kMillisecondsPerMinute) / 1000);
    int64_t milliseconds = Magnitude(duration % 1000);
    // With no place for days in the mask, they are carried into the hours: 1 day 2 hours shows as
    // 26 hours.
    if (!bHasDaysToken(mask)) {
        hours += 24 * days;
        days = 0;
    }
    const char16_t* cursor = mask;
    if (*cursor == u'+') ++cursor;
    // Reads the unit limit, 2 in "+2J j HH h". Digits stop adding up once the value reaches 1000,
    // so a long run cannot overflow. No number, or zero, means the default.
    int64_t limit = 0;
    for (; *cursor >= u'0' && *cursor <= u'9'; ++cursor)
        if (limit < 1000) limit = limit * 10 + (*cursor - u'0');
    if (limit < 1) limit = kDefaultUnitLimit;

    std::u16string text;
    int64_t shown = 0;
    bool previousShown = false;
    bool labelled = false;
    int32_t lastUnit = kEnd;
    while (cursor) {
        DurationToken token = NextDurationToken(cursor);
        if (token.kind == kEnd) break;
        if (token.kind == kLiteral) {
            // A literal belongs to the unit before it and goes when that unit is hidden. Literals
            // ahead of the first unit are dropped for the same reason.
            if (!previousShown) continue;
            bool separator = token.literal == u':' || token.literal == u'.' || token.literal == u'\'';
            // Once the limit is reached no further unit follows, so a separator would be left
            // dangling; label text is still written.
            if (separator && shown >= limit) continue;
            text.push_back(token.literal);
            if (!separator) labelled = true;
            continue;
        }
        bool show = false;
        switch (token.kind) {
        case kDays:
            show = days > 0;
            if (show) AppendFormatted(text, u"%I64d", days);
            labelled = false;
            break;
        case kHours2:
        case kHours:
            // A zero hour count is kept after days, so that the units shown stay contiguous. With
            // the default project mask, 93784000 ms fills its limit of 2 with days and hours, and
            // the minutes onwards are left out.
            show = (days > 0 || hours > 0) && shown < limit;
            if (show) WriteDurationNumber(text, hours, token.kind == kHours2);
            labelled = false;
            break;
        case kMinutes2:
        case kMinutes:
            show = (days > 0 || hours > 0 || minutes > 0) && shown < limit;
            if (show) WriteDurationNumber(text, minutes, token.kind == kMinutes2);
            break;
        case kSeconds2:
        case kSeconds:
            // Seconds are not tested for zero, so a zero duration still shows a figure when the
            // mask has them.
            show = shown < limit;
            if (show) WriteDurationNumber(text, seconds, token.kind == kSeconds2);
            break;
        case kHundredths:
            show = shown < limit;
            if (show) WriteDurationNumber(text, (milliseconds + 5) / 10, true);
            break;
        case kMilliseconds:
            show = shown < limit;
            if (show) AppendFormatted(text, u"%03I64d", milliseconds);
            break;
        default: break;
        }
        previousShown = show;
        if (show) {
            ++shown;
            lastUnit = token.kind;
        }
    }
    // Without label text, the largest unit that is not zero names the whole: "HH:MM:SS" turns
    // 93784000 ms into "26:03:04 h", and 64000 ms into "01:04 m".
    if (!labelled) {
        if (hours > 0 || days > 0) text += u" h";
        else if (minutes > 0) text += u" m";
        else if (seconds > 0 || limit >= 2) text += u" s";
        else if (milliseconds > 0 && lastUnit == kHundredths) text += u" cs";
        else if (milliseconds > 0 && lastUnit == kMilliseconds) text += u" ms";
    }
    // The units were written as magnitudes, so the sign is added once, in front of the finished
    // text.
    if (duration < 0) text.insert(text.begin(), u'-');
    out = text.c_str();
}
