// ChartManager: the component object that pQueryProxy 60 makes, one per
// component instance, with the ChartHost its charts share. Its own
// operations are the frame's last slots: its destructor (DeleteThis),
// BindChartHost (OnStart, once "DarErid" is declared) and OnStop, which
// does nothing.
#pragma once
#include <cstdint>

#include "chart/component/chart_host.h"
#include "frame/component/component_proxy_base.h"

namespace chart {

class ChartManager : public frame::ComponentProxyBase {
public:
    ChartManager() : host_(this) {}

    // BindChartHost: true when the VM link is set.
    uint32_t OnStart() override;

    ChartHost& Host() { return host_; }

private:
    ~ChartManager() override = default;

    ChartHost host_;
};

}  // namespace chart
