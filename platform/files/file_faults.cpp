/*
 * Keeps the faults that tests inject, in one shared state behind one mutex. The injecting calls
 * overwrite earlier settings, and the functions in the inner namespace use them up: each hit
 * lowers a failure or short-read count by one, and the space budget shrinks by what is granted.
 */
#include "platform/files/file_faults.h"

#include <mutex>

namespace platform::files {
namespace {

struct Failure {
    DWORD error = 0;
    uint32_t times = 0;
    uint32_t skip = 0;
};

struct Faults {
    std::mutex lock;
    Failure calls[size_t(FileCall::Count)];
    uint32_t shortReads = 0;
    uint32_t shortBytes = 0;
    DWORD shortError = 0;
    bool limited = false;
    uint64_t space = 0;
};

// Made on first use and never destroyed, so file calls running during static destruction still
// find it.
Faults& State() {
    static auto* state = new Faults;
    return *state;
}

} // namespace

void InjectShortReads(uint32_t maxBytes, DWORD error, uint32_t times) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    s.shortReads = times;
    s.shortBytes = maxBytes;
    s.shortError = error;
}

void InjectFailure(FileCall call, DWORD error, uint32_t times, uint32_t skip) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    s.calls[size_t(call)] = Failure{error, times, skip};
}

void SetFreeSpaceLimit(uint64_t bytes) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    s.limited = true;
    s.space = bytes;
}

void ClearFreeSpaceLimit() {
    auto& s = State();
    std::lock_guard guard(s.lock);
    s.limited = false;
}

void ResetFileFaults() {
    auto& s = State();
    std::lock_guard guard(s.lock);
    for (auto& call : s.calls)
        call = Failure{};
    s.shortReads = 0;
    s.limited = false;
}

namespace faults {

bool TakeFailure(FileCall call, DWORD& error) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    Failure& f = s.calls[size_t(call)];
    // This test comes before the skip count. With skip 2 and times 1, two calls pass, the third
    // fails and the fourth passes again.
    if (f.times == 0)
        return false;
    if (f.skip > 0) {
        --f.skip;
        return false;
    }
    --f.times;
    error = f.error;
    return true;
}

bool TakeShortRead(uint32_t& maxBytes, DWORD& error) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    if (s.shortReads == 0)
        return false;
    --s.shortReads;
    maxBytes = s.shortBytes;
    error = s.shortError;
    return true;
}

uint64_t TakeSpace(uint64_t wanted) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    if (!s.limited)
        return wanted;
    // With 100 bytes left, a wish for 150 gets 100 and leaves 0.
    uint64_t granted = wanted < s.space ? wanted : s.space;
    s.space -= granted;
    return granted;
}

bool SpaceLimit(uint64_t& bytes) {
    auto& s = State();
    std::lock_guard guard(s.lock);
    // The value is written even without a limit, so it means something only when the answer is
    // true.
    bytes = s.space;
    return s.limited;
}

} // namespace faults
} // namespace platform::files
