/*
 * Checks locale queries against a simulated device whose defaults are French. The tests read
 * values as text or as numbers, then change them through device_locale and see the change in the
 * same queries. Those settings are shared between tests, so the fixture resets them after each
 * one. The thread locale is separate state, and the test that changes it puts it back itself.
 */
#include "platform/text/locale_info.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/text/device_locale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

// The returned length counts the terminator, so one is taken off; 0 means failure.
std::u16string Info(LCID locale, LCTYPE type) {
    char16_t buffer[512];
    int n = GetLocaleInfoW(locale, type, buffer, 512);
    return n ? std::u16string(buffer, size_t(n - 1)) : u"<failed>";
}

class DeviceLocaleTest : public ::testing::Test {
protected:
    void TearDown() override { device_locale::Reset(); }
};

}  // namespace

TEST_F(DeviceLocaleTest, FrenchDefaultsForTheTypesTheComponentsRead) {
    // By number, as the callers pass them.
    EXPECT_EQ(Info(2048, 25), u"2");
    // 2048 is LOCALE_SYSTEM_DEFAULT, and type 14 is the decimal separator, read by name further
    // below.
    EXPECT_EQ(Info(2048, 14), u",");
    EXPECT_EQ(Info(2048, 15), u" ");
    EXPECT_EQ(Info(2048, 4099), u"HH:mm:ss");
    EXPECT_EQ(Info(2048, 31), u"dd/MM/yyyy");
    EXPECT_EQ(Info(2048, 20), u"€");
    // Month and day names have consecutive type numbers, and the week starts on Monday, so +6 is
    // Sunday.
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME1 + 1), u"février");
    EXPECT_EQ(Info(LOCALE_FRENCH, LOCALE_SDAYNAME1 + 6), u"dimanche");
    EXPECT_EQ(GetUserDefaultLangID(), 0x040C);
    EXPECT_EQ(GetSystemDefaultLangID(), 0x040C);
    EXPECT_EQ(GetUserDefaultLCID(), 0x040Cu);
}

TEST_F(DeviceLocaleTest, SizesNumbersAndErrors) {
    // Without a buffer the call returns the size needed: ten characters of "dd/MM/yyyy" and the
    // terminator.
    EXPECT_EQ(GetLocaleInfoW(2048, LOCALE_SSHORTDATE, nullptr, 0), 11);
    char16_t small[4];
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoW(2048, LOCALE_SSHORTDATE, small, 4), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    DWORD number = 0;
    // With LOCALE_RETURN_NUMBER the buffer receives a DWORD, yet its size is still counted in
    // 16-bit units, hence 2 for four bytes.
    EXPECT_EQ(GetLocaleInfoW(2048, LOCALE_ICURRDIGITS | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<LPWSTR>(&number), 2),
              2);
    EXPECT_EQ(number, 2u);
    EXPECT_EQ(GetLocaleInfoW(2048, LOCALE_ILANGUAGE | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<LPWSTR>(&number), 2),
              2);
    EXPECT_EQ(number, 0x040Cu);
    // An unknown type and an unknown locale fail with different codes.
    EXPECT_EQ(GetLocaleInfoW(2048, 0x7777, small, 4), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_EQ(GetLocaleInfoW(0x0411, LOCALE_SDECIMAL, small, 4), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(DeviceLocaleTest, TestsChangeTheSettings) {
    device_locale::SetValue(LOCALE_SDECIMAL, u".");
    device_locale::SetValue(LOCALE_STHOUSAND, u"\u00A0");
    EXPECT_EQ(Info(2048, LOCALE_SDECIMAL), u".");
    EXPECT_EQ(Info(1024, LOCALE_STHOUSAND), u"\u00A0");
    // Only the system locale fails from here on; the user locale, 1024, still gives the changed
    // separator.
    device_locale::SetLocaleFailing(LOCALE_SYSTEM_DEFAULT, true);
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoW(2048, LOCALE_SDECIMAL, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Info(1024, LOCALE_SDECIMAL), u".");
    device_locale::SetUserLocale(0x0409);
    EXPECT_EQ(GetUserDefaultLangID(), 0x0409);
    device_locale::Reset();
    EXPECT_EQ(Info(2048, LOCALE_SDECIMAL), u",");
    EXPECT_EQ(GetUserDefaultLangID(), 0x040C);
}

TEST_F(DeviceLocaleTest, ThreadLocaleIsPerThread) {
    EXPECT_EQ(GetThreadLocale(), 0x040Cu);
    EXPECT_TRUE(SetThreadLocale(0x0409));
    EXPECT_EQ(GetThreadLocale(), 0x0409u);
    LCID other = 0;
    // The new thread starts with the default and not with the value set here. The join makes its
    // write to other visible before the check.
    std::thread([&] { other = GetThreadLocale(); }).join();
    EXPECT_EQ(other, 0x040Cu);
    EXPECT_FALSE(SetThreadLocale(0x123456));
    // Puts this thread back on the user default, for tests that run later on it.
    EXPECT_TRUE(SetThreadLocale(LOCALE_USER_DEFAULT));
}
