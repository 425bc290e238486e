// Pies drawn by grDessine into PNG files and judged in PIL by a model of
// the pie's geometry: centre, fitted radius, slice boundaries; the legend's
// rectangle holds ink. Seeded random pies fold into one checksum.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>

#include "chart/pie/pie_chart.h"
#include "platform/gdi/gdi.h"
#include "tests/chart/component/call_lines.h"
#include "tests/support/python_judge.h"

namespace {

// Drives the chart engine through script lines such as grCrée and grDessine, then checks the
// written PNG files and the state left in the PieChart object. Run sends the lines in order, Pie
// fetches the chart object by name, and Describe turns its state into one line of text for the
// Python judge. A chart has to be created before Pie is called, and drawn before its radius and
// slices are worth reading. The PieGeometry tests work without the manager: one calls
// LabelAlignment directly, the other draws into a GDI bitmap held in memory.
class PieFiles : public chart_test::ManagerWithRoot {
protected:
    // Runs the lines, each expected to leave no error.
    void Run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const chart_test::LineAnswer answer = chart_test::RunLine(*manager, line);
            EXPECT_EQ(answer.error, 0u) << line;
            EXPECT_NE(answer.text.substr(0, 4), "not ") << line;
            EXPECT_NE(answer.text, "bad line") << line;
        }
    }
    // Neither the lookup nor the cast is checked here, so the name must belong to a chart that
    // exists and was created as a pie.
    chart::PieChart& Pie(const char16_t* name) { return static_cast<chart::PieChart&>(**manager->Charts().Find(name)); }
};

// One pie as the judge reads it: file, model flag, depth, centre, radius,
// legend zone, then per slice value, pull-out and colour.
std::string Describe(const std::string& file, bool model, chart::PieChart& pie) {
    // Apart from the word legend the fields carry no names, so the judge depends on their order; a
    // field added here must be read at the same place there.
    std::ostringstream out;
    const RECT legend = pie.Zone(chart::kLegendZone);
    out << file << ' ' << model << ' ' << pie.Current().parameters.depth << ' ' << pie.CentreX() << ' '
        << pie.CentreY() << ' ' << pie.Radius() << ' ' << legend.left << ' ' << legend.top << ' ' << legend.right
        << ' ' << legend.bottom;
    for (const auto& slice : pie.Slices())
        out << ' ' << slice.value << ' ' << pie.Current().GetPullOut(slice.category) << ' '
            << pie.ItemColor(slice.category);
    // The number of slices varies from pie to pie, so this word marks where the groups of three
    // end and the legend's fields begin.
    out << " legend " << pie.Current().parameters.legendPosition << ' '
        << pie.Current().fonts[chart::kLegendFont].font.lfHeight;
    // Item 0 asks for the first entry; each answer is fed back in until -1 ends the walk.
    for (int32_t item = pie.NextLegendItem(0); item != -1; item = pie.NextLegendItem(item)) {
        const std::u16string text = pie.LegendItemText(item);
        // Each UTF-16 unit is cut to one byte, which is enough for ASCII labels such as Nord. A
        // label with a space would look like two fields.
        out << ' ' << std::string(text.begin(), text.end());
    }
    return out.str() + "\n";
}

TEST_F(PieFiles, FivePiesAsTheModelDrawsThem) {
    // The values add up to 100, so each is also a percentage: 12.5 spans 45 degrees, 30 spans 108,
    // 7.5 spans 27 and 50 spans 180.
    const std::vector<std::string> data = {R"(grAjouteDonnée("%", 1, 12.5))", R"(grAjouteDonnée("%", 1, 30))",
                                           R"(grAjouteDonnée("%", 1, 7.5))", R"(grAjouteDonnée("%", 1, 50))",
                                           R"(grEtiquetteCatégorie("%", 1, "Nord"))",
                                           R"(grEtiquetteCatégorie("%", 2, "Sud"))",
                                           R"(grEtiquetteCatégorie("%", 3, "Est"))",
                                           R"(grEtiquetteCatégorie("%", 4, "Ouest"))"};
    const struct {
        const char* name;
        int type;
        bool model;
        std::vector<std::string> extra;
    } pies[] = {
        {"plain", 0, true, {}},
        {"raised", 3, true, {}},
        {"pulled", 0, true, {R"(grSecteurPartExcentrée("%", 2, 40))", R"(grSecteurPartExcentrée("%", 4, 15))"}},
        {"labels", 0, false, {R"(grLibellé("%", 0, Vrai))", R"(grLibellé("%", 1, Vrai))", R"(grLibellé("%", 2, Vrai))"}},
        {"legend", 0, false, {R"(grLégende("%", 1))", R"(grTitre("%", "Ventes par région"))"}},
    };
    std::string description;
    std::vector<std::string> goldens;
    for (const auto& p : pies) {
        // Puts the pie's name in place of each % sign, so one set of lines serves all the pies.
        // The search resumes where the name was inserted, so a name that itself contained % would
        // keep the loop running for ever.
        auto named = [&](std::string line) {
            for (size_t at = line.find('%'); at != std::string::npos; at = line.find('%', at))
                line.replace(at, 1, p.name);
            return line;
        };
        std::vector<std::string> lines = {named(R"(grCrée("%", )" + std::to_string(p.type) + ")")};
        // The same flag travels to the judge through Describe, so the title setting and the way
        // the picture is judged stay in step.
        if (p.model) lines.push_back(named(R"(grTitre("%", 0))"));
        for (const std::string& line : data) lines.push_back(named(line));
        for (const std::string& line : p.extra) lines.push_back(named(line));
        // The destination has to be known before grDessine runs, since that call writes the file.
        lines.push_back(named(R"(grDestinationBMP("%", "\\Graphes\\%.png"))"));
        lines.push_back(named(R"(grDessine("%"))"));
        Run(lines);
        std::u16string name(p.name, p.name + std::strlen(p.name));
        description += Describe(root + "/Graphes/" + p.name + ".png", p.model, Pie(name.c_str()));
        // Paths go in as pairs, the drawn file followed by its golden file, so the two calls must
        // stay together and in this order.
        goldens.push_back(root + "/Graphes/" + p.name + ".png");
        goldens.push_back(judge::SourcePath(std::string("tests/chart/pie/golden/") + p.name + ".png"));
    }
    const judge::Run run = judge::RunPythonFile("tests/chart/pie/judge_pies.py", {}, description);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n") << description;
    EXPECT_EQ(judge::RunPythonFile("tests/chart/pie/compare_golden.py", goldens).out, "ok\n");
}

