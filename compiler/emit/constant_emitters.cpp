#include "compiler/emit/constant_emitters.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/name_table.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/counted_value.h"
#include "compiler/types/type_desc.h"
#include "frame/memory/script_buffer.h"
#include "frame/streams/memory_stream.h"
#include "values/value.h"

namespace compiler {
namespace {

constexpr uint16_t kNullRowType = 0x0108;
constexpr uint32_t kPlainBytes = 10;
constexpr uint32_t kNumericBytes = 18;
constexpr uint8_t kNumericType = 13, kByteStringType = 28;
// Types whose payload holds a pointer go as their text, never as the pointer.
constexpr uint8_t kUnicodeStringType = 16, kUnicodeTextType = 110;

bool IsTextType(uint8_t type) {
    return (type >= 17 && type <= 23) || type == kUnicodeStringType || type == kUnicodeTextType;
}

int32_t TypedHead(CodeBuffer& code, uint16_t type, uint16_t word) {
    return EmitU8(code, opcode::kTypedValue) && EmitU16(code, type) && EmitU16(code, word);
}

}  // namespace

int32_t EmitNameReference(CodeGenContext& context, const char16_t* name) {
    const ContextServices& services = context.Services();
    if (!services.code || !services.names) return 0;
    return compiler::EmitNameReference(*services.code, *services.names, name);
}

int32_t EmitOp224NameRef(CodeGenContext& context, const char16_t* name) {
    CodeBuffer* code = context.Services().code;
    return code && EmitU8(*code, opcode::kText) && EmitNameReference(context, name);
}

int32_t EmitOp163(CodeGenContext& context, uint32_t value) {
    CodeBuffer* code = context.Services().code;
    return code && EmitU8(*code, opcode::kInteger) && EmitU32(*code, value);
}

int32_t EmitNullInteger(CodeGenContext& context) {
    CodeBuffer* code = context.Services().code;
    static const uint8_t zeros[kPlainBytes] = {};
    return code && TypedHead(*code, kNullRowType, 1) && EmitBytes(*code, zeros, kPlainBytes);
}

int32_t EmitConstant(CodeGenContext& context, const CXValue& value) {
    CodeBuffer* code = context.Services().code;
    if (!code) return 0;
    if (value.IsNull()) return EmitNullInteger(context);
    const uint8_t type = value.Type();
    if (type == 0) return EmitU8(*code, opcode::kEmptyValue);
    if (type == 8) return EmitOp163(context, uint32_t(*value.As<int32_t>()));
    if (IsTextType(type)) return EmitOp224NameRef(context, ValueTextData(value));
    if (type == kNumericType)
        return TypedHead(*code, kNumericType, 0) && EmitBytes(*code, value.payload, kNumericBytes);
    if (type == kByteStringType) {
        const frame::CXScriptBuffer* buffer = value.As<frame::CXScriptBuffer>();
        const uint32_t length = buffer->Length();
        return TypedHead(*code, kByteStringType, 0) && EmitU32(*code, length) &&
               (length == 0 || EmitBytes(*code, buffer->Bytes(), length));
    }
    return TypedHead(*code, type, 1) && EmitBytes(*code, value.payload, kPlainBytes);
}

int32_t EmitIntegerConstant(CodeGenContext& context, int32_t value) {
    const CXValue cell(value);
    return EmitConstant(context, cell);
}

int32_t EmitBooleanConstant(CodeGenContext& context, bool value) {
    CXValue cell;
    CXValue::SetType1(&cell, value ? 1 : 0);
    return EmitConstant(context, cell);
}

int32_t EmitTypeBlob(CodeGenContext& context, const TypeDesc& type) {
    CodeBuffer* code = context.Services().code;
    if (!code) return 0;
    CXMemoryStream stream;
    if (!type.Write(stream, 0, nullptr)) return 0;
    const uint32_t length = stream.GetLength();
    return EmitU32(*code, length) && EmitBytes(*code, stream.GetBuffer(), length);
}

}  // namespace compiler
