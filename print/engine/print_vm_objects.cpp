/*
 * Fetches named objects from the VM host on first use and keeps the answers in one static record
 * under a single mutex. SetVmInterface supplies the host that the getters ask, so it has to run
 * before them. Later calls return the kept answer without going back to the host.
 * RequestVmWindowObject stands apart: it keeps nothing and asks again on each call.
 * ReleaseVmObjects gives back the image service and the bar-code object and lets both be asked for
 * again.
 */
#include "print/engine/print_vm_objects.h"

#include <mutex>

#include "abi/vm_barcode_object.h"
#include "abi/vm_host.h"
#include "abi/vm_image_object.h"
#include "abi/vm_project_object.h"
#include "abi/vm_window_object.h"

namespace print {
namespace {

constexpr uint32_t kCallerComponent = 9;

struct ObjectRequest {
    uint32_t proxy;
    uint32_t component;
    uint32_t kind;
    const char16_t* name;
};

constexpr ObjectRequest kMainImage{1, 25, 2, u"MainIMG"};
constexpr ObjectRequest kBarCode{1, 40, 5, u"CodeBarre"};
constexpr ObjectRequest kReportJob{90, 21, 5, u"ManagerEtatExe"};
constexpr ObjectRequest kProject{3, 0, 12, u"VMProjet"};
constexpr ObjectRequest kVmWindow{2, 0, 0x410014, u"VM"};

// The asked flags are separate from the answers because null or 0 can be an answer too: a refusal
// is remembered.
struct KeptObjects {
    std::mutex lock;
    cabi::IXVMHost* host = nullptr;
    bool imageAsked = false, barCodeAsked = false, reportJobAsked = false, projectAsked = false;
    cabi::VMImageService* image = nullptr;
    cabi::VMBarCodeObject* barCode = nullptr;
    void* reportJob = nullptr;
    uintptr_t project = 0;
};

KeptObjects& Kept() {
    static KeptObjects kept;
    return kept;
}

// Takes the host as an argument because getters call it with the lock held; VmInterface would lock
// the same non-recursive mutex again.
void* Request(cabi::IXVMHost* host, const ObjectRequest& request, CXError* error) {
    if (!host) return nullptr;
    return host->GetComponentObject(request.proxy, request.component, request.kind, 1, request.name,
                                    kCallerComponent, error);
}

}  // namespace

void SetVmInterface(cabi::IXVMHost* host) {
    std::lock_guard guard(Kept().lock);
    Kept().host = host;
}

cabi::IXVMHost* VmInterface() {
    std::lock_guard guard(Kept().lock);
    return Kept().host;
}

cabi::VMImageService* GetMainImageObject(CXError* error) {
    KeptObjects& kept = Kept();
    std::lock_guard guard(kept.lock);
    if (kept.imageAsked) return kept.image;
    kept.imageAsked = true;
    // The handle only serves to reach the image service, so it is released at once, while the
    // service is kept until ReleaseVmObjects.
    auto* handle = static_cast<cabi::VMImageObject*>(Request(kept.host, kMainImage, error));
    if (!handle) return nullptr;
    kept.image = handle->GetImageService();
    handle->Release();
    return kept.image;
}

cabi::VMBarCodeObject* GetBarCodeObject(CXError* error) {
    KeptObjects& kept = Kept();
    std::lock_guard guard(kept.lock);
    if (!kept.barCodeAsked) kept.barCode = static_cast<cabi::VMBarCodeObject*>(Request(kept.host, kBarCode, error));
    kept.barCodeAsked = true;
    return kept.barCode;
}

void* GetReportJobInterface(CXError* error) {
    KeptObjects& kept = Kept();
    std::lock_guard guard(kept.lock);
    // Without a host the flag stays unset, so a call made too early returns null and a later one
    // can still ask.
    if (kept.reportJobAsked || !kept.host) return kept.reportJob;
    kept.reportJob = Request(kept.host, kReportJob, error);
    kept.reportJobAsked = true;
    return kept.reportJob;
}

uintptr_t GetProjectValue(CXError* error) {
    KeptObjects& kept = Kept();
    std::lock_guard guard(kept.lock);
    if (kept.projectAsked) return kept.project;
    kept.projectAsked = true;
    auto* project = static_cast<cabi::VMProjectObject*>(Request(kept.host, kProject, error));
    if (!project) return 0;
    kept.project = project->GetProjectValue();
    project->Release();
    return kept.project;
}

cabi::VMWindowObject* RequestVmWindowObject(CXError* error) {
    return static_cast<cabi::VMWindowObject*>(Request(VmInterface(), kVmWindow, error));
}

void ReleaseVmObjects() {
    KeptObjects& kept = Kept();
    std::lock_guard guard(kept.lock);
    if (kept.image) kept.image->Release();
    if (kept.barCode) kept.barCode->Release();
    kept.image = nullptr;
    kept.barCode = nullptr;
    kept.imageAsked = kept.barCodeAsked = false;
}

}  // namespace print
