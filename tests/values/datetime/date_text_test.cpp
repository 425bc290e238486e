#include <gtest/gtest.h>

#include <string>

#include "values/datetime/date_text.h"
#include "values/datetime/digit_fields.h"
#include "values/datetime/time_text.h"

using namespace datetime;

namespace {

// A storage text with room to spare, to show nothing is written past size.
struct Text {
    char16_t units[16];
    explicit Text(const char16_t* value) {
        for (auto& u : units) u = u'#';
        int i = 0;
        for (; value[i] != 0; ++i) units[i] = value[i];
        units[i] = 0;
    }
    std::u16string str() const { return units; }
};

TEST(DigitFields, ReadShortFieldsScaleAndStopAtNonDigits) {
    EXPECT_EQ(500, nReadDigits(u"1230005", 6, 3, 1));
    EXPECT_EQ(50, nReadDigits(u"12300005", 6, 3, 1));
    EXPECT_EQ(0, nReadDigits(u"1230005", 6, 3, 0));
    EXPECT_EQ(0, nReadDigits(u"123000", 6, 3, 1));
    EXPECT_EQ(1, nReadDigits(u"1x", 0, 2, 0));
    EXPECT_EQ(12, nReadDigitsA("2007121", 4, 2, 0));
    Text t(u"12345");
    WriteDigits(t.units, 3, 3, 7, 5);  // the field does not fit: zeros up to size
    EXPECT_EQ(u"12300", t.str());
    WriteDigits(t.units, 0, 2, 7, 5);
    EXPECT_EQ(u"07300", t.str());
}

TEST(DateText, FieldOperationsRewriteTheText) {
    Text t(u"20080131");
    EXPECT_EQ(1, bDateTextAddMonths(t.units, 1, 8));
    EXPECT_EQ(u"20080229", t.str());
    EXPECT_EQ(1, bDateTextAddDuration(t.units, 2 * 86400000LL + 5, 8));
    EXPECT_EQ(u"20080302", t.str());
    EXPECT_EQ(1, bDateTextSubDuration(t.units, 86400000LL * 3 - 1, 8));  // truncated to 2 days
    EXPECT_EQ(u"20080229", t.str());
    EXPECT_EQ(1, bDateTextSetYear(t.units, 2007, 8));
    EXPECT_EQ(u"20070228", t.str());
    EXPECT_EQ(0, bDateTextSetYear(t.units, 70000, 8));
    EXPECT_EQ(0, bDateTextSetMonth(t.units, 0, 8));
    EXPECT_EQ(0, bDateTextAddYears(t.units, 8000, 8));  // 10007 has no four-digit form
    EXPECT_EQ(u"20070228", t.str());
    EXPECT_EQ(u'#', t.units[9]);
}

TEST(DateText, DayNumbersAndCopies) {
    int32_t n;
    EXPECT_EQ(0u, nDateTextDayNumber(u"18000101", &n));
    EXPECT_EQ(1, n);
    EXPECT_EQ(110u, nDateTextDayNumber(u"19000229", &n));
    char16_t buffer[9];
    EXPECT_EQ(0u, nDayNumberToDateText(1, buffer, 8));
    EXPECT_EQ(std::u16string(u"18000101"), buffer);
    EXPECT_EQ(110u, nDayNumberToDateText(INT32_MAX, buffer, 8));
    Text t(u"x");
    SetDateText(t.units, u"2007031599", 8);
    EXPECT_EQ(u"20070315", t.str());
    ClearDateText(t.units, 8);
    EXPECT_EQ(u"", t.str());
}

TEST(DateText, ComparisonsUseTheShorterLength) {
    EXPECT_EQ(0, nCompareDateTexts(u"2007", u"20070315"));
    EXPECT_EQ(0, nCompareDateTexts(u"", u""));
    EXPECT_GT(0, nCompareDateTexts(u"", u"2007"));
    EXPECT_LT(0, nCompareDateTexts(u"20080101", u"20071231"));
    const int dateCuts[] = {0, 1, 2, 3, 4, 4, 6, 6, 8, 8, 8, 8};
    const int dateTimeCuts[] = {0, 1, 2, 3, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 15, 16, 17, 17, 17};
    const std::u16string digits = u"12345678901234567890";
    for (int n = 0; n < 12; ++n) EXPECT_EQ(dateCuts[n], nDateTextSignificantLength(digits.substr(0, n).c_str()));
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(dateTimeCuts[n], nDateTimeTextSignificantLength(digits.substr(0, n).c_str()));
}

TEST(TimeText, ArithmeticWrapsAroundMidnight) {
    Text t(u"230000000");
    EXPECT_EQ(1, bTimeTextAddHours(t.units, 25, 9));
    EXPECT_EQ(u"000000000", t.str());
    EXPECT_EQ(1, bTimeTextAddMilliseconds(t.units, -1, 9));
    EXPECT_EQ(u"235959999", t.str());
    EXPECT_EQ(1, bTimeTextSubDuration(t.units, -2, 9));
    EXPECT_EQ(u"000000001", t.str());
    Text shortMs(u"1230005");  // milliseconds "5" read as 500
    EXPECT_EQ(1, bTimeTextAddSeconds(shortMs.units, 1, 9));
    EXPECT_EQ(u"123001500", shortMs.str());
    EXPECT_EQ(1, bTimeTextSetMinute(shortMs.units, 59, 9));
    EXPECT_EQ(0, bTimeTextSetHour(shortMs.units, 24, 9));
    EXPECT_EQ(0, bTimeTextSetMillisecond(shortMs.units, 1000, 9));
    EXPECT_EQ(u"125901500", shortMs.str());
}

TEST(TimeText, HundredthsAndCopies) {
    int32_t cs;
    nTimeTextHundredths(u"0102035", &cs);
    EXPECT_EQ(((1 * 60 + 2) * 60 + 3) * 100 + 50, cs);
    char16_t buffer[10];
    EXPECT_EQ(0u, nHundredthsToTimeText(cs + 24 * 360000, buffer, 9));
    EXPECT_EQ(std::u16string(u"010203500"), buffer);
    EXPECT_EQ(111u, nHundredthsToTimeText(-1, buffer, 9));
    Text t(u"#");
    SetTimeText(t.units, u"1230", 9);
    EXPECT_EQ(u"123000000", t.str());
    ClearTimeText(t.units, 4);
    EXPECT_EQ(u"0000", t.str());
}

}  // namespace
