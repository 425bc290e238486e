// PrintComponentProxy: the component object pQueryProxy 60 makes for the
// VM. It holds the print service for its lifetime, hands it the VM's
// interface when the VM starts it, and relays the print job's errors into
// its own error object after each script call.
#pragma once
#include <cstdint>

#include "frame/component/component_proxy_base.h"

namespace print {

class PrintServiceBase;

class PrintComponentProxy final : public frame::ComponentProxyBase {
public:
    // Null when memory is exhausted or the service cannot be made.
    static PrintComponentProxy* Create();

    // Initialise: the print service creates the print job with the host
    // program's module and the VM's interface.
    uint32_t OnStart() override;
    // ReleaseVmObjects: the VM objects the print job keeps go.
    uint32_t OnStop() override;

    // A script call starts with the component's error cleared.
    void StartScriptCall();
    // The print job's error, when it holds one, goes into the component's
    // and leaves the job, so that it is reported once.
    void RelayJobError();
    void RelayError(const CXError* jobError);
    PrintServiceBase* Service() const { return service_; }

private:
    PrintComponentProxy() = default;
    ~PrintComponentProxy() override;

    PrintServiceBase* service_ = nullptr;
};

}  // namespace print
