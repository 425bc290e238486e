// Constants in the code: a folded value cell becomes one of a few fixed
// encodings; texts become references into the block's name table.
#pragma once
#include <cstdint>

class CXValue;

namespace compiler {

class CodeGenContext;
class TypeDesc;

namespace opcode {
inline constexpr uint8_t kTypedValue = 0x4B;
inline constexpr uint8_t kEmptyValue = 0x0B;
inline constexpr uint8_t kInteger = 0xA3;
inline constexpr uint8_t kText = 0xE0;
}  // namespace opcode

int32_t EmitConstant(CodeGenContext& context, const CXValue& value);
int32_t EmitNullInteger(CodeGenContext& context);
int32_t EmitIntegerConstant(CodeGenContext& context, int32_t value);
int32_t EmitOp163(CodeGenContext& context, uint32_t value);
int32_t EmitOp224NameRef(CodeGenContext& context, const char16_t* name);
int32_t EmitNameReference(CodeGenContext& context, const char16_t* name);
int32_t EmitBooleanConstant(CodeGenContext& context, bool value);
// The type's byte form after its u32 byte count; 0 when it cannot be written.
int32_t EmitTypeBlob(CodeGenContext& context, const TypeDesc& type);

}  // namespace compiler
