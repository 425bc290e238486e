// Axis charts drawn by grDessine into PNG files and judged in PIL by a
// model of the axes (judge_axes.py); the step, geometry and hit-test rules
// as tables; bad input that must still draw; seeded random charts folded
// into one checksum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

#include "chart/axis/axis_steps.h"
#include "chart/object/axis_charts.h"
#include "platform/gdi/gdi.h"
#include "platform/system/pseudo_modules.h"
#include "tests/chart/component/call_lines.h"
#include "tests/support/python_judge.h"

namespace {

// Drives the charts through the same text commands an application would send. Draw makes a PNG
// from a few lines, Axis reaches the chart object behind a name, and Describe turns its state into
// numbers for the Python judge.
class AxisFiles : public chart_test::ManagerWithRoot {
protected:
    // For commands that are expected to work. A line can fail in three ways: an error code, an
    // answer that starts with "not ", or "bad line" for text that could not be read. The checks
    // are EXPECTs, so the remaining lines still run and report.
    void Run(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const chart_test::LineAnswer answer = chart_test::RunLine(*manager, line);
            EXPECT_EQ(answer.error, 0u) << line;
            EXPECT_NE(answer.text.substr(0, 4), "not ") << line << ": " << answer.text;
            EXPECT_NE(answer.text, "bad line") << line;
        }
    }
    std::string Answer(const std::string& line) { return chart_test::RunLine(*manager, line).text; }
    chart::AxisChart& Axis(const std::string& name) {
        // Each char is widened on its own, which is right for ASCII names only.
        std::u16string wide(name.begin(), name.end());
        // The cast is to a reference, so a chart of another family throws std::bad_cast instead of
        // giving a null pointer.
        return dynamic_cast<chart::AxisChart&>(**manager->Charts().Find(wide.c_str()));
    }
    // Creates, fills and draws a chart into <root>/<name>.png.
    void Draw(const std::string& name, int type, const std::vector<std::string>& body) {
        // The defaults come before the body, so a body can override them: the golden charts switch
        // the gradient on again this way. The destination and the drawing follow once everything
        // is set.
        std::vector<std::string> lines = {"grCrée(\"" + name + "\", " + std::to_string(type) + ")",
                                          "grGradient(\"" + name + "\", Faux)", "grTitre(\"" + name + "\", 0)"};
        for (std::string line : body) {
            // '%' stands for the chart's name. The search goes on from the place just replaced, so
            // a name that held '%' itself would be found again without end.
            for (size_t at = line.find('%'); at != std::string::npos; at = line.find('%', at)) line.replace(at, 1, name);
            lines.push_back(line);
        }
        lines.push_back("grDestinationBMP(\"" + name + "\", \"\\\\" + name + ".png\")");
        lines.push_back("grDessine(\"" + name + "\")");
        Run(lines);
    }
    // One chart as the judge reads it.
    std::string Describe(const std::string& name, const char* kind) {
        chart::AxisChart& chart = Axis(name);
        const chart::AxisState& s = chart.State();
        const RECT& p = chart.Plot();
        std::ostringstream out;
        // 17 significant digits carry a double through text unchanged, so the judge computes with
        // the very numbers the chart used.
        out.precision(17);
        out << root << '/' << name << ".png " << kind << ' ' << p.left << ' ' << p.top << ' ' << p.right << ' '
            << p.bottom << ' ' << s.horizontalLine << ' ' << s.verticalLine << ' ' << s.xScale << ' ' << s.xOffset
            << ' ' << s.yScale << ' ' << s.yOffset << ' ' << s.yStep << ' ' << s.yMinimum << ' ' << s.yMaximum << ' '
            << s.halfGap << ' ' << s.barWidth << ' ' << s.firstVisible << ' ' << s.lastVisible << ' '
            << chart.Current().parameters.xAxisHorizontal << ' ' << chart.Current().parameters.depth << ' '
            << s.labelsAbove << ' ' << s.labelsRight;
        const chart::SeriesBounds& bounds = chart.Series().Bounds();
        // Series count from 1 and the category bounds include both ends.
        for (int32_t n = 1; n <= chart.Series().Count(); ++n)
            for (int32_t c = bounds.first; c <= bounds.last; ++c) {
                double v = 0;
                // A value that SeriesValue refuses is left out of the line, so the judge never
                // sees a missing point as 0.
                if (chart.SeriesValue(n, c, &v))
                    out << ';' << n << ' ' << c << ' ' << v << ' ' << chart.ItemColor(n);
            }
        // The newline closes the record, so the descriptions of several charts can simply be
        // joined.
        return out.str() + "\n";
    }
};

