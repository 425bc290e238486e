/*
 * Moves the token text to a larger heap buffer, at least doubling the capacity so that repeated
 * appends seldom copy.
 */
#include "compiler/front/token_text.h"

#include <algorithm>

namespace compiler {

void TokenText::Grow(size_t needed) {
    // From 64 bytes, a need of 70 gives 128 and a need of 300 gives 300.
    const size_t capacity = std::max(needed, capacity_ * 2);
    auto grown = std::make_unique<char[]>(capacity);
    // The copy, with its ending NUL, must come before heap_ is replaced: data_ may point into the
    // old heap buffer, which that assignment frees.
    std::memcpy(grown.get(), data_, size_ + 1);
    heap_ = std::move(grown);
    data_ = heap_.get();
    capacity_ = capacity;
}

}  // namespace compiler
