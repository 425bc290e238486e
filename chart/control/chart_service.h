// ChartService: the window engine's way into one chart manager: it makes
// charts for controls (NewChart), finds them by name and takes back the
// interfaces it handed out. The manager holds one reference and, when it
// ends, leaves the service without a manager: its chart operations then
// answer none. ChartServiceProxy (pQueryProxy 42) leads to the service of
// a manager.
#pragma once
#include <cstdint>

#include "abi/chart_control.h"
#include "chart/control/interface_head.h"

namespace chart {

class ChartManager;

class ChartServiceObject final : public InterfaceHead<cabi::ChartService, 3> {
public:
    explicit ChartServiceObject(ChartManager* manager) : manager_(manager) {}
    void LoseManager() { manager_ = nullptr; }

    uint32_t AddRef() override { return refCount_++; }
    uint32_t Release() override;
    uint32_t HasManager() override { return manager_ != nullptr; }
    cabi::ChartControlInterface* NewChart(const char16_t* baseName, int32_t type) override;
    uint32_t ReleaseChartControl(cabi::ChartControlInterface* control) override;
    cabi::ChartControlInterface* ChartControlByName(const char16_t* name) override;
    cabi::ChartSeriesInterface* NewValueSeries() override;
    cabi::ChartSeriesInterface* ValueSeriesFromBytes(const uint8_t* image, size_t length,
                                                     const cabi::ChartSourceRecord* source, void* context) override;
    uint32_t AnswerZero() override { return 0; }
    cabi::ChartSeriesInterface* NewLabelSeries() override;
    cabi::ChartSeriesInterface* LabelSeriesFromBytes(const uint8_t* image, size_t length,
                                                     const cabi::ChartSourceRecord* source, void* context) override;

private:
    ~ChartServiceObject() = default;

    uint32_t refCount_ = 0;
    ChartManager* manager_;
};

class ChartServiceProxyObject final : public InterfaceHead<cabi::ChartServiceProxy, 1> {
public:
    void Destroy() override { delete this; }
    uint32_t AnswerZero() override { return 0; }
    cabi::ChartService* ChartServiceOf(cabi::VMApplicationObject* object, const char16_t* key, uint32_t reg) override;
    cabi::ChartService* ServiceOf(void* componentObject) override;
};

}  // namespace chart
