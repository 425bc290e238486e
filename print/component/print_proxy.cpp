/*
 * Ties the life of a component proxy to the print service and moves errors between them. Create
 * gives out a proxy only once it has its service, so the other methods use service_ without a null
 * test. The destructor releases the service; OnStop drops only the VM objects and leaves service_
 * in place.
 */
#include "print/component/print_proxy.h"

#include <new>

#include "frame/errors/xerror.h"
#include "platform/system/modules.h"
#include "print/engine/print_service.h"
#include "print/engine/print_vm_objects.h"

namespace print {
namespace {

constexpr uint32_t kPrintServiceId = 30;

}  // namespace

// When no service comes back, service_ is still null, and the destructor's test then skips a
// release that had no matching GetPrintService.
PrintComponentProxy* PrintComponentProxy::Create() {
    auto* proxy = new (std::nothrow) PrintComponentProxy();
    if (!proxy) return nullptr;
    proxy->service_ = GetPrintService(kPrintServiceId);
    if (proxy->service_) return proxy;
    proxy->DeleteThis(1);
    return nullptr;
}

PrintComponentProxy::~PrintComponentProxy() {
    if (service_) ReleasePrintService();
}

uint32_t PrintComponentProxy::OnStart() {
    return service_->Initialise(GetModuleHandleW(nullptr), host_) ? 1 : 0;
}

uint32_t PrintComponentProxy::OnStop() {
    ReleaseVmObjects();
    return 0;
}

void PrintComponentProxy::StartScriptCall() {
    if (error_) error_->Clear();
}

// The merge must come before Clear, which would otherwise empty the error before it is copied.
// RelayError accepts null, so only Clear needs the test.
void PrintComponentProxy::RelayJobError() {
    CXError* jobError = service_->GetJobError();
    RelayError(jobError);
    if (jobError) jobError->Clear();
}

// A status of 1 counts as nothing to relay and leaves the component's error as it was.
void PrintComponentProxy::RelayError(const CXError* jobError) {
    if (!jobError || jobError->GetStatus() == 1) return;
    MergeError(*jobError);
}

}  // namespace print