// One command per value, so the nth value becomes category n of the series. The '%' is left for
// Draw to fill in, which lets the same lines serve charts of different names.
std::vector<std::string> Values(int series, const std::vector<double>& values) {
    std::vector<std::string> lines;
    for (double v : values) {
        std::ostringstream line;
        line << "grAjouteDonnée(\"%\", " << series << ", " << v << ")";
        lines.push_back(line.str());
    }
    return lines;
}

TEST_F(AxisFiles, EachFamilyAsTheModelDrawsIt) {
    std::vector<std::string> columns = Values(1, {12, 30, 7.5, 50, 22});
    // Series 2 holds a negative value, so columns have to be drawn on both sides of the axis line.
    for (const std::string& line : Values(2, {5, -8, 20, 14, 3})) columns.push_back(line);
    Draw("columns", 1, columns);
    std::vector<std::string> stack = Values(1, {3, 4, 8});
    for (const std::string& line : Values(2, {-2, 6, 1})) stack.push_back(line);
    for (const std::string& line : Values(3, {5, 2, 9})) stack.push_back(line);
    Draw("stack", 9, stack);
    Draw("candles", 6,
         {R"(grStockAddData("%", 1, 100, 120, 118, 104))", R"(grStockAddData("%", 1, 101, 117, 103, 115))",
          R"(grStockAddData("%", 1, 96, 113, 112, 99))"});
    Draw("curve", 2, Values(1, {4, 9, 2, 7, 11, 5}));
    Draw("scatter", 5,
         {R"(grScatterAddDataXY("%", 1, 2, 3))", R"(grScatterAddDataXY("%", 1, 5, 11))",
          R"(grScatterAddDataXY("%", 1, 9, 6))", R"(grScatterPointSize("%", 4))"});
    std::string description = Describe("columns", "columns") + Describe("stack", "stack") +
                              Describe("candles", "stock") + Describe("curve", "curve") + Describe("scatter", "scatter");
    // Both orientations, both directions of each screen axis, depth 0 and 10.
    const char* variants[] = {"0, 1, 3", "1, 2, 4", "0, 2, 4", "1, 2, 3", "0, 1, 4"};
    // Five orientations times four kinds are 20 charts, besides the five above. The number in the
    // name keeps each in a file of its own.
    for (int i = 0; i < 5; ++i) {
        for (const auto& [kind, type] : {std::pair<std::string, int>{"columns", 1}, {"stack", 9}, {"stock", 6}, {"curve", 2}}) {
            const std::string name = kind + std::to_string(i);
            std::vector<std::string> body = kind == "columns" ? columns : kind == "stack" ? stack : kind == "curve" ? Values(1, {4, 9, 2, 7, 11, 5})
                : std::vector<std::string>{R"(grStockAddData("%", 1, 100, 120, 118, 104))", R"(grStockAddData("%", 1, 96, 113, 112, 99))"};
            body.push_back("grOrientation(\"%\", " + std::string(variants[i]) + ")");
            // Odd variants are drawn with a depth of 10 and even ones flat.
            body.push_back(std::string("grRaised(\"%\", ") + (i % 2 ? "10" : "0") + ")");
            Draw(name, type, body);
            description += Describe(name, kind == "stock" ? "stock" : kind.c_str());
        }
    }
    // All descriptions go to the judge in a single run, so Python starts once for the 25 charts.
    const judge::Run run = judge::RunPythonFile("tests/chart/axis/judge_axes.py", {}, description);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n") << description;
}

