// The VM's object service (the VM's pQueryProxy 102) and the objects it
// makes for type-13 values, VM numerics. Called by slot. A cell uses slots
// 10 and 24, the compiler's type-13 class slots 6 and 7, the numeric
// literals slot 9.
//
// The numeric form (18 bytes, little-endian), which slots 6 and 7 exchange
// and the compiler's byte code carries:
//   bytes 0-15  the magnitude, an unsigned 128-bit integer below 10^38
//   byte  16    the number of decimals, 0 to 38
//   byte  17    the sign: 0 positive, 1 negative
#pragma once
#include <cstdint>

namespace cabi {

class VMValueObject;

inline constexpr uint32_t kNumericFormSize = 18;
inline constexpr uint32_t kNumericFormDecimals = 16;
inline constexpr uint32_t kNumericFormSign = 17;
inline constexpr uint32_t kNumericMaxDigits = 38;

class VMObjectService {
public:
    // Kind 0: a new value object, 0; null when out of memory.
    virtual VMValueObject* NewObject(uint32_t kind) = 0;
    virtual void ReleaseObject(VMValueObject* object) = 0;
};

class VMValueObject {
public:
    virtual uint32_t GetObjectKind() = 0;
    virtual uint32_t GetObjectLevel() = 0;
    virtual uint32_t GetComponentNumber() = 0;
    virtual void SpareA() = 0;
    virtual void SpareB() = 0;
    // Slot 6: writes the numeric form into 18 bytes. Also called the
    // numeric export.
    virtual void ExportNumeric(void* form) = 0;
    // Slot 7: the value of a numeric form (0), or 105 for a form out of
    // range. Also called set from bytes.
    virtual uint32_t ImportNumeric(const void* form) = 0;
    virtual void Spare8() = 0;
    // Slot 9: the number a text gives (0), or 101 when the text is none; a
    // plain decimal keeps its exact digits.
    virtual uint32_t SetFromText(const char16_t* text) = 0;
    // Slot 10: the value of another value object (null: 0). Also called
    // set from a native value.
    virtual uint32_t SetFromNative(const VMValueObject* other) = 0;
    virtual void Spare11() = 0;
    virtual void Spare12() = 0;
    virtual void Spare13() = 0;
    virtual void Spare14() = 0;
    virtual void Spare15() = 0;
    virtual void Spare16() = 0;
    virtual void Spare17() = 0;
    virtual void Spare18() = 0;
    virtual void Spare19() = 0;
    virtual void Spare20() = 0;
    virtual void Spare21() = 0;
    virtual void Spare22() = 0;
    virtual void Spare23() = 0;
    // Slot 24: 1 when the value is below 0.
    virtual uint32_t IsNegative() = 0;
};

}  // namespace cabi
