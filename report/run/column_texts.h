// Table-element columns whose values arrive as texts: durations written
// "JHHMMSSLLL", dates and times written "JJ/MM/AAAA HH:mm:SS" (a time alone
// is on the base date 1900-01-01, a date alone at midnight).
#pragma once
#include <cstdint>

class CXValue;

namespace report {

// Column types of the texts converted.
constexpr int32_t kDateColumnType = 20004, kTimeColumnType = 20005, kDurationColumnType = 20006;

bool IsConvertedColumn(int32_t type);
// Replaces the text in the value by the duration or date-time it writes;
// a text that writes none leaves the value empty: 0.
uint32_t ConvertColumnText(int32_t type, CXValue* value);

}  // namespace report
