// The page flow's zone items on the generic printer destination, read
// through a layout double.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/xstring.h"
#include "print/engine/destinations/zone_item.h"
#include "tests/print/destinations/layout_double.h"
#include "tests/print/destinations/printer_page_fixture.h"

namespace {

using printtest::LayoutDouble;

// Records the frames a zone's background asks for (the fill a printer
// leaves to the HTML family) and the picture it hands on.
class FrameRecordingDestination : public printtest::PrinterDestination {
public:
    using PrinterDestination::PrinterDestination;
    void DrawFrame(void* source, double x1, double y1, double x2, double y2, double thickness, int32_t shade,
                   uint32_t colour, int32_t style, int32_t brushValue, uint32_t borders) override {
        if (thickness == 0.0) frames.push_back({x1, y1, x2, y2, double(shade), double(colour)});
        PrinterDestination::DrawFrame(source, x1, y1, x2, y2, thickness, shade, colour, style, brushValue, borders);
    }
    void DrawRoundFrame(void*, double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight,
                        double, int32_t, uint32_t, int32_t, int32_t) override {
        rounded.push_back({x1, y1, x2, y2, cornerWidth, cornerHeight});
    }
    void PrintImageFile(void* picture, const uint32_t*) override { pictures.push_back(picture); }

    std::vector<std::vector<double>> frames, rounded;
    std::vector<void*> pictures;
};

class ZoneItemTest : public printtest::PrinterDrawingTest {
protected:
    // A zone from 10 to 60 mm across and 10 to 40 mm down.
    static LayoutDouble Zone() {
        LayoutDouble zone;
        zone.rect = {10.0, 40.0, 10.0, 60.0};
        return zone;
    }
    // Border thickness (points) and colour of one side.
    static void SetBorder(LayoutDouble& zone, int side, uint32_t flag, double points, uint32_t colour) {
        zone.borderFlags = uint16_t(zone.borderFlags | flag);
        zone.borderThickness.words[side] = uint32_t(points * 100);
        zone.borderThickness.words[side + 4] = colour;
    }
};

TEST_F(ZoneItemTest, BackgroundInsideTheBordersThenThePicture) {
    auto* recorder = new FrameRecordingDestination(&job, dc);
    LayoutDouble zone = Zone();
    zone.transparent = 0;
    zone.fillColour = 0x00FF00;
    SetBorder(zone, 0, 4, 10.0, 0);  // top, 10 pt = 3.5277 mm
    SetBorder(zone, 2, 1, 0.0, 0);   // left flagged but 0 pt: no inset
    int picture = 0;
    recorder->FillZoneBackground(print::ReadZoneItem(zone), zone, &picture);
    ASSERT_EQ(recorder->frames.size(), 1u);
    const std::vector<double>& f = recorder->frames[0];
    EXPECT_DOUBLE_EQ(f[0], 10.0);
    EXPECT_NEAR(f[1], 10.0 + 3.5277, 1e-9);
    EXPECT_DOUBLE_EQ(f[2], 60.0);
    EXPECT_DOUBLE_EQ(f[3], 40.0);
    EXPECT_EQ(f[4], 100.0);
    EXPECT_EQ(f[5], double(0x00FF00));
    ASSERT_EQ(recorder->pictures.size(), 1u);
    EXPECT_EQ(recorder->pictures[0], &picture);

    zone.cornerWidth = 3.0;  // rounded corners: a round frame instead
    zone.transparent = 1;
    recorder->FillZoneBackground(print::ReadZoneItem(zone), zone, nullptr);
    EXPECT_TRUE(recorder->rounded.empty());  // transparent: nothing
    zone.transparent = 0;
    recorder->FillZoneBackground(print::ReadZoneItem(zone), zone, nullptr);
    ASSERT_EQ(recorder->rounded.size(), 1u);
    EXPECT_EQ(recorder->rounded[0][4], 3.0);
    EXPECT_EQ(recorder->frames.size(), 1u);
    recorder->Destroy();
}

TEST_F(ZoneItemTest, BordersGrowInwardEachWithItsOwnThickness) {
    LayoutDouble zone = Zone();
    SetBorder(zone, 0, 4, 8.0, 0);      // top 2.8 mm
    SetBorder(zone, 3, 2, 2.0, 0xFF);   // right 0.7 mm, red
    zone.borderThickness.words[1] = 400;  // bottom has a thickness but no flag
    destination->DrawZoneBorders(print::ReadZoneItem(zone));
    const std::string out = Probe({{30.0, 10.3}, {30.0, 12.5}, {30.0, 13.5}, {30.0, 9.7},
                                   {59.7, 25.0}, {60.3, 25.0}, {58.8, 25.0}, {30.0, 39.7}, {10.0, 25.0}});
    EXPECT_EQ(out, "ink\nink\nwhite\nwhite\nink\nwhite\nwhite\nwhite\nwhite\n");
}

TEST_F(ZoneItemTest, TextFromItsStartInsideThePaddedRectangle) {
    job.SetFlowMargins(5.0, 0.0);  // text padding: 5 mm each side across
    const CXString face(u"Arial");
    destination->CreateNamedFont(3, 24, 0, &face, 0, 0, 1);
    const CXString text(u"HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    LayoutDouble zone = Zone();
    zone.fontId = 3;
    destination->DrawTextItem(&zone, &text, 33);  // three characters left, 18 mm
    LayoutDouble done = Zone();
    done.rect = {50.0, 70.0, 10.0, 60.0};
    destination->DrawTextItem(&done, &text, 36);  // nothing left after the start
    LayoutDouble thin = Zone();
    thin.rect = {75.0, 75.01, 10.0, 60.0};
    destination->DrawTextItem(&thin, &text, 0);  // below one device unit
    const std::string out = Probe({{15.5, 11.0, 25.0, 17.0}, {10.0, 10.0, 14.5, 40.0}, {10.0, 50.0, 60.0, 70.0},
                                   {10.0, 74.0, 60.0, 76.0}, {40.0, 11.0, 60.0, 17.0}});
    EXPECT_EQ(out, "ink\nwhite\nwhite\nwhite\nwhite\n");
}

TEST_F(ZoneItemTest, ZoneItemDrawsItsTextAlignedAndItsBorders) {
    const CXString text(u"Total");
    LayoutDouble zone = Zone();
    zone.text = &text;
    zone.textLayout = 3 | (6u << 8);  // right, bottom
    SetBorder(zone, 2, 1, 4.0, 0);      // left
    destination->DrawZoneItem(nullptr, nullptr, &zone, 0, nullptr);
    destination->DrawZoneItem(nullptr, nullptr, nullptr, 0, nullptr);  // no item: nothing
    const std::string out = Probe({{10.5, 25.0}, {45.0, 34.0, 60.0, 39.9}, {12.0, 11.0, 40.0, 30.0}});
    EXPECT_EQ(out, "ink\nink\nwhite\n");
}

}  // namespace
