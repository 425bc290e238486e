// The type forms that carry a size: integers and reals by byte count,
// strings and buffers by length, numerics by digits and decimals.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class TypeDesc;

// Node 332, 337 or 338 with its optional byte count.
int32_t CompileByteSizedType(CodeGenContext& context, AstNode* node, TypeDesc& out);
// A string or buffer length: 1 to `maximum`, else `rangeError` (or 141 when not an integer constant).
int32_t CompileSizedType(CodeGenContext& context, AstNode* size, uint16_t code, uint32_t maximum,
                         uint32_t rangeError, TypeDesc& out);
// Node 341, 342, 343, 344 or 469.
int32_t CompileStringType(CodeGenContext& context, AstNode* node, TypeDesc& out);
// Node 473.
int32_t CompileNumericType(CodeGenContext& context, AstNode* node, TypeDesc& out);

inline constexpr uint32_t kMaxStringLength = 2147483392;
inline constexpr uint32_t kMaxUnicodeLength = 1073741696;
inline constexpr uint32_t kMaxPascalLength = 255;

}  // namespace compiler
