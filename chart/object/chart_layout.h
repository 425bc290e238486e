// ChartLayout: a chart's settings. Setters write the pending record; a
// drawing copies it over the current one and draws from that.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "chart/object/chart_records.h"
#include "chart/object/control_reference.h"
#include "platform/win_types.h"

namespace chart {

enum LabelFlag : uint32_t { kShowValue, kShowPercent, kShowLabel, kShowValueIfNull, kLabelFlagCount };
enum LayoutText : uint32_t {
    kTitleText = 0,
    kXAxisTitle = 1,
    kYAxisTitle = 2,
    kValueMask = 7,
    kPercentMask = 8,
    kAxisMask = 9,
    kTextCount = 10,
};
enum FontIndex : uint32_t { kTitleFont, kAxisFont, kLegendFont, kLabelFont, kFontCount };
enum DestinationKind : int32_t { kControlDestination = 0, kBitmapDestination = 1, kNoDestination = 2 };

struct ChartLayout {
    ChartLayout();

    // Pull-outs by zigzag position, 0 where never set.
    std::vector<int32_t> pullOuts;
    uint32_t labelFlags[kLabelFlagCount] = {0, 0, 0, 1};
    std::u16string texts[kTextCount];
    ChartFont fonts[kFontCount];
    ChartAxisSettings axis;
    ChartParameters parameters;
    ChartExtraSettings extra;
    std::u16string overlayName;
    int32_t destination = kNoDestination;
    ControlReference control;  // the VM control object
    HWND window = nullptr;
    std::u16string bitmapFile;

    // The copy at drawing: everything but the bytes of the extra settings
    // the current record keeps; the control object with a new reference.
    void TakeOver(const ChartLayout& pending);
    int32_t GetPullOut(int32_t category) const;
};

}  // namespace chart
