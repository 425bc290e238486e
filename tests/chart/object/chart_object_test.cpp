// The chart object: its records to the byte, judged by Python's struct;
// the factory; colours; the gradient's band loop against a Python
// computation of the weights and the system gradient's vertices; bitmaps
// saved under the root only.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "chart/component/chart_host.h"
#include "chart/object/axis_charts.h"
#include "chart/pie/pie_chart.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/system/pseudo_modules.h"
#include "tests/chart/component/call_lines.h"
#include "tests/support/python_judge.h"

namespace {

// Copies the object representation with memcpy, so T has to be trivially copyable. Each byte gives
// two lowercase digits in memory order, padding included: a 32-bit 100 comes out as 64000000 on a
// little-endian target.
template <typename T>
std::string Hex(const T& record) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &record, sizeof bytes);
    std::string hex;
    char pair[3];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

TEST(ChartRecords, DefaultsAsStructReadsThem) {
    const chart::ChartLayout layout;
    std::ostringstream input;
    input << Hex(layout.fonts[0]) << '\n'
          << Hex(layout.axis) << '\n'
          << Hex(layout.parameters) << '\n'
          << Hex(layout.extra) << '\n';
    // The script reads one line per record in the order they are written above. The leading < in
    // the formats turns off implicit alignment, so any gap must be spelled out, as with 3x after
    // the single byte. The parameters add up to 16*4 + 8 + 8*4 + 2*4 = 112 bytes and the extra
    // record to 72. The two floats are packed and unpacked first, because 1.28 and 0.8 are not
    // exact in single precision.
    const char* program = R"(
import struct, sys
font, axis, params, extra = [bytes.fromhex(l.strip()) for l in sys.stdin]
bad = []
def want(name, got, expected):
    if got != expected: bad.append('%s: %r, expected %r' % (name, got, expected))
want('font size', (len(font), struct.unpack_from('<I', font, 0)[0]), (100, 100))
want('font height', struct.unpack_from('<i', font, 4)[0], -16)
want('font face', font[32:96].decode('utf-16-le').rstrip('\0'), 'Arial')
want('font colour', struct.unpack_from('<I', font, 96)[0], 0)
want('axis', (len(axis), struct.unpack_from('<I', axis, 0)[0], set(axis[4:])), (96, 96, {0}))
p = struct.unpack_from('<16I d 8I 2I', params, 0)
want('parameters', (len(params),) + p[:16], (112, 112, 2, 3, 0, 0, 1, 1, 1, 1, 1, 1, 0, 10, 2, 1, 0))
want('start angle', p[16], 0.0)
want('colours', p[17:25], (0, 0xFFF0F0, 0xC8C8C8, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF))
want('persistence', p[25:], (1, 1))
e = struct.unpack_from('<4I 2d I B 3x 2f 2I 3I I', extra, 0)
want('extra', (len(extra), e[0], e[2], e[3]), (72, 72, 0, 0))
want('reals', e[4:6], (-0.349, 1.89))
want('byte and word', (e[6], e[7]), (1, 70))
want('floats', e[8:10], struct.unpack('<2f', struct.pack('<2f', 1.28, 0.8)))
want('words', e[10:12], (15, 0))
want('grey', e[12:15], (0xD0D0D0,) * 3)
print('\n'.join(bad) or 'ok')
)";
    // Mismatches are collected and printed together, so one failure shows all the wrong fields
    // rather than the first.
    EXPECT_EQ(RunPythonJudge(program, input.str()), "ok\n");
}

// TakeOver splits the record by offset: the fields from word8 to float44 keep the current values,
// while word48, the colours and word68 come from the pending record. Each side gets distinct
// values so that a field taken from the wrong side shows.
TEST(ChartRecords, TheCurrentExtraSettingsKeepTheirMiddleBytes) {
    chart::ChartExtraSettings current, pending;
    current.word8 = 8;
    current.real16 = 16;
    current.float40 = 40;
    current.float44 = 44;
    pending.word8 = 1;
    pending.real24 = 2;
    pending.word48 = 48;
    pending.colours[1] = 0x123456;
    pending.word68 = 68;
    current.TakeOver(pending);
    EXPECT_EQ(current.word8, 8u);
    EXPECT_EQ(current.real16, 16);
    // The current record did not set this one: 1.89 is its default, surviving the pending 2.
    EXPECT_EQ(current.real24, 1.89);
    EXPECT_EQ(current.float40, 40);
    EXPECT_EQ(current.float44, 44);
    EXPECT_EQ(current.word48, 48u);
    EXPECT_EQ(current.colours[1], 0x123456u);
    EXPECT_EQ(current.word68, 68u);
}

