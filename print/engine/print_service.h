// PrintServiceBase: the one print service of the component, shared by the
// component proxies and the report engine (pQueryProxy 30), counted by
// holders. Its operations come with the print service; until then it
// answers its identification, counts its holders and refuses the rest
// (pending_operations.cpp).
#pragma once
#include <cstdint>

#include "abi/vm_object_header.h"

class CXError;

namespace print {

class PrintServiceBase final : public cabi::VMObjectHeader {
public:
    uint32_t GetObjectKind() override { return 23; }
    uint32_t GetObjectLevel() override { return 22; }
    uint32_t GetComponentNumber() override { return 9; }
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

    // Creates the print job with the host module and the VM interface;
    // false while the print job is not built.
    bool Initialise(void* hostModule, void* vmInterface);
    // The print job's error object; null while there is no print job.
    CXError* GetJobError() { return nullptr; }
};

// pQueryProxy 30 and the component proxies: the service, made by the first
// holder; every call adds a holder. Null for another identifier or when
// memory is exhausted.
PrintServiceBase* GetPrintService(uint32_t id);
// One holder less; the last one destroys the service. Answers the count
// before the release.
uint32_t ReleasePrintService();
uint32_t PrintServiceHolders();

}  // namespace print
