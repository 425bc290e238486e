#include "values/value.h"

#include <cstring>

#include "abi/vm_value_object.h"
#include "frame/component/module_state.h"
#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "frame/text/text_copy.h"
#include "values/datetime/date_text.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/time_text.h"
#include "values/value_type.h"

using namespace values;

namespace {

// A new payload as the type's table gives it.
void InitPayload(CXValue* cell, uint8_t type) {
    std::memset(cell->payload, 0, sizeof(cell->payload));
    switch (type) {
        case 24: datetime::ClearDateText(cell->As<char16_t>(), datetime::kDateTextLength); return;
        case 25: datetime::ClearTimeText(cell->As<char16_t>(), datetime::kTimeTextLength); return;
        case 26: datetime::ClearDateTime(cell->payload); return;
        case 13: {
            auto* service = static_cast<cabi::VMObjectService*>(frame::VMQueryProxy());
            cabi::VMValueObject* object = service ? service->NewObject(0) : nullptr;
            std::memcpy(cell->payload, &object, sizeof(object));
            return;
        }
        default: return;
    }
}

}  // namespace

CXValue::CXValue() {
    reserved = 0;
    type = &CXValueType::Empty();
    code = 0;
    std::memset(payload, 0, sizeof(payload));
}

CXValue::CXValue(const CXValue& other) : CXValue() { other.type->CopyTo(&other, this); }

CXValue::CXValue(int32_t value) : CXValue() { SetType8(this, value); }

CXValue::~CXValue() { type->Destroy(this); }

void CXValue::SetType(CXValue* cell, uint16_t newCode, uint32_t keep) {
    if (cell->code == newCode) return;
    const CXValueType* descriptor = CXValueType::ForType(uint8_t(newCode));
    if (!descriptor) {
        Clear(cell);
        return;
    }
    cell->type->Destroy(cell);
    cell->code = newCode;
    cell->type = descriptor;
    if (!keep) InitPayload(cell, uint8_t(newCode));
}

void CXValue::Clear(CXValue* cell) {
    cell->type->Destroy(cell);
    cell->code = 0;
    cell->type = &CXValueType::Empty();
}

uint32_t CXValue::CopyTo(const CXValue* source, CXValue* target) { return source->type->CopyTo(source, target); }

uint32_t CXValue::CopyData(CXValue* target, const CXValue* source) {
    uint8_t sourceType = source->Type();
    SetType(target, sourceType, 0);
    if (sourceType != 0) {
        const void* address = nullptr;
        uint32_t size = 0;
        if (uint32_t status = source->type->GetDataAddress(source, &address)) return status;
        if (uint32_t status = source->type->GetBareDataSize(source, &size)) return status;
        bool text = sourceType == 18 || sourceType == 19;
        target->type->SetData(target, address, text ? size / 2 : size);
        target->code &= uint16_t(~kCopiedFlags);
    }
    if (source->IsNull()) target->code |= kNullFlag;
    return kStatusOk;
}

void CXValue::SetTyped(CXValue* cell, uint16_t newCode, const void* native) {
    SetType(cell, newCode, 0);
    cell->type->SetNative(cell, native);
    cell->code &= uint16_t(~kCopiedFlags);
}

void CXValue::SetType1(CXValue* cell, uint32_t truth) { SetTyped(cell, 1, &truth); }
void CXValue::SetType2(CXValue* cell, uint8_t value) { SetTyped(cell, 2, &value); }
void CXValue::SetType3(CXValue* cell, uint16_t value) { SetTyped(cell, 3, &value); }
void CXValue::SetType4(CXValue* cell, uint32_t value) { SetTyped(cell, 4, &value); }
void CXValue::SetType5(CXValue* cell, uint64_t value) { SetTyped(cell, 5, &value); }
void CXValue::SetType6(CXValue* cell, int8_t value) { SetTyped(cell, 6, &value); }
void CXValue::SetType7(CXValue* cell, int16_t value) { SetTyped(cell, 7, &value); }
void CXValue::SetType8(CXValue* cell, int32_t value) { SetTyped(cell, 8, &value); }
void CXValue::SetType9(CXValue* cell, int64_t value) { SetTyped(cell, 9, &value); }
void CXValue::SetType10(CXValue* cell, const void* decimal) { SetTyped(cell, 10, decimal); }
void CXValue::SetType11(CXValue* cell, float value) { SetTyped(cell, 11, &value); }
void CXValue::SetType12(CXValue* cell, double value) { SetTyped(cell, 12, &value); }
void CXValue::SetType13(CXValue* cell, const void* value) { SetTyped(cell, 13, value); }
void CXValue::SetType14(CXValue* cell, int32_t value) { SetTyped(cell, 14, &value); }
void CXValue::SetType16(CXValue* cell, uintptr_t) { SetType(cell, 16, 0); }
void CXValue::SetType17(CXValue* cell, char16_t unit) { SetTyped(cell, 17, &unit); }
void CXValue::SetType18(CXValue* cell, const char16_t* text) { SetTyped(cell, 18, text); }
void CXValue::SetType19(CXValue* cell, const frame::CXScriptString* string) { SetTyped(cell, 19, string); }
void CXValue::SetType24(CXValue* cell, const char16_t* text) { SetTyped(cell, 24, text); }
void CXValue::SetType25(CXValue* cell, const char16_t* text) { SetTyped(cell, 25, text); }
void CXValue::SetType26(CXValue* cell, const void* record) { SetTyped(cell, 26, record); }
void CXValue::SetType27(CXValue* cell, const void* record) { SetTyped(cell, 27, record); }
void CXValue::SetType28(CXValue* cell, const frame::CXScriptBuffer* buffer) { SetTyped(cell, 28, buffer); }
void CXValue::SetType30(CXValue* cell, CXRefCounted* object) { SetTyped(cell, 30, object); }
void CXValue::SetType50(CXValue* cell, CXRefCounted* object) { SetTyped(cell, 50, object); }
void CXValue::SetType65(CXValue* cell, CXRefCounted* object) { SetTyped(cell, 65, object); }

