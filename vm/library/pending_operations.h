// The VM's operations that are declared but not built yet, and what each
// answers meanwhile: failure, never a made-up success.
#pragma once
#include <cstdint>
#include <string_view>

namespace vm {

// The status a pending calculation or conversion answers: an error (100 or
// more), "not available on this platform".
inline constexpr uint32_t kStatusNotAvailable = 150;

struct PendingOperation {
    const char* name;
    const char* answer;
};

// One row per exported entry point or compile-interface operation still pending.
inline constexpr PendingOperation kPendingOperations[] = {
    {"pQueryProxy", "null for every identifier but 102, the object service"},
    {"compile interface: identifier resolution (45)", "-1, nothing resolved"},
    {"compile object 6: element request (14)", "null, no element"},
    {"NXManager database context: object information other than 0, 12 and 20",
     "0 or null, the last error \"Operation not available on this platform\""},
};


bool IsPending(std::string_view name);

}  // namespace vm
