/*
 * Adapts calls from the script VM to the chart manager. A handler wraps its raw pointers in a
 * ScriptCall, reads the arguments by zero-based position and passes them to a manager or chart
 * operation. The arguments arrive untyped, so the positions and accessors used here must agree
 * with the syntax row that names the handler. Most handlers hand the chart name to the manager;
 * the others look the chart up themselves and do nothing when it is not found. Results go back
 * through the ScriptCall, while the return value is 0 in every case, so it tells nothing about a
 * missing chart.
 */
#include "chart/component/chart_handlers.h"

#include <cstdlib>

#include "chart/component/chart_manager.h"
#include "chart/component/script_call.h"
#include "chart/series/series_values.h"
#include "frame/drawing/font_desc.h"

namespace chart {
namespace {

// Common end of the four orientation syntaxes, which fill in 1, 1 and 3 for whatever the script
// left out. A script that gives only orientation 2 arrives here as (2, 1, 3). ReportChart comes
// last so that it is handed the chart with the new orientation already set.
void Orient(const ScriptCall& c, int32_t orientation, int32_t horizontal, int32_t vertical) {
    ChartObject* chart = c.Manager().FindChart(c.Text(0));
    if (!chart) return;
    chart->SetOrientation(orientation, horizontal, vertical);
    c.Manager().ReportChart(*chart);
}

// Series 2s - 1 holds a scatter series' x values; 0 (refused) past the cap.
int32_t ScatterXSeries(int32_t series) {
    // The doubling is done in 64 bits because a large script number would overflow 32. Series 1, 2
    // and 3 give 1, 3 and 5; series 0 gives -1 and INT32_MAX gives 4294967293, and the test below
    // turns both into 0.
    const int64_t first = 2 * int64_t(series) - 1;
    // The upper bound is strict so that first + 1, the other number of the pair, still lies within
    // kMaxSeriesNumber. The narrowing cast is reached only for values that passed the test.
    return first >= 1 && first < kMaxSeriesNumber ? int32_t(first) : 0;
}

// Writes a result whose type is known only at run time, as the two point information syntaxes
// need. A kind that is neither Real nor Integer is answered as integer 0, so the result cell is
// written on every path.
void Answer(const ScriptCall& c, const PointAnswer& answer) {
    if (answer.kind == PointAnswer::Real) c.ResultCellReal(answer.real);
    else c.ResultCellInteger(answer.kind == PointAnswer::Integer ? answer.integer : 0);
}

}  // namespace

uint32_t grCreate1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().CreateChart(c.Text(0), c.Integer(1), true);
    return 0;
}

// Differs from the shorter syntax only in the last argument: there it is fixed to true, here the
// script chooses it.
uint32_t grCreate2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().CreateChart(c.Text(0), c.Integer(1), c.Truth(2));
    return 0;
}

// The chart is reported only after its type has been set, and only if it was found; an unknown
// name changes nothing.
uint32_t grType1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) {
        chart->SetType(c.Integer(1));
        c.Manager().ReportChart(*chart);
    }
    return 0;
}

// Reads the type from Current(), whereas handlers such as grColumnSpacing1 and grSmoothing1 write
// to Pending(). An unknown chart answers 0, so the result is written either way.
uint32_t grType2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    ChartObject* chart = c.Manager().FindChart(c.Text(0));
    c.ResultInteger(chart ? chart->Current().parameters.type : 0);
    return 0;
}

// The three title syntaxes share one manager call and mark what the script left out: a null text
// when only the position is given, -1 when only the text is given.
uint32_t grTitle1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetTitle(c.Text(0), nullptr, c.Integer(1));
    return 0;
}

uint32_t grTitle2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetTitle(c.Text(0), c.Text(1), -1);
    return 0;
}

uint32_t grTitle3(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetTitle(c.Text(0), c.Text(1), c.Integer(2));
    return 0;
}

// The true flag selects appending, so the 0 after it merely fills the category place. grAddData2
// passes false and a real category there, which moves the value from argument 2 to argument 3.
uint32_t grAddData1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetValue(c.Text(0), c.Integer(1), true, 0, c.Real(2));
    return 0;
}

uint32_t grAddData2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetValue(c.Text(0), c.Integer(1), false, c.Integer(2), c.Real(3));
    return 0;
}

