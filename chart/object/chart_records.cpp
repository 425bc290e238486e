/*
 * Supplies the default palette that a new ChartParameters copies, and the field-by-field copy that
 * brings pending extra settings into another record.
 */
#include "chart/object/chart_records.h"

#include <cstring>

namespace chart {

// Entries follow ColourIndex and are 0x00BBGGRR, so 0x00FFF0F0 is red 240, green 240, blue 255.
const uint32_t kDefaultColours[kColourCount] = {0x00000000, 0x00FFF0F0, 0x00C8C8C8, 0x00FFFFFF,
                                                0x00000000, 0x00FFFFFF, 0x00000000, 0x00FFFFFF};

ChartParameters::ChartParameters() { std::memcpy(colours, kDefaultColours, sizeof colours); }

void ChartExtraSettings::TakeOver(const ChartExtraSettings& pending) {
    size = pending.size;
    word4 = pending.word4;
    word32 = pending.word32;
    byte36 = pending.byte36;
    std::memcpy(bytes37, pending.bytes37, sizeof bytes37);
    word48 = pending.word48;
    word52 = pending.word52;
    std::memcpy(colours, pending.colours, sizeof colours);
    word68 = pending.word68;
}

}  // namespace chart
