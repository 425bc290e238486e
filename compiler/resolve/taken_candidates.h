// Which of the walked candidates a step resolver has taken, so that its
// later passes leave them alone: the first 64 in one word, the rest, which
// few lists reach, in a vector.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace compiler {

class TakenCandidates {
public:
    void Mark(uint32_t index) {
        if (index < kInWord) {
            word_ |= uint64_t(1) << index;
            return;
        }
        const size_t at = index - kInWord;
        if (at >= rest_.size()) rest_.resize(at + 1, false);
        rest_[at] = true;
    }
    bool Has(uint32_t index) const {
        if (index < kInWord) return word_ >> index & 1;
        const size_t at = index - kInWord;
        return at < rest_.size() && rest_[at];
    }

private:
    static constexpr uint32_t kInWord = 64;
    uint64_t word_ = 0;
    std::vector<bool> rest_;
};

}  // namespace compiler
