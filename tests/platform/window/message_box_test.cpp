/*
 * Checks message boxes that are answered from a script and recorded, so no user is needed. A test
 * queues answers, calls MessageBoxW, and then reads the records in the order of the calls. A box
 * with no queued answer, or with one it has no button for, gives its default button. Calls with a
 * bad owner or style return 0 and leave no record.
 */
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/message_box_script.h"
#include "platform/window/window.h"
#include "tests/platform/window/message_log.h"

#include <gtest/gtest.h>

using namespace platform::window;
using namespace window_test;

namespace {

// The queue and the records outlive a single test, so they are cleared on both sides of it.
class MessageBox : public ::testing::Test {
protected:
    void SetUp() override { ResetMessageBoxScript(); }
    void TearDown() override { ResetMessageBoxScript(); }
};

TEST_F(MessageBox, ScriptAnswersYesThenNoAndRecordsEveryBox)
{
    TestClass wc(u"BoxOwner");
    HWND owner = wc.Create(u"owner");
    WindowGuard guard(owner);
    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBoxW(owner, u"Print again?", u"Printing", MB_YESNO | MB_ICONEXCLAMATION), IDYES);
    EXPECT_EQ(MessageBoxW(nullptr, u"Print again?", u"Printing", MB_YESNO), IDNO);
    // Both answers are used up by now, so this box gives its default. Its null caption is recorded
    // as "Error".
    EXPECT_EQ(MessageBoxW(nullptr, u"Camera Configure Fail", nullptr, MB_OK), IDOK);

    auto boxes = MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].caption, u"Printing");
    EXPECT_EQ(boxes[0].text, u"Print again?");
    EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes[1].answer, IDNO);
    EXPECT_EQ(boxes[2].caption, u"Error");
    EXPECT_EQ(boxes[2].text, u"Camera Configure Fail");
}

TEST_F(MessageBox, UnscriptedBoxesAnswerTheirDefaultButton)
{
    // Pairs a style with its expected answer. The default is the first button unless a
    // MB_DEFBUTTON flag selects another; icon flags have no effect on it.
    struct Case {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNO | MB_ICONSTOP, IDYES},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_CANCELTRYCONTINUE, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        {MB_OK | MB_DEFBUTTON3, IDOK}, // past the last button: the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxW(nullptr, u"t", u"c", c.type), c.answer) << c.type;
}

TEST_F(MessageBox, AnswerThatIsNotAButtonGivesTheDefault)
{
    QueueMessageBoxAnswer(IDYES);
    // The unsuitable IDYES is used up by the first box. If it stayed in the queue, the second box
    // would not get IDCANCEL.
    QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxW(nullptr, u"t", u"c", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, u"t", u"c", MB_OKCANCEL), IDCANCEL);
}

TEST_F(MessageBox, BadTypeOrOwnerShowsNothing)
{
    TestClass wc(u"BoxStale");
    HWND stale = wc.Create(u"stale");
    // The handle is kept after its window is destroyed, to serve as a stale owner.
    DestroyWindow(stale);
    SetLastError(0);
    EXPECT_EQ(MessageBoxW(stale, u"t", u"c", MB_OK), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    // 0x0F lies in the button bits of the style but names no set of buttons.
    EXPECT_EQ(MessageBoxW(nullptr, u"t", u"c", 0x0F), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_MSGBOX_STYLE);
    EXPECT_TRUE(MessageBoxRecords().empty());
}

} // namespace
