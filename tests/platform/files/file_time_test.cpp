/*
 * Checks the conversions between calendar fields and FILETIME against Python's datetime, then
 * local time, ordering and a file's stored write time. The table test joins the two halves of each
 * FILETIME into one count, compares it as text with what Python prints, and converts it back. Only
 * the last test touches a file, so only it uses the fixture with a fresh root folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files/file_api.h"
#include "platform/files/file_time.h"
#include "tests/platform/files/file_root_fixture.h"
#include "tests/support/python_judge.h"

namespace {

// Python's datetime judges the calendar: FILETIME counts from 1601.
std::string PythonFileTime(const std::string& when) {
    // Floor division keeps the count an exact integer, and the factor 10 turns microseconds into
    // units of 100 ns: one second gives 10000000.
    return RunPythonJudge("import datetime as d\n"
                          "t = d.datetime.fromisoformat('" + when + "')\n"
                          "print((t - d.datetime(1601, 1, 1)) // d.timedelta(microseconds=1) * 10)\n");
}

TEST(FileTimeTest, ConversionsAgreeWithPythonDatetime) {
    struct Case {
        // The third value is the day of the week, which the ISO text does not carry and the way
        // back does not compare.
        SYSTEMTIME time;
        std::string iso;
    } cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, "1601-01-01T00:00:00"},
        {{2000, 2, 0, 29, 23, 59, 59, 999}, "2000-02-29T23:59:59.999"},
        {{2026, 12, 0, 31, 1, 15, 0, 5}, "2026-12-31T01:15:00.005"},
        {{2100, 3, 0, 1, 12, 0, 0, 0}, "2100-03-01T12:00:00"},
    };
    for (const Case& c : cases) {
        FILETIME ft;
        ASSERT_TRUE(SystemTimeToFileTime(&c.time, &ft));
        // The cast comes first because a 32-bit value cannot be shifted by 32.
        uint64_t units = uint64_t(ft.dwHighDateTime) << 32 | ft.dwLowDateTime;
        EXPECT_EQ(std::to_string(units) + "\n", PythonFileTime(c.iso)) << c.iso;
        SYSTEMTIME back;
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
        EXPECT_EQ(back.wYear, c.time.wYear);
        EXPECT_EQ(back.wMonth, c.time.wMonth);
        EXPECT_EQ(back.wDay, c.time.wDay);
        EXPECT_EQ(back.wHour, c.time.wHour);
        EXPECT_EQ(back.wMilliseconds, c.time.wMilliseconds);
    }
    SYSTEMTIME bad{2026, 13, 0, 1, 0, 0, 0, 0};
    FILETIME ft;
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft));
}

TEST(FileTimeTest, LocalConversionsInvertAndCompareOrders) {
    FILETIME utc{0x12345678, 0x01D00000}, local, back;
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(CompareFileTime(&utc, &back), 0);
    // Its low half is smaller than that of utc, so the order comes out right only if the high half
    // is compared first.
    FILETIME later{0, 0x01D00001};
    EXPECT_EQ(CompareFileTime(&utc, &later), -1);
    EXPECT_EQ(CompareFileTime(&later, &utc), 1);
}

class FileTimeOnFileTest : public FileRootTest {};

TEST_F(FileTimeOnFileTest, SetTimesReadBack) {
    HANDLE h = CreateFileW(u"\\t.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    SYSTEMTIME when{2020, 5, 0, 17, 8, 30, 12, 0};
    FILETIME ft, got;
    SystemTimeToFileTime(&when, &ft);
    // The last pointer is the write time; a null leaves that time unchanged.
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
    ASSERT_TRUE(GetFileTime(h, nullptr, nullptr, &got));
    EXPECT_EQ(CompareFileTime(&ft, &got), 0);
    CloseHandle(h);
}

} // namespace
