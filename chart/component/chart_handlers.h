// The script-function handlers of the chart component: each unpacks its
// call and runs one manager operation (chart_functions.cpp names them per
// syntax).
#pragma once
#include <cstdint>

namespace chart {

// One signature serves the whole set, so a single function pointer type can hold them all and a
// new handler has to match it exactly. The record and the manager are both plain void pointers, so
// the compiler does not notice when a caller exchanges them. Names that differ in their last digit
// are separate functions, not overloads, so taking the address of one is unambiguous.
uint32_t grCreate1(void* record, void* manager, void** args);
uint32_t grCreate2(void* record, void* manager, void** args);
uint32_t grType1(void* record, void* manager, void** args);
uint32_t grType2(void* record, void* manager, void** args);
uint32_t grTitle1(void* record, void* manager, void** args);
uint32_t grTitle2(void* record, void* manager, void** args);
uint32_t grTitle3(void* record, void* manager, void** args);
// ChartManager::SetValue numbers data series from 1: it refuses 0, negative numbers, and values
// that are infinite or not a number.
uint32_t grAddData1(void* record, void* manager, void** args);
uint32_t grAddData2(void* record, void* manager, void** args);
uint32_t grSeriesColor1(void* record, void* manager, void** args);
uint32_t grSeriesLabel1(void* record, void* manager, void** args);
uint32_t grCategoryLabel1(void* record, void* manager, void** args);
uint32_t grLabel1(void* record, void* manager, void** args);
uint32_t grLegend1(void* record, void* manager, void** args);
uint32_t grGridLines1(void* record, void* manager, void** args);
uint32_t grAxisTitle1(void* record, void* manager, void** args);
uint32_t grGraduate1(void* record, void* manager, void** args);
uint32_t grGraduate2(void* record, void* manager, void** args);
uint32_t grColumnSpacing1(void* record, void* manager, void** args);
uint32_t grRaised1(void* record, void* manager, void** args);
uint32_t grScatterLinkPoint1(void* record, void* manager, void** args);
uint32_t grScatterPointSize1(void* record, void* manager, void** args);
// In ChartManager::SetScatterPoint a point series is not a stored series: point series 2 occupies
// stored series 3 for x and 4 for y.
uint32_t grScatterAddDataXY1(void* record, void* manager, void** args);
uint32_t grScatterAddDataXY2(void* record, void* manager, void** args);
uint32_t grDraw1(void* record, void* manager, void** args);
// For ChartManager::DeleteSeries, series 0 stands for all series of the chart, so a zero passed on
// by mistake empties it.
uint32_t grDeleteSeries1(void* record, void* manager, void** args);
uint32_t grDeleteSeries2(void* record, void* manager, void** args);
uint32_t grDeleteAll1(void* record, void* manager, void** args);
uint32_t grClearPict1(void* record, void* manager, void** args);
uint32_t grPiePullOut1(void* record, void* manager, void** args);
// Fonts belong to the manager and are looked up by number, so one font can serve several charts.
// When a number has no font, ChartManager::SetChartFontNumber raises kNoSuchFont and leaves the
// chart as it was.
uint32_t grCreateFont1(void* record, void* manager, void** args);
uint32_t grCreateFont2(void* record, void* manager, void** args);
uint32_t grTitleFont1(void* record, void* manager, void** args);
uint32_t grTitleFont2(void* record, void* manager, void** args);
uint32_t grAxisTitleFont1(void* record, void* manager, void** args);
uint32_t grAxisTitleFont2(void* record, void* manager, void** args);
uint32_t grLegendFont1(void* record, void* manager, void** args);
uint32_t grLegendFont2(void* record, void* manager, void** args);
uint32_t grLabelFont1(void* record, void* manager, void** args);
uint32_t grLabelFont2(void* record, void* manager, void** args);
uint32_t grOrigin1(void* record, void* manager, void** args);
uint32_t grOrigin2(void* record, void* manager, void** args);
uint32_t grOrigin3(void* record, void* manager, void** args);
// ChartManager::ChartExists answers 0 for an unknown name without raising an error, so a name can
// be tested before it is used.
uint32_t grExist1(void* record, void* manager, void** args);
uint32_t grIncreaseData1(void* record, void* manager, void** args);
// ChartManager::SetStockItem spreads one stock series over four stored ones: stock series 1 fills
// stored series 1 to 4.
uint32_t grStockAddData1(void* record, void* manager, void** args);
uint32_t grStockAddData2(void* record, void* manager, void** args);
uint32_t grSmoothing1(void* record, void* manager, void** args);
// Once a chart has a control link, the manager refuses another control as well as a bitmap
// destination, with kControlDestinationFixed.
uint32_t grDestinationControl1(void* record, void* manager, void** args);
uint32_t grDestinationBMP1(void* record, void* manager, void** args);
uint32_t grSaveBMP1(void* record, void* manager, void** args);
uint32_t grGradient1(void* record, void* manager, void** args);
uint32_t grOrientation1(void* record, void* manager, void** args);
uint32_t grOrientation2(void* record, void* manager, void** args);
uint32_t grOrientation3(void* record, void* manager, void** args);
uint32_t grOrientation4(void* record, void* manager, void** args);
uint32_t grScatterSeriesLabel1(void* record, void* manager, void** args);
uint32_t grScatterSeriesColor1(void* record, void* manager, void** args);
uint32_t grMask1(void* record, void* manager, void** args);
uint32_t grLineThickness1(void* record, void* manager, void** args);
uint32_t grLineThickness2(void* record, void* manager, void** args);
uint32_t grAutoRefreshSeries1(void* record, void* manager, void** args);
uint32_t grAutoRefreshSeries2(void* record, void* manager, void** args);
uint32_t grSourceSeries1(void* record, void* manager, void** args);
// The two charts are not interchangeable in ChartManager::Overlay: the one laid on top must be of
// type 2, a type the base chart may not have.
uint32_t grOverlayChart1(void* record, void* manager, void** args);
uint32_t grInfoXY1(void* record, void* manager, void** args);
uint32_t grInfoXY2(void* record, void* manager, void** args);
uint32_t grSourceCategoryLabel1(void* record, void* manager, void** args);
uint32_t grAutoRefreshCategoryLabel1(void* record, void* manager, void** args);
uint32_t grAutoRefreshCategoryLabel2(void* record, void* manager, void** args);
uint32_t grInfoX1(void* record, void* manager, void** args);
uint32_t grColor1(void* record, void* manager, void** args);
uint32_t grColor2(void* record, void* manager, void** args);
uint32_t grSaveParameter1(void* record, void* manager, void** args);
uint32_t grLoadParameter1(void* record, void* manager, void** args);

}  // namespace chart
