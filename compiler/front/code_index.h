// A dense index from node codes to the rows of a table that lists them,
// built at compile time: one load answers what a scan of the rows would,
// the first row listing a code winning. `Complete` is false when a code or
// a row number does not fit, so that a static_assert can hold the table to it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace compiler {

template <size_t Codes>
class CodeIndex {
public:
    // Indexes every row under the codes its `keys` (pointers to members) hold.
    template <class Row, size_t N, class... Keys>
    constexpr CodeIndex(const Row (&rows)[N], Keys... keys) {
        slots_.fill(kNone);
        for (size_t i = N; i-- > 0;) (Set(rows[i].*keys, i), ...);
    }

    // The row of the code, or -1.
    constexpr int Find(uint32_t code) const { return code < Codes && slots_[code] != kNone ? slots_[code] : -1; }
    constexpr bool Complete() const { return complete_; }

private:
    static constexpr uint8_t kNone = 0xFF;

    constexpr void Set(uint32_t code, size_t row) {
        if (code >= Codes || row >= kNone) {
            complete_ = false;
            return;
        }
        slots_[code] = static_cast<uint8_t>(row);
    }

    std::array<uint8_t, Codes> slots_{};
    bool complete_ = true;
};

}  // namespace compiler