// The cast keeps the 32 bits of the script's signed integer, so a colour with the top bit set
// arrives intact: -1 becomes 0xFFFFFFFF.
uint32_t grSeriesColor1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetSeriesColour(c.Text(0), c.Integer(1), uint32_t(c.Integer(2)));
    return 0;
}

uint32_t grSeriesLabel1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetSeriesLegend(c.Text(0), c.Integer(1), c.Text(2));
    return 0;
}

uint32_t grCategoryLabel1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetCategoryLabel(c.Text(0), c.Integer(1), c.Text(2));
    return 0;
}

uint32_t grLabel1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetLabelFlag(c.Text(0), c.Integer(1), c.Truth(2));
    return 0;
}

uint32_t grLegend1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) {
        chart->SetLegendPosition(c.Integer(1));
        c.Manager().ReportChart(*chart);
    }
    return 0;
}

uint32_t grGridLines1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetGrid(c.Text(0), c.Truth(1), c.Integer(2));
    return 0;
}

uint32_t grAxisTitle1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetAxisTitle(c.Text(0), c.Text(1), c.Integer(2));
    return 0;
}

// Shares SetStep with the longer syntax and supplies axis 1 in place of the missing argument.
uint32_t grGraduate1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetStep(c.Text(0), c.Real(1), 1);
    return 0;
}

uint32_t grGraduate2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetStep(c.Text(0), c.Real(1), c.Integer(2));
    return 0;
}

// Stores the number in the pending parameters exactly as the script gave it, with no range check
// and no ReportChart call.
uint32_t grColumnSpacing1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) chart->Pending().parameters.columnSpacing = c.Integer(1);
    return 0;
}

uint32_t grRaised1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    // Only the magnitude counts: -5 is stored as 5. INT32_MIN is handled apart because its
    // magnitude, 2147483648, does not fit an int32_t and std::abs would be undefined for it; it
    // becomes INT32_MAX.
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0)))
        chart->Pending().parameters.depth = c.Integer(1) == INT32_MIN ? INT32_MAX : std::abs(c.Integer(1));
    return 0;
}

uint32_t grScatterLinkPoint1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) chart->Pending().parameters.scatterLinkPoints = c.Truth(1);
    return 0;
}

// Goes through a chart setter rather than writing the pending field directly, but does not report
// the chart afterwards as grType1 does.
uint32_t grScatterPointSize1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) chart->SetScatterPointSize(c.Integer(1));
    return 0;
}

uint32_t grScatterAddDataXY1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetScatterPoint(c.Text(0), c.Integer(1), true, 0, c.Real(2), c.Real(3));
    return 0;
}

// The point's x and y are arguments 3 and 4 here, one place later than in the appending syntax,
// because the category comes before them.
uint32_t grScatterAddDataXY2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetScatterPoint(c.Text(0), c.Integer(1), false, c.Integer(2), c.Real(3), c.Real(4));
    return 0;
}

uint32_t grDraw1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().Draw(c.Text(0), c.ChartWindow());
    return 0;
}

// Series number 0 stands for all series in DeleteSeries. A script that passes 0 to the
// two-argument syntax therefore makes the same call.
uint32_t grDeleteSeries1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().DeleteSeries(c.Text(0), 0);
    return 0;
}

uint32_t grDeleteSeries2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().DeleteSeries(c.Text(0), c.Integer(1));
    return 0;
}

uint32_t grDeleteAll1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().DeleteChart(c.Text(0));
    return 0;
}

uint32_t grClearPict1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().ClearPicture(c.Text(0));
    return 0;
}

uint32_t grPiePullOut1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) {
        chart->SetPullOut(c.Integer(1), c.Integer(2));
        c.Manager().ReportChart(*chart);
    }
    return 0;
}

// Fixes the colour to 0, which the longer syntax reads from argument 4. Unlike in most handlers,
// argument 0 is a number and not a chart name; the only text is argument 3.
uint32_t grCreateFont1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().CreateFont(c.Integer(0), c.Integer(1), uint32_t(c.Integer(2)), c.Text(3), 0);
    return 0;
}

uint32_t grCreateFont2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().CreateFont(c.Integer(0), c.Integer(1), uint32_t(c.Integer(2)), c.Text(3), uint32_t(c.Integer(4)));
    return 0;
}

