// ChartControl: the ChartControlInterface of one chart, through which the
// window engine reads and writes the chart's settings and series, draws
// it and asks for its zones. Counted from 0; it owns its chart when
// NewChart made it. The chart links back to it (its control link) and
// clears the interface's chart when it is destroyed.
#pragma once
#include <cstdint>
#include <string>

#include "abi/chart_control.h"
#include "chart/control/interface_head.h"

namespace chart {

class ChartObject;

class ChartControl final : public InterfaceHead<cabi::ChartControlInterface, 5> {
public:
    // A new interface linked to the chart; null when memory is short.
    static ChartControl* Make(ChartObject* chart, bool ownsChart);

    ChartObject* Chart() const { return chart_; }
    void SetChart(ChartObject* chart) { chart_ = chart; }
    void ChartGone() { chart_ = nullptr; }

    uint32_t AddRef() override { return refCount_++; }
    uint32_t Release() override;
    uint32_t ReferenceCount() override { return refCount_; }
    uint32_t HasChart() override { return chart_ != nullptr; }
    uint32_t OwnsChart() override { return ownsChart_; }
    void DetachChart() override;
    const char16_t* Name() override;
    void SetName(const char16_t*) override {}
    uint32_t SetDestinationControl(cabi::ChartControlObject* control) override;
    void Spare15() override {}
    uint32_t ClearDestination(uint32_t apply) override;
    uint32_t Draw(cabi::ChartWindowObject* window, cabi::ChartDataFiles* derived) override;
    uint32_t SetContext(cabi::ChartWindowObject* window, cabi::ChartDataFiles* derived) override;
    uintptr_t GetTag() override;
    void SetTag(uintptr_t tag) override;
    int32_t FindZone(POINT point, RECT* rectangle, int32_t index) override;
    const char16_t* GetText(int32_t index) override;
    uint32_t SetText(int32_t index, const char16_t* text) override;
    uint32_t GetFontRecord(int32_t index, void** record) override;
    uint32_t SetFontRecord(int32_t index, const void* record) override;
    uint32_t GetAxisSettings(void** record) override;
    uint32_t SetAxisSettings(const void* record) override;
    uint32_t GetChartParameters(void** record) override;
    uint32_t SetChartParameters(const void* record) override;
    uint32_t GetExtraSettings(void** record) override;
    uint32_t SetExtraSettings(const void* record) override;
    cabi::ChartSeriesInterface* SeriesAt(int32_t index) override;
    int32_t SeriesCount() override;
    cabi::ChartSeriesInterface* CreateSeries(int32_t index, const cabi::ChartSourceRecord* record) override;
    uint32_t ReplaceSeries(int32_t index, cabi::ChartSeriesInterface* series) override;
    uint32_t RemoveSeries(cabi::ChartSeriesInterface* series) override;
    uint32_t RemoveSeriesAt(int32_t index) override;
    uint32_t RemoveAllSeries() override;
    cabi::ChartControlInterface* Self() override { return this; }
    int32_t ClassTypeOf(int32_t type) override;
    uint32_t GetLabelFlags(uint32_t* flags, uint32_t count) override;
    uint32_t SetLabelFlags(const uint32_t* flags, uint32_t count) override;
    cabi::ChartSeriesInterface* GetLabelSeries() override;
    uint32_t ReplaceLabelSeries(cabi::ChartSeriesInterface* series) override;

private:
    ChartControl(ChartObject* chart, bool ownsChart) : chart_(chart), ownsChart_(ownsChart) {}
    ~ChartControl() = default;

    uint32_t refCount_ = 0;
    ChartObject* chart_;
    uint32_t ownsChart_;
};

// The persistence key a chart's control object reports for itself; false
// when it reports none.
bool ReadControlKey(void* control, std::u16string& key);

}  // namespace chart