// One golden PNG per kind, with gradients, labels, titles and a legend,
// compared within the pie goldens' tolerance (a glyph's anti-aliasing may
// move, a bar may not).
TEST_F(AxisFiles, EachKindAsItsGolden) {
    std::vector<std::string> common = {R"(grGradient("%", Vrai))", R"(grLégende("%", 1))",
                                       R"(grTitreAxe("%", "mois", 1))", R"(grTitreAxe("%", "ventes", 2))",
                                       R"(grEtiquetteCatégorie("%", 1, "jan"))", R"(grEtiquetteCatégorie("%", 2, "fév"))"};
    // Takes the body by value, so the shared data stays as it was for the next kind. The common
    // lines go to the end, where their gradient setting wins over the default from Draw.
    auto with = [&](std::vector<std::string> body) {
        body.insert(body.end(), common.begin(), common.end());
        return body;
    };
    std::vector<std::string> two = Values(1, {12, 30, 7.5, 22});
    for (const std::string& line : Values(2, {5, -8, 20, 14})) two.push_back(line);
    const std::vector<std::string> stock = {R"(grStockAddData("%", 1, 100, 120, 118, 104))",
                                            R"(grStockAddData("%", 1, 101, 117, 103, 115))",
                                            R"(grStockAddData("%", 1, 96, 113, 112, 112))"};
    std::vector<std::string> smooth = Values(1, {4, 9, 2, 7, 11, 5});
    smooth.push_back(R"(grLissage("%", Vrai))");
    const struct {
        const char* name;
        int type;
        std::vector<std::string> body;
    } kinds[] = {
        {"g-columns", 1, with(two)},
        {"g-columns3d", 4, with(two)},
        {"g-stacked", 9, with(two)},
        {"g-curve", 2, with(smooth)},
        {"g-scatter", 5,
         with({R"(grScatterAddDataXY("%", 1, 2, 3))", R"(grScatterAddDataXY("%", 1, 5, 11))",
               R"(grScatterAddDataXY("%", 1, 9, 6))", R"(grScatterPointSize("%", 4))"})},
        {"g-candles", 6, with(stock)},
        {"g-barstock", 7, with(stock)},
        {"g-minmax", 8, with(stock)},
        {"g-bars", 1, with([&] {
             // The same data as g-columns, with the orientation as the only difference.
             std::vector<std::string> body = two;
             body.push_back(R"(grOrientation("%", 0, 1, 3))");
             return body;
         }())},
    };
    std::vector<std::string> pairs;
    for (const auto& k : kinds) {
        Draw(k.name, k.type, k.body);
        // The list alternates between the drawn file and its golden, the order in which the
        // comparison takes its arguments.
        pairs.push_back(root + "/" + k.name + ".png");
        pairs.push_back(judge::SourcePath(std::string("tests/chart/axis/golden/") + k.name + ".png"));
    }
    EXPECT_EQ(judge::RunPythonFile("tests/chart/pie/compare_golden.py", pairs).out, "ok\n");
}

