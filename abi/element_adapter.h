// ElementAdapter: the face of a report element (report, block, control,
// group) that the VM holds and calls by slot. Each forwarding slot passes
// its arguments to the element and answers what the element answers. The
// element owns its adapter and destroys it through the first slot.
#pragma once
#include <cstdint>

#include "abi/owned_adapter.h"

// Gives the VM one table of slots, 0 to 42, for any kind of report element. Through it the VM
// reads an element's name, identifier and kind, gets and sets properties by number, and goes on to
// other elements by way of the slots that answer another adapter. The numbers at the line ends
// count from 0, and the VM relies on them, so the order of declarations must not change.
class CXError;

namespace cabi {

struct ValueCell;

// Single inheritance places the base's slots first, which puts Destroy at 0 and AddRef at 1.
// Another virtual function in OwnedAdapter would shift every slot declared here.
class ElementAdapter : public OwnedAdapter {
public:
    // Slot 0 is OwnedAdapter::Destroy.
    virtual int32_t AddRef() = 0;                                                        // 1
    // Counting does not transfer ownership: the element still destroys its adapter, so a pointer
    // kept after the element is gone would dangle.
    virtual int32_t Release() = 0;                                                       // 2
    virtual void* GetElement() = 0;                                                      // 3
    virtual const char16_t* GetName() = 0;                                               // 4
    virtual void SetName(const char16_t* name) = 0;                                      // 5
    virtual uint64_t GetUniqueId() = 0;                                                  // 6
    virtual uint64_t RenewUniqueId() = 0;                                                // 7
    virtual void* GetDatabaseManager() = 0;                                              // 8
    virtual uint32_t FailOnElement(uintptr_t argument, CXError* error) = 0;              // 9
    virtual void* GetExecutionObject() = 0;                                              // 10
    virtual ElementAdapter* GetAdapterOfElement(const char16_t* name) = 0;               // 11
    virtual uintptr_t ReservedQuery1() = 0;                                              // 12
    virtual uintptr_t ReservedQuery2() = 0;                                              // 13
    virtual uintptr_t ReservedQuery3() = 0;                                              // 14
    virtual ElementAdapter* GetSelfAdapter() = 0;                                        // 15
    virtual const char16_t* GetSourceName() = 0;                                         // 16
    virtual uintptr_t ReservedQuery4() = 0;                                              // 17
    virtual uintptr_t ReservedQuery5() = 0;                                              // 18
    virtual uintptr_t ReservedQuery6() = 0;                                              // 19
    virtual uint32_t GetObjectFamily() = 0;                                              // 20
    virtual uint32_t QueryElementKind() = 0;                                             // 21
    virtual uintptr_t ReservedQuery7() = 0;                                              // 22
    virtual uintptr_t ReservedQuery8() = 0;                                              // 23
    virtual void* GetEventObject() = 0;                                                  // 24
    // Takes in two halves, low first, what GetUniqueId answers as one 64-bit value:
    // 0x0000000500000007 is passed as low 7 and high 5.
    virtual void SetUniqueId(uint32_t low, uint32_t high) = 0;                           // 25
    // Nine spares, 26 to 34, keep SetPropertyByIndex at 35; removing one would move it to 34.
    virtual void Spare26() = 0;                                                          // 26
    virtual void Spare27() = 0;
    virtual void Spare28() = 0;
    virtual void Spare29() = 0;
    virtual void Spare30() = 0;                                                          // 30
    virtual void Spare31() = 0;
    virtual void Spare32() = 0;
    virtual void Spare33() = 0;
    virtual void Spare34() = 0;                                                          // 34
    // `value` is not const even though this is the setter, so a caller should not count on its
    // cell being unchanged afterwards.
    virtual uint32_t SetPropertyByIndex(uint32_t number, ValueCell* value, CXError* error) = 0;  // 35
    virtual uint32_t GetPropertyByIndex(uint32_t number, ValueCell* value, CXError* error) = 0;  // 36
    // A separate slot from QueryElementKind (21) with the same signature, so a mix-up compiles
    // without warning.
    virtual uint32_t GetElementKind() = 0;                                               // 37
    virtual void* GetDrawingDC() = 0;                                                    // 38
    virtual void* GetDrawingObject() = 0;                                                // 39
    virtual ElementAdapter* GetReportAdapter() = 0;                                      // 40
    virtual uint32_t HasSourceOptions() = 0;                                             // 41
    // Deleting destructor: frees the adapter when bit 0 is set, never the
    // element.
    virtual void DeleteThis(uint32_t flags) = 0;                                         // 42
};

}  // namespace cabi
