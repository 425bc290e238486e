/*
 * Puts a test for a ready window object in front of binding and refreshing, then leaves the work
 * to the derived BindTexts and to SourceRoot::Refresh.
 */
#include "chart/sources/series_source.h"

#include "chart/messages/chart_errors.h"
#include "chart/object/chart_object.h"

namespace chart {

cabi::ChartWindowObject* SeriesSource::ReadyWindow(const ChartObject* chart) {
    cabi::ChartWindowObject* window = chart ? chart->WindowObject() : nullptr;
    return window && window->Ready() ? window : nullptr;
}

uint32_t SeriesSource::Bind(const SourceSpec* spec, uint32_t* error) {
    if (!spec) return 0;
    if (!spec->noLookup && !ReadyWindow(spec->chart)) {
        Fail(error, kInternalError);
        return 0;
    }
    return BindTexts(*spec, error);
}

uint32_t SeriesSource::Refresh(ChartObject* chart, int32_t seriesNumber) {
    // Tested before the base clears the series, so without a ready window the old values and the
    // due mark stay.
    if (!ReadyWindow(chart)) return 0;
    return SourceRoot::Refresh(chart, seriesNumber);
}

}  // namespace chart
