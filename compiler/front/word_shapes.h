// The shapes of a word list: for each folded first letter up to 0xFF, a bit
// per length under 64. Most names share no listed word's first letter and
// length, so a lookup turns them away before it hashes them. Longer words
// and first letters past 0xFF always pass.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compiler/symbols/name_folding.h"

namespace compiler {

class WordShapes {
public:
    void Note(std::u16string_view word) {
        if (word.empty()) return;
        const char16_t first = FoldNameChar(word[0]);
        if (first <= 0xFF && word.size() < kLengths) lengths_[first] |= uint64_t{1} << word.size();
    }
    // `first` is the word's first unit folded.
    bool MayHold(char16_t first, size_t length) const {
        if (first > 0xFF || length >= kLengths) return true;
        return (lengths_[first] >> length) & 1;
    }

private:
    static constexpr size_t kLengths = 64;
    std::array<uint64_t, 256> lengths_{};
};

}  // namespace compiler
