// ArraySource (kind 3): an array variable of the script: one dimension of
// simple values, one of objects (read by a member) or two dimensions
// (read by a column). Its texts survive a failed lookup.
#pragma once
#include <string>

#include "chart/sources/series_source.h"

namespace chart {

class ArraySource : public SeriesSource {
public:
    using SeriesSource::SeriesSource;

    const char16_t* Text(int index) const override;
    void SetTexts(const char16_t* const texts[3]) override;
    int32_t Kind() const override { return kArraySource; }
    uint32_t Refresh(ChartObject* chart, int32_t seriesNumber) override;

    int32_t Column() const { return column_; }

protected:
    uint32_t BindTexts(const SourceSpec& spec, uint32_t* error) override;

private:
    uint32_t BindKind(cabi::ChartSourceArray& array, const char16_t* second, uint32_t* error);

    std::u16string name_;
    std::u16string member_;
    int32_t column_ = -1;
};

}  // namespace chart
