// The chart manager through its handlers: call-script lines and what the
// VM and the error object answer, in order, on one manager.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/object/axis_charts.h"
#include "chart/pie/pie_chart.h"
#include "frame/errors/xerror.h"
#include "tests/chart/component/call_lines.h"

namespace {

// One call-script line with the text it must answer and the error number it must leave. An error
// of 0 means the line raised nothing, and a refused line can still have the text "done".
struct Line {
    const char* line;
    const char* answer;
    uint32_t error;
};

class ChartManagerLines : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so charts, fonts and error state start afresh and
    // do not pass from one test to the next.
    void SetUp() override { manager = chart_test::NewManager(); }
    void TearDown() override { manager->Destroy(); }
    // The lines run in order on the fixture's one manager, so a line sees what the earlier ones
    // left behind and reordering them changes the answers. A mismatch does not stop the run; the
    // script line is printed to tell which one failed.
    void Run(std::initializer_list<Line> lines) {
        for (const Line& l : lines) {
            const chart_test::LineAnswer got = chart_test::RunLine(*manager, l.line);
            EXPECT_EQ(got.text, l.answer) << l.line;
            EXPECT_EQ(got.error, l.error) << l.line;
        }
    }
    // Answers null when no chart has the name. Look the chart up again after a drawing, because a
    // type change can put another object under the same name.
    chart::ChartObject* Chart(const char16_t* name) {
        chart::ChartObject** slot = manager->Charts().Find(name);
        return slot ? *slot : nullptr;
    }
    chart::ChartManager* manager = nullptr;
};

TEST(ChartTables, BucketsByFoldedNameAndFontNumber) {
    // The bucket is the sum of the folded characters modulo 17. "abc" gives 65 + 66 + 67 = 198,
    // bucket 11; "ABCDEF" must land there too, so characters after the third do not count. Accents
    // fold away as well: the third accented name sums to 222, bucket 1.
    const struct {
        const char16_t* name;
        uint32_t bucket;
    } names[] = {{u"", 0}, {u"a", 65 % 17}, {u"abc", (65 + 66 + 67) % 17}, {u"ABCDEF", (65 + 66 + 67) % 17},
                 {u"\u00e9t\u00e9", (69 + 84 + 69) % 17}};
    for (const auto& n : names) EXPECT_EQ(chart::ChartNameBucket(n.name), n.bucket) << std::string(n.name, n.name + 1);
    EXPECT_EQ(chart::FontBucket(0), 0u);
    // The number is shifted right by 4 before the modulo: 288 >> 4 is 18, and 18 % 17 is 1. A
    // negative number is shifted as unsigned, so -1 becomes 0x0FFFFFFF, bucket 15.
    EXPECT_EQ(chart::FontBucket(16 * 18), 1u);
    EXPECT_EQ(chart::FontBucket(-1), (0xFFFFFFFFu >> 4) % 17);
}

TEST_F(ChartManagerLines, ChartsByNameIgnoringCase) {
    // "Ventés" and "ventes" share their first three letters and so their bucket, yet they are
    // different charts: the name comparison ignores case but not accents. Creating "Ventes" again
    // with type 13 is accepted and reads back as type 1, while type 23 raises 60003 and still
    // leaves a chart behind.
    Run({
        {R"(grExiste("ventes"))", "answers Faux", 0},
        {R"(grTitre("ventes", "x"))", "done", 60006},
        {R"(grType("ventes"))", "answers 0", 60006},
        {R"(grCrée("ventes", 0))", "done", 0},
        {R"(grExiste("VENTES"))", "answers Vrai", 0},
        {R"(grExiste("Ventés"))", "answers Faux", 0},
        {R"(grCrée("Ventes", 13))", "done", 0},
        {R"(grType("ventes"))", "answers 1", 0},
        {R"(grCrée("autre", 23))", "done", 60003},
        {R"(grType("autre"))", "answers 23", 0},
        {R"(grSupprimeTout("VENTES"))", "done", 0},
        {R"(grExiste("ventes"))", "answers Faux", 0},
        {R"(grSupprimeTout("ventes"))", "done", 60006},
    });
    // The one left is "autre", which exists in spite of its 60003.
    EXPECT_EQ(manager->Charts().Size(), 1u);
}

