/*
 * Loads CoreDll.dll for as long as the host lives, leaves GradientFill null when that fails, and
 * keeps one counted reference to the application object until destruction.
 */
#include "chart/component/chart_host.h"

#include "abi/vm_application_object.h"
#include "abi/vm_host.h"
#include "platform/system/modules.h"

namespace chart {

ChartHost::ChartHost(ChartManager* manager) : manager_(manager) {
    coreDll_ = LoadLibraryW(u"CoreDll.dll");
    if (coreDll_) gradientFill_ = platform::modules::EntryPoint<GradientFillFn>(coreDll_, "GradientFill");
}

ChartHost::~ChartHost() {
    SetApplicationObject(nullptr);
    if (coreDll_) FreeLibrary(coreDll_);
}

void ChartHost::Bind(cabi::IXVMHost* link, void* module) {
    link_ = link;
    module_ = module;
    flag_ = 0;
}

void ChartHost::SetApplicationObject(cabi::VMApplicationObject* object) {
    // The new object gains its reference before the old one loses its own, so setting the same
    // object again cannot drop its last reference.
    if (object) object->AddReference();
    if (application_) application_->Release();
    application_ = object;
}

cabi::VMApplicationObject* ChartHost::ApplicationObject() const {
    if (cabi::VMApplicationObject* linked = link_ ? link_->ApplicationObject() : nullptr) return linked;
    return application_ && application_->IsUsable() ? application_ : nullptr;
}

}  // namespace chart
