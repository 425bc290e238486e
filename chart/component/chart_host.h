// ChartHost: what the charts of one manager share: the VM link, the
// component's module handle, the application object and the optional
// GradientFill of "CoreDll.dll". Its flag is 1 until the manager's
// BindChartHost, then 0.
#pragma once
#include <cstdint>

#include "platform/gdi/gdi_records.h"
#include "platform/win_types.h"

namespace cabi {
class IXVMHost;
class VMApplicationObject;
}

namespace chart {

class ChartManager;

using GradientFillFn = BOOL (*)(HDC, TRIVERTEX*, ULONG, void*, ULONG, ULONG);

class ChartHost {
public:
    explicit ChartHost(ChartManager* manager);
    ~ChartHost();
    ChartHost(const ChartHost&) = delete;
    ChartHost& operator=(const ChartHost&) = delete;

    void Bind(cabi::IXVMHost* link, void* module);

    ChartManager* Manager() const { return manager_; }
    cabi::IXVMHost* Link() const { return link_; }
    void* Module() const { return module_; }
    uint32_t Flag() const { return flag_; }
    GradientFillFn GradientFill() const { return gradientFill_; }
    // Releases the application object held so far and holds this one.
    void SetApplicationObject(cabi::VMApplicationObject* object);
    // The VM link's application object when it has one, else the one held
    // when it reports itself usable; null otherwise.
    cabi::VMApplicationObject* ApplicationObject() const;

private:
    ChartManager* manager_;
    cabi::IXVMHost* link_ = nullptr;
    void* module_ = nullptr;
    uint32_t flag_ = 1;
    HMODULE coreDll_ = nullptr;
    GradientFillFn gradientFill_ = nullptr;
    cabi::VMApplicationObject* application_ = nullptr;
};

}  // namespace chart