TEST_F(ChartManagerLines, SettersAndTheirRefusals) {
    // Refused lines are mixed with accepted ones on the same chart, so the checks after the run
    // also show that a refusal did not overwrite the value set before it.
    Run({
        {R"(grCrée("c", 0))", "done", 0},
        {R"(grTitre("c", 0))", "done", 0},
        {R"(grTitre("c", "Bilan"))", "done", 0},
        {R"(grTitre("c", 2))", "done", 60003},
        {R"(grTitre("c", "Bas", 4))", "done", 0},
        {R"(grLégende("c", 5))", "done", 60003},
        {R"(grLégende("c", 2))", "done", 0},
        {R"(grOrientation("c"))", "done", 0},
        {R"(grOrientation("c", 0, 2, 4))", "done", 0},
        {R"(grOrientation("c", 2, 1, 3))", "done", 60003},
        {R"(grOrigine("c", 5.0, 1.0))", "done", 60003},
        {R"(grOrigine("c", 1.0, 5.0, 7))", "done", 60003},
        {R"(grOrigine("c", -1.0, 5.0, 0))", "done", 0},
        {R"(grGraduation("c", -2000000000.0))", "done", 0},
        {R"(grGraduation("c", -5.0, 0))", "done", 0},
        {R"(grNuageTaillePoint("c", 99))", "done", 0},
        {R"(grRelief("c", -12))", "done", 0},
        {R"(grSecteurPartExcentrée("c", -1, 250))", "done", 0},
        {R"(grSecteurPartExcentrée("c", 3, 20))", "done", 0},
        {R"(grMasque("c", 1, "99,9 %"))", "done", 0},
        {R"(grMasque("c", 7, "ignored"))", "done", 0},
        {R"(grLibellé("c", 9, Vrai))", "done", 0},
        {R"(grTitreAxe("c", "Mois", 1))", "done", 0},
        {R"(grQuadrillage("c", Vrai, 0))", "done", 0},
    });
    // Nothing has been drawn yet, so the settings are read from the pending layout and not from
    // the current one.
    const chart::ChartLayout& s = Chart(u"c")->Pending();
    EXPECT_EQ(s.texts[chart::kTitleText], u"Bas");
    EXPECT_EQ(s.parameters.titlePosition, 4);
    EXPECT_EQ(s.parameters.legendPosition, 2);
    // These three come from the accepted grOrientation line with 0, 2, 4; the later line with 2,
    // 1, 3 is refused and must not alter them.
    EXPECT_EQ(s.parameters.xAxisHorizontal, 0u);
    EXPECT_EQ(s.parameters.horizontalRightwards, 0u);
    EXPECT_EQ(s.parameters.verticalUpwards, 0u);
    // Of the three grOrigine lines the last is accepted. The first has its minimum 5.0 above its
    // maximum 1.0, and the second names axis 7.
    EXPECT_EQ(s.axis.yBoundsFixed, 1u);
    EXPECT_EQ(s.axis.yMinimum, -1.0);
    // A step of -2000000000.0 turns the x step automatic and stores 0. A step of -5.0 on axis 0
    // loses its sign and becomes a y step of 5.0.
    EXPECT_EQ(s.axis.xStepAutomatic, 1u);
    EXPECT_EQ(s.axis.xStep, 0.0);
    EXPECT_EQ(s.axis.yStep, 5.0);
    // Sizes are adjusted without an error: 99 is cut to 20, and the depth -12 becomes 12.
    EXPECT_EQ(s.parameters.scatterPointSize, 20);
    EXPECT_EQ(s.parameters.depth, 12);
    // Index -1 holds a value of its own, here 250 cut to 100. Setting part 3 makes the list 7
    // entries long, and a part that was not set, such as 2, reads 0 and not the 100 kept under -1.
    EXPECT_EQ(s.GetPullOut(-1), 100);
    EXPECT_EQ(s.pullOuts.size(), 7u);
    EXPECT_EQ(s.GetPullOut(3), 20);
    EXPECT_EQ(s.GetPullOut(2), 0);
    EXPECT_EQ(s.texts[chart::kPercentMask], u"99,9 %");
    EXPECT_EQ(s.texts[chart::kXAxisTitle], u"Mois");
    EXPECT_EQ(s.axis.gridX, 1u);
}

