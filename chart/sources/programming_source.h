// ProgrammingSource (kind 0): a value list, pieces separated by ";", that
// refills the series at its refresh; empty pieces add nothing.
#pragma once
#include <string>

#include "chart/sources/source_root.h"

namespace chart {

class ProgrammingSource : public SourceRoot {
public:
    using SourceRoot::SourceRoot;

    const char16_t* Text(int index) const override { return index == 0 ? list_.c_str() : nullptr; }
    void SetTexts(const char16_t* const texts[3]) override { list_ = texts[0] ? texts[0] : u""; }
    int32_t Kind() const override { return kProgrammingSource; }
    uint32_t Refresh(ChartObject* chart, int32_t seriesNumber) override;
    uint32_t Bind(const SourceSpec* spec, uint32_t* error) override;

private:
    std::u16string list_;
};

}  // namespace chart