void CXValue::SetType29(CXValue* cell, const void* memory, uint32_t length) {
    SetType(cell, 29, 0);
    cell->type->SetData(cell, memory, length);
    cell->code &= uint16_t(~kCopiedFlags);
}

void CXValue::SetScriptStringText(CXValue* cell, const char16_t* text) {
    SetType(cell, 19, 0);
    cell->As<frame::CXScriptString>()->SetChars(text, uint32_t(frame::TextLength(text)));
    cell->code &= uint16_t(~kCopiedFlags);
}

uint32_t CXValue::nGetUInt32(const CXValue* cell, uint32_t* out) {
    *out = 0;
    switch (cell->code) {
        case 1:
        case 8:
        case 14: std::memcpy(out, cell->payload, 4); return kStatusOk;
        case 2: *out = cell->payload[0]; return kStatusOk;
        case 3: *out = *cell->As<uint16_t>(); return kStatusOk;
        case 6: *out = uint32_t(int32_t(*cell->As<int8_t>())); return kStatusOk;
        case 7: *out = uint32_t(int32_t(*cell->As<int16_t>())); return kStatusOk;
        default: return kStatusWrongType;
    }
}

uint32_t CXValue::nGetDouble(const CXValue* cell, double* out) {
    if (cell->code == 11) {
        *out = *cell->As<float>();
        return kStatusOk;
    }
    if (cell->code != 12) return kStatusWrongType;
    *out = *cell->As<double>();
    return kStatusOk;
}

uint32_t CXValue::nGetInt32(const CXValue* cell, int32_t* out) {
    if (cell->code != 8 && cell->code != 4 && cell->code != 1) return kStatusWrongType;
    return cell->type->ReadNative(cell, out);
}

uint32_t CXValue::nGetBoolean(const CXValue* cell, int32_t* out) { return nGetInt32(cell, out); }

uint32_t CXValue::nGetString(const CXValue* cell, const char16_t** out) {
    if (cell->IsNull()) return kStatusNull;
    if (cell->code != 18) return kStatusWrongType;
    return cell->type->GetText(cell, out);
}

uint32_t CXValue::nGetHandle(const CXValue* cell, Handle* out) {
    if (cell->code != 28 && cell->code != 19 && cell->code != 16) return kStatusWrongType;
    std::memcpy(&out->pointer, cell->payload, sizeof(void*));
    out->code = cell->code;
    return kStatusOk;
}

uint32_t CXValue::nGetCurrency(const CXValue* cell, void* out10) {
    if (cell->IsNull()) return kStatusNull;
    if (cell->code != 10) return kStatusWrongType;
    return cell->type->ReadNative(cell, out10);
}

namespace {

uint32_t BinaryToRecord(CXValue* cell, uint16_t recordCode) {
    if (cell->Type() != 28) return kStatusBadRecord;
    frame::CXScriptBuffer bytes(*cell->As<frame::CXScriptBuffer>());
    if (bytes.Length() != 8) return kStatusBadRecord;
    CXValue::SetType(cell, recordCode, 0);
    std::memcpy(cell->payload, bytes.Bytes(), 8);
    return kStatusOk;
}

}  // namespace

uint32_t CXValue::BinaryToDateTime(CXValue* cell) { return BinaryToRecord(cell, 26); }
uint32_t CXValue::BinaryToDuration(CXValue* cell) { return BinaryToRecord(cell, 27); }
