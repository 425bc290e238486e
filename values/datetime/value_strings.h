// Dates and durations to and from VM strings, VM byte buffers and heap texts,
// in their storage texts: the 17-digit date-time text and the plain duration
// texts. Results are those of the string layer (0 or 100, 105, 108).
#pragma once
#include <cstdint>

class CXString;

namespace frame {
class CXScriptString;
class CXScriptBuffer;
}  // namespace frame

namespace datetime {

void DateTimeToString(const uint8_t* record, CXString& string);
uint32_t nDateTimeToScriptString(const uint8_t* record, frame::CXScriptString& string);
// The text's 17 characters as 34 bytes of UTF-16, low byte first.
uint32_t nDateTimeToScriptBuffer(const uint8_t* record, frame::CXScriptBuffer& buffer);
uint32_t nDateTimeFromScriptString(uint8_t* record, const frame::CXScriptString& string);
// Released by the caller with frame::FreeText; null when out of memory.
char16_t* pDateTimeToHeapText(const uint8_t* record);

uint32_t nDurationToScriptString(const int64_t* duration, frame::CXScriptString& string);
uint32_t nDurationToScriptStringCs(const int64_t* duration, frame::CXScriptString& string);
uint32_t nDurationToScriptBuffer(const int64_t* duration, frame::CXScriptBuffer& buffer);
uint32_t nDurationFromScriptString(int64_t* duration, const frame::CXScriptString& string);
char16_t* pDurationToHeapText(const int64_t* duration);
// The mask with its unit letters replaced: the days letter by the days, the
// doubled hours, minutes and seconds letters by two digits, the tripled,
// doubled or single milliseconds letter by three, two or one digit, and "+"
// by "-" for a negative duration (by nothing otherwise).
uint32_t nDurationToMaskedScriptString(const int64_t* duration, frame::CXScriptString& string, const char16_t* mask);

// Days, hours, minutes, seconds and milliseconds (absolute values, as int)
// through a caller's format, "-" in front of a negative duration; the text
// holds `size` characters and a terminator and is cut to fit. Returns the
// characters written; 0 (empty text) when the days leave the int range.
int nDurationToText(const int64_t* duration, char16_t* buffer, const char16_t* format, int size);

}  // namespace datetime
