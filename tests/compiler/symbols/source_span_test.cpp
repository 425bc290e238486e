/*
 * Copies source spans whole or by position alone, and checks which parts each way carries over. A
 * span owns its text, so a copy gets its own buffer.
 */
#include "compiler/symbols/source_span.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using compiler::SourceSpan;

TEST(SourceSpan, CopiesPositionTextAndCode) {
    SourceSpan a;
    a.Set(3, 4, 5, 6);
    // Narrow bytes are widened: E9 becomes U+00E9.
    a.SetText("\xE9t\xE9");
    a.code = 264;
    SourceSpan b;
    b.Copy(a);
    EXPECT_EQ(std::u16string(b.Text()), u"\u00E9t\u00E9");
    EXPECT_NE(b.Text(), a.Text());
    EXPECT_EQ(b.code, 264u);
    const compiler::Position p = b.ToPosition();
    EXPECT_EQ(p.column, 4);
    EXPECT_EQ(p.line, 3);
    EXPECT_EQ(p.endColumn, 6);
    EXPECT_EQ(p.endLine, 5);

    SourceSpan none;
    // Copying a span without text also removes the text b had.
    b.Copy(none);
    EXPECT_EQ(b.Text(), nullptr);
}

TEST(SourceSpan, CopyPositionDropsTheTextAndIgnoresNull) {
    SourceSpan a, b;
    a.Set(1, 2, 3, 4);
    b.SetWideText(u"kept");
    b.CopyPosition(nullptr);
    EXPECT_EQ(std::u16string(b.Text()), u"kept");
    b.CopyPosition(&a);
    EXPECT_EQ(b.Text(), nullptr);
    EXPECT_EQ(b.line, 1);
    EXPECT_EQ(b.endColumn, 4);
    SourceSpan c;
    c.SetEnd(a);
    // Only the end was taken from a; the start line stays 0.
    EXPECT_EQ(c.endLine, 3);
    EXPECT_EQ(c.line, 0);
    c.Clear();
    EXPECT_EQ(c.endLine, 0);
}

}  // namespace
