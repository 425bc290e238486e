/*
 * Checks what the destinations share: the table of numbered fonts, the current font, the settings
 * reset, colour shading and the escape sequences put into text. The font tests run on a generic
 * printer destination that the fixture makes for each test and destroys after it. The shading and
 * escape tests call static functions and need no fixture. Font pointers taken with
 * AcquireCurrentFont or CopyFontsOut carry a reference the test must release, whereas those from
 * FindFont are used without a release.
 */
#include <gtest/gtest.h>

#include <string>

#include "print/engine/destination_factory.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/fonts/font_object.h"
#include "print/engine/print_controller.h"
#include "tests/support/python_judge.h"

namespace {

using print::FontDescription;
using print::GenericPrinterDestination;
using print::OutputDestinationBase;

class DestinationBaseTest : public ::testing::Test {
protected:
    // The job gets its code before the destination is built on it. The destination comes from a
    // plain new and is given back through Destroy in TearDown, not through delete.
    void SetUp() override {
        print::RegisterBuiltInDestinations();
        job.SetDestinationCode(12);
        destination = new GenericPrinterDestination(u"DEF_PRN_VX7", &job, 0);
    }
    void TearDown() override { destination->Destroy(); }

    // Acquiring takes a reference, so the number is read first and the font released after. The
    // answer -1 means no current font, which no id used in these tests can be mistaken for.
    int32_t CurrentId() {
        FontDescription* font = destination->AcquireCurrentFont();
        const int32_t id = font ? font->number : -1;
        if (font) font->Release();
        return id;
    }

    // A member, so it outlives TearDown: the destination holds a pointer to the job and must be
    // destroyed first.
    print::PrintController job{nullptr, nullptr};
    GenericPrinterDestination* destination = nullptr;
};

// Nothing is created here beforehand: font 0 comes with the destination and is current from the
// start.
TEST_F(DestinationBaseTest, FontZeroIsArialTwelveAndCurrent) {
    FontDescription* font = destination->FindFont(0);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(font->faceName.GetText()), reinterpret_cast<const char*>(u"Arial"));
    EXPECT_EQ(font->size, 12);
    EXPECT_EQ(font->styleFlags, 1u);
    EXPECT_EQ(font->fontObjectFlag, 1);
    EXPECT_EQ(CurrentId(), 0);
    EXPECT_EQ(destination->GetKind(), 1);
}

TEST_F(DestinationBaseTest, AnIdHoldsOneFontReplacedInPlace) {
    const CXString face(u"Courier New");
    ASSERT_EQ(destination->CreateFont(3, 10, 0, 16, 0, 0), 1u);
    ASSERT_EQ(destination->CreateFont(5, 10, 0, 16, 0, 0), 1u);
    // Id 3 is already in use, so the table must keep its length. Fonts 0, 3 and 5 remain, and 3
    // now has size 14 instead of 10.
    ASSERT_EQ(destination->CreateNamedFont(3, 14, 8, &face, 255, 0, 1), 1u);
    FontDescription* three = destination->FindFont(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->size, 14);
    int32_t current = 0;
    auto copies = destination->CopyFontsOut(&current);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->number, 0);
    EXPECT_EQ(copies[1]->number, 3);  // the place of the font it replaced
    EXPECT_EQ(copies[2]->number, 5);
    for (FontDescription* copy : copies) copy->Release();
    // A default-built description does not make a usable font, and AddFont answers 0 for it.
    auto* invalid = new FontDescription();
    EXPECT_EQ(destination->AddFont(invalid), 0u);
}

TEST_F(DestinationBaseTest, SelectFontFallsBackToFontZero) {
    destination->CreateFont(2, 10, 0, 0, 0, 0);
    EXPECT_EQ(destination->SelectFont(2), 1u);
    EXPECT_EQ(CurrentId(), 2);
    // No font 99 exists, yet the answer is still 1: the return value does not tell a fallback from
    // a hit, so the current id has to be checked.
    EXPECT_EQ(destination->SelectFont(99), 1u);
    EXPECT_EQ(CurrentId(), 0);
}

// The search compares the face without regard to case, along with size and angle. A miss numbers
// the new font from the highest id, not the first gap: after 7 is created the next is 8, although
// 2 to 6 are free.
TEST_F(DestinationBaseTest, FindOrCreateFontNumbersOneAboveTheHighest) {
    // Starts at a value that is neither 0 nor 1, so the first check proves the call wrote it.
    uint32_t found = 9;
    EXPECT_EQ(destination->FindOrCreateFont(u"Arial", 12, 1, 0, 0, 0, 1, &found), 0);
    EXPECT_EQ(found, 1u);
    EXPECT_EQ(destination->FindOrCreateFont(u"Arial", 10, 1, 0, 0, 0, 1, &found), 1);
    EXPECT_EQ(found, 0u);
    destination->CreateFont(7, 8, 0, 0, 0, 0);
    EXPECT_EQ(destination->FindOrCreateFont(u"Times New Roman", 10, 1, 0, 0, 0, 1, &found), 8);
    EXPECT_EQ(destination->FindOrCreateFont(u"times new roman", 10, 1, 0, 0, 0, 1, &found), 8);
    EXPECT_EQ(found, 1u);
    EXPECT_EQ(destination->FindOrCreateFont(u"Times New Roman", 10, 1, 0, 0, 45, 1, &found), 9);  // angle differs
}

