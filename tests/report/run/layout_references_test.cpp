// Layout references taken and dropped from two threads at once, as the
// print thread drops replayed layouts while the report thread drops its
// own: the layout goes exactly once, with the last reference. Released
// layouts kept for reuse are taken and given back from both threads too.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "report/run/element_layouts.h"
#include "tests/report/elements/report_fixture.h"

namespace {

TEST(LayoutReferences, TwoThreadsCountOneLayout) {
    auto* layout = new report::ItemLayout(u"X");
    constexpr int kRounds = 20000;
    auto churn = [layout] {
        for (int i = 0; i < kRounds; ++i) {
            layout->AddRef();
            layout->Release();
        }
    };
    std::thread printThread(churn);
    churn();
    printThread.join();
    layout->AddRef();
    EXPECT_EQ(layout->Release(), 1) << "the first reference is still held";
    EXPECT_EQ(layout->Release(), 0);
}

class KeptLayouts : public ReportFixture {};

// Each thread makes layouts of its own control and releases them: a kept
// layout handed to both threads at once would come out with the other's name.
TEST_F(KeptLayouts, TwoThreadsTakeAndKeepLayouts) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    report::ControlObject* controls[] = {AddControl(block, u"NOM", 15), AddControl(block, u"PRENOM", 15)};
    constexpr int kRounds = 5000;
    auto churn = [](report::ControlObject* control, int* wrong) {
        const std::u16string name = control->GetName();
        for (int i = 0; i < kRounds; ++i) {
            report::ItemLayout* held[3];
            for (auto*& layout : held) layout = report::ItemLayout::Make(*control, 0);
            for (auto* layout : held) {
                *wrong += name != layout->Attributes()->name.GetText();
                layout->Release();
            }
        }
    };
    int wrong[2] = {0, 0};
    std::thread printThread(churn, controls[1], &wrong[1]);
    churn(controls[0], &wrong[0]);
    printThread.join();
    EXPECT_EQ(wrong[0] + wrong[1], 0);
}

}  // namespace
