// CXScriptStringArray: a growable array of VM string handles.
#pragma once
#include <cstdint>

#include "frame/memory/script_string.h"

namespace frame {

class CXScriptStringArray {
public:
    CXScriptStringArray(uint32_t capacity, uint32_t step);
    ~CXScriptStringArray() { Free(); }
    CXScriptStringArray(const CXScriptStringArray&) = delete;
    CXScriptStringArray& operator=(const CXScriptStringArray&) = delete;

    // 1 when the array could be made.
    uint32_t Init(uint32_t capacity);
    uint32_t GrowTo(uint32_t index);
    uint32_t Grow();
    void Free();

    // The handle at `index`, growing the array and the count to hold it;
    // null when memory runs out.
    CXScriptString* ElementAt(uint32_t index);
    uint32_t Add(const CXScriptString& string);
    uint32_t AddText(const char16_t* text);
    void RemoveAll();

    uint32_t Count() const { return count_; }
    uint32_t Capacity() const { return capacity_; }
    const CXScriptString& operator[](uint32_t index) const { return items_[index]; }

private:
    uint32_t Resize(uint32_t capacity);

    CXScriptString* items_ = nullptr;
    uint32_t capacity_ = 0;
    uint32_t count_ = 0;
    uint32_t step_;
};

}  // namespace frame
