// An attachment that counts its deletions, for the tests of what trees hold.
#pragma once
#include "frame/object/ref_counted.h"

namespace scanner_test {

class CountingAttachment : public CXRefCounted {
public:
    explicit CountingAttachment(int* deleted) : deleted_(deleted) {}
    ~CountingAttachment() override { ++*deleted_; }

private:
    int* deleted_;
};

}  // namespace scanner_test
