// Values in memory streams. A value is its type (low byte) as a 16-bit
// word; for type 0 nothing follows; otherwise a 32-bit size and the value's
// data form (texts without their terminator). Values that only reference
// memory or objects (13, 29, 30, 50, 65, 83) are written with size 0 and
// read back as an empty value of their type: a stream never holds a pointer.
#pragma once
#include <cstdint>

class CXMemoryStream;
class CXValue;

namespace values {

int32_t WriteValue(CXMemoryStream& stream, const CXValue& value);
// 1 when read; 0 when the stream ends before the payload (the position is
// then after the size) and the value is left empty.
int32_t ReadValue(CXMemoryStream& stream, CXValue& value);
// The value's text (empty when its type has none), written as a string.
int32_t WriteValueText(CXMemoryStream& stream, const CXValue& value);
// The string read becomes a text value (type 18).
int32_t ReadValueText(CXMemoryStream& stream, CXValue& value);

}  // namespace values
