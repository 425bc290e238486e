/*
 * Supplies the fallback behaviour of cell operations and finds the descriptor for a type code.
 * Several fallbacks call another operation through the cell's own descriptor, so a type that
 * replaces SetNative alone also changes what its data and text setters do. Lookup asks the number,
 * text and object families in turn, and a null answer passes the code on to the next.
 */
#include "values/value_type.h"

#include "values/value_type_defaults.h"

namespace values::defaults {

// Switches the descriptor and leaves the payload bytes alone; a type that owns something must
// release it before calling this.
void Destroy(CXValue* cell) { cell->type = &CXValueType::Empty(); }

// Adds to the target's flags without clearing any, and touches neither its type nor its payload.
uint32_t CopyFlags(const CXValue* cell, CXValue* target) {
    target->code |= cell->code & kCopiedFlags;
    return kStatusOk;
}

uint32_t NoSize(const CXValue*, uint32_t*) { return kStatusUndefined; }
uint32_t NoAddress(const CXValue*, const void**) { return kStatusUndefined; }
uint32_t NoRead(const CXValue*, void*) { return kStatusUndefined; }
// The length is dropped, so the data must be as long as the type's SetNative reads.
uint32_t SetDataAsNative(CXValue* cell, const void* data, uint32_t) { return cell->type->SetNative(cell, data); }
uint32_t IgnoreNative(CXValue*, const void*) { return kStatusOk; }
uint32_t NoText(const CXValue*, const char16_t**) { return kStatusWrongType; }
uint32_t NoTextLength(const CXValue*, uint32_t*) { return kStatusWrongType; }
uint32_t NonNegative(const CXValue*) { return 1; }
uint32_t BareSizeAsData(const CXValue* cell, uint32_t* size) { return cell->type->GetDataSize(cell, size); }
uint32_t ReadBareAsData(const CXValue* cell, void* out) { return cell->type->ReadData(cell, out); }
uint32_t NoStep(CXValue*) { return kStatusWrongType; }
uint32_t AnsiDataAsText(CXValue* cell, const char* text, uint32_t) { return cell->type->SetAnsiText(cell, text); }
uint32_t AnsiTextAsNative(CXValue* cell, const char* text) { return cell->type->SetNative(cell, text); }
uint32_t WideDataAsText(CXValue* cell, const char16_t* text, uint32_t) {
    return cell->type->SetWideText(cell, text);
}
uint32_t WideTextAsNative(CXValue* cell, const char16_t* text) { return cell->type->SetNative(cell, text); }

}  // namespace values::defaults

namespace {
constexpr CXValueType kEmptyType = values::MakeType([](CXValueType&) {});
}

const CXValueType& CXValueType::Empty() { return kEmptyType; }

const CXValueType* CXValueType::ForType(uint8_t type) {
    if (const CXValueType* number = values::NumberType(type)) return number;
    if (const CXValueType* text = values::TextType(type)) return text;
    return values::ObjectType(type);
}

namespace values::defaults {

// Fits types whose SetNative reads the value from the address it is given, since it passes the
// payload's address. The target's copied flags are replaced, not merged.
uint32_t CopyNative(const CXValue* cell, CXValue* target) {
    CXValue::SetType(target, cell->Type(), 0);
    target->type->SetNative(target, cell->payload);
    target->code = uint16_t((target->code & ~kCopiedFlags) | (cell->code & kCopiedFlags));
    return kStatusOk;
}

}  // namespace values::defaults
