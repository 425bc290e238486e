// The record the VM passes to a script-call handler.
#pragma once
#include <cstdint>

namespace cabi {

struct CallRecord {
    void* callObject;
    uintptr_t word1;
    uintptr_t word2;
    uintptr_t word3;
    uint32_t callHandle;  // low 16 bits: the argument count
};

inline uint32_t ArgumentCount(const CallRecord& call) { return call.callHandle & 0xFFFFu; }

static_assert(sizeof(CallRecord) == 40);

}  // namespace cabi
