// CallbackSource (kind 1): a procedure of the script called as
// Procedure(chart name, series number, index) for index 1, 2, ... until
// it returns nothing or a boolean, or the series takes no more values.
#pragma once
#include <string>

#include "chart/sources/series_source.h"

namespace chart {

class CallbackSource : public SeriesSource {
public:
    using SeriesSource::SeriesSource;

    const char16_t* Text(int index) const override { return index == 0 ? name_.c_str() : nullptr; }
    void SetTexts(const char16_t* const texts[3]) override { name_ = texts[0] ? texts[0] : u""; }
    int32_t Kind() const override { return kCallbackSource; }
    uint32_t Refresh(ChartObject* chart, int32_t seriesNumber) override;

protected:
    uint32_t BindTexts(const SourceSpec& spec, uint32_t* error) override;

private:
    std::u16string name_;
};

}  // namespace chart
