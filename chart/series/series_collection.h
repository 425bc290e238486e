// SeriesCollection: a chart's data: value series by number (slot i holds
// series i + 1, or nothing), each slot holding a reference, and one label
// series (number -1). Bounds fold in at every store and are recomputed in
// one pass after a removal and at Refresh.
#pragma once
#include <cstdint>
#include <vector>

#include "chart/series/label_series.h"
#include "chart/series/series_values.h"
#include "chart/series/value_series.h"

namespace chart {

class ChartObject;

// The colour of series n when it has none of its own.
uint32_t PaletteColour(int32_t seriesNumber);

class SeriesCollection {
public:
    SeriesCollection();
    ~SeriesCollection();
    SeriesCollection(const SeriesCollection&) = delete;
    SeriesCollection& operator=(const SeriesCollection&) = delete;

    // False when the label series could not be made.
    bool IsValid() const { return labels_ != nullptr; }

    // Slots grow up to n even when not creating. Null for n below 1 or past
    // the cap, or when the series cannot be made.
    ValueSeries* GetSeries(int32_t n, bool create);
    void RemoveSeries(int32_t n);
    void RecomputeBounds();
    void ResetBounds();

    uint32_t SetValue(int32_t n, int32_t category, double value);
    uint32_t AddValue(int32_t n, double value);
    uint32_t IncrementValue(int32_t n, int32_t category, double increment);
    uint32_t GetValue(int32_t n, int32_t category, double* value);

    uint32_t SetSeriesColour(int32_t n, uint32_t colour);
    uint32_t GetSeriesColour(int32_t n);
    uint32_t SetSeriesThickness(int32_t n, int32_t thickness);
    int32_t GetSeriesThickness(int32_t n);
    uint32_t SetAutoRefresh(int32_t n, bool on);
    uint32_t GetAutoRefresh(int32_t n);
    uint32_t SetSeriesLegend(int32_t n, const char16_t* text);
    const char16_t* GetSeriesLegend(int32_t n);
    bool HasSeries(int32_t n) const;
    uint32_t SetSource(int32_t n, const SourceSpec& spec, uint32_t* error);

    LabelSeries* Labels() const { return labels_; }
    void SetLabelSeries(LabelSeries* series);
    ValueSeries* SeriesAt(int32_t i) const;
    void PutSeriesAt(int32_t i, ValueSeries* series);
    int32_t Count() const { return int32_t(slots_.size()); }
    void ClearSeries();
    void TakeOver(SeriesCollection& other);
    uint32_t Refresh(ChartObject* chart);

    const SeriesBounds& Bounds() const { return bounds_; }
    int32_t DefaultThickness() const { return defaultThickness_; }

private:
    bool Lengthen(int32_t slots);
    void FoldSeries(const ValueSeries& series);

    std::vector<ValueSeries*> slots_;
    LabelSeries* labels_ = nullptr;
    SeriesBounds bounds_;
    int32_t defaultThickness_ = 0;
};

}  // namespace chart
