// SortKey: one typed value as a byte string whose unsigned byte-wise order
// is the order of the values. Multi-byte numbers are written high byte
// first, 16-bit text units too (so U+0100 follows U+00FF), date-times as
// year, month, day and milliseconds. A descending key is the ascending one
// inverted, and compared keys of different length are padded with the
// criterion's pad byte (0xFF descending, so "ABC" still precedes "AB").
#pragma once
#include <cstdint>
#include <vector>

class CXValue;

namespace report {

constexpr uint16_t kSortAscending = 0x0800;
constexpr uint16_t kSortDescending = 0x0400;
constexpr uint16_t kSortFoldCase = 0x0080;
constexpr uint16_t kSortDropIgnorable = 0x0040;
constexpr uint16_t kSortFoldAccents = 0x0020;

// `type` 0 keys the value as its own type; a null or untyped value keys as
// an empty text.
std::vector<uint8_t> SortKey(const CXValue& value, uint16_t type, uint16_t options);

inline uint8_t SortKeyPad(uint16_t options) { return options & kSortDescending ? 0xFF : 0x00; }

// Negative, 0 or positive; the shorter key padded with SortKeyPad(options).
int CompareSortKeys(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, uint16_t options);

}  // namespace report