TEST(ChartFactory, ClassesAndTypes) {
    // Each row gives the requested code and the chart it must yield. Some codes are second names
    // for a type: 13 makes type 1, 12 type 9, 17 type 0, 21 type 8 and 22 type 5. 23 and -1 are
    // outside the accepted codes.
    const struct {
        int32_t code;
        chart::ChartClass kind;
        int32_t type;
        int32_t valuesPerPoint;
        uint32_t error;
    } cases[] = {
        {0, chart::ChartClass::Pie, 0, 1, 60000},          {3, chart::ChartClass::Pie, 3, 1, 60000},
        {10, chart::ChartClass::Pie, 10, 1, 60000},        {1, chart::ChartClass::Column, 1, 1, 60000},
        {4, chart::ChartClass::Column, 4, 1, 60000},       {2, chart::ChartClass::Curve, 2, 1, 60000},
        {5, chart::ChartClass::Scatter, 5, 2, 60000},      {6, chart::ChartClass::Candlestick, 6, 4, 60000},
        {7, chart::ChartClass::BarStock, 7, 4, 60000},     {8, chart::ChartClass::MinMax, 8, 4, 60000},
        {9, chart::ChartClass::StackedColumn, 9, 1, 60000}, {13, chart::ChartClass::Column, 1, 1, 60000},
        {12, chart::ChartClass::StackedColumn, 9, 1, 60000}, {17, chart::ChartClass::Pie, 0, 1, 60000},
        {21, chart::ChartClass::MinMax, 8, 4, 60000},      {22, chart::ChartClass::Scatter, 5, 2, 60000},
        {23, chart::ChartClass::Curve, 23, 1, 60003},      {-1, chart::ChartClass::Curve, -1, 1, 60003},
    };
    for (const auto& c : cases) {
        // CreateChart hands over ownership, so the smart pointer deletes the chart at the end of
        // each row.
        std::unique_ptr<chart::ChartObject> made(chart::CreateChart(c.code));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Class(), c.kind) << c.code;
        EXPECT_EQ(made->Current().parameters.type, c.type) << c.code;
        // An unknown code still gives a usable curve chart. Its current type holds the raw code,
        // such as 23, while the pending type stays at the default 2 and the error becomes 60003.
        EXPECT_EQ(made->Pending().parameters.type, c.error == 60000 ? c.type : 2) << c.code;
        EXPECT_EQ(made->ValuesPerPoint(), c.valuesPerPoint) << c.code;
        EXPECT_EQ(made->Error(), c.error) << c.code;
    }
}

TEST(ChartObject, ColoursTitleStepsAndSeriesRemoval) {
    std::unique_ptr<chart::ChartObject> pie(chart::CreateChart(0));
    // SetColor returns the previous colour, here the default white of entry 5, and not the one
    // just stored.
    EXPECT_EQ(pie->SetColor(5, 0xFFFFFFFF), 0x00FFFFFFu);
    EXPECT_EQ(pie->Pending().parameters.colours[5], 0xFFFFFFFFu);
    // The same all-ones value is stored as it is in entry 5 but puts entry 2 back to its default
    // C8C8C8.
    pie->SetColor(2, 0xFFFFFFFF);
    EXPECT_EQ(pie->Pending().parameters.colours[2], 0x00C8C8C8u);
    // A real colour goes in first, so that the next call has something to undo; -3 as an unsigned
    // value is 0xFFFFFFFD and restores the default too.
    pie->SetColor(2, 0x123456);
    pie->SetColor(2, uint32_t(-3));
    EXPECT_EQ(pie->Pending().parameters.colours[2], 0x00C8C8C8u);
    EXPECT_EQ(pie->SetColor(2, 0xFBADC0DE), 0x00C8C8C8u);
    // Position 0 is forced to show that an empty title leaves it alone, while a title with text
    // moves it to 3.
    pie->Pending().parameters.titlePosition = 0;
    pie->SetTitle(u"");
    EXPECT_EQ(pie->Pending().parameters.titlePosition, 0);
    pie->SetTitle(u"Titre");
    EXPECT_EQ(pie->Pending().parameters.titlePosition, 3);
    // The sign of the step is dropped, and setting a step turns the automatic one off.
    pie->SetXStep(-5);
    EXPECT_EQ(pie->Pending().axis.xStep, 5);
    EXPECT_EQ(pie->Pending().axis.xStepAutomatic, 0u);

    std::unique_ptr<chart::ChartObject> stock(chart::CreateChart(6));
    // A candlestick takes four series per point set, so deleting number 2 removes series (2-1)*4+1
    // = 5 to 8. Nine series become five, and the old ninth answers as the fifth.
    for (int32_t n = 1; n <= 9; ++n) stock->Series().SetValue(n, 1, n);
    stock->DeleteSeries(2);
    EXPECT_EQ(stock->Series().Count(), 5);
    double value = 0;
    EXPECT_TRUE(stock->Series().GetValue(5, 1, &value));
    EXPECT_EQ(value, 9) << "series 5 to 8 gone, 9 moved down";
    stock->DeleteAllSeries();
    EXPECT_EQ(stock->Series().Count(), 0);
}

