// The gate to the platform's object library ("VarIvod"), opened on first
// use with a version check and counted; and the two tables the object
// library keeps in its resources.
#pragma once
#include <cstdint>

#include "abi/object_gate.h"
#include "abi/vm_host.h"

class CXError;

namespace frame {

// 1 when the gate is usable; a refusal or a gate below the lowest accepted
// version puts message 28117 or 28567 and status 3 into `error`.
uint32_t bOpenObjectGate(cabi::IXVMHost* host, CXError* error);
void CloseObjectGate();
cabi::ObjectGate* ObjectGateObject();
int32_t ObjectGateUseCount();
// The module whose resources hold the tables (the object library).
void* ObjectLibraryModule();

// "PROPAVAIL": 1 when the cell of the column and row holds "x".
uint32_t bIsPropertyAvailable(uint32_t column, uint32_t row);
// "SOUSCHAMP": the value paired with the key; -1 when there is none.
int32_t FindSubFieldId(uint16_t key);

// The gate's object of `key` asked its query with `argument`; 0 when the
// gate has no such object.
uintptr_t GateObjectQuery(uint32_t key, uintptr_t argument);
// 1 when the object has a sub-object.
uint32_t bHasSubObject(cabi::GateObject* object);

}  // namespace frame