TEST_F(PieFiles, NothingButTitleAndLegendForEmptyOrZeroPies) {
    // Both values are 0, so there is no total to divide by: the radius stays 0 and the whole
    // picture is expected to be white.
    Run({R"(grCrée("z", 0))", R"(grAjouteDonnée("z", 1, 0))", R"(grAjouteDonnée("z", 1, 0))",
         R"(grDestinationBMP("z", "\\z.png"))", R"(grTitre("z", 0))", R"(grDessine("z"))"});
    EXPECT_EQ(Pie(u"z").Radius(), 0) << "no slice when the total is 0";
    // One value takes the full turn, so the middle of its slice lies at half a turn, the angle
    // passed to LabelAlignment below.
    Run({R"(grCrée("one", 0))", R"(grAjouteDonnée("one", 1, 5))", R"(grLibellé("one", 0, Vrai))",
         R"(grDestinationBMP("one", "\\one.png"))", R"(grDessine("one"))"});
    EXPECT_EQ(chart::LabelAlignment(3.14159265359), 1u) << "a single slice's label is centred below";
    // Converting to RGB first makes the comparison independent of the mode the PNG was stored in;
    // one pixel of another colour makes the sets differ.
    const char* program = R"(
import sys
from PIL import Image
print(set(Image.open(sys.argv[1]).convert('RGB').getdata()) == {(255, 255, 255)})
)";
    EXPECT_EQ(judge::RunPython(program, {root + "/z.png"}).out, "True\n");
}

// grInfoXY on a drawn pie: the slice under a point, nothing past the
// radius and the pull-out.
TEST_F(PieFiles, PointsFindTheirSlices) {
    // Values 1 and 3 total 4, so category 1 fills the upper right quarter and category 2 the other
    // three, pulled out by 30.
    Run({R"(grCrée("i", 0))", R"(grTitre("i", 0))", R"(grAjouteDonnée("i", 1, 1))", R"(grAjouteDonnée("i", 1, 3))",
         R"(grSecteurPartExcentrée("i", 2, 30))", R"(grDestinationBMP("i", "\\i.png"))", R"(grDessine("i"))"});
    chart::PieChart& pie = Pie(u"i");
    const int32_t cx = pie.CentreX(), cy = pie.CentreY(), r = pie.Radius();
    // The offsets bracket the pull-out of 30: r + 20 still hits category 2 and r + 40 misses. The
    // point at cy - 1 lies just on category 1's side of the boundary, where there is no pull-out,
    // so 5 past the radius is already a miss.
    const struct {
        int32_t x, y;
        int32_t series, category;
        double value;
    } cases[] = {
        {cx + r / 2, cy - r / 4, 1, 1, 1},         // in the first quarter: category 1
        {cx - r / 2, cy, 1, 2, 3},                 // left: category 2
        {cx, cy, 1, 2, 3},  // the centre, angle 0: the last slice, whose end reaches the literal full turn
        {cx + r + 5, cy - 1, -1, -1, 0},           // past the first slice's radius
        {cx - r - 20, cy, 1, 2, 3},                // within category 2's pull-out
        {cx - r - 40, cy, -1, -1, 0},
    };
    for (const auto& c : cases) {
        const chart::PointAnswer series = pie.PointInformation(true, c.x, c.y, 0);
        const chart::PointAnswer category = pie.PointInformation(true, c.x, c.y, 1);
        // With false the coordinates are ignored and the answer is about the point of the
        // preceding call, so this line must follow the two above.
        const chart::PointAnswer value = pie.PointInformation(false, 0, 0, 2);
        EXPECT_EQ(series.integer, c.series) << c.x << "," << c.y;
        EXPECT_EQ(category.integer, c.category) << c.x << "," << c.y;
        EXPECT_EQ(value.kind, c.series == 1 ? chart::PointAnswer::Real : chart::PointAnswer::None);
        if (c.series != 1) continue;
        EXPECT_EQ(value.real, c.value);
    }
    EXPECT_EQ(pie.PointInformation(true, cx, cy, 3).kind, chart::PointAnswer::None) << "kind 3 needs two values";
    EXPECT_EQ(pie.Error(), 60000u);
}

