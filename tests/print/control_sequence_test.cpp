// Control sequences inside printed text, and that an unterminated one is
// never read past the end of its text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "print/engine/control_sequence.h"

namespace print {
namespace {

TEST(ControlSequence, KeysValuesAndLengths) {
    const struct {
        std::u16string text;
        ControlKey key;
        int32_t font;
        double position;
        int32_t length;
    } cases[] = {
        {u"\x1bVX\x02" u"F12\x1b" u"suite", ControlKey::Font, 12, 0.0, 8},
        {u"\x1bvx\x03h25.500000\x1b", ControlKey::Horizontal, 0, 25.5, 15},
        {u"\x1bVX\x04V-3.25\x1b", ControlKey::Vertical, 0, -3.25, 11},
        {u"\x1bVX\x02" u"F\x1b", ControlKey::None, 0, 0.0, 0},
        {u"\x1bVX\x05Z1\x1b", ControlKey::None, 0, 0.0, 0},
        {u"\x1bVX\x02" u"Fdouze\x1b", ControlKey::None, 0, 0.0, 0},
        {u"VX\x02" u"F1\x1b", ControlKey::None, 0, 0.0, 0},
    };
    for (const auto& c : cases) {
        const ControlSequence s = ParseControlSequence(c.text.data(), int32_t(c.text.size()));
        EXPECT_EQ(s.key, c.key) << int(c.text.size());
        EXPECT_EQ(s.font, c.font);
        EXPECT_DOUBLE_EQ(s.position, c.position);
        EXPECT_EQ(s.length, c.length);
    }
}

// The text sits at the very end of a heap block of its own size, so a read
// past it is an overflow the address sanitizer reports.
TEST(ControlSequence, UnterminatedSequencesStopAtTheEnd) {
    for (const std::u16string text : {u"\x1bVX\x02" u"F12", u"\x1bVX\x03H1.5", u"\x1bVX", u"\x1bV", u"\x1b"}) {
        auto block = std::make_unique<char16_t[]>(text.size());
        text.copy(block.get(), text.size());
        const ControlSequence s = ParseControlSequence(block.get(), int32_t(text.size()));
        EXPECT_EQ(s.key, ControlKey::None);
        EXPECT_EQ(s.length, 0);
        EXPECT_EQ(FindControlSequence(block.get(), int32_t(text.size()), 0), text.size() >= 3 ? 0 : -1);
    }
}

TEST(ControlSequence, FindsTheNextOpening) {
    const std::u16string text = u"abc\x1bVX\x02" u"F1\x1b" u"d";
    EXPECT_EQ(FindControlSequence(text.data(), int32_t(text.size()), 0), 3);
    EXPECT_EQ(FindControlSequence(text.data(), int32_t(text.size()), 4), -1);
}

}  // namespace
}  // namespace print
