/*
 * Runs CXDateTimeMask in both directions, from stored digits such as "20070315" to display text
 * and back, and also checks its typing rules, its system masks and the locale texts it sits
 * beside. The second constructor argument picks the kind, 1 for a date and 0 for a time, and the
 * third names the layout of the stored text, with nullptr leaving the default. That pair decides
 * how MM is read: month in a date, minutes in a time. Expected names are French because the shared
 * fixture serves them through the message callback.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/system/time.h"
#include "platform/text/device_locale.h"
#include "platform/text/format_print.h"
#include "platform/text/locale_info.h"
#include "tests/values/masks/mask_test_support.h"
#include "values/masks/date_time_mask.h"
#include "values/masks/locale_text.h"
#include "values/value.h"
#include "vm/regional/regional_settings_object.h"

using masks_test::MaskTest;
using masks_test::Text;

namespace {

// Takes SetUp and TearDown from MaskTest, so a test may change device_locale and leave it changed;
// the next test starts from the reset settings.
class DateTimeMaskTest : public MaskTest {};

// Returns just the display text as UTF-8, so that a failed comparison prints readably.
std::string Format(CXDateTimeMask& mask, const char16_t* value) {
    CXString out;
    mask.Format(value, out);
    return Text(out);
}

// Set edit to true when the display text has the typing form that FormatFields writes in edit
// mode, where names are replaced by numbers.
std::string Unformat(CXDateTimeMask& mask, const char16_t* display, bool edit = false) {
    CXString out;
    mask.Unformat(display, out, edit, nullptr);
    return Text(out);
}

// The length of a token sets its form: J and M drop the leading zero, so 20070305 gives
// "5/3/2007", while JJ and MM keep two digits. An empty value shows underscores in place of
// digits, and a month name then takes two, as a typed month number would. A backslash makes the
// next letter literal, so "JJ\J" gives "15J".
TEST_F(DateTimeMaskTest, FormatsDatesWithNumbersAndNames) {
    struct Case {
        const char16_t* mask;
        const char16_t* value;
        const char* expected;
    } cases[] = {
        {u"JJ/MM/AAAA", u"20070315", "15/03/2007"},
        {u"JJ/MM/AAAA", u"", "__/__/____"},
        {u"DD-MM-YY", u"20070315", "15-03-07"},
        {u"J/M/AAAA", u"20070305", "5/3/2007"},
        {u"JJJJ JJ MMMM AAAA", u"20070315", "jeudi 15 mars 2007"},
        {u"JJJ JJ MMM AAAA", u"20070315", "jeu 15 mar 2007"},
        {u"JJJ MMM", u"20070715", "dim juil"},
        {u"MMM", u"20070615", "juin"},
        {u"DDDD", u"18000101", "mercredi"},
        {u"JJ\\J MM", u"20070315", "15J 03"},
        {u"JJ MMMM", u"", "__ __"},
    };
    for (const Case& c : cases) {
        CXDateTimeMask mask(c.mask, 1, nullptr);
        EXPECT_EQ(Format(mask, c.value), c.expected) << Utf8(c.mask);
    }
}

TEST_F(DateTimeMaskTest, EveryTokenOfADateTimeMask) {
    // Monday 5 March 2007, 09:14:07.56.
    struct Case {
        const char16_t* mask;
        const char* expected;
    } cases[] = {
        {u"AAAA", "2007"}, {u"AA", "07"},    {u"YYYY", "2007"}, {u"YY", "07"},      {u"MMMM", "mars"},
        {u"MMM", "mar"},   {u"MM", "03"},    {u"M", "3"},       {u"JJJJ", "lundi"}, {u"JJJ", "lun"},
        {u"JJ", "05"},     {u"J", "5"},      {u"DDDD", "lundi"}, {u"DDD", "lun"},   {u"DD", "05"},
        {u"D", "5"},       {u"HH", "09"},    {u"H", "9"},       {u"mm", "14"},      {u"SS", "07"},
        {u"CC", "56"},     {u"AM", "AM"},    {u"H AM", "9 AM"}, {u"xMz", "x3z"},
    };
    for (const Case& c : cases) {
        // The storage layout cuts the value into 2007 03 05 09 14 07 56. As the layout has both MM
        // and mm, MM in the display mask is the month (03) and mm the minutes (14). Letters that
        // form no token pass through, as in "x3z".
        CXDateTimeMask mask(c.mask, 1, u"AAAAMMJJHHmmSSCC");
        EXPECT_EQ(Format(mask, u"2007030509140756"), c.expected) << Utf8(c.mask);
    }
    // With the layout HHMMSS the value splits into 09, 14 and 07, and MM picks the middle pair.
    CXDateTimeMask minutes(u"MM", 0, u"HHMMSS");  // minutes in a time mask
    EXPECT_EQ(Format(minutes, u"091407"), "14");
}

TEST_F(DateTimeMaskTest, TimesAndTwelveHourClock) {
    CXDateTimeMask clock(u"H:MM AM", 0, nullptr);
    // On a twelve-hour clock 13 becomes 1 PM, and hour 0 becomes 12 AM rather than 0 AM. H prints
    // no leading zero, but MM still does.
    EXPECT_EQ(Format(clock, u"130500"), "1:05 PM");
    EXPECT_EQ(Format(clock, u"003000"), "12:30 AM");
    EXPECT_EQ(Format(clock, u""), "_:__ __");
    CXDateTimeMask twoDigits(u"HH:MM AM", 0, nullptr);
    // The way back has two special hours: 12 AM is stored as 00 and 12 PM stays 12. Other PM hours
    // gain 12, so 01:05 pm becomes 130500; the marker is accepted in lower case too.
    EXPECT_EQ(Unformat(twoDigits, u"12:30 AM"), "003000");
    EXPECT_EQ(Unformat(twoDigits, u"12:30 PM"), "123000");
    EXPECT_EQ(Unformat(twoDigits, u"01:05 pm"), "130500");
    EXPECT_EQ(Unformat(clock, u"1:05 PM"), "130500");
    CXDateTimeMask full(u"HH:MM:SS,CC", 0, nullptr);
    // The value has no hundredths, so CC shows 00.
    EXPECT_EQ(Format(full, u"235959"), "23:59:59,00");
    // Input that stops early is completed with zeros, here the seconds. Input without digits gives
    // an empty text instead of midnight.
    EXPECT_EQ(Unformat(full, u"07:08"), "070800");
    EXPECT_EQ(Unformat(full, u"ab:cd"), "");
}

TEST_F(DateTimeMaskTest, DateTimeMasksReadMonthsAndMinutesApart) {
    // The storage layout holds both parts, which makes this a date-time mask: MM is then the month
    // and mm the minutes, in both directions.
    CXDateTimeMask mask(u"JJ/MM/AAAA HH:mm:SS", 1, u"AAAAMMJJHHmmSS");
    EXPECT_TRUE(mask.bIsDateTimeKind());
    EXPECT_EQ(Format(mask, u"20070315143005"), "15/03/2007 14:30:05");
    EXPECT_EQ(Unformat(mask, u"15/03/2007 14:30:05"), "20070315143005");
}

TEST_F(DateTimeMaskTest, UnformatCompletesMissingParts) {
    CXDateTimeMask monthYear(u"MM/AAAA", 1, nullptr);
    // A missing day becomes 01, not today's day.
    EXPECT_EQ(Unformat(monthYear, u"03/2007"), "20070301");
    CXDateTimeMask loose(u"J/M/AAAA", 1, nullptr);
    EXPECT_EQ(Unformat(loose, u"5/3/2007"), "20070305");
    CXDateTimeMask named(u"JJ MMMM AAAA", 1, nullptr);
    EXPECT_EQ(Unformat(named, u"15 mars 2007"), "20070315");

    SYSTEMTIME now;
    GetSystemTime(&now);
    char16_t expected[16];
    // A missing year is taken from the current date, so the expected text has to be built at run
    // time.
    _snwprintf(expected, 16, u"%04d0315", now.wYear);
    CXDateTimeMask dayMonth(u"JJ/MM", 1, nullptr);
    EXPECT_EQ(Unformat(dayMonth, u"15/03"), Utf8(expected));
    CXDateTimeMask dayMonthName(u"JJ MMMM", 1, nullptr);  // a name that ends the mask
    EXPECT_EQ(Unformat(dayMonthName, u"15 mars"), Utf8(expected));
    // With just a day in the mask, both year and month come from the current date.
    _snwprintf(expected, 16, u"%04d%02d15", now.wYear, now.wMonth);
    CXDateTimeMask day(u"JJ", 1, nullptr);
    EXPECT_EQ(Unformat(day, u"15"), Utf8(expected));

    CXDateTimeMask full(u"JJ/MM/AAAA", 1, nullptr);
    // A blank form, a field with letters and a month of 0 each give an empty text. None of them is
    // completed from the current date, although missing mask parts are.
    EXPECT_EQ(Unformat(full, u"__/__/____"), "");
    EXPECT_EQ(Unformat(full, u"xx/03/2007"), "");
    EXPECT_EQ(Unformat(full, u"15/0"), "");
}

TEST_F(DateTimeMaskTest, EditModeWritesFieldsForTyping) {
    CXDateTimeMask mask(u"JJJJ J MMMM AAAA", 1, nullptr);
    // The third member of SYSTEMTIME is the day of the week, so the day of the month is the 5
    // after it. The time members hold 0xFFFF; this mask has no token that reads them.
    SYSTEMTIME fields{2007, 3, 4, 5, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    CXString out;
    // Edit mode writes what a user can type: the weekday name is left out, J widens to two digits
    // and the month name becomes 03. Unformat needs its edit flag set to read this form back with
    // the same mask.
    mask.FormatFields(mask.GetDisplayMask().GetText(), fields, out, true);
    EXPECT_EQ(Text(out), "05 03 2007");
    EXPECT_EQ(Unformat(mask, u"05 03 2007", true), "20070305");

    // The parentheses around the mask are left out of the edit form as well, so positions in that
    // text are counted without them.
    CXDateTimeMask slash(u"(JJ/MM/AAAA)", 1, nullptr);
    slash.FormatFields(slash.GetDisplayMask().GetText(), fields, out, true);
    EXPECT_EQ(Text(out), "05/03/2007");
    CXMaskField field{};
    // Position 4 is the second digit of "03": the field starts at 3, which leaves an offset of 1.
    // Position 10 is just past the ten characters and belongs to no field.
    ASSERT_TRUE(slash.bFieldAtPosition(u"05/03/2007", 4, field));
    EXPECT_EQ(field.kind, values::kTokenMonth2);
    EXPECT_EQ(field.start, 3);
    EXPECT_EQ(field.offset, 1);
    EXPECT_EQ(Utf8(field.chars), "03");
    EXPECT_FALSE(slash.bFieldAtPosition(u"05/03/2007", 10, field));
}

TEST_F(DateTimeMaskTest, SystemMasksFollowTheDeviceAndTheProject) {
    CXDateTimeMask date(u"UseSystemMask", 1, nullptr);
    EXPECT_EQ(Text(date.GetDisplayMask()), "JJ/MM/AAAA");
    // The keyword is matched without regard to case.
    CXDateTimeMask time(u"usesystemmask", 0, nullptr);
    EXPECT_EQ(Text(time.GetDisplayMask()), "HH:MM:SS");
    CXDateTimeMask both(u"UseSystemMask", 1, u"AAAAMMJJHHmmSS");
    EXPECT_EQ(Text(both.GetDisplayMask()), "JJ/MM/AAAA HH:mm:SS");

    // The device's own pictures are translated into mask tokens: yyyy becomes AAAA, dd becomes JJ,
    // and tt becomes AM. Minutes turn into MM because the mask is a time mask.
    device_locale::SetValue(LOCALE_SSHORTDATE, u"yyyy-MM-dd");
    device_locale::SetValue(LOCALE_STIMEFORMAT, u"h:mm tt");
    EXPECT_EQ(Text(CXDateTimeMask(u"UseSystemMask", 1, nullptr).GetDisplayMask()), "AAAA-MM-JJ");
    CXDateTimeMask english(u"UseSystemMask", 0, nullptr);
    EXPECT_EQ(Text(english.GetDisplayMask()), "H:MM AM");
    EXPECT_EQ(Format(english, u"211500"), "9:15 PM");

    auto* settings = new vm::RegionalSettingsObject;
    // The day list starts on Monday, so 18 March 2007, a Sunday, takes the last entry.
    settings->SetDate(u"JJJ JJ.MM.AA", u"Mon;Tue;Wed;Thu;Fri;Sat;Sun",
                      u"Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
    settings->SetTime(u"am", u"pm", u"");
    CXDateTimeMask project(u"UseSystemMask", 1, nullptr);
    project.SetSettings(settings, 0, 0);
    EXPECT_EQ(Text(project.GetDisplayMask()), "JJJ JJ.MM.AA");
    EXPECT_EQ(Format(project, u"20070318"), "Sun 18.03.07");
    // This mask keeps the H:MM AM form it took from the device; the settings change the marker
    // texts, so PM becomes "pm".
    english.SetSettings(settings, 0, 0);
    EXPECT_EQ(Format(english, u"211500"), "9:15 pm");
    settings->SetDateFollowsSystem(true);
    // The settings are handed over again after the flag changes, and the mask then goes back to
    // the device's date form.
    project.SetSettings(settings, 0, 0);
    EXPECT_EQ(Text(project.GetDisplayMask()), "AAAA-MM-JJ");
    // One reference belongs to the test and one to each of the two masks. Setting the same object
    // twice on a mask adds no further reference.
    EXPECT_EQ(settings->count, 3u);
    settings->Release();
}

TEST_F(DateTimeMaskTest, MonthNamesAndAbbreviations) {
    CXDateTimeMask mask(u"MMMM", 1, nullptr);
    char16_t name[32];
    mask.MonthName(7, true, name, 32);
    EXPECT_EQ(Utf8(name), "juil");
    // The size counts the ending zero, so 4 leaves room for three letters of "février".
    mask.MonthName(2, false, name, 4);
    EXPECT_EQ(Utf8(name), "f\u00E9v");  // cut to the buffer
    // Months count from 1, and a number past 12 gives an empty name instead of reading beyond the
    // table.
    mask.MonthName(13, false, name, 32);
    EXPECT_EQ(Utf8(name), "");
    // Days count from 0 for Sunday, as wDayOfWeek does, although the served texts list Monday
    // first.
    mask.DayName(0, false, name, 32);
    EXPECT_EQ(Utf8(name), "dimanche");
    EXPECT_EQ(mask.nMonthFromName(u"ao\u00FBt", false), 8);
    EXPECT_EQ(mask.nMonthFromName(u"juin", true), 6);
    // Name lookup is case-sensitive: "mars" is the served text, so "Mars" finds nothing and gives
    // -1.
    EXPECT_EQ(mask.nMonthFromName(u"Mars", false), -1);
}

TEST_F(DateTimeMaskTest, KeystrokeRules) {
    struct Case {
        const char* rule;
        char16_t key;
        int32_t place;
        const char16_t* before;
        // What a rule answers for a key. In these cases 0 refuses the key and leaves the field as
        // it was, 3 comes with a full field, and 1 and 4 come with a field that still has open
        // places.
        int32_t answer;
        const char* after;
    } cases[] = {
        {"day", u'2', 0, u"__", 4, "2_"},   {"day", u'5', 0, u"__", 3, "05"},
        {"day", u'1', 1, u"3_", 3, "31"},   {"day", u'2', 1, u"3_", 0, "3_"},
        {"day", u'x', 0, u"__", 0, "__"},   {"month", u'1', 0, u"__", 4, "1_"},
        {"month", u'4', 0, u"__", 3, "04"}, {"month", u'3', 1, u"1_", 0, "1_"},
        {"minute", u'4', 0, u"__", 1, "4_"}, {"minute", u'7', 0, u"__", 3, "07"},
        {"minute", u'9', 1, u"5_", 3, "59"}, {"two", u'9', 0, u"__", 1, "9_"},
        {"hour", u'2', 0, u"__", 1, "2_"},   {"hour", u'4', 1, u"2_", 0, "2_"},
        {"hour", u'3', 1, u"2_", 3, "23"},   {"year", u'0', 0, u"____", 4, "200_"},
        {"year", u'1', 0, u"____", 1, "1___"}, {"year", u'7', 0, u"____", 4, "197_"},
        {"year", u'5', 3, u"199_", 3, "1995"},
    };
    // The hour and year rules need an object, since the hour depends on the mask's clock and the
    // year on its range. The other rules are static.
    CXDateTimeMask mask(u"JJ/MM/AAAA HH:mm", 1, nullptr);
    for (const Case& c : cases) {
        // The rules write into the field, so each case works on its own zero-filled copy instead
        // of on the literal.
        char16_t field[8] = {};
        for (int i = 0; c.before[i]; ++i) field[i] = c.before[i];
        std::string rule = c.rule;
        int32_t answer = rule == "day"      ? CXDateTimeMask::nKeyDay(c.key, c.place, field)
                         : rule == "month"  ? CXDateTimeMask::nKeyMonth(c.key, c.place, field)
                         : rule == "minute" ? CXDateTimeMask::nKeyMinuteSecond(c.key, c.place, field)
                         : rule == "two"    ? CXDateTimeMask::nKeyTwoDigits(c.key, c.place, field)
                         : rule == "hour"   ? mask.nKeyHour(c.key, c.place, field, false)
                                            : mask.nKeyYear(c.key, c.place, field);
        EXPECT_EQ(answer, c.answer) << c.rule << " " << char(c.key) << " at " << c.place;
        EXPECT_EQ(Utf8(field), c.after) << c.rule << " " << char(c.key) << " at " << c.place;
    }
    char16_t field[5] = u"____";
    char16_t range[3] = u"__";
    CXDateTimeMask clock(u"HH:MM AM", 0, nullptr);
    // The two calls share one buffer, and the second depends on the 0 that the first one placed.
    EXPECT_EQ(clock.nKeyHour(u'0', 0, range, false), 1);
    EXPECT_EQ(clock.nKeyHour(u'0', 1, range, false), 3);  // "00" is below "01" but within the rule
    // One key fills two places here: a 0 goes in front of the 5, and the answer is 2.
    EXPECT_EQ(CXDateTimeMask::nKeyInRange(u'5', 0, field, u"0100", u"0400"), 2);
    EXPECT_EQ(Utf8(field), "05__");
}

TEST_F(DateTimeMaskTest, RangeCellsSetTheYearsForTyping) {
    CXDateTimeMask mask(u"JJ/MM/AAAA", 1, nullptr);
    CXValue none, noYear;
    CXValue::SetType18(&noYear, u"");
    // Neither cell holds a year, so the bounds are 1900 and 2089.
    mask.SetRange(&none, &noYear);
    EXPECT_EQ(mask.GetMinYear(), 1900);
    EXPECT_EQ(mask.GetMaxYear(), 2089);
    EXPECT_EQ(noYear.code, 0);  // both cells are destroyed

    CXValue low, high;
    // With years from 1 to 9999 a 0 can begin a year, so the key stays as typed; the mask without
    // a range turned the same key into "200_".
    CXValue::SetType18(&low, u"00010101");
    CXValue::SetType18(&high, u"99991231");
    mask.SetRange(&low, &high);
    char16_t field[5] = u"____";
    EXPECT_EQ(mask.nKeyYear(u'0', 0, field), 1);  // the range rule over "0001"-"9999"
    EXPECT_EQ(Utf8(field), "0___");
}

TEST_F(DateTimeMaskTest, LocaleTextsByKey) {
    CXString out;
    values::GetLocaleText(u"sDecimal", u"?", out);
    EXPECT_EQ(Text(out), ",");
    // Keys are compared with case. One that isn't known returns the caller's default text, as
    // "sLongDate" does below.
    values::GetLocaleText(u"sdecimal", u"?", out);
    EXPECT_EQ(Text(out), "?");
    values::GetLocaleText(u"sLongDate", u"default", out);
    EXPECT_EQ(Text(out), "default");
    device_locale::SetValue(LOCALE_SCURRENCY, u"CHF");
    values::GetLocaleText(u"sCurrency", u"?", out);
    EXPECT_EQ(Text(out), "CHF");
    // Once the locale query fails, the default comes back even though a currency symbol has been
    // set.
    device_locale::SetLocaleFailing(LOCALE_SYSTEM_DEFAULT, true);
    values::GetLocaleText(u"sCurrency", u"?", out);
    EXPECT_EQ(Text(out), "?");
}

TEST_F(DateTimeMaskTest, BadInputGivesAStatusNeverAnOverrun) {
    CXDateTimeMask mask(u"JJJJ JJ MMMM AAAA", 1, nullptr);
    char16_t buffer[8];
    // A marker just beyond the size passed below, to show that nothing is written past it.
    buffer[7] = u'#';
    // The size of 7 includes the ending zero: "jeudi " takes six characters and the zero the
    // seventh. The caller gets the cut text together with the status. A size of 0 has no room even
    // for the zero.
    EXPECT_EQ(mask.FormatToBuffer(u"20070315", buffer, 7), values::kMaskBufferTooSmall);
    EXPECT_EQ(Utf8(buffer), "jeudi ");
    EXPECT_EQ(buffer[7], u'#');
    EXPECT_EQ(mask.FormatToBuffer(u"20070315", buffer, 0), values::kMaskBufferTooSmall);

    std::u16string longMask(5000, u'J');
    // Ends the mask in a backslash with no letter after it to escape. A lone backslash, tested
    // last, is shown as itself.
    longMask += u"\\";
    CXDateTimeMask wild(longMask.c_str(), 1, nullptr);
    CXString out;
    wild.Format(u"2007", out);
    EXPECT_GT(out.GetLength(), 0);
    EXPECT_EQ(Unformat(wild, u"1"), "");
    CXDateTimeMask escape(u"\\", 1, nullptr);
    EXPECT_EQ(Format(escape, u"20070315"), "\\");
}

}  // namespace
