// SeriesImage: the byte form of a series, all integers 32-bit
// little-endian:
//   format flag (1; 0: no auto-refresh field), source kind,
//   n1, legend, colour, thickness, n2, source text 1, n3, text 2, n4, text 3,
//   auto-refresh flag (when the format flag is not 0).
// Each n counts its text's bytes, terminator included; 0 for no text.
// ToBytes writes UTF-16 texts. SeriesFromBytes reads a text of even length
// ending in two zero bytes as UTF-16, any other as code page 1252 up to its
// first zero byte.
#pragma once
#include <cstddef>
#include <cstdint>

#include "chart/series/series.h"

namespace chart {

// The image in a new C-allocated buffer (free with FreeBytes); its size,
// or 0 and a null buffer when memory is short.
uint32_t ToBytes(const Series& series, uint8_t** buffer);
void FreeBytes(uint8_t* buffer);

// A new series from an image, holding one reference, or null when the
// image is cut short or memory is short. Source texts the image leaves out
// keep what the caller set; the chart is the one the caller names.
Series* SeriesFromBytes(const uint8_t* image, size_t length, SourceSpec spec, bool labelSeries);

}  // namespace chart