TEST(ChartObject, NoDestinationFailsAndResetsIt) {
    std::unique_ptr<chart::ChartObject> chart(chart::CreateChart(0));
    // The later checks and the final delete go through the raw pointer given to DrawChart, because
    // a drawing can turn the chart into one of another class, as the pending type 1 does below.
    chart::ChartObject* raw = chart.release();
    EXPECT_EQ(chart::DrawChart(raw), 0u);
    EXPECT_EQ(raw->Error(), 60001u);
    // Back to 60000, the value a successfully created chart reports, before the second attempt.
    raw->SetError(60000);
    raw->SetBitmapDestination(1, u"\\x.bmp");
    raw->Pending().parameters.type = 1;
    EXPECT_EQ(chart::DrawChart(raw), 0u) << "no image object to save the bitmap through";
    // The pending type is applied even though the drawing fails, and the pending destination is
    // dropped, so a retry has to name one again.
    EXPECT_EQ(raw->Class(), chart::ChartClass::Column);
    EXPECT_EQ(raw->Pending().destination, chart::kNoDestination);
    delete raw;
}

// The band loop draws one polygon per row; the colour of each row follows
// the weights, checked by Python.
TEST(ChartGradient, BandLoopRowsAndTheSystemGradient) {
    for (bool present : {false, true}) {
        // The presence of the module is chosen before the manager is made, so that its host finds
        // GradientFill or gets null. The first round thus runs the band loop and the second the
        // system call.
        platform::pseudo_modules::SetPresent(u"coredll.DLL", present);
        chart::ChartManager* manager = chart_test::NewManager();
        EXPECT_EQ(manager->Host().GradientFill() != nullptr, present);
        std::unique_ptr<chart::ChartObject> chart(chart::CreateChart(0));
        // This chart was made directly by the factory, so it has to be given the host that carries
        // the GradientFill pointer.
        chart->SetHost(&manager->Host());
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        // The bitmap is made compatible with the screen and not with dc: a new memory DC holds a
        // monochrome bitmap, and a bitmap matching it would lose the colours.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 80);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, bitmap);
        chart->SetDC(dc);
        platform::gdi::ClearJournal();
        // A COLORREF keeps red in its low byte, so top is red 0x10, green 0x80, blue 0xFF and
        // bottom is red 0xC8, green 0x40, blue 0x0A.
        const uint32_t top = 0x00FF8010, bottom = 0x000A40C8;
        chart->FillGradient(3, 5, 30, 62, top, bottom);
        // Top and bottom are both 9, a height of zero, for which no per-row step of 2^24 over the
        // height exists. It falls inside the first rectangle, so a stray row would also spoil the
        // pixels read below.
        chart->FillGradient(3, 9, 30, 9, top, bottom);
        const auto journal = platform::gdi::JournalEntries();
        if (present) {
            std::vector<std::vector<int64_t>> calls;
            for (const auto& call : journal)
                if (call.call == "GradientFill") calls.push_back(call.args);
            ASSERT_EQ(calls.size(), 1u) << "an empty rectangle draws nothing";
            // Each corner is x, y, red, green, blue, with the channel shifted left by 8: red 0x10
            // becomes 0x1000. The last value is the mode.
            const std::vector<int64_t> vertices = {3, 5, 0x1000, 0x8000, 0xFF00, 30, 62, 0xC800, 0x4000, 0x0A00, 1};
            EXPECT_EQ(calls[0], vertices) << "8-bit channels in the high byte, mode GRADIENT_FILL_RECT_V";
        } else {
            std::ostringstream rows;
            // Column 10 lies between the edges 3 and 30, and row 62 is left out because the bottom
            // edge is exclusive.
            for (int y = 5; y < 62; ++y) rows << GetPixel(dc, 10, y) << ' ';
            // The weights are 24-bit fixed point and keep a sum of 2^24. The step is 16777216 //
            // 57 = 294337, and the last row has a bottom weight of 56 steps, 16482872, so the
            // bottom colour is approached but not reached: red ends at 196 and not at 200. The
            // result is truncated, not rounded.
            const std::string program = R"(
import sys
top, bottom = 0x00FF8010, 0x000A40C8
step = (1 << 24) // (62 - 5)
wb, wt, want = 0, 1 << 24, []
for y in range(5, 62):
    colour = 0
    for shift in (0, 8, 16):
        cb, ct = (bottom >> shift) & 255, (top >> shift) & 255
        colour |= (int((wb * cb + wt * ct) / float(1 << 24)) & 255) << shift
    want.append(colour)
    wb += step; wt -= step
got = list(map(int, sys.stdin.read().split()))
print('ok' if got == want else 'rows differ: %r' % [(i, g, w) for i, (g, w) in enumerate(zip(got, want)) if g != w][:5])
)";
            EXPECT_EQ(RunPythonJudge(program, rows.str()), "ok\n");
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the old object goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        // The chart points at the manager's host and must go before the manager does.
        chart.reset();
        manager->Destroy();
    }
    // Module presence is process-wide, so it is restored for the tests that follow.
    platform::pseudo_modules::ResetPresence();
}

