// The four settings records that the window engine also hands over, laid
// out to the byte (little-endian, each beginning with its own size):
//   ChartFont 100, ChartAxisSettings 96, ChartParameters 112,
//   ChartExtraSettings 72. They hold no pointer.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gdi/gdi_records.h"

namespace chart {

// The 4-byte size and the 92-byte LOGFONTW put colour at offset 96.
struct ChartFont {
    uint32_t size = sizeof(ChartFont);
    LOGFONTW font;
    uint32_t colour = 0;
};

// The unused words keep each double on an 8-byte offset: yStepAutomatic sits at 16, unused20 at 20
// and yStep at 24. Removing one would shift the fields behind it and fail the asserts below.
struct ChartAxisSettings {
    uint32_t size = sizeof(ChartAxisSettings);
    uint32_t xStepAutomatic = 0;
    double xStep = 0;
    uint32_t yStepAutomatic = 0;
    uint32_t unused20 = 0;
    double yStep = 0;
    uint32_t xMinimumFixed = 0;
    uint32_t unused36 = 0;
    double xMinimum = 0;
    uint32_t xMaximumFixed = 0;
    uint32_t unused52 = 0;
    double xMaximum = 0;
    // One flag covers both yMinimum and yMaximum, whereas the x bounds have a flag each.
    uint32_t yBoundsFixed = 0;
    uint32_t unused68 = 0;
    double yMinimum = 0;
    double yMaximum = 0;
    uint32_t gridX = 0;
    uint32_t gridY = 0;
};

// The order is part of the record layout, because these values index ChartParameters::colours and
// kDefaultColours. kColourCount comes last and so equals 8, the length of both arrays.
enum ColourIndex : uint32_t {
    kColourAxis,
    kColourAxisSide,
    kColourGrid,
    kColourGridSide,
    kColourLegend,
    kColourLegendBackground,
    kColourBorder,
    kColourBullishCandle,
    kColourCount,
};

extern const uint32_t kDefaultColours[kColourCount];

struct ChartParameters {
    uint32_t size = sizeof(ChartParameters);
    int32_t type = 2;
    int32_t titlePosition = 3;
    int32_t legendPosition = 0;
    // In pixels; PieChart takes it off the top and the right of its plot before fitting the
    // circle.
    int32_t depth = 0;
    uint32_t gradient = 1;
    uint32_t xAxisHorizontal = 1;
    uint32_t horizontalRightwards = 1;
    uint32_t verticalUpwards = 1;
    uint32_t unread36 = 1;
    uint32_t unread40 = 1;
    // When nonzero, PieChart replaces a value by log10 of its magnitude, so 1000 becomes 3.
    uint32_t logarithmic = 0;
    int32_t columnSpacing = 10;
    int32_t scatterPointSize = 2;
    uint32_t scatterLinkPoints = 1;
    uint32_t smoothing = 0;
    // In radians; PieChart adds it to the middle angles of its labels and begins its hit test
    // there.
    double pieStartAngle = 0;
    // Has no initialiser here; the constructor fills it from kDefaultColours.
    uint32_t colours[kColourCount];
    uint32_t unread104 = 1;
    uint32_t persistence = 1;

    ChartParameters();
};

struct ChartExtraSettings {
    uint32_t size = sizeof(ChartExtraSettings);
    uint32_t word4 = 0;
    uint32_t word8 = 0;
    uint32_t word12 = 0;
    double real16 = -0.349;
    double real24 = 1.89;
    uint32_t word32 = 1;
    uint8_t byte36 = 70;
    // Fills offsets 37 to 39, so that float40 starts on a 4-byte boundary.
    uint8_t bytes37[3] = {0, 0, 0};
    float float40 = 1.28f;
    float float44 = 0.8f;
    uint32_t word48 = 15;
    uint32_t word52 = 0;
    uint32_t colours[3] = {0x00D0D0D0, 0x00D0D0D0, 0x00D0D0D0};
    uint32_t word68 = 0;

    // The copy at drawing: this record keeps its bytes 8 to 31 and 40 to 47.
    void TakeOver(const ChartExtraSettings& pending);
};

// LOGFONTW is five 4-byte numbers, eight single bytes and 32 UTF-16 units: 20 + 8 + 64 = 92.
static_assert(sizeof(LOGFONTW) == 92);
static_assert(sizeof(ChartFont) == 100 && offsetof(ChartFont, colour) == 96);
static_assert(sizeof(ChartAxisSettings) == 96 && offsetof(ChartAxisSettings, xStep) == 8 &&
              offsetof(ChartAxisSettings, yStep) == 24 && offsetof(ChartAxisSettings, xMinimum) == 40 &&
              offsetof(ChartAxisSettings, xMaximum) == 56 && offsetof(ChartAxisSettings, yMinimum) == 72 &&
              offsetof(ChartAxisSettings, gridX) == 88);
static_assert(sizeof(ChartParameters) == 112 && offsetof(ChartParameters, pieStartAngle) == 64 &&
              offsetof(ChartParameters, colours) == 72 && offsetof(ChartParameters, persistence) == 108);
static_assert(sizeof(ChartExtraSettings) == 72 && offsetof(ChartExtraSettings, real16) == 16 &&
              offsetof(ChartExtraSettings, byte36) == 36 && offsetof(ChartExtraSettings, float40) == 40 &&
              offsetof(ChartExtraSettings, colours) == 56 && offsetof(ChartExtraSettings, word68) == 68);

}  // namespace chart