TEST_F(ChartManagerLines, DataSeriesAndTheirCaps) {
    // With two numbers grAjouteDonnée takes a series and a value; with three the middle one is the
    // category. A series of 0 gives 60003, while a number past a cap gives 60004. The thickness
    // set for series 0 is what series 2 and 9 answer afterwards.
    Run({
        {R"(grCrée("d", 1))", "done", 0},
        {R"(grAjouteDonnée("d", 1, 4.5))", "done", 0},
        {R"(grAjouteDonnée("d", 0, 4.5))", "done", 60003},
        {R"(grAjouteDonnée("d", 2, 7, 3.0))", "done", 0},
        {R"(grAjouteDonnée("d", 1, 2097152, 1.0))", "done", 60004},
        {R"(grAjouteDonnée("d", 65536, 1.0))", "done", 60004},
        {R"(grIncrémenteDonnée("d", 2, 7, 1.5))", "done", 0},
        {R"(grIncrémenteDonnée("d", 2, 9, 2))", "done", 0},
        {R"(grCouleurSérie("d", 3, 255))", "done", 0},
        {R"(grEtiquetteSérie("d", 1, "Nord"))", "done", 0},
        {R"(grEtiquetteSérie("d", -2, "x"))", "done", 60004},
        {R"(grEtiquetteCatégorie("d", 1, "Janvier"))", "done", 0},
        {R"(grEpaisseurTrait("d", 1, -1))", "done", 60011},
        {R"(grEpaisseurTrait("d", 0, 3))", "done", 0},
        {R"(grEpaisseurTrait("d", 2))", "answers 3", 0},
        {R"(grEpaisseurTrait("d", 9))", "answers 3", 0},
        {R"(grMAJAutomatiqueSérie("d", 1))", "answers Vrai", 0},
        {R"(grMAJAutomatiqueSérie("d", 1, Faux))", "done", 0},
        {R"(grMAJAutomatiqueSérie("d", 1))", "answers Faux", 0},
        {R"(grMAJAutomatiqueEtiquetteCatégorie("d"))", "answers Vrai", 0},
        {R"(grSourceSérie("d", 4, 0, "1;;2;"))", "answers Vrai", 0},
        {R"(grSourceSérie("d", 4, 9))", "answers Faux", 60030},
        {R"(grSourceSérie("d", 4, 1, "Rappel"))", "answers Faux", 60015},
        {R"(grSourceEtiquetteCatégorie("d", 0, "A;B"))", "answers Vrai", 0},
    });
    chart::SeriesCollection& data = Chart(u"d")->Series();
    double value = 0;
    // 3.0 was stored at category 7 and then raised by 1.5. Category 9 had no value before its
    // increment of 2, so the increment counted from 0.
    EXPECT_TRUE(data.GetValue(2, 7, &value));
    EXPECT_EQ(value, 4.5);
    EXPECT_TRUE(data.GetValue(2, 9, &value));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(data.GetSeriesColour(3), 255u);
    EXPECT_EQ(std::u16string(data.GetSeriesLegend(1)), u"Nord");
    // The line that bound this source answered Faux with 60015, but the source is in place all the
    // same and has replaced the list given two lines earlier.
    EXPECT_EQ(data.GetSeries(4, false)->Source()->Kind(), 1) << "the callback source, bound without a window object";
    EXPECT_EQ(std::u16string(data.GetSeries(4, false)->SourceText(0)), u"");
    // These calls bypass RunLine, so the error object is cleared by hand. Both checks expect
    // 60003, and without the second Clear the first error would satisfy the second check.
    manager->GetErrorObject()->Clear();
    manager->SetValue(u"d", 1, true, 0, std::numeric_limits<double>::infinity());
    EXPECT_EQ(manager->GetErrorObject()->GetErrorId(), 60003u) << "non-finite reals are refused";
    manager->GetErrorObject()->Clear();
    manager->SetStep(u"d", std::nan(""), 1);
    EXPECT_EQ(manager->GetErrorObject()->GetErrorId(), 60003u);
    EXPECT_FALSE(data.Refresh(Chart(u"d"))) << "the callback source has no window object to read";
    // Labels count from 1, so "A;B" gives "B" as label 2, and it is there although Refresh
    // answered false.
    EXPECT_EQ(std::u16string(data.Labels()->GetLabel(2)), u"B");
}

