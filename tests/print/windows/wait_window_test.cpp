// The wait window, each case a run of the scripted user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/engine/windows/wait_window.h"
#include "tests/print/windows/window_fixture.h"

namespace {

class WaitWindowTest : public printtest::WindowTest {
protected:
    // Returns the texts set on the Action control in order, taken from the window's last log. The
    // prefix is 11 characters long with its trailing space.
    std::vector<std::u16string> ActionTexts(const std::u16string& window = u"VX_Patience") {
        std::vector<std::u16string> texts;
        for (const std::u16string& line : vm::LastWindowLog(window))
            if (line.rfind(u"set Action ", 0) == 0) texts.push_back(line.substr(11));
        return texts;
    }
};

TEST_F(WaitWindowTest, ThePageNumberReplacesEveryPlaceholder) {
    {
        print::WaitWindow wait(&job);
        // Opening sets the raw text first and then the text for page 1, so two calls to ShowPage
        // give four texts in all. Both placeholders change each time.
        ASSERT_EQ(wait.Open(u"Page #P sur l'imprimante (#P)", nullptr), 1u);
        EXPECT_NE(wait.WindowHandle(), nullptr);
        wait.ShowPage(2);
        wait.ShowPage(3);
        wait.Close(true);
        // A timeout of 0 only tests the event, so Close(true) must have finished closing the
        // window by the time it returns.
        EXPECT_EQ(WaitForSingleObject(wait.ClosedEvent(), 0), 0u);
    }
    EXPECT_EQ(ActionTexts(), (std::vector<std::u16string>{u"Page #P sur l'imprimante (#P)", u"Page 1 sur l'imprimante (1)",
                                                          u"Page 2 sur l'imprimante (2)",
                                                          u"Page 3 sur l'imprimante (3)"}));
    const std::vector<std::u16string> log = vm::LastWindowLog(u"VX_Patience");
    EXPECT_TRUE(Logged(log, u"property 73 1"));  // focus outside page-flow mode
}

TEST_F(WaitWindowTest, ATextWithoutPlaceholderIsSetOnceAndTheJobsTextAndCaptionWin) {
    // The job's own caption and text take the place of the text passed to Open. As that text has
    // no placeholder, ShowPage(2) has nothing to change and must not set it again.
    job.SetWaitWindowChoice(1, u"Facturation", u"Impression des factures");
    job.SetPageFlowMode();
    {
        print::WaitWindow wait(&job);
        ASSERT_EQ(wait.Open(u"Ouverture", nullptr), 1u);
        wait.ShowPage(2);
    }  // deleted while open: closed first
    EXPECT_EQ(ActionTexts(), std::vector<std::u16string>{u"Impression des factures"});
    const std::vector<std::u16string> log = vm::LastWindowLog(u"VX_Patience");
    EXPECT_TRUE(Logged(log, u"property 35 Facturation"));
    EXPECT_FALSE(Logged(log, u"property 73 1"));  // no focus in page-flow mode
}

TEST_F(WaitWindowTest, CancelAbortsOnceAndFreezesThePage) {
    // Both buttons are scripted, but the first press closes the window, so the second one never
    // reaches the log.
    vm::SetWindowScript(u"VX_Patience", u"press Annule 18\npress Cancel 18");
    print::WaitWindow wait(&job);
    ASSERT_EQ(wait.Open(u"Page #P", nullptr), 1u);
    // The test waits for the close before it reads the flag and the log, since the press is played
    // by the script and not by this thread's calls.
    ASSERT_EQ(WaitForSingleObject(wait.ClosedEvent(), INFINITE), 0u);
    EXPECT_EQ(wait.Cancelled(), 1u);
    // A page shown after the cancel must leave the text at page 1.
    wait.ShowPage(5);
    const std::vector<std::u16string> log = vm::LastWindowLog(u"VX_Patience");
    int presses = 0, closes = 0;
    for (const std::u16string& line : log) {
        presses += line.rfind(u"press ", 0) == 0;
        closes += line.rfind(u"WM_CLOSE 1040398 ", 0) == 0;
    }
    EXPECT_EQ(presses, 1);  // the window went with the first press
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ActionTexts(), (std::vector<std::u16string>{u"Page #P", u"Page 1"}));
}

TEST_F(WaitWindowTest, NoWindowWhenNotShownAndNoneWithoutTheEngine) {
    job.SetWaitWindowChoice(0, u"", u"");
    {
        print::WaitWindow wait(&job);
        // A job that wants no window still gets the answer 1 from Open, so callers cannot take it
        // as proof of a window. ShowPage and Close must then cope with the null handle.
        EXPECT_EQ(wait.Open(u"Page #P", nullptr), 1u);
        EXPECT_EQ(wait.WindowHandle(), nullptr);
        wait.ShowPage(2);
        wait.Close(true);
    }
    EXPECT_TRUE(vm::LastWindowLog(u"VX_Patience").empty());
    // The window is wanted again, which leaves the unbound engine as the only reason for the null
    // handle.
    job.SetWaitWindowChoice(1, u"", u"");
    ASSERT_FALSE(print::BindWindowEngine(nullptr));
    {
        print::WaitWindow wait(&job);
        wait.Open(u"Page #P", nullptr);
        EXPECT_EQ(wait.WindowHandle(), nullptr);
    }
    EXPECT_TRUE(vm::LastWindowLog(u"VX_Patience").empty());
}

TEST_F(WaitWindowTest, TheVgaVariantOnAVgaScreen) {
    vm::PrintServiceObjectSettings().projectValue = 1;
    {
        print::WaitWindow wait(&job);
        ASSERT_EQ(wait.Open(u"Impression", nullptr), 1u);
    }
    // The log is read under the VGA name after the scope has destroyed the window, and it holds
    // the text once, as there is no placeholder.
    EXPECT_EQ(ActionTexts(u"VX_Patience_VGA"), std::vector<std::u16string>{u"Impression"});
}

}  // namespace
