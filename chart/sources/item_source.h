// ItemSource (kind 2): an item of a VM data file, read record by record
// in the order of a key (its own key item, else the file's default key).
// Item sources without a key item of their own share one pass per data
// file (RefreshItemSources).
#pragma once
#include <string>

#include "abi/chart_sources.h"
#include "chart/sources/source_root.h"

namespace chart {

class SeriesCollection;

class ItemSource : public SourceRoot {
public:
    using SourceRoot::SourceRoot;

    const char16_t* Text(int index) const override;
    void SetTexts(const char16_t* const texts[3]) override;
    int32_t Kind() const override { return kItemSource; }
    uint32_t Refresh(ChartObject* chart, int32_t seriesNumber) override;
    uint32_t Bind(const SourceSpec* spec, uint32_t* error) override;

    const std::u16string& File() const { return file_; }
    const std::u16string& Item() const { return item_; }
    const std::u16string& Key() const { return key_; }

private:
    uint32_t CheckItems(cabi::ChartDataFiles& files, const SourceSpec& spec, uint32_t* error);

    std::u16string file_;
    std::u16string item_;
    std::u16string key_;
};

// Adds the current record's value of the item to the series: null by the
// item's null indicator, dates and times by the item's type.
uint32_t AddItemValue(cabi::ChartDataItem& item, Series& series, cabi::RegionalSettings* settings);

// The file's default key item (property 98), empty when it has none.
std::u16string DefaultKey(cabi::ChartDataFiles& files, const std::u16string& file);

// One pass per data file for the due item sources without a key item of
// their own; 0 without the chart's data files. The passes made are added
// to `passes` when given.
uint32_t RefreshItemSources(ChartObject* chart, SeriesCollection& collection, uint32_t* passes = nullptr);

}  // namespace chart
