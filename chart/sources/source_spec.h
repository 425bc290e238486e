// SourceSpec: the description of a series' data source. Kinds: 0 value
// list, 1 callback, 2 data-file item, 3 array, 4 list box, 5 table column.
// With noLookup the source keeps its texts without asking the VM whether
// what they name exists.
#pragma once
#include <cstdint>

namespace chart {

class ChartObject;

enum SourceKind : int32_t {
    kProgrammingSource = 0,
    kCallbackSource = 1,
    kItemSource = 2,
    kArraySource = 3,
    kListSource = 4,
    kTableColumnSource = 5,
};

struct SourceSpec {
    int32_t kind = kProgrammingSource;
    ChartObject* chart = nullptr;
    const char16_t* texts[3] = {nullptr, nullptr, nullptr};
    bool noLookup = false;
};

}  // namespace chart
