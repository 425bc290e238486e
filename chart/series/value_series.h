// ValueSeries: one 8-byte real per category, at its zigzag position, with
// a legend, a colour (-1: the palette's) and a line thickness; the missing
// marker fills positions never set. Bounds are running: they never shrink
// until Clear.
#pragma once
#include <string>
#include <vector>

#include "chart/series/series.h"

namespace chart {

class ValueSeries final : public Series {
public:
    // Null when memory is short (`error` 60015).
    static ValueSeries* Make(uint32_t colour, int32_t thickness, const SourceSpec* spec = nullptr,
                             uint32_t* error = nullptr);

    bool IsLabelSeries() const override { return false; }
    uint32_t AddFromText(const char16_t* text) override;
    uint32_t AddFromValue(const CXValue* cell, bool isNull) override;
    uint32_t AddFromObject(cabi::ChartSourceArray* array, const cabi::ArrayAccess* access, CXError* error,
                           uint32_t formatType, cabi::RegionalSettings* settings) override;
    bool IsPresent(int32_t category) const override;
    void Reserve(int32_t n) override;
    void Clear() override;

    const char16_t* GetLegend() const override { return legend_.c_str(); }
    void SetLegend(const char16_t* text) override { legend_ = text ? text : u""; }
    int32_t GetThickness() const override { return thickness_; }
    void SetThickness(int32_t thickness) override { thickness_ = thickness; }
    uint32_t GetColour() const override { return colour_; }
    void SetColour(uint32_t colour) override { colour_ = colour; }

    uint32_t SetValue(int32_t category, double value);
    uint32_t AddValue(double value);
    // 1 with the value; 0 with `missing` 1 inside the array, 0 outside.
    uint32_t GetValue(int32_t category, double* value, uint32_t* missing = nullptr) const;
    // The value, the missing marker inside the array, 0.0 outside.
    double GetValueAt(int32_t category) const;

    // The element interface: the series properties by index (0 colour,
    // 1 legend, 2 thickness, 3 auto-refresh, 4 and 5 the bounds, 6 the
    // source's kind, 7 its description; others 60024) and the values.
    uint32_t GetProperty(int32_t index, cabi::ChartValueSink* sink, uint32_t* error) override;
    uint32_t SetProperty(int32_t index, cabi::ChartValueSource* source, uint32_t* error) override;
    uint32_t GetValueAt(int32_t category, double* value) override;
    uint32_t SetValueAt(int32_t category, double value, uint32_t* error) override;

    const SeriesBounds& Bounds() const { return bounds_; }
    size_t Count() const { return values_.size(); }
    int32_t GrowthStep() const { return step_; }

private:
    ValueSeries(uint32_t colour, int32_t thickness) : colour_(colour), thickness_(thickness) {}
    void ResetValues();

    std::u16string legend_;
    uint32_t colour_;
    int32_t thickness_;
    std::vector<double> values_;
    int32_t step_ = 10;
    SeriesBounds bounds_;
};

}  // namespace chart
