#include "chart/component/chart_manager.h"

#include "frame/component/module_state.h"

namespace chart {

uint32_t ChartManager::OnStart() {
    host_.Bind(ComponentProxyBase::Host(), frame::ComponentModule());
    return host_.Link() != nullptr;
}

}  // namespace chart
