// The parameters record of a text block: tab length and margins in average
// character widths, and the characters the block consumed.
#pragma once
#include <cstdint>

struct DRAWTEXTPARAMS {
    uint32_t cbSize;
    int32_t iTabLength;
    int32_t iLeftMargin;
    int32_t iRightMargin;
    uint32_t uiLengthDrawn;
};
static_assert(sizeof(DRAWTEXTPARAMS) == 20);
