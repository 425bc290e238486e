// ChartManager: the component object that pQueryProxy 60 makes, one per
// component instance: its charts by name, its fonts by number and the
// ChartHost its charts share. Each operation serves one script function:
// it finds the chart (60006 when there is none), calls the chart and
// reports the chart's error once, resetting it to 60000. Its own slots
// are the frame's last: its destructor (DeleteThis), BindChartHost
// (OnStart, once "DarErid" is declared) and OnStop, which does nothing.
#pragma once
#include <cstdint>
#include <string>

#include "chart/component/chart_host.h"
#include "chart/component/chart_table.h"
#include "chart/control/chart_service.h"
#include "chart/object/chart_object.h"
#include "frame/component/component_proxy_base.h"

namespace chart {

class ChartManager : public frame::ComponentProxyBase {
public:
    ChartManager();

    // BindChartHost: true when the VM link is set.
    uint32_t OnStart() override;

    ChartHost& Host() { return host_; }
    ChartTable& Charts() { return charts_; }
    FontTable& Fonts() { return fonts_; }
    // The window engine's service of this manager; null when memory was short.
    ChartServiceObject* Service() const { return service_; }

    // The chart of that name, or null with 60006 reported.
    ChartObject* FindChart(const char16_t* name);
    // Reports the chart's error when it holds one and resets it.
    void ReportChart(ChartObject& chart);

    void CreateChart(const char16_t* name, int32_t type, bool persistent);
    void SetTitle(const char16_t* name, const char16_t* text, int32_t position);
    void SetValue(const char16_t* name, int32_t series, bool append, int32_t category, double value);
    void IncrementValue(const char16_t* name, int32_t series, int32_t category, double increment);
    void SetSeriesColour(const char16_t* name, int32_t series, uint32_t colour);
    void SetSeriesLegend(const char16_t* name, int32_t series, const char16_t* text);
    void SetCategoryLabel(const char16_t* name, int32_t category, const char16_t* text);
    void SetLabelFlag(const char16_t* name, int32_t kind, bool shown);
    void SetGrid(const char16_t* name, bool shown, int32_t axis);
    void SetAxisTitle(const char16_t* name, const char16_t* title, int32_t axis);
    void SetStep(const char16_t* name, double step, int32_t axis);
    void SetScatterPoint(const char16_t* name, int32_t series, bool append, int32_t category, double x, double y);
    void SetStockItem(const char16_t* name, int32_t series, bool append, int32_t category, const double values[4]);
    void DeleteSeries(const char16_t* name, int32_t series);
    void DeleteChart(const char16_t* name);
    void ClearPicture(const char16_t* name);
    // grDessine: the chart reads its sources through the window object.
    void Draw(const char16_t* name, cabi::ChartWindowObject* window = nullptr);
    void SetBitmapDestination(const char16_t* name, const char16_t* file);
    // grDestinationChamp: the image control (kinds 8 and 33) behind the
    // argument becomes the chart's destination.
    void SetControlDestination(const char16_t* name, cabi::VMControlArgument* argument);
    uint32_t SaveBitmap(const char16_t* name, const char16_t* file);
    void CreateFont(int32_t number, int32_t size, uint32_t style, const char16_t* face, uint32_t colour);
    void SetChartFont(const char16_t* name, uint32_t slot, const frame::CXFontDesc* font);
    void SetChartFontNumber(const char16_t* name, uint32_t slot, int32_t number);
    void SetOrigin(const char16_t* name, double origin);
    void SetAxisBounds(const char16_t* name, double start, double end, int32_t axis);
    uint32_t ChartExists(const char16_t* name);
    void SetThickness(const char16_t* name, int32_t series, int32_t thickness);
    int32_t GetThickness(const char16_t* name, int32_t series);
    uint32_t GetAutoRefresh(const char16_t* name, int32_t series);
    void SetAutoRefresh(const char16_t* name, int32_t series, bool on);
    uint32_t SetSource(const char16_t* name, int32_t series, int32_t kind, const char16_t* const texts[3]);
    uint32_t Overlay(const char16_t* name, const char16_t* other);
    PointAnswer PointInformation(const char16_t* name, bool full, int32_t x, int32_t y, int32_t kind);
    double ValueAtPosition(const char16_t* name, int32_t x);
    int32_t Colour(const char16_t* name, int32_t index, bool set, uint32_t colour);
    // The current settings as XML text, empty on failure.
    std::u16string SaveParameters(const char16_t* name);
    uint32_t LoadParameters(const char16_t* name, const char16_t* text);

private:
    ~ChartManager() override;

    ChartHost host_;
    ChartServiceObject* service_ = nullptr;
    ChartTable charts_;
    FontTable fonts_;
};

// The manager behind a component object this component made.
inline ChartManager* ManagerOf(void* componentObject) {
    return static_cast<ChartManager*>(static_cast<cabi::ComponentProxy*>(componentObject));
}

}  // namespace chart
