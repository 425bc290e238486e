// The print component's objects behind pQueryProxy, what it makes at load,
// and what it tells the VM through InfoComposante.
#include "print/component/print_objects.h"

#include "frame/component/module_state.h"
#include "print/component/print_proxy.h"
#include "print/component/print_tables.h"
#include "print/engine/print_runtime.h"
#include "print/engine/print_service.h"

namespace print {
namespace {

enum ProxyId : uint32_t { kPrintService = 30, kComponentProxy = 60 };

// The result of CreateRuntimeObjects is passed on unchanged, so a false there is also the answer
// of this function.
bool AttachObjects() { return CreateRuntimeObjects(frame::ComponentModule()); }

// The print service goes first, then the runtime objects that AttachObjects made.
void DetachObjects() {
    DestroyPrintService();
    FreeRuntimeObjects();
}

// The pointer leaves as void*, so each object is first cast to the interface its receiver expects.
// The script stub casts back through cabi::ComponentProxy, and another base here would give it a
// wrong address. Ids other than 30 and 60 get null.
void* QueryProxy(uint32_t id) {
    switch (id) {
        case kComponentProxy: return static_cast<cabi::ComponentProxy*>(PrintComponentProxy::Create());
        case kPrintService: return static_cast<cabi::VMObjectHeader*>(GetPrintService(id));
        default: return nullptr;
    }
}

}  // namespace

// Filled by position, so the order must follow the fields of ComponentInfo. Each table is followed
// by its count, and the two null tables by 0.
const frame::ComponentInfo kPrintInfo = {
    2,
    110,
    1,
    kScriptFunctions,
    kScriptFunctionCount,
    kConstants,
    kConstantCount,
    nullptr,
    0,
    nullptr,
    0,
    {u"Fonctions d'impression", u"Print functions"},
    {u"", u""},
    u"DarErid",
};

const frame::ComponentObjects kPrintObjects = {AttachObjects, DetachObjects, QueryProxy};

}  // namespace print
