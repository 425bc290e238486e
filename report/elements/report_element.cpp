/*
 * Gives report elements their shared behaviour: reaching adapters, holding the event object, and
 * answering script properties with a default. The accessors defined here are the fallback of the
 * virtual dispatch, so a derived class changes a property by overriding its pair. Accessors return
 * 1 on success and 0 after an error has been put into the error object, which may be null.
 */
#include "report/elements/report_element.h"

#include <new>

#include "abi/vm_counted_object.h"
#include "frame/errors/xerror.h"
#include "report/elements/element_adapter_base.h"
#include "report/elements/script_values.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kPropertyNotSupported = 210039;

}  // namespace

void ReportPropertyNotSupported(CXError* error) {
    if (error) error->SetError(kPropertyNotSupported);
}

ReportElement::ReportElement() = default;

// Passing null gives back the reference still held on an event object.
ReportElement::~ReportElement() { SetEventObject(nullptr); }

// A failed allocation leaves the adapter pointer null instead of throwing.
void ReportElement::CreateAdapter() { adapter_ = new (std::nothrow) ElementAdapterBase(this); }

cabi::ElementAdapter* ReportElement::Adapter() { return static_cast<cabi::ElementAdapter*>(GetAdapter()); }

cabi::ElementAdapter* ReportElement::GetSelfAdapter() { return static_cast<cabi::ElementAdapter*>(QueryAdapter()); }

cabi::ElementAdapter* ReportElement::GetAdapterOfElement(const char16_t* name) {
    ReportElement* element = FindElementByName(name);
    return element ? static_cast<cabi::ElementAdapter*>(element->QueryAdapter()) : nullptr;
}

void ReportElement::SetEventObject(cabi::VMCountedObject* object) {
    if (eventObject_) eventObject_->Release();
    eventObject_ = object;
    if (eventObject_) eventObject_->AddRef();
}

#define REPORT_DEFINE_ACCESSORS(name)                                      \
    uint32_t ReportElement::SetProp##name(CXValue*, CXError* error) {      \
        ReportPropertyNotSupported(error);                                 \
        return 0;                                                          \
    }                                                                      \
    uint32_t ReportElement::GetProp##name(CXValue*, CXError* error) {      \
        ReportPropertyNotSupported(error);                                 \
        return 0;                                                          \
    }
// Name is not in this list: its getter succeeds for any element, so both Name accessors are
// written out below.
REPORT_PROPERTY_ACCESSORS(REPORT_DEFINE_ACCESSORS)
#undef REPORT_DEFINE_ACCESSORS

uint32_t ReportElement::SetPropName(CXValue*, CXError* error) {
    ReportPropertyNotSupported(error);
    return 0;
}

uint32_t ReportElement::GetPropName(CXValue* value, CXError*) {
    SetStringValue(value, GetName());
    return 1;
}

}  // namespace report