using ChartBitmaps = chart_test::ManagerWithRoot;

TEST_F(ChartBitmaps, AWhiteBitmapOf639By479UnderTheRoot) {
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grCrée("b", 0))").error, 0u);
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grDestinationBMP("b", "\\Un\\Deux\\vide.bmp"))").error, 0u);
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grTitre("b", 0))").error, 0u);
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grDessine("b"))").error, 0u);
    // The backslashes in the destination become directories below the root, and the drawing
    // creates the ones that do not exist.
    const std::string file = root + "/Un/Deux/vide.bmp";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Converting to RGB makes the check independent of the file's own pixel format. The set must
    // hold white alone, as this chart has no data.
    const char* program = R"(
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert('RGB')
colours = set(image.getdata())
print(image.size, colours == {(255, 255, 255)})
)";
    EXPECT_EQ(judge::RunPython(program, {file}).out, "(639, 479) True\n");
}

TEST_F(ChartBitmaps, DrivesSharesAndParentsStayOut) {
    chart_test::RunLine(*manager, R"(grCrée("b", 0))");
    // Drawing to a file first gives the chart an image for grSauveBMP to save, and leaves the
    // first of the three files counted below.
    chart_test::RunLine(*manager, R"(grDestinationBMP("b", "\\ici.png"))");
    chart_test::RunLine(*manager, R"(grDessine("b"))");
    // Drive letters, share names with either kind of slash and an empty name are refused. Parent
    // steps are accepted but stop at the root, so the fifth name lands there as dehors.png. Mixed
    // slashes in one path both separate directories.
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {R"(grSauveBMP("b", "C:\\x.png"))", "answers Faux"},
        {R"(grSauveBMP("b", "\\\\serveur\\partage\\x.png"))", "answers Faux"},
        {R"(grSauveBMP("b", "//serveur/partage/x.png"))", "answers Faux"},
        {R"(grSauveBMP("b", ""))", "answers Faux"},
        {R"(grSauveBMP("b", "\\..\\..\\dehors.png"))", "answers Vrai"},
        {R"(grSauveBMP("b", "\\Sous/Dossier\\la.bmp"))", "answers Vrai"},
    };
    for (const auto& c : cases) EXPECT_EQ(chart_test::RunLine(*manager, c.line).text, c.answer) << c.line;
    // Adding the bool counts regular files only and skips the directories. The total also shows
    // that the refused names left nothing under the root.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) files += entry.is_regular_file();
    EXPECT_EQ(files, 3u) << "ici.png, dehors.png at the root, Sous/Dossier/la.bmp";
    EXPECT_TRUE(std::filesystem::exists(root + "/dehors.png"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(root).parent_path() / "dehors.png"));
}

}  // namespace
