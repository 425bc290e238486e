// The object-library gate "VarIvod" the VM creates for a component, and the
// objects it hands out. Called by slot; only the slots used are named.
#pragma once
#include <cstdint>

#include "abi/value_cell.h"
#include "abi/window_engine.h"

class CXError;

namespace cabi {

class IXVMHost;

class GateObject {
public:
    virtual void Slot1() = 0;
    virtual void Slot2() = 0;
    virtual void Release() = 0;
    virtual void Slot4() = 0;
    virtual void Slot5() = 0;
    virtual void Slot6() = 0;
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual void Slot9() = 0;
    virtual void Slot10() = 0;
    virtual void Slot11() = 0;
    virtual void Slot12() = 0;
    // A sub-object (with one reference), or null.
    virtual GateObject* GetSubObject() = 0;
    virtual void Slot14() = 0;
    virtual void Slot15() = 0;
    virtual void Slot16() = 0;
    virtual void Slot17() = 0;
    virtual void Slot18() = 0;
    virtual void Slot19() = 0;
    virtual void Slot20() = 0;
    virtual void Slot21() = 0;
    virtual void Slot22() = 0;
    virtual void Slot23() = 0;
    virtual void Slot24() = 0;
    virtual void Slot25() = 0;
    virtual void Slot26() = 0;
    virtual void Slot27() = 0;
    virtual void Slot28() = 0;
    virtual void Slot29() = 0;
    virtual void Slot30() = 0;
    virtual void Slot31() = 0;
    virtual void Slot32() = 0;
    virtual void Slot33() = 0;
    virtual uintptr_t Query(uintptr_t argument) = 0;
};

class ObjectGate {
public:
    virtual void Release() = 0;
    virtual GateObject* GetObject(uint32_t key) = 0;
    virtual void GiveBack(GateObject* object) = 0;
    virtual void Slot4() = 0;
    virtual void Slot5() = 0;
    virtual const char16_t* GetVersion() = 0;
    // Non-zero when the gate accepts this module and version.
    virtual uint32_t Identify(const char16_t* moduleName, const char16_t* version) = 0;
    virtual void Connect(IXVMHost* host) = 0;
    virtual void Slot9() = 0;
    // The version information the gate holds for a module, into `buffer`
    // (260 units).
    virtual void GetModuleVersionInfo(const char16_t* moduleName, char16_t* buffer) = 0;
    // The windows' elements and events. Element identifiers are the VM's
    // numbers, 0 for none: a window by its alias (parent 0), an element by
    // its name inside a window.
    virtual uint32_t QueryEventInterface(uint32_t which, WindowEventInterface** out) = 0;
    virtual void ReleaseInterface(WindowEventInterface* eventInterface) = 0;
    virtual uint32_t FindElement(const char16_t* name, uint32_t parentId) = 0;
    virtual uint32_t GetElementInterface(uint32_t which, WindowElementInterface** out, uint32_t id) = 0;
    virtual uint32_t GetElementValue(ValueCell* out, uint32_t id, uint32_t which) = 0;
    virtual uint32_t SetElementValue(uint32_t id, uint32_t which, ValueCell value) = 0;
    // A property of a table element or of one of its columns (a
    // `TablePart`) by code; 0 with the reason in `error` when it has none.
    virtual uint32_t ReadProperty(void* part, uint32_t code, ValueCell* out, CXError* error) = 0;
};

}  // namespace cabi
