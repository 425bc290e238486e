// How element accessors read a script value as the type they store and
// write a field back into the caller's cell. Conversions go through the
// VM; a value that cannot be converted reads as 0, 0.0, false or "".
#pragma once
#include <cstdint>

class CXString;
class CXValue;

namespace report {

// Converts to a real first when the value is not a number (low byte
// outside 2..15); a null cell, or one still not real, reads 0.0.
double ReadRealValue(CXValue* value);
int32_t ReadIntegerValue(CXValue* value);
bool ReadBooleanValue(CXValue* value);
void ReadTextValue(CXValue* value, CXString& out);
bool IsNumberType(const CXValue* value);

void SetRealValue(CXValue* out, double value);
void SetIntegerValue(CXValue* out, int32_t value);
void SetBooleanValue(CXValue* out, bool value);
void SetStringValue(CXValue* out, const char16_t* text);
// Copies `value` into `out` through its descriptor, as into an empty cell.
void CopyValue(const CXValue* value, CXValue* out);

}  // namespace report
