#include "print/engine/print_service.h"

#include <new>

namespace print {
namespace {

constexpr uint32_t kPrintServiceId = 30;

uint32_t gServiceHolders = 0;
PrintServiceBase* gTheService = nullptr;

}  // namespace

bool PrintServiceBase::Initialise(void*, void*) { return false; }

PrintServiceBase* GetPrintService(uint32_t id) {
    if (id != kPrintServiceId) return nullptr;
    if (gServiceHolders == 0) {
        gTheService = new (std::nothrow) PrintServiceBase();
        if (!gTheService) return nullptr;
    }
    ++gServiceHolders;
    return gTheService;
}

uint32_t ReleasePrintService() {
    const uint32_t before = gServiceHolders;
    if (before == 0) return 0;
    if (--gServiceHolders == 0) {
        delete gTheService;
        gTheService = nullptr;
    }
    return before;
}

uint32_t PrintServiceHolders() { return gServiceHolders; }

void DestroyPrintService() {
    delete gTheService;
    gTheService = nullptr;
    gServiceHolders = 0;
}

}  // namespace print
