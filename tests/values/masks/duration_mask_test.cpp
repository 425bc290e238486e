/*
 * Checks CXDurationMask, which shows a signed count of milliseconds in units from days down to
 * fractions of a second, and the value texts it reads. A "+n" in front of the mask limits how many
 * units appear, counted from the largest one in use. The value text packs days in front of nine
 * digits for hours, minutes, seconds and milliseconds, unless a storage mask says otherwise. The
 * project keyword is resolved through the regional settings object.
 */
#include <gtest/gtest.h>

#include "tests/values/masks/mask_test_support.h"
#include "values/masks/duration_mask.h"
#include "vm/regional/regional_settings_object.h"

using masks_test::MaskTest;
using masks_test::Text;

namespace {

// Durations are counted in milliseconds, so all the constants build on 1000.
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

class DurationMaskTest : public MaskTest {};

TEST_F(DurationMaskTest, ShowsUnitsUpToTheLimitWithSuffixes) {
    struct Case {
        const char16_t* mask;
        int64_t duration;
        const char* expected;
    } cases[] = {
        {u"DureeProjetMask", 0, "00 s 00"},
        {u"DureeProjetMask", kHour + 30 * kMinute, "01 h 30 m "},
        {u"DureeProjetMask", 2 * kDay + 3 * kHour, "2 j 03 h "},
        {u"DureeProjetMask", 45 * kSecond + 120, "45 s 12"},
        {u"DureeProjetMask", -(90 * kMinute), "-01 h 30 m "},
        {u"DureeProjetMask", 995, "00 s 100"},
        {u"+3HH:MM:SS", kHour + 2 * kMinute + 3 * kSecond, "01:02:03 h"},
        {u"+3HH:MM:SS", 2 * kMinute + 3 * kSecond, "02:03 m"},
        {u"+3HH:MM:SS", 27 * kHour, "27:00:00 h"},
        {u"+1HH:MM:SS", 5 * kHour + 7 * kMinute, "05 h"},
        {u"J j HH:MM:SS.CCC", 3 * kDay + 4 * kHour + 5 * kMinute + 6 * kSecond + 7, "3 j 04:05:06.007 h"},
        {u"HH:MM:SS.CCC:", 6 * kSecond + 7, "06.007: s"},
        {u"SS", 0, "00 s"},
        {u"+1CC", 70, "07 cs"},
        {u"+1CCC", 7, "007 ms"},
        {u"+0H\\:M", kHour + kMinute, "1:1 h"},
    };
    for (const Case& c : cases) {
        CXDurationMask mask(c.mask, nullptr);
        CXString out;
        mask.FormatDuration(c.duration, out, false);
        EXPECT_EQ(Text(out), c.expected) << Utf8(c.mask) << " " << c.duration;
    }
    CXDurationMask mask(u"DureeProjetMask", nullptr);
    CXString out;
    // With the last argument true the value text is written: the sign, 1 for the day, then
    // 000000005 for 0 h, 0 min, 0 s and 5 ms.
    mask.FormatDuration(-(kDay + 5), out, true);
    EXPECT_EQ(Text(out), "-1000000005");
}

TEST_F(DurationMaskTest, ReadsValueTextsPlainOrMasked) {
    int64_t duration = 0;
    EXPECT_EQ(values::ReadDurationText(u"-5", &duration, u""), 0u);
    EXPECT_EQ(duration, -5);
    CXString text(u"-12");
    // Pads to ten digits, one for the day and nine for the time, and keeps the sign in front.
    values::nNormaliseDurationText(text);
    EXPECT_EQ(Text(text), "-0000000012");
    CXDurationMask plain(u"+2HH:MM", nullptr);
    CXString out;
    // Splits into 1 day, 02 h, 30 min, 00 s and 000 ms. The mask has no day token, so the day is
    // added to the hours: 24 + 2 = 26.
    plain.Format(u"1023000000", out);
    EXPECT_EQ(Text(out), "26:30 h");
    CXDurationMask masked(u"+3HH:MM:SS", u"J HH:MM:SS");
    // The sign stands before a day of 0 and still makes the whole duration negative.
    masked.Format(u"-0 01:02:03", out);
    EXPECT_EQ(Text(out), "-01:02:03 h");
}

TEST_F(DurationMaskTest, ProjectMaskComesFromTheSettings) {
    auto* settings = new vm::RegionalSettingsObject;
    CXDurationMask mask(u"dureeprojetmask", nullptr);
    mask.SetSettings(settings, 0, 0);
    // Settings without a duration mask, or with an empty one, leave the built-in project mask in
    // place.
    EXPECT_EQ(Text(mask.GetDisplayMask()), "+2J j HH h MM m SS s CC");
    settings->SetDuration(u"+2HH:MM");
    mask.SetSettings(settings, 0, 0);
    EXPECT_EQ(Text(mask.GetDisplayMask()), "+2HH:MM");
    settings->SetDuration(u"");
    mask.SetSettings(settings, 0, 0);
    EXPECT_EQ(Text(mask.GetDisplayMask()), "+2J j HH h MM m SS s CC");
    CXDurationMask other(u"+2HH:MM", nullptr);
    // A mask given explicitly isn't replaced by the settings; only the keyword is looked up there.
    other.SetSettings(settings, 0, 0);
    EXPECT_EQ(Text(other.GetDisplayMask()), "+2HH:MM");
    settings->Release();
}

}  // namespace
