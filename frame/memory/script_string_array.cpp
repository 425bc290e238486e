/*
 * Keeps string handles in one realloc'd block, in which fresh slots are zeroed and so read as
 * empty strings. That lets ElementAt raise the count past slots nobody has set, and lets Add
 * assign into a slot without constructing it first.
 */
#include "frame/memory/script_string_array.h"

#include <cstdlib>
#include <cstring>

namespace frame {

// A step of 0 becomes 1, since Grow would otherwise succeed without adding room and Add would
// write past the end.
CXScriptStringArray::CXScriptStringArray(uint32_t capacity, uint32_t step) : step_(step ? step : 1) {
    Init(capacity);
}

// Handles are plain bytes, so the array moves them with realloc; new
// handles are zero (empty strings).
uint32_t CXScriptStringArray::Resize(uint32_t capacity) {
    if (capacity <= capacity_) return 1;
    void* grown = std::realloc(static_cast<void*>(items_), size_t(capacity) * sizeof(CXScriptString));
    if (!grown) return 0;
    items_ = static_cast<CXScriptString*>(grown);
    std::memset(static_cast<void*>(items_ + capacity_), 0, size_t(capacity - capacity_) * sizeof(CXScriptString));
    capacity_ = capacity;
    return 1;
}

uint32_t CXScriptStringArray::Init(uint32_t capacity) {
    Free();
    return Resize(capacity);
}

// The step is at least 1, so the new capacity exceeds `index`: index 10 with step 4 gives 14.
uint32_t CXScriptStringArray::GrowTo(uint32_t index) { return Resize(step_ + index); }

uint32_t CXScriptStringArray::Grow() { return Resize(capacity_ + step_); }

void CXScriptStringArray::RemoveAll() {
    for (uint32_t i = 0; i < count_; ++i) items_[i].Release();
    count_ = 0;
}

void CXScriptStringArray::Free() {
    // Handles are released first because std::free runs no destructors.
    RemoveAll();
    std::free(items_);
    items_ = nullptr;
    capacity_ = 0;
}

CXScriptString* CXScriptStringArray::ElementAt(uint32_t index) {
    if (index >= capacity_ && !GrowTo(index)) return nullptr;
    if (index >= count_) count_ = index + 1;
    return &items_[index];
}

uint32_t CXScriptStringArray::Add(const CXScriptString& string) {
    if (count_ == capacity_ && !Grow()) return 0;
    items_[count_++] = string;
    return 1;
}

uint32_t CXScriptStringArray::AddText(const char16_t* text) {
    CXScriptString string;
    if (string.SetText(text) != kScriptOk) return 0;
    return Add(string);
}

}  // namespace frame