TEST_F(PieFiles, BadMasksAndNamesStillDraw) {
    // The signed sum is 2.5 - 7 = -4.5, yet a radius above 0 is expected: a negative value must
    // not be handled like a zero total. The masks add unclosed brackets and a number of 40 digits.
    Run({R"(grCrée("", 0))", R"(grAjouteDonnée("", 1, 2.5))", R"(grAjouteDonnée("", 1, -7))",
         R"(grMasque("", 0, "[[[;;;;;%%%"))", R"(grMasque("", 1, "9999999999999999999999999999999999999999 %"))",
         R"(grLibellé("", 0, Vrai))", R"(grLibellé("", 1, Vrai))", R"(grDestinationBMP("", "\\m.png"))",
         R"(grDessine(""))"});
    EXPECT_GT(Pie(u"").Radius(), 0);
    EXPECT_TRUE(std::filesystem::exists(root + "/m.png"));
    // Run would report the expected error as a failure, so this line is sent directly.
    EXPECT_EQ(chart_test::RunLine(*manager, R"(grDessine("absent"))").error, 60006u);
}

TEST(PieGeometry, LabelOctantsAndPointSearch) {
    // The samples lie near multiples of pi/4. The angle wraps both ways: 6.2 answers 9 as 0 does,
    // and -0.8, equal to about 5.48, answers 10 as 5.5 does.
    const struct {
        double angle;
        uint32_t alignment;
    } octants[] = {{0, 9}, {0.8, 8}, {1.6, 4}, {2.4, 0}, {3.1, 1}, {3.9, 2}, {4.7, 6}, {5.5, 10}, {6.2, 9}, {-0.8, 10}};
    for (const auto& o : octants) EXPECT_EQ(chart::LabelAlignment(o.angle), o.alignment) << o.angle;
}

// One FNV-1a step per byte, lowest byte first, so the result doesn't depend on the host's byte
// order. Unsigned multiplication wraps, which the hash relies on.
uint32_t Fnv(uint32_t hash, uint32_t value) {
    for (int i = 0; i < 4; ++i) hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 16777619u;
    return hash;
}

// A change that moves one pixel of any of these pies changes the sum.
TEST(PieGeometry, SeededRandomPiesFoldIntoOneChecksum) {
    // The standard fixes this generator's sequence for a given seed, and plain remainders are used
    // because the results of the library's distributions may differ between implementations.
    std::mt19937 random(29);
    uint32_t hash = 2166136261u;
    HDC screen = GetDC(nullptr);
    for (int n = 0; n < 12; ++n) {
        chart::PieChart pie;
        const int slices = 1 + int(random() % 9);
        // Values run from 1 to 100, so the total can't be 0 and each slice has some width.
        for (int c = 1; c <= slices; ++c) pie.Series().SetValue(1, c, double(1 + random() % 100));
        pie.Pending().parameters.titlePosition = 0;
        pie.Pending().parameters.depth = int32_t(random() % 2) * 10;
        pie.SetPullOut(1 + int32_t(random() % slices), int32_t(random() % 30));
        // Draw works from the current settings, so the pending ones have to be taken over first.
        pie.Current().TakeOver(pie.Pending());
        // Made from the screen's context: a fresh memory context holds a one-bit bitmap, and a
        // bitmap compatible with that would lose the colours.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 639, 479);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, bitmap);
        // Background pixels enter the hash too, so the bitmap needs a known content before the pie
        // is drawn.
        PatBlt(dc, 0, 0, 639, 479, 0x00FF0062);
        pie.SetDC(dc);
        pie.Draw();
        // Samples every third pixel both ways, 213 by 160, or 34080 for each pie.
        for (int y = 0; y < 479; y += 3)
            for (int x = 0; x < 639; x += 3) hash = Fnv(hash, GetPixel(dc, x, y));
        // A bitmap can't be deleted while it is selected into a context, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    ReleaseDC(nullptr, screen);
    // One hash runs through all twelve pies, so adding or reordering a random draw changes this
    // number as surely as a change in drawing does.
    EXPECT_EQ(hash, 0x994039b9u);
}

}  // namespace
