// Layout references taken and dropped from two threads at once, as the
// print thread drops replayed layouts while the report thread drops its
// own: the layout goes exactly once, with the last reference.
#include <gtest/gtest.h>

#include <thread>

#include "report/run/element_layouts.h"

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

}  // namespace
