// ControlSource: the rows of a list control (kind 4) or of a table's
// column (kind 5, named "table.column"), read through the object
// library's property reader. A kind 5 name without a full stop names the
// column control itself.
#pragma once
#include <string>

#include "chart/sources/series_source.h"

namespace chart {

class ControlSource : public SeriesSource {
public:
    ControlSource(Series* owner, bool tableColumn) : SeriesSource(owner), tableColumn_(tableColumn) {}

    const char16_t* Text(int index) const override { return index == 0 ? name_.c_str() : nullptr; }
    void SetTexts(const char16_t* const texts[3]) override { name_ = texts[0] ? texts[0] : u""; }
    int32_t Kind() const override { return tableColumn_ ? kTableColumnSource : kListSource; }
    uint32_t Refresh(ChartObject* chart, int32_t seriesNumber) override;

protected:
    uint32_t BindTexts(const SourceSpec& spec, uint32_t* error) override;

private:
    uint32_t ReadRows(cabi::ChartSourceControl& control, cabi::ChartSourceControl& table,
                      cabi::ElementPropertyReader& reader, cabi::RegionalSettings* settings);

    bool tableColumn_;
    std::u16string name_;
};

}  // namespace chart
