// SeriesFromBytes on any bytes: a series or a refusal, never a read past
// the image; a series read back is written and read again.
#include <cstddef>
#include <cstdint>

#include "chart/series/series_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool labels = data[0] & 1;
    chart::Series* series = chart::SeriesFromBytes(data + 1, size - 1, chart::SourceSpec(), labels);
    if (!series) return 0;
    uint8_t* image = nullptr;
    const uint32_t length = chart::ToBytes(*series, &image);
    if (chart::Series* again = chart::SeriesFromBytes(image, length, chart::SourceSpec(), labels)) again->Release();
    chart::FreeBytes(image);
    series->Release();
    return 0;
}
