// The MediaQ driver: register traces, the VIP computations, the header.
#include <gmock/gmock.h>

#include <sstream>

#include "camera/mediaq_driver.h"
#include "tests/camera/camera_fixture.h"
#include "tests/support/python_judge.h"

using camera::MediaQDriver;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Both bounds belong to the range, and the writes keep their order in time. That lets a test fix
// the order within one block of registers whatever is written elsewhere in between.
std::vector<hw::RegisterWrite> WritesBetween(ULONG low, ULONG high) {
    std::vector<hw::RegisterWrite> out;
    for (const auto& w : hw::MediaqWrites())
        if (w.offset >= low && w.offset <= high) out.push_back(w);
    return out;
}

class MediaqTest : public CameraTest {
protected:
    MediaQDriver driver;
};

TEST_F(MediaqTest, SetupInitialisesTheControllerAndItsDisplay) {
    ASSERT_TRUE(driver.Setup(hw::kControllerAddress));
    auto writes = hw::MediaqWrites();
    ASSERT_GE(writes.size(), 20u);
    // Checked by index in the whole trace, because this write must come before everything else in
    // the set-up.
    EXPECT_EQ(writes[0], (hw::RegisterWrite{0x478, 0}));
    auto init = WritesBetween(0x8000, 0x8110);
    ASSERT_EQ(init.size(), 18u);
    EXPECT_EQ(init[0], (hw::RegisterWrite{0x8000, 0x8}));
    EXPECT_EQ(init[2], (hw::RegisterWrite{0x8008, 0x0900123F}));
    EXPECT_EQ(init[3], (hw::RegisterWrite{0x800C, 0x9}));
    EXPECT_EQ(init[17], (hw::RegisterWrite{0x810C, 0xAA432793}));
    // The registers are not written in ascending order, and ElementsAre holds the sequence as well
    // as the values.
    EXPECT_THAT(WritesBetween(0x8A0C, 0x8A4C),
                ElementsAre(hw::RegisterWrite{0x8A40, 0}, hw::RegisterWrite{0x8A4C, 540},
                            hw::RegisterWrite{0x8A30, 0x00EF000A}, hw::RegisterWrite{0x8A34, 0x013F0002},
                            hw::RegisterWrite{0x8A0C, 0x00FA000A}, hw::RegisterWrite{0x8A10, 0x01410002},
                            hw::RegisterWrite{0x8A14, 0x000400FC}, hw::RegisterWrite{0x8A18, 0x00020146}));
    EXPECT_EQ(hw::MediaqRegister(0x847C), 1u);
    EXPECT_EQ(hw::MediaqRegister(0x8A00) & 3, 3u);
    EXPECT_EQ(hw::MediaqRegister(0x8B4C) & 0x800, 0x800u);
    // VIP and encoder open.
    EXPECT_EQ(hw::MediaqRegister(0x42C), 0xF00CC102u);
    EXPECT_EQ(hw::MediaqRegister(0x434), 360u);
    EXPECT_EQ(hw::MediaqRegister(0x110), 7u);
    EXPECT_EQ(hw::MediaqRegister(0x834), 0xFFFFFFFEu);
    EXPECT_EQ(driver.Encoder()->flags, 0x3u);
    // The set-up holds three mappings for as long as it lasts, and TearDown gives all of them back
    // and clears 0x47C.
    EXPECT_EQ(platform::devices::LiveMappings(), 3u);
    driver.TearDown();
    EXPECT_EQ(platform::devices::LiveMappings(), 0u);
    EXPECT_EQ(hw::MediaqRegister(0x47C), 0u);
}

TEST_F(MediaqTest, AWindowThatCannotBeMappedFailsTheSetup) {
    platform::devices::FailCopies(1);
    EXPECT_FALSE(driver.Setup(hw::kControllerAddress));
    EXPECT_TRUE(driver.Setup(hw::kControllerAddress));
    // Three and not more: the failed attempt left no mapping of its own behind.
    EXPECT_EQ(platform::devices::LiveMappings(), 3u);
}

