// ReportElement: what every script-reachable object of a report shares
// (the report, its blocks, controls and groups): the named, counted base
// with its adapter, the event object set while an event runs, the queries
// the VM makes through the element's ElementAdapter, and the script
// properties, dispatched by number to a pair of virtual accessors. An
// accessor a class does not override fails with 210039.
#pragma once
#include <cstdint>

#include "frame/component/named_object.h"
#include "report/elements/property_accessors.h"

class CXError;
class CXValue;

namespace cabi {
class ElementAdapter;
class ReportVMObject;
class VMCountedObject;
}  // namespace cabi

namespace report {

// The element kind of the report itself and the number of property rows.
constexpr uint32_t kReportKind = 0;
constexpr uint32_t kPropertyNumberCount = 80;

// Puts 210039 into the error object.
void ReportPropertyNotSupported(CXError* error);

class ReportElement : public frame::CXNamedObject {
public:
    ReportElement();
    ~ReportElement() override;

    void CreateAdapter() override;
    cabi::ElementAdapter* Adapter();

    virtual void* GetDatabaseManager() { return nullptr; }
    virtual cabi::ReportVMObject* GetExecutionObject() { return nullptr; }
    virtual const char16_t* GetSourceName() { return nullptr; }
    virtual cabi::ElementAdapter* GetSelfAdapter();
    virtual uint32_t GetObjectFamily() { return 2; }
    virtual uint32_t QueryElementKind() { return GetElementKind(); }
    virtual cabi::VMCountedObject* GetEventObject() { return eventObject_; }
    virtual void SetUniqueIdHalves(uint32_t low, uint32_t high) { SetUniqueId(uint64_t(high) << 32 | low); }
    virtual ReportElement* LookupElement(const char16_t* name) { return FindElementByName(name); }
    virtual cabi::ElementAdapter* GetAdapterOfElement(const char16_t* name);
    virtual ReportElement* FindElementByName(const char16_t* name) = 0;
    virtual uint32_t SetPropertyByIndex(uint32_t number, CXValue* value, CXError* error);
    virtual uint32_t GetPropertyByIndex(uint32_t number, CXValue* value, CXError* error);
    virtual uint32_t GetElementKind() { return kReportKind; }
    virtual void* GetDrawingDC() { return nullptr; }
    virtual void* GetDrawingObject() { return nullptr; }
    virtual cabi::ElementAdapter* GetReportAdapter() { return nullptr; }
    virtual uint32_t HasSourceOptions() { return 0; }

#define REPORT_DECLARE_ACCESSORS(name)                                                   \
    virtual uint32_t SetProp##name(CXValue* value, CXError* error);                     \
    virtual uint32_t GetProp##name(CXValue* value, CXError* error);
    REPORT_PROPERTY_ACCESSORS(REPORT_DECLARE_ACCESSORS)
#undef REPORT_DECLARE_ACCESSORS
    virtual uint32_t SetPropName(CXValue* value, CXError* error);
    // The element's name as a string.
    virtual uint32_t GetPropName(CXValue* value, CXError* error);

    // Holds one reference on the object while it is set.
    void SetEventObject(cabi::VMCountedObject* object);

private:
    cabi::VMCountedObject* eventObject_ = nullptr;
};

}  // namespace report