TEST(AxisSteps, NiceStepsAndTheirCap) {
    // pixels is the screen length of one unit and spacing the distance two gradations must clear.
    // With 10 and 14 a step of 1 gives 10 pixels, too few, and 2 gives 20. With 100 and 25 the
    // steps 0.1 and 0.2 give 10 and 20, so 0.5 is taken.
    const struct {
        double pixels, spacing;
        bool whole, tenfold;
        double step;
    } cases[] = {
        {10, 14, false, true, 2},     // cells of 10 pixels, labels 14 high
        {10, 25, false, false, 5},    // 5 * 10 = 50 > 25 but 2 * 10 = 20 is not
        {10, 50, false, true, 10},    // 5 steps give exactly 50: tenfold
        {1, 25, false, false, 50},
        {100, 25, false, false, 0.5},
        {100, 25, true, false, 1},    // a whole step
        {0, 25, false, false, 1},     // no pixels: no finite answer
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(chart::NiceStep(c.pixels, c.spacing, c.whole, c.tenfold, nullptr), c.step)
            << c.pixels << " px, " << c.spacing;
    // A range of 2e300 at a step of 1e-300 would ask for more gradations than any loop could
    // finish, and their number does not even fit a double. The step is widened until the count
    // stays near the limit.
    EXPECT_LE(2e300 / chart::CappedStep(-1e300, 1e300, 1e-300), chart::kMostGradations + 2);
    // A step of 0 would never advance and is replaced by 1, while a usable step is returned as it
    // is.
    EXPECT_EQ(chart::CappedStep(0, 5, 0), 1.0);
    EXPECT_EQ(chart::CappedStep(0, 5, 1), 1.0);
}

TEST(AxisGeometry, BarsShareTheirCellWithTheGaps) {
    chart::ColumnChart columns;
    // Only the first category is filled. What counts for the width of a bar is the number of
    // series, here three.
    for (int32_t s = 1; s <= 3; ++s) columns.Series().SetValue(s, 1, 1.0);
    columns.Current().parameters.columnSpacing = 10;
    const struct {
        double cell;
        int32_t gap;
        double width;
    } cases[] = {{100, 10, 80.0 / 3}, {24, 0, 8}, {-100, -10, -80.0 / 3}};
    // A cell of 100 gives up 10 on each side and leaves 80 for three bars. In a cell of 24 the
    // same gaps would leave 4 pixels for all three, so they are dropped and each bar gets 8. An
    // axis that runs the other way has a negative cell, and gap and width take its sign.
    for (const auto& c : cases) {
        // The scale is set by hand, so the geometry is tested without drawing a chart.
        columns.State().xScale = c.cell;
        columns.ComputeCellGeometry();
        EXPECT_EQ(columns.State().halfGap, c.gap) << c.cell;
        EXPECT_DOUBLE_EQ(columns.State().barWidth, c.width) << c.cell;
    }
}

TEST_F(AxisFiles, EdgeCasesOfTheAxes) {
    Draw("fixed", 5,
         {R"(grScatterAddDataXY("%", 1, 1, 3))", R"(grScatterAddDataXY("%", 1, 3, 5))", R"(grOrigin("%", 0.5))",
          R"(grGraduate("%", 1))"});
    chart::AxisChart& fixed = Axis("fixed");
    // With the origin at 0.5 and a step of 1 the gradations start at the origin and are not moved
    // to whole numbers.
    EXPECT_EQ(fixed.GradationTextX(fixed.State().xFirst, nullptr), u"0.5");
    Draw("flat", 1, Values(1, {5, 8}));
    // The same values as "flat", so any difference between the two plots comes from the depth.
    Draw("deep", 1, {R"(grAjouteDonnée("%", 1, 5))", R"(grAjouteDonnée("%", 1, 8))", R"(grRaised("%", 10))"});
    EXPECT_LE(Axis("deep").Plot().right, Axis("flat").Plot().right - 10) << "depth 10 gives up the right";
    EXPECT_GE(Axis("deep").Plot().top, 10) << "and the top";
    Draw("negative", 1, Values(1, {-5, -8}));
    const chart::AxisState& n = Axis("negative").State();
    // With no positive value the bars hang from the upper end of the range, so that is where the
    // origin lies.
    EXPECT_EQ(n.yOrigin, n.yMaximum);
    EXPECT_EQ(n.horizontalLine, Axis("negative").Plot().top) << "the axis line along the top";
    // Long labels turn; with the x step flag, cells thinner than a label's
    // height widen the step (the nice step of the cell over the height).
    std::vector<std::string> labels;
    // 120 categories with long names: far too many for the labels to stand side by side.
    for (int c = 1; c <= 120; ++c) {
        labels.push_back("grAjouteDonnée(\"%\", 1, " + std::to_string(c % 7) + ")");
        labels.push_back("grEtiquetteCatégorie(\"%\", " + std::to_string(c) + ", \"catégorie " + std::to_string(c) + "\")");
    }
    Draw("turned", 1, labels);
    EXPECT_FALSE(Axis("turned").State().xUpright);
    // Turned labels alone do not change the step. Only the flag set for "widened" does.
    EXPECT_EQ(Axis("turned").State().xStep, 1);
    // The list is used again with this one line added, so the wider step can only come from it.
    labels.push_back(R"(grGraduate("%", -2000000000, 1))");
    Draw("widened", 1, labels);
    const chart::AxisState& w = Axis("widened").State();
    EXPECT_FALSE(w.xUpright);
    EXPECT_GT(w.xStep, 1) << "cells of " << w.xScale << " px";
    // The rule behind the step: the cell's width times the step must cover the height of a turned
    // label.
    EXPECT_GE(std::fabs(w.xScale) * w.xStep, w.xLabel.cy) << "a label's height between two gradations";
    // Depth 10 with the vertical axis line inside the horizontal axis: zone 3
    // covers the whole axis although its face is drawn in two pieces.
    Draw("zones", 5, {R"(grScatterAddDataXY("%", 1, -4, 3))", R"(grScatterAddDataXY("%", 1, 6, -2))", R"(grRaised("%", 10))",
                      R"(grAxisTitle("%", "abscisses", 1))", R"(grAxisTitle("%", "ordonnées", 2))"});
    chart::AxisChart& zones = Axis("zones");
    // The x values from -4 to 6 put the vertical line inside the plot, which is the case where the
    // horizontal axis is split.
    EXPECT_GT(zones.State().verticalLine, zones.Plot().left);
    // The hit zones reach 4 pixels beyond the plot at the ends of each axis.
    EXPECT_EQ(zones.Zone(chart::kXAxisZone).left, zones.Plot().left - 4);
    EXPECT_EQ(zones.Zone(chart::kXAxisZone).right, zones.Plot().right + 4);
    EXPECT_EQ(zones.Zone(chart::kYAxisZone).top, zones.Plot().top - 4);
    EXPECT_FALSE(IsRectEmpty(&zones.Zone(chart::kXAxisTitleZone)));
    EXPECT_FALSE(IsRectEmpty(&zones.Zone(chart::kYAxisTitleZone)));
    EXPECT_LT(zones.Zone(chart::kXAxisTitleZone).top, 479);
    Draw("prices", 7, {R"(grStockAddData("%", 1, 100, 120, 110, 115))"});
    EXPECT_EQ(Axis("prices").State().yMinimum, 100) << "no 0 in a stock range";
    EXPECT_EQ(Axis("prices").State().yOrigin, 100);
}

TEST_F(AxisFiles, PointInformationOfEachFamily) {
    Draw("stack", 9, {R"(grAjouteDonnée("%", 1, 3))", R"(grAjouteDonnée("%", 2, -2))", R"(grAjouteDonnée("%", 3, 5))"});
    EXPECT_EQ(Axis("stack").State().yMaximum, 10) << "the stack is 3 + 2 + 5 high";
    // Turns a point in chart values into pixels with the chart's own mapping, then asks for the
    // information at that pixel. The cases below therefore hold for any layout of the plot. kind
    // selects what is asked for; 0 is the series.
    auto info = [&](const std::string& name, double x, double y, int kind) {
        chart::AxisChart& chart = Axis(name);
        const POINT p = chart.ValueToPoint(x, y);
        return Answer("grInfoXY(\"" + name + "\", " + std::to_string(kind) + ", " + std::to_string(p.x) + ", " +
                      std::to_string(p.y) + ")");
    };
    EXPECT_EQ(info("stack", 1, 4, 0), "answers 2") << "the segment of series 2 spans 3 to 5";
    // Values are stacked by their size, whatever the sign: 3, then 2 up to 5, then 5 up to 10. A
    // height of 8 therefore lies in the third segment.
    EXPECT_EQ(info("stack", 1, 8, 0), "answers 3");
    Draw("candles", 6, {R"(grStockAddData("%", 1, 100, 120, 110, 110))", R"(grStockAddData("%", 1, 100, 110, 105, 130))"});
    EXPECT_EQ(info("candles", 2, 105, 5), "answers 130") << "a close above the high is not drawn but is hit";
    // 115 lies between the 100 and the 120 of the first candle, so the hit is found by the
    // candle's whole reach and not just at one of its four values.
    EXPECT_EQ(info("candles", 1, 115, 1), "answers 1");
    Draw("curve", 2, Values(1, {4, 9, 2}));
    EXPECT_EQ(info("curve", 2, 9, 2), "answers 9");
    EXPECT_EQ(info("curve", 2, 1, 0), "answers -1") << "too far from any value";
    Draw("scatter", 5, {R"(grScatterAddDataXY("%", 1, 2, 3))", R"(grScatterAddDataXY("%", 1, 5, 11))"});
    EXPECT_EQ(info("scatter", 5, 11, 3), "answers 11");
    Draw("columns", 1, Values(1, {6, -4}));
    EXPECT_EQ(info("columns", 2, -2, 2), "answers -4") << "a negative bar is hit below the axis";
    Draw("minmax", 8, {R"(grStockAddData("%", 1, 1, 9, 3, 4))"});
    EXPECT_EQ(info("minmax", 1, 5, 3), "answers 9");
}

TEST_F(AxisFiles, BadInputStillDraws) {
    std::vector<std::string> many;
    // 10000 categories are far more than the plot has pixels, and the label after them is 10000
    // characters long.
    for (int i = 0; i < 10000; ++i) many.push_back("grAjouteDonnée(\"%\", 1, " + std::to_string(i % 17) + ")");
    many.push_back("grEtiquetteCatégorie(\"%\", 1, \"" + std::string(10000, 'x') + "\")");
    Draw("many", 1, many);
    // The range from -1e300 to 1e300 is still finite, but it would overflow any integer count or
    // pixel position computed without a limit.
    Draw("huge", 2, Values(1, {1e300, -1e300, 5}));
    Draw("tiny", 1, {R"(grAjouteDonnée("%", 1, 5))", R"(grGraduate("%", 1e-300, 2))"});
    // Bars far beyond fixed bounds, filled row by row without GradientFill.
    platform::pseudo_modules::SetPresent(u"coredll.DLL", false);
    // A second manager, created and destroyed while the module is away, so that it draws without
    // GradientFill from start to end.
    chart::ChartManager* bare = chart_test::NewManager();
    // The bounds are fixed at 0 and 10 while the bars reach to 1e300 on both sides, so their edges
    // have to be cut to the plot before they are filled.
    for (const char* line : {R"(grCrée("beyond", 1))", R"(grAjouteDonnée("beyond", 1, 1e300))",
                             R"(grAjouteDonnée("beyond", 1, -1e300))", R"(grOrigin("beyond", 0, 10, 0))",
                             R"(grRaised("beyond", 10))", R"(grDestinationBMP("beyond", "\\beyond.png"))",
                             R"(grDessine("beyond"))"})
        EXPECT_EQ(chart_test::RunLine(*bare, line).error, 0u) << line;
    bare->Destroy();
    // The module's presence is shared by the whole process. Left switched off, it would change the
    // gradients of the tests that follow.
    platform::pseudo_modules::SetPresent(u"coredll.DLL", true);
    Draw("logs", 8, {R"(grStockAddData("%", 1, 0, 9, 3, 4))"});
    // These three would ask for the most gradations, so the limit is checked on their states after
    // the drawing.
    for (const char* name : {"many", "huge", "tiny"})
        EXPECT_LE(Axis(name).State().yLast - Axis(name).State().yFirst, int64_t(chart::kMostGradations) + 2) << name;
}

// Seeded random charts of every axis type: their axis states folded into
// one checksum, their pixels into one digest.
TEST_F(AxisFiles, SeededRandomChartsFoldIntoOneChecksum) {
    // The generator's sequence is fixed by the C++ standard, while the results of the library's
    // distributions are not, hence the plain remainders below. Adding, removing or moving one call
    // to random() changes the charts after it and both recorded results.
    std::mt19937 random(20261231);
    uint64_t sum = 1469598103934665603ull;
    // Folds the raw bytes, so even the last bit of a double counts. It must be given data without
    // padding, as an array of doubles is.
    auto fold = [&](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) sum = (sum ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    const int types[] = {1, 2, 4, 5, 6, 7, 8, 9, 11, 15, 18, 22};
    std::vector<std::string> files;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "r" + std::to_string(i);
        const int type = types[random() % (sizeof types / sizeof types[0])];
        std::vector<std::string> body;
        // The stock types 6 to 8 take their series in groups of four, so they get 4 or 8. The
        // other types get 1 to 4.
        const int series = type >= 6 && type <= 8 ? 4 * (1 + int(random() % 2)) : 1 + int(random() % 4);
        for (int s = 1; s <= series; ++s)
            for (int c = 1, count = 1 + int(random() % 12); c <= count; ++c) {
                // From -50 to 149, so most charts mix both signs.
                const int value = int(random() % 200) - 50;
                body.push_back("grAjouteDonnée(\"%\", " + std::to_string(s) + ", " + std::to_string(value) + ")");
            }
        // The declarators are evaluated from left to right. Calls placed inside the + expression
        // below would have no fixed order and could give another chart with another compiler.
        const unsigned orientation = random() % 2, horizontal = 1 + random() % 2, vertical = 3 + random() % 2;
        const unsigned depth = random() % 2 * 10;
        body.push_back("grOrientation(\"%\", " + std::to_string(orientation) + ", " + std::to_string(horizontal) +
                       ", " + std::to_string(vertical) + ")");
        body.push_back("grRaised(\"%\", " + std::to_string(depth) + ")");
        body.push_back("grGridLines(\"%\", Vrai, 1)");
        Draw(name, type, body);
        const chart::AxisState& s = Axis(name).State();
        // The ranges, steps and scales that everything else on the axes is computed from. A
        // changed sum with an unchanged digest means the numbers moved by too little to shift a
        // pixel.
        const double numbers[] = {s.xMinimum, s.xMaximum, s.yMinimum, s.yMaximum, s.xStep, s.yStep, s.xScale, s.yScale};
        fold(numbers, sizeof numbers);
        files.push_back(root + "/" + name + ".png");
    }
    // The pixels, decoded by PIL, so that the PNG encoder's own choices play
    // no part.
    const char* program = R"(
import hashlib
import sys
from PIL import Image
digest = hashlib.sha256()
for path in sys.argv[1:]:
    digest.update(Image.open(path).convert('RGB').tobytes())
print(digest.hexdigest()[:16])
)";
    // The first 16 digits of one SHA-256 over the pixels of all 24 images in order. It tells that
    // something changed but not in which chart.
    EXPECT_EQ(judge::RunPython(program, files).out, "af07095372c6c849\n")
        << "the drawings changed: look at them, then record the new digest";
    EXPECT_EQ(sum, 1464876759718529125u) << "the axis states changed";
}

}  // namespace