// The font handlers come in pairs that share a fixed slot: 0 for the title, 1 for axis titles, 2
// for the legend and 3 for labels. The first of a pair names the font by number, the second passes
// a font value.
uint32_t grTitleFont1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFontNumber(c.Text(0), 0, c.Integer(1));
    return 0;
}

// Object() yields an untyped pointer, so the cast holds only as long as the syntax row declares
// argument 1 as a font value. The same goes for the other three handlers that take one.
uint32_t grTitleFont2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFont(c.Text(0), 0, static_cast<const frame::CXFontDesc*>(c.Object(1)));
    return 0;
}

uint32_t grAxisTitleFont1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFontNumber(c.Text(0), 1, c.Integer(1));
    return 0;
}

uint32_t grAxisTitleFont2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFont(c.Text(0), 1, static_cast<const frame::CXFontDesc*>(c.Object(1)));
    return 0;
}

uint32_t grLegendFont1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFontNumber(c.Text(0), 2, c.Integer(1));
    return 0;
}

uint32_t grLegendFont2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFont(c.Text(0), 2, static_cast<const frame::CXFontDesc*>(c.Object(1)));
    return 0;
}

uint32_t grLabelFont1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFontNumber(c.Text(0), 3, c.Integer(1));
    return 0;
}

uint32_t grLabelFont2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetChartFont(c.Text(0), 3, static_cast<const frame::CXFontDesc*>(c.Object(1)));
    return 0;
}

uint32_t grOrigin1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetOrigin(c.Text(0), c.Real(1));
    return 0;
}

// Sets both bounds on axis 1, while grOrigin3 reads the axis from argument 3. The one-value syntax
// is no shorthand for this: it calls SetOrigin instead.
uint32_t grOrigin2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetAxisBounds(c.Text(0), c.Real(1), c.Real(2), 1);
    return 0;
}

uint32_t grOrigin3(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetAxisBounds(c.Text(0), c.Real(1), c.Real(2), c.Integer(3));
    return 0;
}

uint32_t grExist1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultTruth(c.Manager().ChartExists(c.Text(0)));
    return 0;
}

uint32_t grIncreaseData1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().IncrementValue(c.Text(0), c.Integer(1), c.Integer(2), c.Real(3));
    return 0;
}

// Collects the four reals in script order into an array that lives only for this call. With the
// category at argument 2 they start at argument 3; in the appending syntax they start at argument
// 2.
uint32_t grStockAddData1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    const double values[4] = {c.Real(3), c.Real(4), c.Real(5), c.Real(6)};
    c.Manager().SetStockItem(c.Text(0), c.Integer(1), false, c.Integer(2), values);
    return 0;
}

uint32_t grStockAddData2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    const double values[4] = {c.Real(2), c.Real(3), c.Real(4), c.Real(5)};
    c.Manager().SetStockItem(c.Text(0), c.Integer(1), true, 0, values);
    return 0;
}

uint32_t grSmoothing1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) chart->Pending().parameters.smoothing = c.Truth(1);
    return 0;
}

// The cast depends on the syntax row giving argument 1 the control type code, since the pointer
// itself carries no type.
uint32_t grDestinationControl1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetControlDestination(c.Text(0), static_cast<cabi::VMControlArgument*>(c.Object(1)));
    return 0;
}

uint32_t grDestinationBMP1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetBitmapDestination(c.Text(0), c.Text(1));
    return 0;
}

uint32_t grSaveBMP1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultTruth(c.Manager().SaveBitmap(c.Text(0), c.Text(1)));
    return 0;
}

uint32_t grGradient1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) chart->Pending().parameters.gradient = c.Truth(1);
    return 0;
}

uint32_t grOrientation1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    Orient(c, 1, 1, 3);
    return 0;
}

uint32_t grOrientation2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    Orient(c, c.Integer(1), 1, 3);
    return 0;
}

uint32_t grOrientation3(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    Orient(c, c.Integer(1), c.Integer(2), 3);
    return 0;
}

uint32_t grOrientation4(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    Orient(c, c.Integer(1), c.Integer(2), c.Integer(3));
    return 0;
}

// Translates the script's scatter series number before using the ordinary legend call: scatter
// series 2 becomes series 3. A number out of range is passed on as 0.
uint32_t grScatterSeriesLabel1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetSeriesLegend(c.Text(0), ScatterXSeries(c.Integer(1)), c.Text(2));
    return 0;
}

