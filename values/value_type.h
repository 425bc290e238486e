// CXValueType: the operations of one type code, in table order. One
// constant descriptor per type; an operation a type does not define is the
// empty descriptor's (the defaults of value_type.cpp). The receiver is the
// cell; a status of 0 is success.
#pragma once
#include <cstdint>

class CXValue;

class CXValueType {
public:
    using Status = uint32_t;

    void (*Destroy)(CXValue* cell);
    Status (*CopyTo)(const CXValue* cell, CXValue* target);
    Status (*GetNativeSize)(const CXValue* cell, uint32_t* size);
    Status (*GetNativeAddress)(const CXValue* cell, const void** address);
    Status (*ReadNative)(const CXValue* cell, void* out);
    Status (*GetDataSize)(const CXValue* cell, uint32_t* size);
    Status (*GetDataAddress)(const CXValue* cell, const void** address);
    Status (*ReadData)(const CXValue* cell, void* out);
    Status (*SetData)(CXValue* cell, const void* data, uint32_t length);
    Status (*SetNative)(CXValue* cell, const void* native);
    Status (*GetText)(const CXValue* cell, const char16_t** text);
    Status (*GetTextLength)(const CXValue* cell, uint32_t* count);
    uint32_t (*IsNonNegative)(const CXValue* cell);
    Status (*GetBareDataSize)(const CXValue* cell, uint32_t* size);
    Status (*ReadBareData)(const CXValue* cell, void* out);
    uint32_t (*Increment)(CXValue* cell);
    uint32_t (*Decrement)(CXValue* cell);
    Status (*SetAnsiData)(CXValue* cell, const char* text, uint32_t length);
    Status (*SetAnsiText)(CXValue* cell, const char* text);
    Status (*SetWideData)(CXValue* cell, const char16_t* text, uint32_t length);
    Status (*SetWideText)(CXValue* cell, const char16_t* text);

    // The descriptor of a type code's low byte; null for codes without one.
    static const CXValueType* ForType(uint8_t type);
    static const CXValueType& Empty();
};

// The string descriptor's three further operations.
namespace values {
void SetTextCopyN(CXValue* cell, const char16_t* text, uint32_t count);
void SetTextCopy(CXValue* cell, const char16_t* text);
void FreeText(CXValue* cell);
}  // namespace values
