// The chart component's objects behind pQueryProxy, and what it tells the
// VM through InfoComposante.
#include "chart/component/chart_objects.h"

#include <new>

#include "chart/component/chart_manager.h"
#include "chart/component/chart_tables.h"
#include "chart/control/chart_control.h"
#include "chart/control/chart_service.h"
#include "chart/object/chart_persistence.h"

namespace chart {
namespace {

enum ProxyId : uint32_t { kChartServiceProxy = cabi::kChartServiceProxyId, kChartManager = 60 };

// Installs ReadControlKey as the reader that gets a control's persistence key, and reports
// success, as nothing here can fail.
bool AttachObjects() {
    SetControlKeyReader(&ReadControlKey);
    return true;
}
void DetachObjects() {}

// Each call makes a new object; an unknown id and a failed allocation both give null. The cast to
// the interface type before the conversion to void* fixes which address is handed out, so the
// receiver must cast back to that same type first, as ScriptCall does with its manager.
void* QueryProxy(uint32_t id) {
    switch (id) {
        case kChartServiceProxy: return static_cast<cabi::ChartServiceProxy*>(new (std::nothrow) ChartServiceProxyObject());
        case kChartManager: return static_cast<cabi::ComponentProxy*>(new (std::nothrow) ChartManager());
        default: return nullptr;
    }
}

}  // namespace

const frame::ComponentInfo kChartInfo = {
    2,
    76,
    1,
    kScriptFunctions,
    kScriptFunctionCount,
    kConstantTable.records,
    kConstantCount,
    kProperties,
    kPropertyCount,
    &kPropertyKinds[0][0],
    kElementKindCount,
    {u"Gestion des graphes", u"Chart management"},
    {u"", u""},
    u"DarErid",
};

const frame::ComponentObjects kChartObjects = {AttachObjects, DetachObjects, QueryProxy};

}  // namespace chart
