// Shapes, bar codes and zones through the print service: what each
// command holds and what the destination receives at replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "abi/vm_picture.h"
#include "frame/streams/memory_stream.h"
#include "print/engine/page_command.h"
#include "print/engine/zone_stream.h"
#include "tests/print/command_dump.h"
#include "tests/print/print_service_fixture.h"

namespace printtest {
namespace {

class PrintShapesTest : public ServiceTest {
protected:
    // The commands a call records, the print thread held back.
    std::vector<std::string> Recorded(const std::function<void()>& call) {
        // Left off on return, so that further calls can be recorded; a test that wants the replay
        // must call SetThreaded(1) before EndPrinting.
        job->SetThreaded(0);
        // Only commands from this index on are dumped, which lets a test call this several times
        // on one growing queue.
        const int32_t before = job->GetCommandCount();
        call();
        return DumpQueue(*job, before);
    }
    bool Received(const std::string& prefix) {
        // rfind with position 0 matches only at the start of the line, so a prefix may stop before
        // arguments the test does not care about.
        for (const std::string& line : JournalOf(u"DEF_PRN_VX7"))
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

// The script's corners (10, 50) and (30, 90): the frame, ellipse, rounded
// frame and bar code hold each corner's vertical coordinate first, and the
// destination receives them as the script gave them.
TEST_F(PrintShapesTest, ShapesLandWhereTheScriptPutsThem) {
    // The first corner (10, 50) is recorded as r50,r10 and arrives as 10,50, so recording and
    // replay must swap alike. The line is the exception and keeps r10,r50 in its command. The bar
    // code's 0x80000000 shows as -2147483648 because an integer cell is signed.
    const struct {
        const char* name;
        std::function<void(print::PrintServiceBase&)> call;
        std::string command;
        std::string received;
    } cases[] = {
        {"frame", [](print::PrintServiceBase& s) { s.DrawFrame(10, 50, 30, 90, 0.5, 0, 255, 0, 0); },
         "OpFrame(r50,r10,r90,r30,r0.5,i0,c255,i0,i0,i15)", "DrawFrame(null,10,50,30,90,"},
        {"ellipse", [](print::PrintServiceBase& s) { s.DrawEllipse(10, 50, 30, 90, 0.5, 0, 255, 0, 0); },
         "OpEllipse(r50,r10,r90,r30,r0.5,i0,c255,i0,i0)", "DrawEllipse(10,50,30,90,"},
        {"rounded frame",
         [](print::PrintServiceBase& s) { s.DrawRoundFrame(10, 50, 30, 90, 2, 3, 0.5, 0, 255, 0, 0); },
         "OpRoundFrame(r50,r10,r90,r30,r2,r3,r0.5,i0,c255,i0,i0)", "DrawRoundFrame(null,10,50,30,90,"},
        {"bar code", [](print::PrintServiceBase& s) { s.PrintBarCode(u"123", 1, 10, 50, 30, 90, 0x80000000u); },
         "OpBarCode(t\"123\",i1,r50,r10,r90,r30,i-2147483648)", "PrintBarCode(\"123\",1,10,50,30,90,"},
        {"line", [](print::PrintServiceBase& s) { s.DrawLine(10, 50, 30, 90, 0.5, 0, 1); },
         "OpLine(r10,r50,r30,r90,r0.5,c0,i1)", "DrawSegment(10,50,30,90,"},
    };
    for (const auto& c : cases) {
        const auto recorded = Recorded([&] { c.call(*service); });
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(recorded.size(), 1u) << c.name;
        EXPECT_EQ(recorded[0], c.command) << c.name;
    }
    // Lets the print thread run again, so that EndPrinting can replay everything recorded in the
    // loop.
    job->SetThreaded(1);
    ASSERT_EQ(service->EndPrinting(), 1u);
    for (const auto& c : cases) EXPECT_TRUE(Received(c.received)) << c.name;
}

// In mode 1 a shade becomes a filled rectangle of its own, recorded before the outline so that the
// outline lies on top. Shade 50 gives 8355711, or 0x7F7F7F: 127 in each channel, half of 255
// rounded down. The outline is left out when the thickness or the sides are 0. In mode 0 the shade
// stays in the frame's own command, as i30.
TEST_F(PrintShapesTest, FrameForms) {
    const struct {
        const char* name;
        int32_t shade;
        double thickness;
        int32_t mode;
        uint32_t sides;
        std::vector<std::string> commands;
    } cases[] = {
        {"mode 1, no shade", 0, 0.5, 1, 15, {"OpFrame(r2,r1,r4,r3,r0.5,i0,c0,i0,i1,i15)"}},
        {"mode 1, shade 50, no thickness", 50, 0.0, 1, 15, {"OpFrameSimple(r1,r2,r3,r4,c8355711)"}},
        {"mode 1, shade and sides", 50, 0.5, 1, 5,
         {"OpFrameSimple(r1,r2,r3,r4,c8355711)", "OpFrame(r2,r1,r4,r3,r0.5,i0,c0,i0,i1,i5)"}},
        {"mode 1, no sides", 0, 0.5, 1, 0, {}},
        {"mode 0 keeps its shade", 30, 0.5, 0, 15, {"OpFrame(r2,r1,r4,r3,r0.5,i30,c0,i0,i0,i15)"}},
    };
    for (const auto& c : cases) {
        const auto recorded = Recorded(
            [&] { service->DrawFrameWithSides(1, 2, 3, 4, c.thickness, c.shade, 0, 0, c.mode, c.sides); });
        EXPECT_EQ(recorded, c.commands) << c.name;
    }
}

TEST_F(PrintShapesTest, PolygonsAndRealsThatAreNotFinite) {
    const cabi::PolygonPoint three[3] = {{0, 0}, {1, 0}, {0, 1}};
    job->SetThreaded(0);
    EXPECT_EQ(service->DrawPolygon(three, 3, 0.5, 0, 0, 0, 0), 1u);
    // Three points give twelve cells: six coordinates, the point count and the five other
    // arguments. The number of cells thus grows with the polygon.
    EXPECT_EQ(job->GetCommand(job->GetCommandCount() - 1)->CellCount(), 12u);
    // Taken after the accepted polygon, so the single comparison at the end proves that none of
    // the refused calls recorded anything.
    const int32_t before = job->GetCommandCount();
    std::vector<cabi::PolygonPoint> many(100001, cabi::PolygonPoint{1, 1});
    EXPECT_EQ(service->DrawPolygon(many.data(), int32_t(many.size()), 0.5, 0, 0, 0, 0), 0u);
    const double nan = std::nan("");
    EXPECT_EQ(service->DrawLine(nan, 0, 1, 1, 0.5, 0, 0), 0u);
    EXPECT_EQ(service->DrawFrame(0, 0, INFINITY, 1, 0.5, 0, 0, 0, 0), 0u);
    EXPECT_EQ(service->SetVerticalPosition(nan), 0u);
    // PrintZone also answers 0 here, the same value it gives for an empty text.
    EXPECT_EQ(service->PrintZone(u"abc", 0, 0, nan, 10, 0, 1, -1), 0);
    EXPECT_EQ(job->GetCommandCount(), before);
}

// The recording model fits every character; the measures of its zones are
// the characters chosen.
TEST_F(PrintShapesTest, ZoneSubRanges) {
    std::u16string text;
    for (int i = 0; i < 500; ++i) text += char16_t(u'a' + i % 26);
    // The first character is numbered from 1, and anything lower counts as 1. With -1 the zone
    // runs to the end: from 121, 500 - 121 + 1 = 380. Otherwise the third value acts as an end
    // position that is not itself printed: 2 and 10 give 8, 10 and 5 give nothing, and 600 is cut
    // to 500, so 1 and 600 give 499.
    const struct {
        int32_t first;
        int32_t count;
        int32_t printed;
    } cases[] = {
        {1, -1, 500}, {0, -1, 500}, {121, -1, 380}, {500, -1, 1}, {501, -1, 0},
        {10, 5, 0}, {2, 10, 8}, {1, 600, 499}, {-4, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service->PrintZone(text.c_str(), 0, 0, 100, 100, 0, c.first, c.count), c.printed)
            << c.first << "," << c.count;
    EXPECT_EQ(service->PrintZone(u"", 0, 0, 100, 100, 0, 1, -1), 0);
    EXPECT_EQ(service->PrintZone(nullptr, 0, 0, 100, 100, 0, 1, -1), 0);
    const auto recorded = Recorded([&] { service->PrintZone(u"a\r\nb", 1, 2, 3, 4, 7, 1, -1); });
    // The line break of two characters shows as a single one in the dumped cell, and the position
    // is not swapped as it is for frames.
    EXPECT_EQ(recorded, std::vector<std::string>{"OpZone(t\"a\nb\",r1,r2,r3,r4,i7)"});
}

TEST_F(PrintShapesTest, ZoneHeights) {
    EXPECT_EQ(service->GetZoneHeight(u"abc", 50.0, 0, 0, -1), 0.0) << "the recording model measures nothing";
    EXPECT_EQ(service->GetZoneHeight(u"abc", 50.0, 1, 1, -1), 0.0) << "RTF zones have no height here";
    EXPECT_EQ(service->GetZoneHeight(u"", 50.0, 0, 1, -1), 0.0);
}

// A counted picture whose references the test reads.
class FakePicture final : public cabi::VMPicture {
public:
    void AddReference() override { ++references; }
    // Only counts and never deletes, because the picture lies on the test's stack.
    void Release() override { --references; }
    int32_t GetPixelWidth() override { return 10; }
    int32_t GetPixelHeight() override { return 10; }
    double GetWidthMm() override { return 1.0; }
    double GetHeightMm() override { return 1.0; }
    void SetPlacement(const int32_t*, const int32_t*, uint32_t, uint32_t, uint32_t) override {}
    uint32_t Draw(void*) override { return 0; }
    void GetPlacement(int32_t*, int32_t*, uint32_t*, uint32_t*, uint32_t*) override {}
    // The 1 is the test's own reference, so 2 means that one command holds the picture.
    int references = 1;
};

// Images are loaded at once by the measuring destination; the command owns
// the picture and the replay hands the destination that picture.
TEST_F(PrintShapesTest, ImagesAreLoadedAtOnceAndOwnedByTheirCommand) {
    FakePicture picture;
    // The first two values are the position, which comes back as 10,20 in the journal line of the
    // measuring destination.
    const double reals[8] = {10, 20, -1, -1, -1, -1, -1, -1};
    job->SetThreaded(0);
    const int32_t before = job->GetCommandCount();
    EXPECT_EQ(service->PrintImage(nullptr, u"\\absent.png", 0, reals), 0u) << "a file that cannot be loaded";
    EXPECT_EQ(job->GetCommandCount(), before);
    EXPECT_EQ(service->PrintImageFromObject(0, 0, &picture, 0, reals), 1u);
    EXPECT_EQ(DumpQueue(*job, before), std::vector<std::string>{"OpImage(o)"});
    EXPECT_EQ(picture.references, 2) << "the command holds the picture";
    const auto all = Journal();
    EXPECT_NE(std::find(all.begin(), all.end(), "CALCUL_OUTPUT:LoadImageFromObject(0,10,20)"), all.end())
        << "loaded on the measuring destination";
    job->SetThreaded(1);
    // Replays the command and destroys it, and only then does the picture's count drop back to 1.
    ASSERT_EQ(service->EndPrinting(), 1u);
    EXPECT_TRUE(Received("PrintImageFile(obj,0)"));
    EXPECT_EQ(picture.references, 1) << "and releases it with the command";
    job->RequestStop();
    EXPECT_EQ(service->PrintImageFromObject(0, 0, &picture, 0, reals), 1u) << "after an abort: true, nothing recorded";
    EXPECT_EQ(picture.references, 1);
}

// Each chunk is a length of four bytes, low byte first, then one byte per character. 300
// characters split into 255 and 45, so the second length starts at 4 + 255 = 259. Four bytes of
// 0xFF, a length of -1, end the stream.
TEST(ZoneStream, ChunksOfAtMost255CharactersThenMinusOne) {
    std::u16string text(300, u'x');
    text[0] = u'é';
    CXMemoryStream stream;
    print::WriteZoneChunks(text.c_str(), int32_t(text.size()), stream);
    ASSERT_EQ(stream.GetLength(), 4u + 255 + 4 + 45 + 4);
    const uint8_t* bytes = stream.GetBuffer();
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1] | bytes[2] | bytes[3], 0);
    // One byte for the accented letter: the characters are written in a single-byte code page, not
    // as UTF-8 or UTF-16.
    EXPECT_EQ(bytes[4], 0xE9);
    EXPECT_EQ(bytes[259], 45);
    for (uint32_t i = stream.GetLength() - 4; i < stream.GetLength(); ++i) EXPECT_EQ(bytes[i], 0xFF);
}

}  // namespace
}  // namespace printtest
