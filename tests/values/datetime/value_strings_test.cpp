#include <gtest/gtest.h>

#include <string>

#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "frame/messages/message_text.h"
#include "frame/text/text_copy.h"
#include "frame/text/xstring.h"
#include "tests/frame/memory/allocator_fixture.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/duration.h"
#include "values/datetime/value_strings.h"

using namespace datetime;

namespace {

// VM strings need the component's allocator.
using ValueStrings = AllocatorTest;

TEST_F(ValueStrings, DateTimesTravelAsTheirSeventeenDigits) {
    uint8_t record[8];
    SetDateTimeFields(record, 2007, 3, 15, 10, 20, 30, 400);
    frame::CXScriptString string;
    ASSERT_EQ(0u, nDateTimeToScriptString(record, string));
    EXPECT_EQ(std::u16string(u"20070315102030400"), string.Text());

    frame::CXScriptBuffer buffer;
    ASSERT_EQ(0u, nDateTimeToScriptBuffer(record, buffer));
    ASSERT_EQ(34u, buffer.Length());
    EXPECT_EQ('2', buffer.Bytes()[0]);
    EXPECT_EQ(0, buffer.Bytes()[1]);
    EXPECT_EQ('0', buffer.Bytes()[32]);

    uint8_t back[8] = {};
    frame::CXScriptString longer(u"20070315102030400999");
    EXPECT_EQ(0u, nDateTimeFromScriptString(back, longer));
    EXPECT_EQ(0, nCompareDateTime(record, back));

    char16_t* heap = pDateTimeToHeapText(record);
    ASSERT_NE(nullptr, heap);
    EXPECT_EQ(std::u16string(u"20070315102030400"), heap);
    frame::FreeText(heap);
}

TEST_F(ValueStrings, DurationsTravelAsPlainTexts) {
    const int64_t duration = -90061001;
    frame::CXScriptString string;
    ASSERT_EQ(0u, nDurationToScriptString(&duration, string));
    EXPECT_EQ(std::u16string(u"-1010101001"), string.Text());
    ASSERT_EQ(0u, nDurationToScriptStringCs(&duration, string));
    EXPECT_EQ(std::u16string(u"-101010100"), string.Text());
    frame::CXScriptBuffer buffer;
    ASSERT_EQ(0u, nDurationToScriptBuffer(&duration, buffer));
    EXPECT_EQ(22u, buffer.Length());

    int64_t back = 0;
    frame::CXScriptString plain(u"-1010101001");
    EXPECT_EQ(0u, nDurationFromScriptString(&back, plain));
    EXPECT_EQ(duration, back);
    frame::CXScriptString tooShort(u"101010100");
    EXPECT_EQ(112u, nDurationFromScriptString(&back, tooShort));

    const int64_t longest = INT64_MIN + 1;
    char16_t* heap = pDurationToHeapText(&longest);
    ASSERT_NE(nullptr, heap);
    EXPECT_EQ(std::u16string(u"-106751991167071255807"), heap);
    frame::FreeText(heap);
}

TEST(DurationText, ThroughAFormatIsBounded) {
    const int64_t duration = -(2 * 86400000LL + 3 * 3600000 + 4 * 60000 + 5 * 1000 + 6);
    char16_t text[32];
    EXPECT_EQ(16, nDurationToText(&duration, text, u"%dj %02d:%02d:%02d.%03d", 31));
    EXPECT_EQ(std::u16string(u"-2j 03:04:05.006"), text);
    char16_t cut[8];
    for (auto& u : cut) u = u'#';
    EXPECT_EQ(5, nDurationToText(&duration, cut, u"%dj %02d:%02d:%02d.%03d", 5));
    EXPECT_EQ(std::u16string(u"-2j 0"), cut);
    EXPECT_EQ(u'#', cut[6]);
    const int64_t huge = INT64_MAX;
    EXPECT_EQ(0, nDurationToText(&huge, text, u"%d", 31));
}

// The VM's texts of the unit letters, in another language.
uint32_t GermanUnits(uint32_t number, char16_t* buffer, uint32_t size) {
    const char16_t* texts[] = {u"Tage", u"Uhr", u"Minuten", u"Sekunden", u"Xms"};
    if (number < 28577 || number > 28581) return 0;
    const char16_t* text = texts[number - 28577];
    uint32_t n = 0;
    for (; text[n] != 0 && n + 1 < size; ++n) buffer[n] = text[n];
    buffer[n] = 0;
    return n;
}

TEST_F(ValueStrings, DurationsThroughMasksWithUnitLetters) {
    const int64_t negative = -(86400000LL + 2 * 3600000 + 3 * 60000 + 4567);
    struct Case { const char16_t* mask; const char16_t* out; };
    const Case cases[] = {
        {u"+J HH:MM:SS LL", u"-1 02:03:04 56"}, {u"+J HH:MM:SS L", u"-1 02:03:04 5"},
        {u"J HH:MM:SS.LLL", u"1 02:03:04.567"}, {u"HH h", u"02 h"}, {u"", u""},
    };
    frame::CXScriptString string;
    for (const Case& c : cases) {
        ASSERT_EQ(0u, nDurationToMaskedScriptString(&negative, string, c.mask));
        EXPECT_EQ(std::u16string(c.out), string.Text());
    }
    const int64_t positive = -negative;
    ASSERT_EQ(0u, nDurationToMaskedScriptString(&positive, string, u"+J HH:MM:SS LL"));
    EXPECT_EQ(std::u16string(u"1 02:03:04 56"), string.Text());

    int64_t back = 0;
    EXPECT_EQ(0u, nDurationFromMaskedText(&back, u"1 02:03:04.567", u"J HH:MM:SS.LLL"));
    EXPECT_EQ(93784567, back);

    frame::SetMessageTextCallback(GermanUnits);
    ASSERT_EQ(0u, nDurationToMaskedScriptString(&negative, string, u"+T UU:MM:SS XXX"));
    EXPECT_EQ(std::u16string(u"-1 02:03:04 567"), string.Text());
    EXPECT_EQ(0u, nDurationFromMaskedText(&back, u"1 02:03:04 567", u"T UU:MM:SS XXX"));
    frame::SetMessageTextCallback(nullptr);
    EXPECT_EQ(93784567, back);
}

TEST_F(ValueStrings, DateTimeToCXString) {
    uint8_t record[8];
    SetDateTimeFields(record, 1, 2, 3, 4, 5, 6, 7);
    CXString text(u"old");
    DateTimeToString(record, text);
    EXPECT_EQ(std::u16string(u"00010203040506007"), text.GetText());
}

}  // namespace