TEST_F(MediaqTest, RatioTableAndNearestSizes) {
    auto ratios = camera::RatioTable();
    // 71 is the number of reduced fractions between 0 and 1 with a denominator of at most 15.
    ASSERT_EQ(ratios.size(), 71u);
    EXPECT_EQ(ratios.front().numerator, 1);
    EXPECT_EQ(ratios.front().denominator, 15);
    EXPECT_EQ(ratios.back().numerator, 14);
    EXPECT_EQ(ratios.back().denominator, 15);
    // Cross-multiplied, so the comparison is exact. Strictly ascending also rules out equal
    // fractions such as 1/2 and 2/4.
    for (size_t i = 1; i < ratios.size(); ++i)
        EXPECT_LT(ratios[i - 1].numerator * ratios[i].denominator, ratios[i].numerator * ratios[i - 1].denominator);
    auto quarter = camera::FindNearestSize(1280, 320);
    EXPECT_EQ(quarter.size, 320);
    EXPECT_EQ(ratios[size_t(quarter.ratioIndex)].numerator, 1);
    EXPECT_EQ(ratios[size_t(quarter.ratioIndex)].denominator, 4);
    // 1280 x 3/13 is 295.4, cut to 295 and 5 away from the 300 asked for. The next ratio up, 1/4,
    // gives 320 and misses by 20.
    auto near = camera::FindNearestSize(1280, 300);
    EXPECT_EQ(near.size, 295);
    EXPECT_EQ(ratios[size_t(near.ratioIndex)].numerator, 3);
    EXPECT_EQ(ratios[size_t(near.ratioIndex)].denominator, 13);
    auto half = camera::FindNearestSize(640, 320);
    // Only some ratios have an averaging code: one half has 4, while 3/13 answers -1.
    EXPECT_EQ(camera::FindAverage(half.ratioIndex), 4);
    EXPECT_EQ(camera::FindAverage(near.ratioIndex), -1);
}

TEST_F(MediaqTest, PreviewOfA640By480SourceAveragesByHalf) {
    ASSERT_TRUE(driver.Setup(hw::kControllerAddress));
    hw::ClearTraces();
    EXPECT_EQ(driver.Configure({0, 0, 640, 480}, {0, 0, 320, 240}), 1);
    const auto& set = driver.Vip()->set;
    EXPECT_EQ(driver.Vip()->reachedWidth, 320);
    EXPECT_EQ(driver.Vip()->reachedHeight, 240);
    EXPECT_EQ(set.flags & 0x1F, 0x1Bu);
    EXPECT_EQ(hw::MediaqRegister(0x408), 640u << 16);
    EXPECT_EQ(hw::MediaqRegister(0x410), 480u << 16);
    EXPECT_EQ(hw::MediaqRegister(0x41C), 640u);
    EXPECT_EQ(hw::MediaqRegister(0x420), 0u);
    EXPECT_EQ(hw::MediaqRegister(0x424), 0x00900000u);
    EXPECT_EQ(hw::MediaqRegister(0x428), 0x21u);
    ULONG control = hw::MediaqRegister(0x400);
    // The four bits add up to 0x528. The mask also covers 0x40, 0x80 and 0x200, which must
    // therefore be clear.
    EXPECT_EQ(control & 0x7E8, 0x528u);  // 0x8, 0x20 averaging, 0x100 vertical, 0x400 mode
    // Both registers take their value divided by 8: 1280 / 8 = 160 here and 11520 / 8 = 1440 in
    // the next.
    EXPECT_EQ(hw::MediaqRegister(0x80C), 1280u / 8);
    EXPECT_EQ(hw::MediaqRegister(0x810), (1280u + 16 * 640) / 8);
    EXPECT_EQ(hw::MediaqRegister(0x82C), 0x315Fu);
    EXPECT_EQ(hw::MediaqRegister(0x470), 0x47FFu);
    EXPECT_EQ(hw::MediaqRegister(0x008) & 0x00FFFF00, 0x10F00u);
    EXPECT_EQ(hw::MediaqRegister(0x47C), 1u);
    // The VIP delivers the sensor's image at 320 x 240.
    EXPECT_GE(hw::VipFrames(), 1);
}

