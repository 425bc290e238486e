// The root of the frame's shared counted objects (files, streams, key
// holders, error objects): a count that starts at 0 and a virtual deleting
// destructor. Owners call AddRef when they keep an object and Release when
// they let it go. The count is atomic: layouts that share an object are
// released on the print thread while the report thread replaces it.
#pragma once
#include <atomic>
#include <cstdint>

class CXRefCounted {
public:
    CXRefCounted() = default;
    CXRefCounted(const CXRefCounted&) = delete;
    CXRefCounted& operator=(const CXRefCounted&) = delete;
    virtual ~CXRefCounted() = default;

    // Destroys the object when the count was 1 (or 0: an object nobody
    // kept); answers the new count.
    virtual int32_t Release() {
        const int32_t left = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left > 0)
            return left;
        delete this;
        return 0;
    }
    // Answers the count before the increment.
    int32_t AddRef() { return count_.fetch_add(1, std::memory_order_relaxed); }
    int32_t RefCount() const { return count_.load(std::memory_order_relaxed); }

private:
    std::atomic<int32_t> count_{0};
};
