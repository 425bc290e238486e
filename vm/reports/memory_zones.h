// The VM's memory zones: named lists of values that tests and call scripts
// fill, served to the report component by the "ZoneMemoire" object (zone
// names ignore case). The object's calls fail with a status 3 error while
// tests ask them to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vm/procedures/procedure_value.h"

namespace cabi {
class VMMemoryZone;
}

namespace vm {

// The component reference the application's object factory answers.
constexpr uint32_t kMemoryZoneReference = 78;

// Sets (or replaces) a zone's elements.
void SetMemoryZone(const std::u16string& zone, std::vector<procedures::Value> elements);
void RemoveMemoryZones();
// Tests: every call of the zone objects fails with a real error.
void FailMemoryZoneCalls(bool fail);

cabi::VMMemoryZone* NewMemoryZoneObject();
int32_t LiveMemoryZoneObjects();

}  // namespace vm
