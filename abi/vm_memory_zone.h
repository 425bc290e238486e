// VMMemoryZone: the VM's memory-zone object "ZoneMemoire": named lists of
// values (record numbers) that the program fills; called by slot. Each
// call that fails sets a status other than 1 in the error object given.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

struct ValueCell;

class VMMemoryZone {
public:
    virtual void Release() = 0;
    // 1 when the zone exists.
    virtual uint32_t ZoneExists(const char16_t* zone, CXError* error) = 0;
    // 1 and the number of elements of the zone.
    virtual uint32_t ElementCount(const char16_t* zone, int32_t* count, CXError* error) = 0;
    // 1 and the element at a position, from 1.
    virtual uint32_t GetElement(const char16_t* zone, int32_t position, ValueCell* value, CXError* error) = 0;
};

// The application's object of this number is the object factory; its
// identifier of kind 1 is the component reference under which the zone
// object is asked for (component 21, kind 3).
constexpr uint32_t kObjectFactory = 8;
constexpr uint32_t kComponentReferenceKind = 1;
constexpr uint32_t kMemoryZoneComponent = 21;
constexpr uint32_t kMemoryZoneKind = 3;
constexpr char16_t kMemoryZoneClass[] = u"ZoneMemoire";

}  // namespace cabi
