/*
 * Checks ShellExecuteEx through its control calls, which set the failures and the instance to
 * answer and keep a record of requests. Malformed requests are refused before they are recorded,
 * while set failures are recorded with their error. Every test resets that shared state on both
 * sides.
 */
#include <gtest/gtest.h>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/shell_control.h"
#include "platform/system/shell_execute.h"

using namespace platform::shell_control;

namespace {

class ShellExecute : public ::testing::Test {
protected:
    void SetUp() override { ResetShellExecute(); }
    void TearDown() override { ResetShellExecute(); }
    static SHELLEXECUTEINFO Request(LPCWSTR file) {
        SHELLEXECUTEINFO info{};
        info.cbSize = sizeof info;
        info.lpFile = file;
        return info;
    }
};

TEST_F(ShellExecute, BadRequestsFailUnrecorded) {
    SHELLEXECUTEINFO wrongSize = Request(u"\\a.htm");
    wrongSize.cbSize = 60;
    SHELLEXECUTEINFO noFile = Request(nullptr);
    // The cast gives the null entry the type of the other two, without which the braced list has
    // no single element type.
    for (SHELLEXECUTEINFO* info : {static_cast<SHELLEXECUTEINFO*>(nullptr), &wrongSize, &noFile}) {
        SetLastError(0);
        EXPECT_FALSE(ShellExecuteEx(info));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_TRUE(ShellExecuteRecords().empty());
}

TEST_F(ShellExecute, FailuresAreCountedAndRecorded) {
    // Fails the next two calls only; the third goes through and receives the instance value 42.
    FailShellExecute(ERROR_FILE_NOT_FOUND, 2);
    SetShellExecuteInstance(42);
    for (int i = 0; i < 2; ++i) {
        SHELLEXECUTEINFO info = Request(u"\\a.htm");
        EXPECT_FALSE(ShellExecuteEx(&info));
        EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(info.hInstApp, nullptr);
    }
    SHELLEXECUTEINFO info = Request(u"\\b.htm");
    EXPECT_TRUE(ShellExecuteEx(&info));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(info.hInstApp), 42u);

    // One record for each call, failed or not, in the order they were made.
    auto records = ShellExecuteRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].error, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(records[1].error, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(records[2].error, ERROR_SUCCESS);
    EXPECT_EQ(records[2].file, u"\\b.htm");
    EXPECT_EQ(records[2].verb, u"");  // null: the default verb
}

}  // namespace
