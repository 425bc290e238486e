// Which pairs of a folded first unit and a length some registered name has.
// A name of a pair no registered name has is none of the registry's, and is
// answered so without the lock or a fold. Pairs are only ever added, so a
// reader that does not hold the lock can only be sent to the full lookup.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vm {

class NamePresence {
public:
    // Names at least this long share one length.
    static constexpr size_t kLongest = 63;

    void Add(std::u16string_view folded) {
        if (folded.empty()) return;
        const size_t bit = Bit(folded.front(), folded.size());
        words_[bit / 64].fetch_or(uint64_t(1) << (bit % 64), std::memory_order_relaxed);
    }
    bool MayHold(char16_t foldedFirst, size_t length) const {
        const size_t bit = Bit(foldedFirst, length);
        return words_[bit / 64].load(std::memory_order_relaxed) >> (bit % 64) & 1;
    }

private:
    // First units share their low byte.
    static constexpr size_t kLengths = kLongest + 1;
    static constexpr size_t kUnits = 256;
    static size_t Bit(char16_t first, size_t length) {
        return (first % kUnits) * kLengths + (length < kLongest ? length : kLongest);
    }

    std::atomic<uint64_t> words_[kUnits * kLengths / 64] = {};
};

}  // namespace vm
