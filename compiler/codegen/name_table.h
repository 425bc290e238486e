// Names used by the code are written as name references: each use holds the
// code-buffer offset of the previous use of the same name (0 for the first),
// and the name table holds the offset of the last one, so the VM binds every
// use of a name in one pass.
//
// Name-table entry, little-endian, in order of first use:
//   u16 length including the terminating zero
//   u32 code-buffer offset of the last reference
//   the name in code page 1252, zero byte
#pragma once
#include <cstdint>

namespace compiler {

class CodeBuffer;

// The bytes of an entry before its name: the length word and the offset.
inline constexpr uint32_t kNameEntryHeader = 6;

// The previous value of the name's entry (0 for a new entry); the entry then
// holds `value`. Names compare as exact bytes. -1 when the table cannot grow.
int64_t InternName(CodeBuffer& names, const char16_t* name, uint32_t value);

// A null name is 8 zero bytes; otherwise the u32 link of the name's chain and
// a u32 0. An empty name is a real name.
int32_t EmitNameReference(CodeBuffer& code, CodeBuffer& names, const char16_t* name);

}  // namespace compiler