TEST_F(ChartManagerLines, ScatterAndStockSeriesInSixtyFourBits) {
    // A scatter series n takes data series 2n - 1 and 2n, a stock series the four from 4n - 3 to
    // 4n. The large numbers are those whose product leaves 32 bits: 4 * 536870913 is 2147483652,
    // which would wrap to a negative index and slip under the cap. Removing such a series is no
    // error and removes nothing.
    Run({
        {R"(grCrée("n", 5))", "done", 0},
        {R"(grNuageAjouteDonnéeXY("n", 2, 1.0, 2.0))", "done", 0},
        {R"(grNuageAjouteDonnéeXY("n", 0, 1.0, 2.0))", "done", 60003},
        {R"(grNuageAjouteDonnéeXY("n", 1073741824, 1.0, 2.0))", "done", 60004},
        {R"(grNuageEtiquetteSérie("n", 2, "pts"))", "done", 0},
        {R"(grNuageCouleurSérie("n", 2, 65280))", "done", 0},
        {R"(grNuageEtiquetteSérie("n", 1073741825, "x"))", "done", 60004},
        {R"(grCrée("b", 6))", "done", 0},
        {R"(grBourseAjouteDonnée("b", 2, 5, 1.0, 9.0, 2.0, 8.0))", "done", 0},
        {R"(grBourseAjouteDonnée("b", 536870913, 1.0, 9.0, 2.0, 8.0))", "done", 60004},
        {R"(grSupprimeSérie("b", 2))", "done", 0},
        {R"(grSupprimeSérie("b", 1073741824))", "done", 0},
    });
    chart::SeriesCollection& scatter = Chart(u"n")->Series();
    double value = 0;
    // Scatter series 2 is stored as data series 3 for x and 4 for y; its legend and colour are
    // read back from series 3.
    EXPECT_TRUE(scatter.GetValue(3, 1, &value));
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(scatter.GetValue(4, 1, &value));
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(std::u16string(scatter.GetSeriesLegend(3)), u"pts");
    EXPECT_EQ(scatter.GetSeriesColour(3), 65280u);
    // Adding to stock series 2 reached data series 8, so after the removal the empty series 1 to 4
    // still count.
    EXPECT_EQ(Chart(u"b")->Series().Count(), 4) << "series 5 to 8 removed, highest first";
}

