// The byte image of a series: the 42-byte example judged by Python's
// struct, the round trip of texts, 8-bit images, and cut images refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart/series/label_series.h"
#include "chart/series/series_image.h"
#include "chart/series/value_series.h"
#include "tests/support/python_judge.h"

namespace {

using chart::Series;

// Turns series into bytes with ToBytes and back with SeriesFromBytes, and checks the layout, the
// texts and the handling of damaged input. Image owns the buffer ToBytes hands out and gives it
// back through FreeBytes. Series are reference counted, so Held releases them instead of deleting
// them. A series from Make goes through Hold, which adds the reference; one from SeriesFromBytes
// already carries a count of 1 and goes into Held directly, since another AddRef would leak it.
struct Image {
    // Freed by the destructor, so an Image must stay where it was built: a copy would free the
    // same buffer twice.
    uint8_t* data = nullptr;
    uint32_t size = 0;
    explicit Image(const Series& series) { size = chart::ToBytes(series, &data); }
    ~Image() { chart::FreeBytes(data); }
    std::string Hex() const {
        std::string hex;
        // Two hex digits and the terminator snprintf writes.
        char pair[3];
        for (uint32_t i = 0; i < size; ++i) {
            std::snprintf(pair, sizeof pair, "%02x", data[i]);
            hex += pair;
        }
        return hex;
    }
};

struct Released {
    // Other holders may share the series, so one reference is dropped; the object decides when it
    // ends.
    void operator()(Series* series) const { series->Release(); }
};
using Held = std::unique_ptr<Series, Released>;

Held Hold(Series* series) {
    series->AddRef();
    return Held(series);
}

TEST(SeriesImage, TheFortyTwoByteImageAsStructReadsIt) {
    Held series = Hold(chart::ValueSeries::Make(0x0000FF, 2));
    series->SetLegend(u"A");
    const Image image(*series);
    ASSERT_EQ(image.size, 42u);
    // Each text follows its length in bytes, so the offsets shift by the lengths before them. With
    // 4 for the legend and 2 for the first text, the remaining fields start at 30, 34 and 38, and
    // the last ends at 42. Both lengths include the UTF-16 terminator.
    const char* program = R"(
import struct, sys
data = bytes.fromhex(sys.stdin.read().strip())
flag, kind, n1 = struct.unpack_from('<III', data, 0)
legend = data[12:12 + n1].decode('utf-16-le')
colour, thickness, n2 = struct.unpack_from('<III', data, 12 + n1)
text1 = data[24 + n1:24 + n1 + n2]
n3, = struct.unpack_from('<I', data, 24 + n1 + n2)
n4, = struct.unpack_from('<I', data, 28 + n1 + n2 + n3)
refresh, = struct.unpack_from('<I', data, 32 + n1 + n2 + n3 + n4)
ok = (len(data), flag, kind, n1, legend, colour, thickness, n2, text1, n3, n4, refresh) == \
     (42, 1, 0, 4, 'A\0', 0xFF, 2, 2, b'\0\0', 0, 0, 1)
print('ok' if ok else repr(data))
)";
    EXPECT_EQ(RunPythonJudge(program, image.Hex()), "ok\n");
}

TEST(SeriesImage, RoundTripKeepsTexts) {
    chart::SourceSpec spec;
    spec.texts[0] = u"1;2,5;\u20ac";
    uint32_t error = 0;
    Held series = Hold(chart::ValueSeries::Make(0x123456, 4, &spec, &error));
    series->SetLegend(u"Ventes \u00e9t\u00e9 \u0152");
    // Away from the usual 1, so that a reader ignoring the field would be caught.
    series->Source()->SetAutoRefresh(false);
    const Image image(*series);
    Held copy(chart::SeriesFromBytes(image.data, image.size, chart::SourceSpec(), false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->RefCount(), 1u);
    EXPECT_EQ(std::u16string(copy->GetLegend()), u"Ventes \u00e9t\u00e9 \u0152");
    EXPECT_EQ(std::u16string(copy->SourceText(0)), u"1;2,5;\u20ac");
    EXPECT_EQ(copy->GetColour(), 0x123456u);
    EXPECT_EQ(copy->GetThickness(), 4);
    EXPECT_FALSE(copy->Source()->AutoRefresh());
    EXPECT_FALSE(copy->IsLabelSeries());
    // The last argument, not the image, decides which class is built.
    Held labels(chart::SeriesFromBytes(image.data, image.size, chart::SourceSpec(), true));
    ASSERT_TRUE(labels);
    EXPECT_TRUE(labels->IsLabelSeries());
    EXPECT_EQ(std::u16string(labels->GetLegend()), u"") << "a label series has no legend";
}

// Lowest byte first, the order in which the image stores its numbers.
std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(w >> (8 * i)));
    return bytes;
}

TEST(SeriesImage, EightBitTextsAndAnImageWithoutRefreshField) {
    // Flag 0, kind 0, then a legend of five bytes.
    std::vector<uint8_t> image = Words({0, 0, 5});
    // The x lies within the stored length but behind the zero byte: the reader must step over five
    // bytes and keep three characters.
    for (uint8_t b : std::initializer_list<uint8_t>{'C', 'a', 0xE9, 0, 'x'}) image.push_back(uint8_t(b));
    for (uint8_t b : Words({7, 1, 4})) image.push_back(uint8_t(b));
    for (uint8_t b : std::initializer_list<uint8_t>{'3', ';', '4', 0}) image.push_back(uint8_t(b));
    for (uint8_t b : Words({0, 0})) image.push_back(uint8_t(b));
    chart::SourceSpec spec;
    spec.texts[1] = u"kept";
    Held series(chart::SeriesFromBytes(image.data(), image.size(), spec, false));
    ASSERT_TRUE(series);
    EXPECT_EQ(std::u16string(series->GetLegend()), u"Ca\u00e9") << "code page 1252 up to the zero byte";
    EXPECT_EQ(std::u16string(series->SourceText(0)), u"3;4");
    EXPECT_TRUE(series->Source()->AutoRefresh()) << "format 0: the flag stays at 1";
    EXPECT_EQ(series->GetColour(), 7u);
}

TEST(SeriesImage, CutOrOverlongImagesAreRefused) {
    Held series = Hold(chart::ValueSeries::Make(1, 1));
    series->SetLegend(u"Longue l\u00e9gende");
    const Image image(*series);
    // Each shorter length must fail, from 0 up to a single missing byte, so no field may be read
    // before its end is checked.
    for (uint32_t cut = 0; cut < image.size; ++cut)
        EXPECT_EQ(chart::SeriesFromBytes(image.data, cut, chart::SourceSpec(), false), nullptr) << cut;
    std::vector<uint8_t> lying(image.data, image.data + image.size);
    // These are the low bytes of the legend's length, which becomes 65535, far more than the
    // buffer holds.
    lying[8] = 0xFF;
    lying[9] = 0xFF;
    EXPECT_EQ(chart::SeriesFromBytes(lying.data(), lying.size(), chart::SourceSpec(), false), nullptr);
    EXPECT_EQ(chart::SeriesFromBytes(nullptr, 40, chart::SourceSpec(), false), nullptr);
    std::vector<uint8_t> badKind(image.data, image.data + image.size);
    // Changes the source kind to 9. The image is still accepted, and the source falls back to kind
    // 0.
    badKind[4] = 9;
    Held kept(chart::SeriesFromBytes(badKind.data(), badKind.size(), chart::SourceSpec(), false));
    ASSERT_TRUE(kept) << "a source that fails is the series' own business";
    EXPECT_EQ(kept->Source()->Kind(), 0);
}

}  // namespace
