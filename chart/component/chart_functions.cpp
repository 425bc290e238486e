// The chart component's script functions and their syntaxes, as the VM
// reads them through InfoComposante 21 and 22.
#include "chart/component/chart_handlers.h"
#include "chart/component/chart_tables.h"

namespace chart {
namespace {

// Each row: handler, parameter type codes, count (0x80: more may follow),
// result type code. A handler is null while the manager operation it calls
// is pending (pending_operations.cpp), and for good where the syntax is not
// on this platform. The comment gives function and syntax number and what
// the handler does.
constexpr cabi::SyntaxRecord kSyntaxes[] = {
    {grCreate1, {0x8012, 0x8008}, 0x02, 0},  // 0.1 create chart, persistent 1
    {grCreate2, {0x8012, 0x8008, 0x1}, 0x03, 0},  // 0.2 create chart
    {grType1, {0x8012, 0x8008}, 0x02, 0},  // 1.1 set type
    {grType2, {0x8012}, 0x01, 8},  // 1.2 read type
    {grTitle1, {0x8012, 0x8}, 0x02, 0},  // 2.1 title position, no text
    {grTitle2, {0x8012, 0x12}, 0x02, 0},  // 2.2 title text, position -1 (kept)
    {grTitle3, {0x8012, 0x12, 0x8008}, 0x03, 0},  // 2.3 title text and position
    {grDestinationControl1, {0x8012, 0x39}, 0x02, 0},  // 3.1 draw into a control
    {nullptr, {0x8012, 0x800F, 0x8012}, 0x03, 0},  // 4.1 not on this platform
    {nullptr, {0x8012, 0x8012}, 0x02, 0},  // 5.1 not on this platform
    {grAddData1, {0x8012, 0x8008, 0x800C}, 0x03, 0},  // 6.1 append value
    {grAddData2, {0x8012, 0x8008, 0x8008, 0x800C}, 0x04, 0},  // 6.2 set value at category
    {grSeriesColor1, {0x8012, 0x8008, 0x8008}, 0x03, 0},  // 7.1 series colour
    {grSeriesLabel1, {0x8012, 0x8008, 0x8012}, 0x03, 0},  // 8.1 series legend
    {grCategoryLabel1, {0x8012, 0x8008, 0x8012}, 0x03, 0},  // 9.1 category label
    {grLabel1, {0x8012, 0x8008, 0x8001}, 0x03, 0},  // 10.1 label flag
    {grLegend1, {0x8012, 0x8008}, 0x02, 0},  // 11.1 legend position
    {grGridLines1, {0x8012, 0x8001, 0x8008}, 0x03, 0},  // 12.1 grid flag
    {grAxisTitle1, {0x8012, 0x8012, 0x8008}, 0x03, 0},  // 13.1 axis title
    {grGraduate1, {0x8012, 0x800C}, 0x02, 0},  // 14.1 graduation step, axis 1
    {grGraduate2, {0x8012, 0x800C, 0x8008}, 0x03, 0},  // 14.2 graduation step
    {grColumnSpacing1, {0x8012, 0x8008}, 0x02, 0},  // 15.1 column spacing
    {grRaised1, {0x8012, 0x8008}, 0x02, 0},  // 16.1 depth
    {grScatterLinkPoint1, {0x8012, 0x8001}, 0x02, 0},  // 17.1 scatter link
    {grScatterPointSize1, {0x8012, 0x8008}, 0x02, 0},  // 18.1 scatter point size
    {grScatterAddDataXY1, {0x8012, 0x8008, 0x800C, 0x800C}, 0x04, 0},  // 19.1 append point
    {grScatterAddDataXY2, {0x8012, 0x8008, 0x8008, 0x800C, 0x800C}, 0x05, 0},  // 19.2 set point at category
    {nullptr, {0x8012, 0x8008}, 0x02, 0},  // 20.1 not on this platform
    {grDraw1, {0x8012}, 0x01, 0},  // 21.1 draw
    {nullptr, {0x8012}, 0x01, 0},  // 22.1 not on this platform
    {nullptr, {0x8012, 0x8001}, 0x02, 0},  // 22.2 not on this platform
    {nullptr, {0x8012, 0x8008, 0x8012}, 0x03, 0},  // 23.1 not on this platform
    {grDeleteSeries1, {0x8012}, 0x01, 0},  // 24.1 delete all series
    {grDeleteSeries2, {0x8012, 0x8008}, 0x02, 0},  // 24.2 delete one series
    {grDeleteAll1, {0x8012}, 0x01, 0},  // 25.1 delete chart
    {grClearPict1, {0x8012}, 0x01, 0},  // 26.1 release the drawing window
    {nullptr, {0x8012, 0x8008, 0x8008, 0x8008, 0x8008}, 0x05, 0},  // 27.1 not on this platform
    {nullptr, {0x8012}, 0x01, 0},  // 28.1 not on this platform
    {nullptr, {0x8012, 0x8008, 0x8008, 0x8008, 0x8008}, 0x05, 0},  // 28.2 not on this platform
    {grPiePullOut1, {0x8012, 0x8008, 0x8008}, 0x03, 0},  // 29.1 pie pull-out
    {grCreateFont1, {0x8008, 0x8008, 0x8008, 0x8012}, 0x04, 0},  // 30.1 create font, colour 0
    {grCreateFont2, {0x8008, 0x8008, 0x8008, 0x8012, 0x8008}, 0x05, 0},  // 30.2 create font
    {grTitleFont1, {0x8012, 0x8008}, 0x02, 0},  // 31.1 chart font 0 by number
    {grTitleFont2, {0x8012, 0x41}, 0x02, 0},  // 31.2 chart font 0 by font value
    {grAxisTitleFont1, {0x8012, 0x8008}, 0x02, 0},  // 32.1 chart font 1 by number
    {grAxisTitleFont2, {0x8012, 0x41}, 0x02, 0},  // 32.2 chart font 1 by font value
    {grLegendFont1, {0x8012, 0x8008}, 0x02, 0},  // 33.1 chart font 2 by number
    {grLegendFont2, {0x8012, 0x41}, 0x02, 0},  // 33.2 chart font 2 by font value
    {grLabelFont1, {0x8012, 0x8008}, 0x02, 0},  // 34.1 chart font 3 by number
    {grLabelFont2, {0x8012, 0x41}, 0x02, 0},  // 34.2 chart font 3 by font value
    {grOrigin1, {0x8012, 0x800C}, 0x02, 0},  // 35.1 origin
    {grOrigin2, {0x8012, 0x800C, 0x820C}, 0x03, 0},  // 35.2 axis bounds, axis 1
    {grOrigin3, {0x8012, 0x800C, 0x820C, 0x8008}, 0x04, 0},  // 35.3 axis bounds
    {grExist1, {0x8012}, 0x01, 1},  // 36.1 chart exists
    {grIncreaseData1, {0x8012, 0x8, 0x8, 0xC}, 0x04, 0},  // 37.1 increment value
    {nullptr, {0x8012, 0x8012}, 0x02, 1},  // 38.1 not on this platform
    {grStockAddData1, {0x8012, 0x8008, 0x8008, 0x800C, 0x800C, 0x800C, 0x800C}, 0x07, 0},  // 39.1 set stock item at category
    {grStockAddData2, {0x8012, 0x8008, 0x800C, 0x800C, 0x800C, 0x800C}, 0x06, 0},  // 39.2 append stock item
    {nullptr, {0x8012, 0x8012}, 0x02, 0},  // 40.1 not on this platform
    {grSmoothing1, {0x8012, 0x8001}, 0x02, 0},  // 41.1 smoothing
    {grDestinationBMP1, {0x8012, 0x8012}, 0x02, 0},  // 42.1 draw into a bitmap file
    {nullptr, {0x8012, 0x8012}, 0x02, 1},  // 43.1 not on this platform
    {grSaveBMP1, {0x8012, 0x8012}, 0x02, 1},  // 44.1 save bitmap
    {grGradient1, {0x8012, 0x8001}, 0x02, 0},  // 45.1 gradient
    {grOrientation1, {0x8012}, 0x01, 0},  // 46.1 orientation 1, 1, 3
    {grOrientation2, {0x8012, 0x8008}, 0x02, 0},  // 46.2 orientation
    {grOrientation3, {0x8012, 0x8008, 0x8008}, 0x03, 0},  // 46.3 orientation
    {grOrientation4, {0x8012, 0x8008, 0x8008, 0x8008}, 0x04, 0},  // 46.4 orientation
    {grScatterSeriesLabel1, {0x8012, 0x8008, 0x8012}, 0x03, 0},  // 47.1 scatter series legend
    {grScatterSeriesColor1, {0x8012, 0x8008, 0x8008}, 0x03, 0},  // 48.1 scatter series colour
    {grMask1, {0x12, 0x208, 0x12}, 0x03, 0},  // 49.1 display mask
    {nullptr, {0x12, 0x8, 0x1F}, 0x03, 0},  // 50.1 not on this platform
    {nullptr, {0x12, 0x8}, 0x02, 31},  // 50.2 not on this platform
    {nullptr, {0x8012, 0x8008, 0x8008, 0x8008, 0x8008}, 0x05, 0},  // 51.1 not on this platform
    {grLineThickness1, {0x12, 0x8, 0x8}, 0x03, 0},  // 52.1 set thickness
    {grLineThickness2, {0x12, 0x8}, 0x02, 8},  // 52.2 read thickness
    {nullptr, {0x12, 0x8, 0x1F}, 0x03, 0},  // 53.1 not on this platform
    {nullptr, {0x12, 0x8}, 0x02, 31},  // 53.2 not on this platform
    {grSaveParameter1, {0x12}, 0x01, 19},  // 54.1 parameters as XML text
    {grLoadParameter1, {0x12, 0x8012}, 0x02, 1},  // 55.1 parameters from XML text
    {grAutoRefreshSeries1, {0x8012, 0x8008}, 0x02, 1},  // 56.1 read automatic refresh
    {grAutoRefreshSeries2, {0x8012, 0x8008, 0x1}, 0x03, 0},  // 56.2 set automatic refresh
    {grSourceSeries1, {0x8012, 0x8008, 0x8}, 0x83, 1},  // 57.1 series source, further arguments from position 4
    {grOverlayChart1, {0x12, 0x12}, 0x02, 1},  // 58.1 overlay
    {grInfoXY1, {0x8012, 0x8, 0x8, 0x8}, 0x04, 31},  // 59.1 point information at (x, y)
    {grInfoXY2, {0x8012, 0x8}, 0x02, 31},  // 59.2 point information of the last point
    {grSourceCategoryLabel1, {0x8012, 0x8}, 0x82, 1},  // 60.1 category-label source, further arguments from position 3
    {grAutoRefreshCategoryLabel1, {0x8012}, 0x01, 1},  // 61.1 read automatic refresh of the category labels
    {grAutoRefreshCategoryLabel2, {0x8012, 0x1}, 0x02, 0},  // 61.2 set automatic refresh of the category labels
    {grInfoX1, {0x8012, 0x8}, 0x02, 12},  // 62.1 value at a position
    {grColor1, {0x8012, 0x208}, 0x02, 8},  // 63.1 read colour (0xFBADC0DE in place of a colour)
    {grColor2, {0x8012, 0x208, 0x8}, 0x03, 8},  // 63.2 set colour, answering the previous one
};

}  // namespace

const cabi::ScriptFunctionRecord kScriptFunctions[kScriptFunctionCount] = {
    {"grCr\xE9" "e", "grCreate", 0x28400, cabi::FunctionId(2, kComponent, 0), &kSyntaxes[0]},
    {"grType", "grType", 0x28400, cabi::FunctionId(2, kComponent, 1), &kSyntaxes[2]},
    {"grTitre", "grTitle", 0x28400, cabi::FunctionId(3, kComponent, 2), &kSyntaxes[4]},
    {"grDestinationChamp", "grDestinationControl", 0x28400, cabi::FunctionId(1, kComponent, 3), &kSyntaxes[7]},
    {"grDestinationFen", "grDestinationWnd", 0x28618, cabi::FunctionId(1, kComponent, 4), &kSyntaxes[8]},
    {"grDestinationWMF", "grDestinationWMF", 0x28602, cabi::FunctionId(1, kComponent, 5), &kSyntaxes[9]},
    {"grAjouteDonn\xE9" "e", "grAddData", 0x28400, cabi::FunctionId(2, kComponent, 6), &kSyntaxes[10]},
    {"grCouleurS\xE9rie", "grSeriesColor", 0x28400, cabi::FunctionId(1, kComponent, 7), &kSyntaxes[12]},
    {"grEtiquetteS\xE9rie", "grSeriesLabel", 0x28400, cabi::FunctionId(1, kComponent, 8), &kSyntaxes[13]},
    {"grEtiquetteCat\xE9gorie", "grCategoryLabel", 0x28400, cabi::FunctionId(1, kComponent, 9), &kSyntaxes[14]},
    {"grLibell\xE9", "grLabel", 0x28400, cabi::FunctionId(1, kComponent, 10), &kSyntaxes[15]},
    {"grL\xE9gende", "grLegend", 0x28400, cabi::FunctionId(1, kComponent, 11), &kSyntaxes[16]},
    {"grQuadrillage", "grGridLines", 0x28400, cabi::FunctionId(1, kComponent, 12), &kSyntaxes[17]},
    {"grTitreAxe", "grAxisTitle", 0x28400, cabi::FunctionId(1, kComponent, 13), &kSyntaxes[18]},
    {"grGraduation", "grGraduate", 0x28400, cabi::FunctionId(2, kComponent, 14), &kSyntaxes[19]},
    {"grHistoEspacement", "grColumnSpacing", 0x28400, cabi::FunctionId(1, kComponent, 15), &kSyntaxes[21]},
    {"grRelief", "grRaised", 0x28400, cabi::FunctionId(1, kComponent, 16), &kSyntaxes[22]},
    {"grNuageReliePoint", "grScatterLinkPoint", 0x28400, cabi::FunctionId(1, kComponent, 17), &kSyntaxes[23]},
    {"grNuageTaillePoint", "grScatterPointSize", 0x28400, cabi::FunctionId(1, kComponent, 18), &kSyntaxes[24]},
    {"grNuageAjouteDonn\xE9" "eXY", "grScatterAddDataXY", 0x28400, cabi::FunctionId(2, kComponent, 19), &kSyntaxes[25]},
    {"grSecteurAngleD\xE9part", "grPieStartAngle", 0x28600, cabi::FunctionId(1, kComponent, 20), &kSyntaxes[27]},
    {"grDessine", "grDraw", 0x28400, cabi::FunctionId(1, kComponent, 21), &kSyntaxes[28]},
    {"grMenu", "grMenu", 0x28618, cabi::FunctionId(2, kComponent, 22), &kSyntaxes[29]},
    {"grOptionMenu", "grMenuOption", 0x28618, cabi::FunctionId(1, kComponent, 23), &kSyntaxes[31]},
    {"grSupprimeS\xE9rie", "grDeleteSeries", 0x28400, cabi::FunctionId(2, kComponent, 24), &kSyntaxes[32]},
    {"grSupprimeTout", "grDeleteAll", 0x28400, cabi::FunctionId(1, kComponent, 25), &kSyntaxes[34]},
    {"grEffaceDessin", "grClearPict", 0x28400, cabi::FunctionId(1, kComponent, 26), &kSyntaxes[35]},
    {"grFenTaille", "grWndSize", 0x28618, cabi::FunctionId(1, kComponent, 27), &kSyntaxes[36]},
    {"grImprime", "grPrint", 0x28618, cabi::FunctionId(2, kComponent, 28), &kSyntaxes[37]},
    {"grSecteurPartExcentr\xE9" "e", "grPiePullOut", 0x28400, cabi::FunctionId(1, kComponent, 29), &kSyntaxes[39]},
    {"grCr\xE9" "ePolice", "grCreateFont", 0x28402, cabi::FunctionId(2, kComponent, 30), &kSyntaxes[40]},
    {"grPoliceTitre", "grTitleFont", 0x28400, cabi::FunctionId(2, kComponent, 31), &kSyntaxes[42]},
    {"grPoliceTitreAxe", "grAxisTitleFont", 0x28400, cabi::FunctionId(2, kComponent, 32), &kSyntaxes[44]},
    {"grPoliceL\xE9gende", "grLegendFont", 0x28400, cabi::FunctionId(2, kComponent, 33), &kSyntaxes[46]},
    {"grPoliceEtiquette", "grLabelFont", 0x28400, cabi::FunctionId(2, kComponent, 34), &kSyntaxes[48]},
    {"grOrigine", "grOrigin", 0x28400, cabi::FunctionId(3, kComponent, 35), &kSyntaxes[50]},
    {"grExiste", "grExist", 0x28400, cabi::FunctionId(1, kComponent, 36), &kSyntaxes[53]},
    {"grIncr\xE9menteDonn\xE9" "e", "grIncreaseData", 0x28400, cabi::FunctionId(1, kComponent, 37), &kSyntaxes[54]},
    {"grSauveEMF", "grSaveEMF", 0x28600, cabi::FunctionId(1, kComponent, 38), &kSyntaxes[55]},
    {"grBourseAjouteDonn\xE9" "e", "grStockAddData", 0x28400, cabi::FunctionId(2, kComponent, 39), &kSyntaxes[56]},
    {"grDestinationEMF", "grDestinationEMF", 0x28600, cabi::FunctionId(1, kComponent, 40), &kSyntaxes[58]},
    {"grLissage", "grSmoothing", 0x28400, cabi::FunctionId(1, kComponent, 41), &kSyntaxes[59]},
    {"grDestinationBMP", "grDestinationBMP", 0x28400, cabi::FunctionId(1, kComponent, 42), &kSyntaxes[60]},
    {"grSauveWMF", "grSaveWMF", 0x28600, cabi::FunctionId(1, kComponent, 43), &kSyntaxes[61]},
    {"grSauveBMP", "grSaveBMP", 0x28400, cabi::FunctionId(1, kComponent, 44), &kSyntaxes[62]},
    {"grD\xE9grad\xE9", "grGradient", 0x28400, cabi::FunctionId(1, kComponent, 45), &kSyntaxes[63]},
    {"grOrientation", "grOrientation", 0x28400, cabi::FunctionId(4, kComponent, 46), &kSyntaxes[64]},
    {"grNuageEtiquetteS\xE9rie", "grScatterSeriesLabel", 0x28400, cabi::FunctionId(1, kComponent, 47), &kSyntaxes[68]},
    {"grNuageCouleurS\xE9rie", "grScatterSeriesColor", 0x28400, cabi::FunctionId(1, kComponent, 48), &kSyntaxes[69]},
    {"grMasque", "grMask", 0x28400, cabi::FunctionId(1, kComponent, 49), &kSyntaxes[70]},
    {"grBulle", "grTooltip", 0x28618, cabi::FunctionId(2, kComponent, 50), &kSyntaxes[71]},
    {"grTailleImage", "grImageSize", 0x28604, cabi::FunctionId(1, kComponent, 51), &kSyntaxes[73]},
    {"grEpaisseurTrait", "grLineThickness", 0x28400, cabi::FunctionId(2, kComponent, 52), &kSyntaxes[74]},
    {"grParam\xE8tre3DS", "gr3DSParameter", 0x28618, cabi::FunctionId(2, kComponent, 53), &kSyntaxes[76]},
    {"grSauveParam\xE8tre", "grSaveParameter", 0x28000, cabi::FunctionId(1, kComponent, 54), &kSyntaxes[78]},
    {"grChargeParam\xE8tre", "grLoadParameter", 0x28400, cabi::FunctionId(1, kComponent, 55), &kSyntaxes[79]},
    {"grMAJAutomatiqueS\xE9rie", "grAutoRefreshSeries", 0x28400, cabi::FunctionId(2, kComponent, 56), &kSyntaxes[80]},
    {"grSourceS\xE9rie", "grSourceSeries", 0x28400, cabi::FunctionId(1, kComponent, 57), &kSyntaxes[82]},
    {"grSuperposeGraphe", "grOverlayChart", 0x28400, cabi::FunctionId(1, kComponent, 58), &kSyntaxes[83]},
    {"grInfoXY", "grInfoXY", 0x28400, cabi::FunctionId(2, kComponent, 59), &kSyntaxes[84]},
    {"grSourceEtiquetteCat\xE9gorie", "grSourceCategoryLabel", 0x28400, cabi::FunctionId(1, kComponent, 60), &kSyntaxes[86]},
    {"grMAJAutomatiqueEtiquetteCat\xE9gorie", "grAutoRefreshCategoryLabel", 0x28400, cabi::FunctionId(2, kComponent, 61), &kSyntaxes[87]},
    {"grInfoX", "grInfoX", 0x28219, cabi::FunctionId(1, kComponent, 62), &kSyntaxes[89]},
    {"grCouleur", "grColor", 0x28400, cabi::FunctionId(2, kComponent, 63), &kSyntaxes[90]},
};

}  // namespace chart