TEST_F(ChartManagerLines, ColoursFontsAndPointInformation) {
    // Setting a colour answers the one before it, hence 0 when 255 is stored. The first grInfoXY
    // line without coordinates fails with 60026, while the same line passes once a point has been
    // given, so their order matters. The last line gets 60025 and not 60006 although "q" does not
    // exist: the type of "p" is judged first.
    Run({
        {R"(grCrée("p", 0))", "done", 0},
        {R"(grCouleur("p", 2))", "answers 13158600", 0},
        {R"(grCouleur("p", 9))", "answers -1", 60030},
        {R"(grCouleur("p", 5, -1))", "answers 16777215", 0},
        {R"(grCouleur("p", 2, -1))", "answers 13158600", 0},
        {R"(grCouleur("p", 6, 255))", "answers 0", 0},
        {R"(grCréePolice(7, 12, 12, "Courier New"))", "done", 0},
        {R"(grPoliceTitre("p", 7))", "done", 0},
        {R"(grPoliceLégende("p", 8))", "done", 60007},
        {R"(grInfoXY("p", 2))", "answers 0", 60026},
        {R"(grInfoXY("p", 9, 1, 1))", "answers 0", 60029},
        {R"(grInfoXY("p", 5, 1, 1))", "answers 0", 0},
        {R"(grInfoXY("p", 0, 1, 1))", "answers -1", 0},
        {R"(grInfoXY("p", 2))", "answers 0", 0},
        {R"(grInfoX("p", 3))", "answers -1", 0},
        {R"(grSuperposeGraphe("p", "q"))", "answers Faux", 60025},
    });
    const chart::ChartLayout& s = Chart(u"p")->Pending();
    // -1 is stored as a colour for the legend background, but the same -1 leaves the grid at its
    // 0x00C8C8C8.
    EXPECT_EQ(s.parameters.colours[chart::kColourLegendBackground], 0xFFFFFFFFu);
    EXPECT_EQ(s.parameters.colours[chart::kColourGrid], 0x00C8C8C8u);
    EXPECT_EQ(s.parameters.colours[chart::kColourBorder], 255u);
    // GDI reads a negative lfHeight as a character height in pixels. The size in points is 12 * 72
    // / 96 = 9.
    EXPECT_EQ(s.fonts[chart::kTitleFont].font.lfHeight, -12);
    EXPECT_EQ(s.fonts[chart::kTitleFont].font.lfWeight, 700);
    EXPECT_EQ(s.fonts[chart::kTitleFont].font.lfItalic, 1);
    EXPECT_EQ(std::u16string(s.fonts[chart::kTitleFont].font.lfFaceName), u"Courier New");
    EXPECT_EQ(manager->Fonts().Find(7)->size, 9) << "12 pixels at 96 dpi";
}

TEST_F(ChartManagerLines, ATypeChangeAtDrawingKeepsTheSettings) {
    // The first grDessine fails because no destination is set yet. The raw string hands both
    // backslashes of the file name to the call script, which is what the parser gets to see.
    Run({
        {R"(grCrée("t", 0))", "done", 0},
        {R"(grTitre("t", "Treize"))", "done", 0},
        {R"(grAjouteDonnée("t", 1, 3.0))", "done", 0},
        {R"(grDessine("t"))", "done", 60001},
        {R"(grType("t", 13))", "done", 0},
        {R"(grDestinationBMP("t", "\\t.png"))", "done", 0},
        {R"(grDessine("t"))", "done", 0},
        {R"(grType("t"))", "answers 13", 0},
        {R"(grSuperposeGraphe("t", ""))", "answers Faux", 60025},
        {R"(grCrée("h", 1))", "done", 0},
        {R"(grCrée("k", 2))", "done", 0},
        {R"(grSuperposeGraphe("h", "k"))", "answers Vrai", 0},
        {R"(grSuperposeGraphe("h", "absent"))", "answers Faux", 60006},
        {R"(grSuperposeGraphe("h", ""))", "answers Vrai", 0},
    });
    // Fetched after the drawing, since that is when the type change takes effect and the chart may
    // be another object than the one grCrée made.
    chart::ChartObject* chart = Chart(u"t");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Class(), chart::ChartClass::Column);
    EXPECT_EQ(chart->Current().parameters.depth, 0) << "only types 3 and 4 get the depth 10";
    // Read from the current layout, which the drawing took over from the pending one.
    EXPECT_EQ(chart->Current().texts[chart::kTitleText], u"Treize");
    double value = 0;
    EXPECT_TRUE(chart->Series().GetValue(1, 1, &value));
}

}  // namespace
