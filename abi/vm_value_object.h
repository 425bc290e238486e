// The VM's object service (the VM's pQueryProxy 102) and the objects it
// makes for type-13 values. Called by slot. The value object is a VM number
// held as a double; a cell uses its slots 10 and 24, the compiler slot 9.
#pragma once
#include <cstdint>

namespace cabi {

class VMValueObject;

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
    virtual void SpareC() = 0;
    virtual double GetValue() = 0;
    virtual void SetValue(double value) = 0;
    // Slot 9: the number a text gives (0), or 101 when the text is none; a
    // plain decimal keeps its exact digits.
    virtual uint32_t SetFromText(const char16_t* text) = 0;
    // Slot 10: the value of another value object (null: 0).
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
