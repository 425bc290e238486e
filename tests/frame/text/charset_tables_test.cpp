/*
 * Checks the lookups between character sets, code pages and languages with fixed rows, where 0
 * stands for no entry.
 */
#include <gtest/gtest.h>

#include "frame/text/charset_tables.h"

namespace {

TEST(CharsetTables, CodePagesAndLanguages) {
    struct Case { uint32_t charset, codePage, language; };
    const Case cases[] = {{0, 1252, 0},      {255, 1252, 0},    {1, 0, 0},       {128, 932, 17},
                          {130, 1361, 18},   {136, 950, 1028},  {163, 1258, 42}, {204, 1251, 1049},
                          {222, 874, 30},    {65001, 65001, 0}, {127, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(frame::nCodePageFromCharset(c.charset), c.codePage) << c.charset;
        EXPECT_EQ(frame::nLanguageFromCharset(c.charset), c.language) << c.charset;
    }
}

TEST(CharsetTables, CharsetFromLanguage) {
    struct Case { uint32_t language, charset; };
    // The whole language identifier counts, not just its low part: 0x0404 and 0x0804 share the low
    // byte but give 136 and 134. The same holds for 0x0843 and 0x0443.
    const Case cases[] = {{0x0404, 136}, {0x0804, 134}, {0x0C1A, 204}, {0x081A, 238}, {0x0843, 204},
                          {0x0443, 238}, {43, 65001},   {1, 178},      {0, 0},        {68, 0},
                          {12, 0},       {0x0419, 204}, {0x0426, 186}, {0x040C, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(frame::nCharsetFromLanguage(c.language), c.charset) << c.language;
    // 65001 doesn't fit in a byte; its low byte is 233.
    EXPECT_EQ(frame::nCharsetByteFromLanguage(43), 233);
}

}  // namespace