TEST_F(DestinationBaseTest, CopyFontsToCarriesTheTableAndTheCurrentFont) {
    destination->CreateFont(4, 20, 0, 32, 0, 0);
    destination->SelectFont(4);
    auto* target = new GenericPrinterDestination(u"CALCUL_OUTPUT", &job, 0);
    // Font 9 exists in the target alone, so its absence after the copy shows the target's table is
    // replaced, not merged.
    target->CreateFont(9, 20, 0, 32, 0, 0);
    EXPECT_EQ(destination->CopyFontsTo(target), 1u);
    EXPECT_EQ(target->FindFont(9), nullptr);
    FontDescription* copy = target->FindFont(4);
    ASSERT_NE(copy, nullptr);
    // The target must own a separate object; sharing one would let a change in either destination
    // reach the other.
    EXPECT_NE(copy, destination->FindFont(4));
    EXPECT_EQ(copy->fontObjectFlag, 1);
    FontDescription* current = target->AcquireCurrentFont();
    EXPECT_EQ(current, copy);
    current->Release();
    target->DropDeviceFonts();
    EXPECT_EQ(destination->CopyFontsTo(destination), 0u);
    // TearDown covers the fixture's destination only, so this second one is destroyed here, while
    // the job still exists.
    target->Destroy();
}

TEST_F(DestinationBaseTest, ResetDocumentLeavesOnlyFontZero) {
    destination->CreateFont(4, 20, 0, 32, 0, 0);
    destination->SelectFont(4);
    const CXString copies(u"COPIES=4");
    destination->ApplySettings(&copies, 0, 1);
    EXPECT_EQ(destination->GetCopies(), 4u);
    destination->ResetDocument();
    EXPECT_EQ(destination->FindFont(4), nullptr);
    EXPECT_EQ(CurrentId(), 0);
    EXPECT_EQ(destination->GetCopies(), 1u);
}

TEST(ColourShade, ThePartsCases) {
    struct Case {
        uint32_t colour;
        int32_t percent;
        uint32_t shade;
    } cases[] = {
        {0x0000FF, 100, 0x0000FF}, {0x0000FF, 0, 0xFFFFFF},   {0x0000FF, 200, 0x000000},
        {0x0000FF, 50, 0x7F7FFF},  {0x0000FF, -5, 0xFFFFFF},  {0x0000FF, 250, 0x000000},
        {0x000000, 50, 0x7F7F7F},  {0x000000, 150, 0x000000}, {0xFFFFFF, 50, 0xFFFFFF},
        {0xFFFFFF, 150, 0x7F7F7F}, {0x804020, 150, 0x402010}, {0x804020, 100, 0x804020},
    };
    // Below 100 percent a colour moves towards white, above it towards black. At 50, a channel of
    // 0 becomes 127.5, cut to 0x7F, while 0xFF stays; at 150, 0x80 is halved to 0x40. Percentages
    // outside 0 to 200 act like the nearer end, so -5 gives white and 250 black.
    for (const Case& c : cases)
        EXPECT_EQ(OutputDestinationBase::ColourShade(c.colour, c.percent), c.shade) << std::hex << c.colour << " "
                                                                                  << std::dec << c.percent;
}

// Cuts each UTF-16 unit to one byte, which loses nothing for the ASCII and control characters of
// the escapes.
std::string Bytes(const CXString& text) {
    std::string out;
    for (const char16_t* p = text.GetText(); *p; ++p) out += char(*p);
    return out;
}

TEST(TextEscapes, ByteForByteAsPythonFormatsThem) {
    const int32_t ids[] = {0, 7, -3, 123456};
    const double positions[] = {0.0, 12.5, -1.0, 1234.56789, 1e-7};
    std::string ours;
    // Font escapes come first, then a horizontal and a vertical one for each position; the Python
    // loops write in the same order, and the strings match only if both keep it.
    for (int32_t id : ids) ours += Bytes(OutputDestinationBase::FontEscape(id)) + "\n";
    for (double mm : positions) {
        ours += Bytes(OutputDestinationBase::HPosEscape(mm)) + "\n";
        ours += Bytes(OutputDestinationBase::VPosEscape(mm)) + "\n";
    }
    // The doubled backslashes leave the escapes for Python to read. Its %f fixes six decimals, so
    // 1234.56789 must come out as 1234.567890 and 1e-7 as 0.000000.
    const std::string oracle = RunPythonJudge(
        "import sys\n"
        "E = '\\x1b'\n"
        "for i in [0, 7, -3, 123456]: sys.stdout.write('%s%s%d%s\\n' % (E, 'VX\\x02F', i, E))\n"
        "for m in [0.0, 12.5, -1.0, 1234.56789, 1e-7]:\n"
        "    sys.stdout.write('%s%s%f%s\\n' % (E, 'VX\\x03H', m, E))\n"
        "    sys.stdout.write('%s%s%f%s\\n' % (E, 'VX\\x04V', m, E))\n");
    EXPECT_EQ(ours, oracle);
    // The literal is split because F and 0 are hex digits and would otherwise be taken into the
    // \x02 escape. The seven bytes are the escape, V, X, 2, F, 0 and the closing escape.
    EXPECT_EQ(ours.substr(0, 7), std::string("\x1bVX\x02" "F0\x1b"));
}

}  // namespace
