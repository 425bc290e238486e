// Contexts drawn from several threads at once, sharing one font and brush.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/draw_text_flags.h"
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

// Over 512 distinct characters, so the shared face's glyph cache is cleared
// while the other thread draws; some are beyond the first 256.
std::u16string ManyCharacters() {
    std::u16string text;
    for (char16_t c = u'!'; c < 0x250; ++c) text += c;
    return text;
}

struct Measures {
    int width = 0;
    int fit = 0;
    LONG ascent = 0;
    bool operator==(const Measures&) const = default;
};

Measures Measure(HDC dc, const std::u16string& text) {
    SIZE size{};
    Measures m;
    GetTextExtentExPointW(dc, text.data(), int(text.size()), 900, &m.fit, nullptr, &size);
    m.width = size.cx;
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    m.ascent = tm.tmAscent;
    return m;
}

uint64_t DrawInto(gdi_test::DibCanvas& c, const std::u16string& text) {
    c.Clear(RGB(255, 255, 255));
    RECT r{0, 0, 400, 200};
    DrawTextW(c.dc, text.data(), int(text.size()), &r, DT_WORDBREAK | DT_NOPREFIX);
    return c.Checksum();
}

// Two threads measure and draw on their own contexts with one font, which
// a third thread deletes meanwhile; one also makes fonts of other sizes.
// Each answers what it answers alone.
TEST(GdiThreads, MeasuringAndDrawingShareAFontOnTwoContexts) {
    LOGFONTW lf{};
    lf.lfHeight = -13;
    HFONT font = CreateFontIndirectW(&lf);
    const std::u16string text = ManyCharacters();
    gdi_test::DibCanvas first(400, 200, 24), second(400, 200, 24);
    HGDIOBJ oldFirst = SelectObject(first.dc, font);
    HGDIOBJ oldSecond = SelectObject(second.dc, font);
    const Measures expected = Measure(first.dc, text);
    const uint64_t drawn = DrawInto(first, text);

    std::atomic<bool> started{false};
    bool firstHeld = true, secondHeld = true;
    std::thread measurer([&] {
        HDC scratch = CreateCompatibleDC(nullptr);
        for (int i = 0; i < 30; ++i) {
            started = true;
            firstHeld = firstHeld && Measure(first.dc, text) == expected && DrawInto(first, text) == drawn;
            LOGFONTW other = lf;
            other.lfHeight = -(6 + i * 3);  // past the number of sizes kept
            HFONT passing = CreateFontIndirectW(&other);
            HGDIOBJ held = SelectObject(scratch, passing);
            Measure(scratch, text);
            SelectObject(scratch, held);
            DeleteObject(passing);
        }
        DeleteDC(scratch);
    });
    std::thread drawer([&] {
        for (int i = 0; i < 30; ++i)
            secondHeld = secondHeld && DrawInto(second, text) == drawn && Measure(second.dc, text) == expected;
    });
    while (!started) std::this_thread::yield();
    EXPECT_TRUE(DeleteObject(font));  // still selected in both: freed by the last
    measurer.join();
    drawer.join();
    EXPECT_TRUE(firstHeld);
    EXPECT_TRUE(secondHeld);
    EXPECT_EQ(GetObjectType(font), 0u);
    SelectObject(first.dc, oldFirst);
    SelectObject(second.dc, oldSecond);
}

// A context deleted while another thread calls on it: the calls under way
// finish, later ones fail with an invalid handle.
TEST(GdiThreads, DeletingAContextInUseRetiresIt) {
    HDC dc = CreateCompatibleDC(nullptr);
    std::atomic<bool> started{false};
    DWORD refusal = 0;
    bool measured = true;
    std::thread caller([&] {
        for (;;) {
            started = true;
            SIZE size{};
            if (!GetTextExtentPoint32W(dc, u"abc", 3, &size)) {
                refusal = GetLastError();
                return;
            }
            measured = measured && size.cx > 0;
        }
    });
    while (!started) std::this_thread::yield();
    EXPECT_TRUE(DeleteDC(dc));
    caller.join();
    EXPECT_EQ(refusal, DWORD(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(measured);
    EXPECT_FALSE(DeleteDC(dc));
}

// Two threads deleting one context at once, both finding it live: one
// succeeds, the other fails with an invalid handle.
TEST(GdiThreads, AContextDeletedTwiceAtOnceIsDeletedOnce) {
    constexpr int kRounds = 2000;
    HDC dc = nullptr;
    std::barrier sync(3);
    std::atomic<int> succeeded{0}, refused{0};
    auto deleter = [&] {
        for (int round = 0; round < kRounds; ++round) {
            sync.arrive_and_wait();  // dc made
            if (DeleteDC(dc))
                succeeded.fetch_add(1);
            else if (GetLastError() == ERROR_INVALID_HANDLE)
                refused.fetch_add(1);
            sync.arrive_and_wait();  // both done
        }
    };
    std::thread first(deleter), second(deleter);
    int badRounds = 0;
    for (int round = 0; round < kRounds; ++round) {
        dc = CreateCompatibleDC(nullptr);
        sync.arrive_and_wait();
        sync.arrive_and_wait();
        int deleted = succeeded.exchange(0), failed = refused.exchange(0);
        badRounds += deleted != 1 || failed != 1;
    }
    first.join();
    second.join();
    EXPECT_EQ(badRounds, 0);
}

}  // namespace
