// The record the VM passes to a script-call handler. The handler's
// argument array holds, per declared parameter, a pointer to a 32-bit word
// (booleans, integers), to a double (reals), or the object itself: the
// zero-terminated UTF-16 text of a string, the VM object of a control, the
// font description of a font.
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
