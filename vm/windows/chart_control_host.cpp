#include "vm/windows/chart_control_host.h"

#include "abi/component_exports.h"
#include "platform/system/modules.h"

namespace vm {

void* ApplicationObject::ComponentObject(uint32_t component, const char16_t* key) {
    const auto found = objects_.find({component, key ? key : u""});
    return found == objects_.end() ? nullptr : found->second;
}

std::unique_ptr<ChartControlHost> ChartControlHost::Bind(void* module, std::string* error) {
    auto fail = [error](const char* reason) {
        if (error) *error = reason;
        return nullptr;
    };
    if (!module) return fail("no chart component");
    auto* handle = static_cast<HMODULE>(module);
    auto queryProxy = platform::modules::EntryPoint<cabi::QueryProxyFn>(handle, cabi::kQueryProxy);
    auto procedure = platform::modules::EntryPoint<WNDPROC>(handle, cabi::kWndProcChampSymbol);
    if (!queryProxy) return fail("the chart component has no pQueryProxy");
    if (!procedure) return fail("the chart component has no WndProcChamp");
    auto* proxy = static_cast<cabi::ChartServiceProxy*>(queryProxy(cabi::kChartServiceProxyId));
    if (!proxy) return fail("the chart component has no proxy 42");
    std::unique_ptr<ChartControlHost> host(new ChartControlHost);
    host->proxy_ = proxy;
    host->windowProcedure_ = procedure;
    return host;
}

ChartControlHost::~ChartControlHost() {
    if (proxy_) proxy_->Destroy();
}

cabi::ChartService* ChartControlHost::ServiceOf(const char16_t* key, bool registerObject) {
    return proxy_->ChartServiceOf(&application_, key, registerObject);
}

}  // namespace vm