namespace {

// Overlays: a two-series column chart under a one-series one (a link that
// only the parameters record makes: grSuperposeGraphe takes curves) reserves
// three slots per cell; the legend lists both charts' series; a curve over
// columns takes their cells; the chain is cleared after the drawing.
TEST_F(AxisFiles, OverlaysMergeRangesSlotsAndLegends) {
    // The overlay has one series with three categories and the chart beneath it two series with
    // two, so slots, x range and y range all have to grow. Its gradient is off, so that a pixel of
    // its bar has the plain series colour.
    Run({R"(grCrée("over", 1))", R"(grGradient("over", Faux))", R"(grAjouteDonnée("over", 1, 40))", R"(grAjouteDonnée("over", 1, 45))",
         R"(grAjouteDonnée("over", 1, 50))", R"(grEtiquetteSérie("over", 1, "Dessus"))"});
    Draw("under", 1,
         {R"(grAjouteDonnée("%", 1, 5))", R"(grAjouteDonnée("%", 1, 6))", R"(grAjouteDonnée("%", 2, 7))",
          R"(grAjouteDonnée("%", 2, 8))", R"(grLégende("%", 1))"});
    // Set after the first drawing, so it takes the second grDessine to bring the overlay in.
    Axis("under").SetOverlayName(u"over");
    Run({R"(grDessine("under"))"});
    chart::AxisChart& under = Axis("under");
    chart::AxisChart& over = Axis("over");
    const chart::AxisState& u = under.State();
    EXPECT_EQ(u.slots, 3);
    EXPECT_EQ(u.slotOffset, 0);
    EXPECT_EQ(over.State().slotOffset, 2) << "the overlay's bars in the slot reserved after the first chart's";
    EXPECT_DOUBLE_EQ(u.barWidth, (u.xScale - 2.0 * u.halfGap) / 3);
    EXPECT_EQ(u.xMaximum, 3) << "the overlay's third category widens the x range";
    EXPECT_GE(u.yMaximum, 50) << "and its values the y range";
    EXPECT_EQ(under.OverlayChart(), nullptr) << "the link lasts one drawing";
    EXPECT_FALSE(IsRectEmpty(&under.Zone(chart::kLegendZone)));
    // The overlay's bar stands in the third slot of its cell.
    const double x = std::floor(u.xScale * 0.5 + u.xOffset + 0.5) + u.halfGap + 2.5 * u.barWidth;
    // A height of 20 is inside the overlay's bar of 40 but above the 5 and 7 of the chart beneath,
    // so the colour found there can only be the overlay's.
    const POINT top = under.ValueToPoint(0, 20);
    const char* program = R"(
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert('RGB')
print(image.getpixel((int(sys.argv[2]), int(sys.argv[3]))))
)";
    EXPECT_EQ(judge::RunPython(program, {root + "/under.png", std::to_string(int(x)), std::to_string(top.y)}).out,
              "(153, 153, 255)\n");
    Run({R"(grCrée("line", 2))", R"(grAjouteDonnée("line", 1, 3))", R"(grAjouteDonnée("line", 1, 9))"});
    Draw("cells", 1, {R"(grAjouteDonnée("%", 1, 5))", R"(grAjouteDonnée("%", 1, 6))", R"(grSuperposeGraphe("%", "line"))"});
    EXPECT_EQ(Axis("line").State().xScale, Axis("cells").State().xScale) << "the curve draws with the cells' mapping";
    // The same value must fall on the same pixel column in both charts, or the curve's points
    // would not stand over their columns.
    EXPECT_EQ(Axis("line").ValueToPoint(1, 0).x, Axis("cells").ValueToPoint(1, 0).x);
    Axis("line").SetOverlayName(u"cells");
    Run({R"(grDessine("cells"))"});
    EXPECT_EQ(Axis("cells").OverlayChart(), nullptr) << "cells -> line -> cells: the chain ends where it would loop";
}

