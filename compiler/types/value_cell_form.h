// The byte form of a value cell: u16 type code (low byte, or the code
// imposed); when not 0, a u32 byte length and the value's data form (type
// 13 the VM's 18-byte numeric form). Values that only reference memory or
// objects are written with length 0.
#pragma once
#include <cstdint>

class CXMemoryStream;
class CXValue;

namespace compiler {

bool WriteValueCell(CXMemoryStream& stream, const CXValue& value, uint16_t codeOverride);
// Fails on a length too short for its code; a length past the data is cut.
bool ReadValueCell(CXMemoryStream& stream, CXValue& value);
bool SetValueFromBytes(const uint8_t* bytes, uint32_t length, uint16_t code, CXValue& value);

}  // namespace compiler
