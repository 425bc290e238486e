// Records the VM and a component exchange while binding.
#pragma once
#include <cstdint>

#include "abi/collation_set.h"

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

// Execution 4876 (charset and set) and 4877 (also the provider).
struct LocaleRecord {
    uint32_t charset;
    const CollationSet* set;
    CollationProvider* provider;
};

// The VM's message-text callback: the text of message `id` into `buffer`
// (`size` units with the terminator); answers the text's length, 0 when
// there is none.
using MessageTextFn = uint32_t (*)(uint32_t id, char16_t* buffer, uint32_t size);

static_assert(sizeof(LinkOpenRecord) == 24);
static_assert(sizeof(LocaleRecord) == 24);
static_assert(sizeof(MessageRequest) == 24);

}  // namespace cabi
