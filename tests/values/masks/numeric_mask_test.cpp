/*
 * Checks CXNumericMask, which lays out a plain number text such as "1234.5" by a mask, and the
 * forms derived from that mask for typing and for queries. In a mask the space, the comma and $
 * are placeholders: the characters shown come from separator overrides, the project's settings or
 * the device. Parts split by semicolons serve positive, negative, zero and overflowing values in
 * that order. Keywords such as MoneySystemMask and DiskSize are expanded into a mask or a unit
 * display of their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/text/device_locale.h"
#include "platform/text/locale_info.h"
#include "tests/values/masks/mask_test_support.h"
#include "values/masks/numeric_mask.h"
#include "values/masks/text_mask.h"
#include "vm/regional/regional_settings_object.h"

using masks_test::MaskTest;
using masks_test::Text;

namespace {

// Builds a new mask on each call, so it picks up the device settings and overrides in force at
// that moment.
std::string FormatWith(const char16_t* mask, const char16_t* value) {
    CXNumericMask numeric(mask);
    CXString out;
    numeric.Format(value, out);
    return Text(out);
}

struct FormatCase {
    const char16_t* mask;
    const char16_t* value;
    const char* expected;
};

class NumericMaskTest : public MaskTest {};

TEST_F(NumericMaskTest, FormatsDigitPositionsGroupsSignsAndSymbols) {
    const FormatCase cases[] = {
        {u"9 999,99", u"1234.5", "1 234,50"},
        {u"9 999,99", u"5", "5,00"},
        {u"9 999,99", u"12345", "++++"},
        {u"9 999 999", u"123456789", "+++++"},
        {u"999,00", u"12", "12"},
        {u"999,00", u"12.5", "12,5"},
        {u"9 999,99", u"1234.5678", "1 234,56"},  // no rounding
        {u"000", u"7", "007"},
        {u"999", u"-12", "-12"},
        {u"(999)", u"-12", "(12)"},
        {u"(999)", u"12", "12"},
        {u"99", u"123", "++"},
        {u"Total", u"1", ""},
        {u"99,9 %", u"0.125", "12,5 %"},
        {u"999%%", u"12", "12%"},
        {u"999 $", u"12", "12 \u20AC"},
        {u"$$999", u"12", "$12"},
        {u"999--", u"5", "5-"},
        {u"9 999 -", u"-12", "12 -"},
        {u"9 999 -", u"12", "12"},
        {u"999", u"+++++", "+++++"},
        {u"", u"123", "123"},
        {u"999;[Rouge]-999;Nul", u"-3", "-3"},
        {u"999;[Rouge]-999;Nul", u"0", "Nul"},
        {u"+999;-999", u"4", "+4"},
        {u"999;-999", u"", "0"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatWith(c.mask, c.value), c.expected) << Utf8(c.mask) << " / " << Utf8(c.value);
}

TEST_F(NumericMaskTest, SubMaskColoursAndOverflowText) {
    CXNumericMask mask(u"999;[Rouge]-999;[#00FF00]Nul;[Bleu]Trop");
    // Colours hold red in the lowest byte: Rouge is 255, #00FF00 is 65280 and Bleu is 0xFF0000. A
    // part without a colour gives kNoColour.
    EXPECT_EQ(mask.GetColour(u"-3"), 255u);
    EXPECT_EQ(mask.GetColour(u"0"), 65280u);
    EXPECT_EQ(mask.GetColour(u"3"), values::kNoColour);
    EXPECT_EQ(mask.GetOverflowColour(), 0xFF0000u);
    CXString text;
    mask.GetOverflowText(text);
    EXPECT_EQ(Text(text), "Trop");
    // With a single part there is no separate negative colour, and the overflow text falls back to
    // five plus signs.
    CXNumericMask plain(u"[Rouge]999");
    EXPECT_EQ(plain.GetColour(u"-3"), values::kNoColour);
    plain.GetOverflowText(text);
    EXPECT_EQ(Text(text), "+++++");
}

TEST_F(NumericMaskTest, SystemMasksFollowTheDeviceCurrencyDigits) {
    EXPECT_EQ(Text(CXNumericMask(u"MoneySystemMask$").GetMaskText()), "+99 999 999 999 999 999,99 $");
    EXPECT_EQ(Text(CXNumericMask(u"MoneySystemMask").GetMaskText()), "+99 999 999 999 999 999,99");
    EXPECT_EQ(FormatWith(u"MoneySystemMask$", u"-1234.5"), "-1 234,50 \u20AC");
    // A currency without decimals removes the comma and the digits after it from the mask.
    device_locale::SetValue(LOCALE_ICURRDIGITS, u"0");
    EXPECT_EQ(Text(CXNumericMask(u"MoneySystemMask$").GetMaskText()), "+99 999 999 999 999 999 $");

    CXNumericMask narrow(u"MoneySystemMask");
    // Removed digits leave their group separators behind. The full mask has 17 digits and five
    // separators; five digits need one of them, so four spaces stay in front.
    narrow.SetIntegerDigits(5);
    EXPECT_EQ(Text(narrow.GetMaskText()), "+    99 999");
    narrow.SetIntegerDigits(20);
    EXPECT_EQ(Text(narrow.GetMaskText()), "+99 999 999 999 999 999 999");
}

TEST_F(NumericMaskTest, SeparatorsFollowTheDeviceAndTheOverrides) {
    // The mask text itself stays in its own notation; only the output takes the device's
    // separators.
    device_locale::SetValue(LOCALE_STHOUSAND, u".");
    device_locale::SetValue(LOCALE_SDECIMAL, u"/");
    EXPECT_EQ(FormatWith(u"9 999,99", u"1234.5"), "1.234/50");
    // Index 0 is the decimal separator and 1 the thousands separator. An override wins over the
    // device until it is set back to 0.
    values::nSetSeparatorOverride(0, u',');
    values::nSetSeparatorOverride(1, u'\'');
    EXPECT_EQ(FormatWith(u"9 999,99", u"1234.5"), "1'234,50");
    EXPECT_TRUE(values::bDecimalOverrideSet());
    values::nSetSeparatorOverride(0, 0);
    EXPECT_FALSE(values::bDecimalOverrideSet());
}

TEST_F(NumericMaskTest, ProjectCurrencyFormsBuildTheSystemMask) {
    struct Case {
        uint32_t positiveFormat, negativeFormat;
        const char16_t *decimal, *thousands, *symbol;
        const char* mask;
        const char* negative;
        const char* positive;
    } cases[] = {
        // Forms alike but for the sign: one mask with "+" for the sign.
        {3, 8, u".", u",", u"$", "+99 999 999 999 999 999,99 $", "-1,234.50 $", "1,234.50 $"},
        {0, 0, u",", u" ", u"USD", "($99 999 999 999 999 999,99)", "(USD1 234,50)", "USD1 234,50"},
        // Different forms: positive and negative sub-masks.
        {3, 1, u",", u" ", u"USD", "99 999 999 999 999 999,99 $;-$99 999 999 999 999 999,99", "-USD1 234,50",
         "1 234,50 USD"},
    };
    for (const Case& c : cases) {
        auto* settings = new vm::RegionalSettingsObject;
        settings->SetNumber(3, u".", u",", 0);
        settings->SetCurrency(2, c.decimal, c.thousands, c.positiveFormat, c.negativeFormat, c.symbol);
        CXNumericMask money(u"MoneySystemMask$");
        // The last argument chooses the group of settings: 1 for currency, so two decimals here,
        // and 0 for plain numbers, which would give three.
        money.SetSettings(settings, 0, 1);
        EXPECT_EQ(settings->count, 2u);
        // The mask holds its own reference, so the settings stay alive for the Format calls below.
        settings->Release();
        EXPECT_EQ(Text(money.GetMaskText()), c.mask);
        CXString out;
        money.Format(u"-1234.5", out);
        EXPECT_EQ(Text(out), c.negative) << c.mask;
        money.Format(u"1234.5", out);
        EXPECT_EQ(Text(out), c.positive) << c.mask;
    }
}

TEST_F(NumericMaskTest, ProjectNumberFormatAndFollowingTheDevice) {
    auto* settings = new vm::RegionalSettingsObject;
    settings->SetNumber(3, u".", u",", 0);
    CXNumericMask number(u"MoneySystemMask");
    number.SetSettings(settings, 0, 0);
    // Taken from the number settings: three decimals, and negative form 0, which means
    // parentheses.
    EXPECT_EQ(Text(number.GetMaskText()), "(99 999 999 999 999 999,999)");
    CXString out;
    number.Format(u"-1234.5", out);
    EXPECT_EQ(Text(out), "(1,234.500)");

    // The flag makes the mask ignore the project's separators and use the device's space and
    // comma.
    settings->SetNumbersFollowSystem(true);
    CXNumericMask device(u"9 999,99");
    device.SetSettings(settings, 0, 0);
    device.Format(u"1234.5", out);
    EXPECT_EQ(Text(out), "1 234,50");

    device_locale::SetValue(LOCALE_SCURRENCY, u"CHF");
    // Device and project have different symbols, so the output shows which one was used: CHF, as
    // the settings follow the system.
    settings->SetCurrency(2, u".", u",", 3, 8, u"USD");
    settings->SetCurrencyFollowsSystem(true);
    CXNumericMask price(u"9 999,99 $");
    price.SetSettings(settings, 0, 1);
    price.Format(u"1234.5", out);
    EXPECT_EQ(Text(out), "1 234,50 CHF");
    settings->Release();
}

TEST_F(NumericMaskTest, DiskSizesInUnits) {
    EXPECT_EQ(FormatWith(u"DiskSize", u"512"), "512 octets");
    // Units step by 1024: 1536 / 1024 is 1.5, and 3221225472 is 3 * 1024 * 1024 * 1024. Plain
    // bytes are shown without decimals.
    EXPECT_EQ(FormatWith(u"DiskSize", u"1536"), "1,50 Ko");
    EXPECT_EQ(FormatWith(u"DiskSize", u"3221225472"), "3,00 Go");
    EXPECT_LT(FormatWith(u"DiskSize", u"1e40").size(), 64u);  // bounded, whatever the size
    CXNumericMask mask(u"DiskSize");
    CXString out;
    // The unit is given here instead of chosen by size: index 1 is Ko, so 1048576 stays 1024,00 Ko
    // and doesn't become 1 Mo.
    mask.FormatDiskSize(u"1048576", 1, out);
    EXPECT_EQ(Text(out), "1024,00 Ko");
    EXPECT_EQ(mask.SuggestType(), 9);
}

TEST_F(NumericMaskTest, QueriesAndEditForms) {
    CXNumericMask money(u"$ 9 999,99 HT");
    EXPECT_EQ(money.GetDecimals(), 2);
    CXString text;
    money.GetPrefix(text);
    EXPECT_EQ(Text(text), "$ ");
    money.GetSuffix(text);
    EXPECT_EQ(Text(text), " HT");
    // The suggested type follows the digits: 12 when there are decimals, 8 for a short integer,
    // and 9 for ten digits, which can exceed 2147483647.
    EXPECT_EQ(money.SuggestType(), 12);
    EXPECT_FALSE(money.HasEditForm());
    EXPECT_EQ(CXNumericMask(u"9 999").SuggestType(), 8);
    EXPECT_EQ(CXNumericMask(u"9 999 999 999").SuggestType(), 9);

    // The number counts integer digits, so the decimals are kept and new groups of three are added
    // in front. An empty mask ignores the number and gives 15 digits.
    CXNumericMask(u"9 999,99").WidenMask(10, text);
    EXPECT_EQ(Text(text), "9 999 999 999,99");
    CXNumericMask(u"").WidenMask(10, text);
    EXPECT_EQ(Text(text), "999 999 999 999 999");

    struct EditCase {
        const char16_t* mask;
        const char* form;
    } cases[] = {{u"(999)", "+999"}, {u"99,9 %", "99,9"}, {u"999;[Rouge]-999", "+999"}, {u"DiskSize", "99 999 999 999 999 999"}};
    // The edit form drops colours, the percent sign and extra parts, and turns parentheses or a
    // negative part into a leading sign that can be typed.
    for (const EditCase& c : cases) {
        CXNumericMask mask(c.mask);
        EXPECT_TRUE(mask.HasEditForm() || mask.IsDiskSize());
        mask.GetEditForm(text);
        EXPECT_EQ(Text(text), c.form) << Utf8(c.mask);
    }

    CXNumericMask percent(u"99,9 %");
    // The user types the percentage as displayed, so 12,5 is stored as 0.125, with a point
    // whatever separator is shown.
    percent.nEditTextToValueText(u"12,5", text);
    EXPECT_EQ(Text(text), "0.125");
    // Parentheses in the typed text stand for the minus sign, just as they do in the mask.
    CXNumericMask(u"(999)").nEditTextToValueText(u"(12)", text);
    EXPECT_EQ(Text(text), "-12");
}

}  // namespace
