// SeriesSource: the base of the sources that read the VM through the
// chart's window object (kinds 1, 3, 4 and 5). Binding with lookups needs
// a chart whose window object is ready; a refresh needs it too.
#pragma once
#include "abi/chart_sources.h"
#include "chart/sources/source_root.h"

namespace chart {

// The window's display settings for one refresh, released at its end.
class HeldSettings {
public:
    explicit HeldSettings(cabi::ChartWindowObject* window) : settings_(window ? window->DisplaySettings(0, 0) : nullptr) {}
    ~HeldSettings() {
        if (settings_) settings_->Release();
    }
    HeldSettings(const HeldSettings&) = delete;
    HeldSettings& operator=(const HeldSettings&) = delete;
    cabi::RegionalSettings* Get() const { return settings_; }

private:
    cabi::RegionalSettings* settings_;
};

class SeriesSource : public SourceRoot {
public:
    using SourceRoot::SourceRoot;

    uint32_t Bind(const SourceSpec* spec, uint32_t* error) override;
    uint32_t Refresh(ChartObject* chart, int32_t seriesNumber) override;

protected:
    virtual uint32_t BindTexts(const SourceSpec& spec, uint32_t* error) = 0;
    // The chart's window object while it answers ready, else null.
    static cabi::ChartWindowObject* ReadyWindow(const ChartObject* chart);
    static void Fail(uint32_t* error, uint32_t code) {
        if (error) *error = code;
    }
};

}  // namespace chart
