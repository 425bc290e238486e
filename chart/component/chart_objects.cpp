// The chart component's objects behind pQueryProxy, and what it tells the
// VM through InfoComposante.
#include "chart/component/chart_objects.h"

#include <new>

#include "chart/component/chart_manager.h"
#include "chart/component/chart_tables.h"

namespace chart {
namespace {

enum ProxyId : uint32_t { kChartManager = 60 };

bool AttachObjects() { return true; }
void DetachObjects() {}

void* QueryProxy(uint32_t id) {
    if (id != kChartManager) return nullptr;
    return static_cast<cabi::ComponentProxy*>(new (std::nothrow) ChartManager());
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