// The logarithmic flag replaces values by log10 |v|; a 0 has no finite
// logarithm and is skipped.
TEST_F(AxisFiles, LogarithmicValuesSkipZero) {
    Draw("log", 1, {R"(grAjouteDonnée("%", 1, 100))", R"(grAjouteDonnée("%", 1, 0))", R"(grAjouteDonnée("%", 1, 1000))"});
    chart::AxisChart& chart = Axis("log");
    // Set on the pending parameters, so it takes effect with the next grDessine and not in the
    // chart already drawn.
    chart.Pending().parameters.logarithmic = 1;
    Run({R"(grDessine("log"))"});
    double v = 0;
    EXPECT_TRUE(chart.SeriesValue(1, 1, &v));
    // log10 of 100 is 2. The largest value, 1000, gives the 3 expected as the maximum below.
    EXPECT_DOUBLE_EQ(v, 2);
    EXPECT_FALSE(chart.SeriesValue(1, 2, &v)) << "log10 0 is not finite";
    EXPECT_EQ(chart.State().yMaximum, 3);
    EXPECT_TRUE(std::isfinite(chart.State().yMinimum));
}

TEST_F(AxisFiles, InfoXAnswersTheValueAtAPixel) {
    Draw("x", 5, {R"(grScatterAddDataXY("%", 1, 2, 3))", R"(grScatterAddDataXY("%", 1, 10, 6))"});
    const POINT p = Axis("x").ValueToPoint(4, 0);
    // A pixel position is a whole number, so converting there and back may lose up to one pixel,
    // which is 1 / xScale in chart values. The scale can be negative, hence the absolute value.
    EXPECT_NEAR(Axis("x").ValueAtPosition(p.x), 4, std::fabs(1 / Axis("x").State().xScale));
    const std::string answer = Answer("grInfoX(\"x\", " + std::to_string(p.x) + ")");
    // An ASSERT, because the next line cuts off these 8 characters and parses the rest: stod
    // throws when no number follows.
    ASSERT_EQ(answer.substr(0, 8), "answers ");
    EXPECT_NEAR(std::stod(answer.substr(8)), 4, std::fabs(1 / Axis("x").State().xScale));
}

}  // namespace

