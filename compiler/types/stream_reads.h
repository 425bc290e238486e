// Checked reads for the compiler's stored types and tables: each fails,
// instead of answering 0, when the data ends before the field.
#pragma once
#include <cstdint>
#include <string>

class CXMemoryStream;

namespace compiler {

bool ReadByteChecked(CXMemoryStream& stream, uint8_t& out);
bool ReadUInt16Checked(CXMemoryStream& stream, uint16_t& out);
bool ReadUInt32Checked(CXMemoryStream& stream, uint32_t& out);
// A NUL-terminated UTF-16 name; fails when the NUL is missing.
bool ReadNameChecked(CXMemoryStream& stream, std::u16string& out);
// Opens a length block (its length counts its own 4 bytes); fails when the
// length is below 4 or the block runs past the data. `end` is where the
// block closes.
bool OpenBlockChecked(CXMemoryStream& stream, uint32_t& end);
void CloseBlock(CXMemoryStream& stream, uint32_t end);

}  // namespace compiler
