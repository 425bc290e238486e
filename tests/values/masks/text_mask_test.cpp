#include <gtest/gtest.h>

#include "tests/values/masks/mask_test_support.h"
#include "values/masks/text_mask.h"

using masks_test::Text;

namespace {

TEST(TextMaskTest, CaseAndTelephoneForms) {
    struct Case {
        int32_t code;
        const char16_t* text;
        const char* expected;
    } cases[] = {
        {21, u"01 23-45 67 89", "01.23.45.67.89"},
        {21, u"123456789", "1.23.45.67.89"},
        {21, u"7", "7"},
        {21, u"pas de chiffres", ""},
        {1, u"", ""},
        {1, u"\u00E9lan", "\u00C9lan"},
        {2, u"\u00E9t\u00E9", "\u00C9T\u00C9"},
        {18, u"abc", "ABC"},
        {3, u"\u00C9T\u00C9", "\u00E9t\u00E9"},
        {7, u"Tel Quel", "Tel Quel"},
    };
    for (const Case& c : cases) {
        CXTextMask mask(c.code);
        CXString out;
        mask.Format(c.text, out);
        EXPECT_EQ(Text(out), c.expected) << c.code << " " << Utf8(c.text);
        EXPECT_EQ(mask.GetMode(), c.code);
    }
    EXPECT_TRUE(CXTextMask(0).IsEmpty());
    EXPECT_FALSE(CXTextMask(21).IsEmpty());
}

TEST(TextMaskTest, ColourNames) {
    struct Case {
        const char16_t* name;
        uint32_t colour;
    } cases[] = {
        {u"ROUGE", 255},    {u"red", 255},       {u"Vert", 65280},     {u"blue", 0xFF0000},
        {u"noir", 0},       {u"White", 0xFFFFFF}, {u"jaune", 65535},   {u"Orange", 33023},
        {u"#FF8000", 33023}, {u"#0000FF", 0xFF0000}, {u"#", 0},        {u"#12zz", 0x120000},
        {u"Violet", values::kNoColour}, {u"", values::kNoColour},
    };
    for (const Case& c : cases) EXPECT_EQ(values::nColourFromName(c.name), c.colour) << Utf8(c.name);
    EXPECT_EQ(values::nColourFromName(nullptr), values::kNoColour);
}

}  // namespace