TEST_F(MediaqTest, SourceSizesAndRefusals) {
    ASSERT_TRUE(driver.Setup(hw::kControllerAddress));
    EXPECT_EQ(driver.Configure({0, 0, 1280, 960}, {0, 0, 320, 240}), 1);
    EXPECT_EQ(driver.Vip()->reachedWidth, 320);
    EXPECT_EQ(hw::MediaqRegister(0x420), 3u << 8);
    EXPECT_EQ(driver.Configure({0, 0, 320, 240}, {0, 0, 320, 240}), 1);
    EXPECT_EQ(driver.Vip()->set.flags & 0x6, 0x2u);
    // A destination wider than its source is refused, since the ratios only reduce. The empty
    // source after it is refused as well.
    EXPECT_EQ(driver.Configure({0, 0, 320, 240}, {0, 0, 640, 240}), 0);
    EXPECT_EQ(driver.Configure({0, 0, 0, 0}, {0, 0, 320, 240}), 0);
    RECT destination{0, 0, 320, 240};
    // 400 x 300 becomes 320 x 240 at the ratio 4/5, so a source of an unusual size is accepted
    // when a ratio fits it.
    EXPECT_EQ(driver.MQVxSetVideo({0, 0, 400, 300}, destination, 0x105), 1);
    EXPECT_EQ(driver.Vip()->reachedWidth, 320);
}

TEST_F(MediaqTest, APollThatNeverMatchesGivesUp) {
    ASSERT_TRUE(driver.Setup(hw::kControllerAddress));
    const camera::ScriptEntry poll[] = {{0x8F00, 0x1, 0, 0, camera::kEntryInUse | camera::kEntryPoll}};
    // The read counter runs on from the set-up, so only the difference belongs to this script.
    size_t before = hw::MediaqReads(0x8F00);
    EXPECT_FALSE(driver.RunScript(poll));
    // The poll ends by the number of reads and RunScript then answers false, so a register that
    // never changes cannot hang the caller.
    EXPECT_EQ(hw::MediaqReads(0x8F00) - before, size_t(camera::kPollLimit));
}

TEST_F(MediaqTest, QuantisationWordsOfEveryTableSet) {
    ASSERT_TRUE(driver.Setup(hw::kControllerAddress));
    ASSERT_EQ(driver.Configure({0, 0, 320, 240}, {0, 0, 320, 240}), 1);
    // The script prints one line per table set: the set's number, then the 64 register words in
    // hexadecimal.
    std::istringstream expected(judge::RunPythonFile("tests/camera/judges/quant_words.py").out);
    std::vector<char> buffer(camera::kFullCaptureLimit);
    std::string line;
    int sets = 0;
    while (std::getline(expected, line)) {
        std::istringstream fields(line);
        int set;
        fields >> set;
        // Each capture loads the tables of its set, which the loop then reads back from the
        // registers 0x900 to 0x9FC.
        driver.FullCapture({0, 0, 320, 240}, {0, 0, 320, 240}, buffer.data(), set);
        for (ULONG i = 0; i < 64; ++i) {
            std::string word;
            fields >> word;
            EXPECT_EQ(hw::MediaqRegister(0x900 + 4 * i), std::stoul(word, nullptr, 16)) << "set " << set << " word " << i;
        }
        // The encoder reads back the tables the header carries.
        auto tables = camera::TableSet(set);
        auto encoding = hw::LastEncoding();
        EXPECT_TRUE(std::equal(std::begin(tables.luminance), std::end(tables.luminance), encoding.luminance)) << set;
        EXPECT_TRUE(std::equal(std::begin(tables.chrominance), std::end(tables.chrominance), encoding.chrominance)) << set;
        ++sets;
    }
    // Without this count a script that printed nothing would skip the loop and let the test pass.
    EXPECT_EQ(sets, 6);
}

TEST_F(MediaqTest, HeaderOfA320By240Capture) {
    uint8_t header[700];
    // The contents do not matter here, as only lengths and positions are checked.
    uint8_t tables[64] = {};
    EXPECT_EQ(camera::WriteJfifHeader(header, 320, 240, tables, tables), 624u);
    const uint8_t start[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46};
    EXPECT_TRUE(std::equal(std::begin(start), std::end(start), header));
    // After marker, length and precision the height comes before the width: 00 F0 is 240 and 01 40
    // is 320.
    const uint8_t frame[] = {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0xF0, 0x01, 0x40, 0x03};
    EXPECT_TRUE(std::equal(std::begin(frame), std::end(frame), header + 2 + 18 + 138));
    // One fill byte of 0xFF stands before the scan marker FF DA at 610. The marker's two bytes and
    // the 12 of its segment then end at 624, the length returned above.
    EXPECT_EQ(header[609], 0xFF);
    EXPECT_EQ(header[610], 0xFF);
    EXPECT_EQ(header[611], 0xDA);
}

}  // namespace
