// The root of the frame's shared counted objects (files, streams, key
// holders, error objects): a count that starts at 0 and a virtual deleting
// destructor. Owners call AddRef when they keep an object and Release when
// they let it go.
#pragma once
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
        if (--count_ > 0)
            return count_;
        delete this;
        return 0;
    }
    // Answers the count before the increment.
    int32_t AddRef() { return count_++; }
    int32_t RefCount() const { return count_; }

private:
    int32_t count_ = 0;
};
