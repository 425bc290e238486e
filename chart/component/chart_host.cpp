#include "chart/component/chart_host.h"

#include "abi/chart_control.h"
#include "platform/system/modules.h"

namespace chart {

ChartHost::ChartHost(ChartManager* manager) : manager_(manager) {
    coreDll_ = LoadLibraryW(u"CoreDll.dll");
    if (coreDll_) gradientFill_ = platform::modules::EntryPoint<GradientFillFn>(coreDll_, "GradientFill");
}

ChartHost::~ChartHost() {
    SetApplication(nullptr);
    if (coreDll_) FreeLibrary(coreDll_);
}

void ChartHost::SetApplication(cabi::VMApplicationObject* application) {
    if (application) application->AddRef();
    if (application_) application_->Release();
    application_ = application;
}

void ChartHost::Bind(cabi::IXVMHost* link, void* module) {
    link_ = link;
    module_ = module;
    flag_ = 0;
}

}  // namespace chart
