/*
 * Passes calls made through the adapter interface on to the one element the adapter was built
 * with. Names, ids, properties and the reference count live in the element; the adapter has no
 * state but its pointer. Most methods are a single forwarded call whose result comes back
 * unchanged. Destroy and DeleteThis differ in that they act on the adapter object itself and leave
 * the element alone.
 */
#include "report/elements/element_adapter_base.h"

#include "report/elements/report_element.h"
#include "values/value.h"

namespace report {

// Frees the adapter by way of DeleteThis, so it must have been created with new and must not be
// used after this call.
void ElementAdapterBase::Destroy() { DeleteThis(1); }

int32_t ElementAdapterBase::AddRef() { return element_->AddRef(); }

// The count is the element's own. Since the element owns this adapter, a caller that gives up its
// last reference must not use the adapter again either.
int32_t ElementAdapterBase::Release() { return element_->Release(); }

void* ElementAdapterBase::GetElement() { return element_; }

const char16_t* ElementAdapterBase::GetName() { return element_->GetName(); }

void ElementAdapterBase::SetName(const char16_t* name) { element_->SetName(name); }

uint64_t ElementAdapterBase::GetUniqueId() { return element_->UniqueId(); }

uint64_t ElementAdapterBase::RenewUniqueId() {
    // The new id is assigned before it is read, so the caller gets the renewed id and not the old
    // one.
    element_->AssignNewUniqueId();
    return element_->UniqueId();
}

void* ElementAdapterBase::GetDatabaseManager() { return element_->GetDatabaseManager(); }

uint32_t ElementAdapterBase::FailOnElement(uintptr_t argument, CXError* error) {
    return element_->FailOnElement(argument, error);
}

void* ElementAdapterBase::GetExecutionObject() { return element_->GetExecutionObject(); }

cabi::ElementAdapter* ElementAdapterBase::GetAdapterOfElement(const char16_t* name) {
    return element_->GetAdapterOfElement(name);
}

// The element's reserved queries, in their order among its operations.
uintptr_t ElementAdapterBase::ReservedQuery1() { return element_->ReservedQuery(); }
// All eight slots reach the same element method and pass no slot number, so the element cannot
// tell which of them was called.
uintptr_t ElementAdapterBase::ReservedQuery2() { return element_->ReservedQuery(); }
uintptr_t ElementAdapterBase::ReservedQuery3() { return element_->ReservedQuery(); }
uintptr_t ElementAdapterBase::ReservedQuery4() { return element_->ReservedQuery(); }
uintptr_t ElementAdapterBase::ReservedQuery5() { return element_->ReservedQuery(); }
uintptr_t ElementAdapterBase::ReservedQuery6() { return element_->ReservedQuery(); }
uintptr_t ElementAdapterBase::ReservedQuery7() { return element_->ReservedQuery(); }
uintptr_t ElementAdapterBase::ReservedQuery8() { return element_->ReservedQuery(); }

cabi::ElementAdapter* ElementAdapterBase::GetSelfAdapter() { return element_->GetSelfAdapter(); }

const char16_t* ElementAdapterBase::GetSourceName() { return element_->GetSourceName(); }

uint32_t ElementAdapterBase::GetObjectFamily() { return element_->GetObjectFamily(); }

uint32_t ElementAdapterBase::QueryElementKind() { return element_->QueryElementKind(); }

void* ElementAdapterBase::GetEventObject() { return element_->GetEventObject(); }

// The id arrives as two 32-bit halves, low half first, while GetUniqueId returns it as one 64-bit
// number.
void ElementAdapterBase::SetUniqueId(uint32_t low, uint32_t high) { element_->SetUniqueIdHalves(low, high); }

uint32_t ElementAdapterBase::SetPropertyByIndex(uint32_t number, cabi::ValueCell* value, CXError* error) {
    // The cast is not checked at run time: the cell passed in must really be a CXValue. A null
    // pointer stays null.
    return element_->SetPropertyByIndex(number, static_cast<CXValue*>(value), error);
}

uint32_t ElementAdapterBase::GetPropertyByIndex(uint32_t number, cabi::ValueCell* value, CXError* error) {
    return element_->GetPropertyByIndex(number, static_cast<CXValue*>(value), error);
}

uint32_t ElementAdapterBase::GetElementKind() { return element_->GetElementKind(); }

void* ElementAdapterBase::GetDrawingDC() { return element_->GetDrawingDC(); }

void* ElementAdapterBase::GetDrawingObject() { return element_->GetDrawingObject(); }

cabi::ElementAdapter* ElementAdapterBase::GetReportAdapter() { return element_->GetReportAdapter(); }

uint32_t ElementAdapterBase::HasSourceOptions() { return element_->HasSourceOptions(); }

void ElementAdapterBase::DeleteThis(uint32_t flags) {
    // Only bit 0 counts: flags 1 or 3 free the adapter, 0 or 2 do nothing. No member may be
    // touched after the delete.
    if (flags & 1) delete this;
}

}  // namespace report
