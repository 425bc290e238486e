// The window engine's side of the chart controls: it holds the chart
// component's ChartServiceProxy (pQueryProxy 42), binds the component's
// WndProcChamp by its decorated name, and answers ChartServiceOf's lookup
// through its application object: the component objects it was given,
// by component number and key.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "abi/chart_control.h"
#include "platform/window/window_types.h"

namespace vm {

class ApplicationObject final : public cabi::VMApplicationObject {
public:
    void AddReference() override { ++refCount_; }
    void Release() override { --refCount_; }
    uint32_t IsUsable() override { return 1; }
    cabi::VMApplicationPart* GetObject(uint32_t, CXError*) override { return nullptr; }
    void* ComponentObject(uint32_t component, const char16_t* key) override;

    void Register(uint32_t component, const char16_t* key, void* object) { objects_[{component, key}] = object; }
    int32_t References() const { return refCount_; }

private:
    int32_t refCount_ = 0;
    std::map<std::pair<uint32_t, std::u16string>, void*> objects_;
};

class ChartControlHost {
public:
    // Over a loaded chart component (its module handle); null with the
    // reason in `error` when it has no proxy 42 or no WndProcChamp.
    static std::unique_ptr<ChartControlHost> Bind(void* module, std::string* error);
    ~ChartControlHost();
    ChartControlHost(const ChartControlHost&) = delete;
    ChartControlHost& operator=(const ChartControlHost&) = delete;

    cabi::ChartServiceProxy* Proxy() const { return proxy_; }
    WNDPROC WindowProcedure() const { return windowProcedure_; }
    ApplicationObject& Application() { return application_; }
    // The service of the chart manager registered under the key.
    cabi::ChartService* ServiceOf(const char16_t* key, bool registerObject);

private:
    ChartControlHost() = default;

    cabi::ChartServiceProxy* proxy_ = nullptr;
    WNDPROC windowProcedure_ = nullptr;
    ApplicationObject application_;
};

}  // namespace vm
