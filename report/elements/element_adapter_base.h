// ElementAdapterBase: the adapter an element makes for the VM; every slot
// forwards to the element. The element owns it and holds no reference
// through it.
#pragma once
#include "abi/element_adapter.h"

namespace report {

// A forward declaration is enough here because the class only stores a pointer; the forwarding
// bodies need the full type and so stand in the source file.
class ReportElement;

// The slot order is fixed by cabi::ElementAdapter. Moving an override within this class does not
// move its slot, while a change to the base's order would break callers built against it.
class ElementAdapterBase final : public cabi::ElementAdapter {
public:
    // Stores the pointer without a check or an AddRef, so the element must not be null and must
    // outlive the adapter.
    explicit ElementAdapterBase(ReportElement* element) : element_(element) {}

    void Destroy() override;
    int32_t AddRef() override;
    int32_t Release() override;
    void* GetElement() override;
    const char16_t* GetName() override;
    void SetName(const char16_t* name) override;
    uint64_t GetUniqueId() override;
    uint64_t RenewUniqueId() override;
    void* GetDatabaseManager() override;
    uint32_t FailOnElement(uintptr_t argument, CXError* error) override;
    void* GetExecutionObject() override;
    cabi::ElementAdapter* GetAdapterOfElement(const char16_t* name) override;
    uintptr_t ReservedQuery1() override;
    uintptr_t ReservedQuery2() override;
    uintptr_t ReservedQuery3() override;
    cabi::ElementAdapter* GetSelfAdapter() override;
    const char16_t* GetSourceName() override;
    uintptr_t ReservedQuery4() override;
    uintptr_t ReservedQuery5() override;
    uintptr_t ReservedQuery6() override;
    uint32_t GetObjectFamily() override;
    uint32_t QueryElementKind() override;
    uintptr_t ReservedQuery7() override;
    uintptr_t ReservedQuery8() override;
    void* GetEventObject() override;
    void SetUniqueId(uint32_t low, uint32_t high) override;
    // Calls through the spare slots do nothing and never reach the element.
    void Spare26() override {}
    void Spare27() override {}
    void Spare28() override {}
    void Spare29() override {}
    void Spare30() override {}
    void Spare31() override {}
    void Spare32() override {}
    void Spare33() override {}
    void Spare34() override {}
    uint32_t SetPropertyByIndex(uint32_t number, cabi::ValueCell* value, CXError* error) override;
    uint32_t GetPropertyByIndex(uint32_t number, cabi::ValueCell* value, CXError* error) override;
    uint32_t GetElementKind() override;
    void* GetDrawingDC() override;
    void* GetDrawingObject() override;
    cabi::ElementAdapter* GetReportAdapter() override;
    uint32_t HasSourceOptions() override;
    void DeleteThis(uint32_t flags) override;

private:
    // Not counted on purpose of ownership: a reference held from here to the owning element would
    // form a cycle and keep both alive.
    ReportElement* element_;
};

}  // namespace report
