// Records the VM and a component exchange while binding.
#pragma once
#include <cstdint>

namespace cabi {

// Execution 3985: open the component's link to the VM.
struct LinkOpenRecord {
    uint32_t reserved;
    void* vmModule;
    uint32_t openA;
    uint32_t openB;
};

// CommandeComposante 3 and the VM's message callback.
struct MessageRequest {
    uint32_t unused;
    uint32_t id;
    char16_t* buffer;
    uint32_t size;
    uint32_t result;
};

static_assert(sizeof(LinkOpenRecord) == 24);
static_assert(sizeof(MessageRequest) == 24);

}  // namespace cabi
