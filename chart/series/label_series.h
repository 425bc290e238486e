// LabelSeries: the category labels of a chart, one text per category at
// its zigzag position, empty texts where none was set.
#pragma once
#include <string>
#include <vector>

#include "chart/series/series.h"

namespace chart {

class LabelSeries final : public Series {
public:
    // Null when memory is short (`error` 60015).
    static LabelSeries* Make(const SourceSpec* spec = nullptr, uint32_t* error = nullptr);

    bool IsLabelSeries() const override { return true; }
    uint32_t AddFromText(const char16_t* text) override { return AddLabel(text); }
    uint32_t AddFromValue(const CXValue* cell, bool isNull) override { return AddFormatted(cell, isNull, 0, nullptr); }
    uint32_t AddFormatted(const CXValue* cell, bool isNull, uint32_t formatType,
                          cabi::RegionalSettings* settings) override;
    uint32_t AddFromObject(cabi::ChartSourceArray* array, const cabi::ArrayAccess* access, CXError* error,
                           uint32_t formatType, cabi::RegionalSettings* settings) override;
    bool IsPresent(int32_t category) const override { return *GetLabel(category) != 0; }
    void Reserve(int32_t n) override;
    void Clear() override;

    uint32_t SetLabel(int32_t category, const char16_t* text);
    uint32_t AddLabel(const char16_t* text);
    // The empty text outside the array.
    const char16_t* GetLabel(int32_t category) const;
    size_t Count() const { return labels_.size(); }

private:
    LabelSeries() = default;

    std::vector<std::u16string> labels_;
    int32_t step_ = 10;
};

}  // namespace chart
