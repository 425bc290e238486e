// The reference count of the objects the VM hands the print component:
// each reference is released once and the last one frees; the objects
// alive count for the tests (LivePrintServiceObjects).
#pragma once
#include <atomic>
#include <cstdint>

namespace vm {

class CountedObject {
public:
    CountedObject();
    virtual ~CountedObject();
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    void Hold() { ++references_; }
    void Drop() {
        if (--references_ == 0) delete this;
    }

private:
    std::atomic<int32_t> references_{1};
};

}  // namespace vm