namespace {

// The y gradation labels of a column chart: PIL renders each text in the
// same font file at the label font's size, and the ink found left of the
// vertical axis line at the gradation's height must be as wide, within a
// pixel, and end 2 pixels before the line at most.
TEST_F(AxisFiles, GradationLabelsAsFreeTypeMeasuresThem) {
    Draw("labels", 1, Values(1, {120, 480, 250}));
    chart::AxisChart& chart = Axis("labels");
    const chart::AxisState& s = chart.State();
    std::ostringstream arguments;
    // A negative lfHeight is the GDI way to give the character height in pixels. Turned positive,
    // it is the size PIL expects.
    arguments << root << "/labels.png " << -chart.Current().fonts[chart::kLabelFont].font.lfHeight << ' '
              << s.verticalLine;
    // One pair per gradation: the pixel row and the text to look for. The cast to int drops
    // decimals, so the data must be such that the gradations fall on whole numbers.
    for (int64_t i = s.yFirst; i <= s.yLast; ++i)
        arguments << ' ' << chart.YPixel(chart.GradationValueY(i)) << ' ' << int(chart.GradationValueY(i));
    // A pixel counts as ink when red, green and blue add up to less than 384, about half of the
    // 765 of white. The search stays left of the axis line and within one text size above and
    // below the gradation. A label without any ink is reported too.
    const char* program = R"(
import sys
from PIL import Image, ImageFont
path, size, line = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
font = ImageFont.truetype('/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf', size)
image = Image.open(path).convert('RGB')
px = image.load()
rest = sys.argv[4:]
problems = []
for i in range(0, len(rest), 2):
    y, text = int(rest[i]), rest[i + 1]
    left, top, right, bottom = font.getbbox(text)
    ink = [x for x in range(0, line - 1) for r in range(max(y - size, 0), min(y + size, image.size[1]))
           if sum(px[x, r]) < 384]
    if not ink:
        problems.append('%s: no ink' % text)
        continue
    width = max(ink) - min(ink) + 1
    if abs(width - (right - left)) > 1 or max(ink) > line - 2:
        problems.append('%s: ink %d..%d, FreeType width %d' % (text, min(ink), max(ink), right - left))
print('\n'.join(problems) if problems else 'ok')
)";
    std::vector<std::string> args;
    std::istringstream split(arguments.str());
    // Splits at blanks, so the root path must not hold any.
    for (std::string word; split >> word;) args.push_back(word);
    EXPECT_EQ(judge::RunPython(program, args).out, "ok\n") << arguments.str();
    // The counter-check: args[1] is the font size, and with 3 pixels more the same ink must be
    // rejected. It shows that the judge can tell a wrong size from the right one.
    args[1] = std::to_string(std::stoi(args[1]) + 3);
    EXPECT_NE(judge::RunPython(program, args).out, "ok\n") << "a larger font would not fit the ink";
}

}  // namespace
