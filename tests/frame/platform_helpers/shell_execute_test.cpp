/*
 * Checks the call that asks the shell to run or open a file. The shell control interface records
 * each request and can be told which instance to report or which error to fail with, so the tests
 * compare the recorded fields and the answer.
 */
#include <gtest/gtest.h>

#include "frame/platform_helpers/shell_execute.h"
#include "platform/core/error_codes.h"
#include "platform/system/shell_control.h"
#include "platform/window/window_styles.h"

using namespace platform::shell_control;

namespace {

class ShellExecuteFile : public ::testing::Test {
protected:
    // Records, instance and failure setting outlive a test, so they are cleared on both sides of
    // it.
    void SetUp() override { ResetShellExecute(); }
    void TearDown() override { ResetShellExecute(); }
};

TEST_F(ShellExecuteFile, PassesTheFieldsWithoutMask) {
    HWND owner = reinterpret_cast<HWND>(uintptr_t{0x1234});
    // Values above 32 mean success in the ShellExecute convention, so 33 is answered when no
    // instance is known.
    EXPECT_EQ(frame::nShellExecuteFile(owner, u"open", u"\\My Documents\\out.htm", u"-x", u"\\Temp", SW_SHOWNORMAL),
              33u);  // the shell reported no instance
    auto records = ShellExecuteRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].window, owner);
    EXPECT_EQ(records[0].mask, 0u);
    EXPECT_EQ(records[0].verb, u"open");
    EXPECT_EQ(records[0].file, u"\\My Documents\\out.htm");
    EXPECT_EQ(records[0].parameters, u"-x");
    EXPECT_EQ(records[0].directory, u"\\Temp");
    EXPECT_EQ(records[0].show, SW_SHOWNORMAL);
}

TEST_F(ShellExecuteFile, AnswersTheInstanceOrZeroOnFailure) {
    SetShellExecuteInstance(42);
    EXPECT_EQ(frame::nShellExecuteFile(nullptr, u"open", u"\\a.htm", nullptr, nullptr, 0), 42u);
    FailShellExecute(ERROR_ACCESS_DENIED);
    // A failure wins over the instance of 42 that is still set.
    EXPECT_EQ(frame::nShellExecuteFile(nullptr, u"open", u"\\a.htm", nullptr, nullptr, 0), 0u);
    EXPECT_EQ(frame::nShellExecuteFile(nullptr, u"open", nullptr, nullptr, nullptr, 0), 0u);
    // The failed request was recorded too, but the one with a null file never reached the shell:
    // three calls, two records.
    EXPECT_EQ(ShellExecuteRecords().size(), 2u);
}

}  // namespace
