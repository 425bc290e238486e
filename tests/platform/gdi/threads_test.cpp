// Contexts drawn from several threads at once, sharing one font and brush.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gdi/text_out_flags.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace {

TEST(GdiThreads, SharedObjectsDrawTheSameEverywhere) {
    LOGFONTW lf{};
    lf.lfHeight = -14;
    HFONT font = CreateFontIndirectW(&lf);
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    constexpr int kThreads = 4;
    std::vector<uint64_t> sums(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            gdi_test::DibCanvas c(120, 40, 24);
            c.Clear(RGB(255, 255, 255));
            HGDIOBJ oldFont = SelectObject(c.dc, font), oldBrush = SelectObject(c.dc, brush);
            SetBkMode(c.dc, TRANSPARENT);
            for (int i = 0; i < 50; ++i) {
                Ellipse(c.dc, i % 30, 2, 60 + i % 30, 38);
                TextOutW(c.dc, 4, 10, u"Rapport \u00e9t\u00e9", 12);
            }
            SelectObject(c.dc, oldFont);
            SelectObject(c.dc, oldBrush);
            sums[size_t(t)] = c.Checksum();
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(sums[size_t(t)], sums[0]);
    DeleteObject(font);
    DeleteObject(brush);
}

}  // namespace