// Uses the same translation as the label handler, so that a scatter series' legend and colour are
// kept under the same series number.
uint32_t grScatterSeriesColor1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetSeriesColour(c.Text(0), ScatterXSeries(c.Integer(1)), uint32_t(c.Integer(2)));
    return 0;
}

uint32_t grMask1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    if (ChartObject* chart = c.Manager().FindChart(c.Text(0))) chart->SetMask(c.Integer(1), c.Text(2));
    return 0;
}

uint32_t grLineThickness1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetThickness(c.Text(0), c.Integer(1), c.Integer(2));
    return 0;
}

uint32_t grLineThickness2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultInteger(c.Manager().GetThickness(c.Text(0), c.Integer(1)));
    return 0;
}

uint32_t grAutoRefreshSeries1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultTruth(c.Manager().GetAutoRefresh(c.Text(0), c.Integer(1)));
    return 0;
}

uint32_t grAutoRefreshSeries2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetAutoRefresh(c.Text(0), c.Integer(1), c.Truth(2));
    return 0;
}

uint32_t grSourceSeries1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    const char16_t* texts[3];
    // The 3 is the zero-based index of the first further argument, after name, series and kind.
    // The array starts uninitialised, so FurtherTexts has to fill each entry that SetSource reads,
    // including those for arguments the script omitted.
    c.FurtherTexts(3, texts);
    c.ResultTruth(c.Manager().SetSource(c.Text(0), c.Integer(1), c.Integer(2), texts));
    return 0;
}

uint32_t grOverlayChart1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultTruth(c.Manager().Overlay(c.Text(0), c.Text(1)));
    return 0;
}

// The script gives the information number before x and y, but the manager takes it last. A script
// call with 2, 40, 60 after the name becomes (true, 40, 60, 2).
uint32_t grInfoXY1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    Answer(c, c.Manager().PointInformation(c.Text(0), true, c.Integer(2), c.Integer(3), c.Integer(1)));
    return 0;
}

// The false flag says that no position was given, so both zeros are fillers and not the point (0,
// 0).
uint32_t grInfoXY2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    Answer(c, c.Manager().PointInformation(c.Text(0), false, 0, 0, c.Integer(1)));
    return 0;
}

// Series number -1 stands for the category labels, here and in the two automatic refresh handlers
// below. With no series argument in the syntax, the further texts start one place earlier, at
// index 2.
uint32_t grSourceCategoryLabel1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    const char16_t* texts[3];
    c.FurtherTexts(2, texts);
    c.ResultTruth(c.Manager().SetSource(c.Text(0), -1, c.Integer(1), texts));
    return 0;
}

uint32_t grAutoRefreshCategoryLabel1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultTruth(c.Manager().GetAutoRefresh(c.Text(0), -1));
    return 0;
}

uint32_t grAutoRefreshCategoryLabel2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.Manager().SetAutoRefresh(c.Text(0), -1, c.Truth(1));
    return 0;
}

uint32_t grInfoX1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultReal(c.Manager().ValueAtPosition(c.Text(0), c.Integer(1)));
    return 0;
}

// The false flag makes this a pure read; the final 0 only fills the place of the new colour.
uint32_t grColor1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultInteger(c.Manager().Colour(c.Text(0), c.Integer(1), false, 0));
    return 0;
}

// Setting and answering the previous colour happen in one manager call, so no separate read has to
// come first.
uint32_t grColor2(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultInteger(c.Manager().Colour(c.Text(0), c.Integer(1), true, uint32_t(c.Integer(2))));
    return 0;
}

// The pointer from c_str() is good only as long as the string that SaveParameters yields, so both
// calls stay within one expression.
uint32_t grSaveParameter1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultText(c.Manager().SaveParameters(c.Text(0)).c_str());
    return 0;
}

// The manager's verdict on the XML text is the script's result, which is the only place a failed
// load can show.
uint32_t grLoadParameter1(void* record, void* manager, void** args) {
    const ScriptCall c(record, manager, args);
    c.ResultTruth(c.Manager().LoadParameters(c.Text(0), c.Text(1)));
    return 0;
}

}  // namespace chart
