// The report component's objects behind pQueryProxy, and what it tells the
// VM through InfoComposante.
#include <new>

#include "frame/component/component_info.h"
#include "report/component/report_interfaces.h"
#include "report/component/report_objects.h"
#include "report/component/report_proxy.h"
#include "report/component/report_tables.h"

namespace report {
namespace {

// These ids are matched as plain numbers in QueryProxy; any other id gets null.
enum ProxyId : uint32_t { kReportService = 60, kReportBuilder = 80, kPrintJob = 90 };

ReportBuilderInterfaceBase* gBuilder = nullptr;
PrintJobInterfaceBase* gPrintJob = nullptr;

// Also works after a half-finished attach, since deleting null does nothing. The pointers are
// reset so that a later query answers null instead of a freed object.
void DetachObjects() {
    delete gBuilder;
    gBuilder = nullptr;
    delete gPrintJob;
    gPrintJob = nullptr;
}

// Both objects or neither: if one allocation fails, the other is freed again.
bool AttachObjects() {
    gBuilder = new (std::nothrow) ReportBuilderInterfaceBase();
    gPrintJob = new (std::nothrow) PrintJobInterfaceBase();
    if (gBuilder && gPrintJob) return true;
    DetachObjects();
    return false;
}

// Id 60 makes a new service for each query, while 80 and 90 hand out the shared objects, which the
// receiver must not delete. The casts choose the base address the receiver expects, because void*
// loses the type.
void* QueryProxy(uint32_t id) {
    switch (id) {
        case kReportService: return static_cast<cabi::ComponentProxy*>(new (std::nothrow) ReportProxy());
        case kReportBuilder: return static_cast<cabi::VMObjectHeader*>(static_cast<cabi::ReportBuilderInterface*>(gBuilder));
        case kPrintJob: return static_cast<cabi::VMObjectHeader*>(static_cast<cabi::PrintJobInterface*>(gPrintJob));
        default: return nullptr;
    }
}

}  // namespace

// Filled by position, with each table followed by its count, since a bare pointer carries no
// length.
const frame::ComponentInfo kReportInfo = {
    2,
    140,
    1,
    kScriptFunctions,
    kScriptFunctionCount,
    kConstants,
    kConstantCount,
    kProperties,
    kPropertyCount,
    &kPropertyKinds[0][0],
    kElementKindCount,
    {u"Impression des \u00e9tats", u"Report printing"},
    {u"", u""},
    u"DarErid",
};

const frame::ComponentObjects kReportObjects = {AttachObjects, DetachObjects, QueryProxy};

}  // namespace report
