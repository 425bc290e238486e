// The record the report service hands to the VM call object's
// GetReportDescription: by name or by path, with the buffer that receives
// the compiled description (its data freed by the caller with free) and
// the words the VM fills in.
#pragma once
#include <cstdint>

namespace cabi {

constexpr uint32_t kDescriptionRequestKind = 3;
constexpr uint32_t kDescriptionPathUnits = 261;
// The VM's error identifier for a description it does not know.
constexpr uint32_t kUnknownDescriptionError = 1025;

struct DescriptionBuffer {
    uint8_t* data;  // malloc'ed by the VM
    uint32_t length;
};

static_assert(sizeof(DescriptionBuffer) == 16);

struct DescriptionRequest {
    uint32_t size;               // sizeof(DescriptionRequest)
    const char16_t* name;        // null when asking by path
    const char16_t* path;        // null when asking by name
    uint32_t kind;               // kDescriptionRequestKind
    DescriptionBuffer* buffer;
    uint32_t reserved1;
    uintptr_t requestContext;    // the call object's GetRequestContext
    uint32_t* executionKey;      // filled by the VM
    char16_t* pathOut;           // kDescriptionPathUnits units, zeroed
    void** databaseContext;      // filled by the VM, or left null
    uint32_t reserved2[3];
    uint32_t origin;             // filled by the VM
    uint32_t ignorePath;         // filled by the VM: 1 discards pathOut
    uint32_t reserved3[4];
};

static_assert(sizeof(DescriptionRequest) == 120);

}  // namespace cabi
