// Values of a series: where category c is stored (ZigzagIndex: 0, -1, 1,
// -2, 2 ... at positions 0, 1, 2, 3, 4 ...), the missing-value marker,
// which is tested by its bits, and the empty bounds.
#pragma once
#include <cstdint>
#include <cstring>

namespace chart {

// Positions a series may hold, and series numbers a collection may hold:
// script numbers past them are refused rather than sized into memory.
constexpr int64_t kMaxPositions = int64_t(1) << 22;
constexpr int32_t kMaxSeriesNumber = 65535;

constexpr int32_t kNoFirstCategory = 0x7FFFFFFF;
constexpr int32_t kNoLastCategory = int32_t(0x80000000);
constexpr uint64_t kMissingBits = 0xFFF8000000000000ull;
constexpr double kNoMinimum = 1.7976931348623157e308;
constexpr double kNoMaximum = -1.7976931348623157e308;

inline int64_t ZigzagIndex(int32_t category) {
    return category >= 0 ? 2 * int64_t(category) : -2 * int64_t(category) - 1;
}

inline double MissingValue() {
    double value;
    std::memcpy(&value, &kMissingBits, sizeof value);
    return value;
}

inline bool IsMissing(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == kMissingBits;
}

// Running bounds over categories and present values.
struct SeriesBounds {
    int32_t first = kNoFirstCategory;
    int32_t last = kNoLastCategory;
    double minimum = kNoMinimum;
    double maximum = kNoMaximum;
    bool allIntegral = true;

    void FoldCategory(int32_t category) {
        if (category < first) first = category;
        if (category > last) last = category;
    }
    void FoldValue(double value);
    void Fold(const SeriesBounds& other);
};

}  // namespace chart

#include <new>
#include <vector>

namespace chart {

// Makes position p exist, filling new positions with `empty`: the step
// grows to reach a far position at once. False, nothing changed, for a
// position past the cap or when memory is short.
template <typename T>
bool GrowToPosition(std::vector<T>& items, int64_t position, int32_t& step, const T& empty) {
    if (position < 0 || position >= kMaxPositions) return false;
    const int64_t count = int64_t(items.size());
    if (count > position) return true;
    if (count + step < position) step = int32_t(position - count);
    try {
        if (int64_t(items.capacity()) <= position) items.reserve(size_t(count + step + 1));
        items.resize(size_t(position + 1), empty);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// After a store the step is at least a quarter of the count.
template <typename T>
void WidenStep(const std::vector<T>& items, int32_t& step) {
    const int32_t quarter = int32_t(items.size() / 4);
    if (quarter > step) step = quarter;
}

// Reserve(n) of a series: the capacity grows by n when the step would not
// cover 2n more entries.
template <typename T>
void ReserveEntries(std::vector<T>& items, int32_t step, int32_t n) {
    if (n <= 0) return;
    const int64_t capacity = int64_t(items.capacity());
    if (capacity + step >= int64_t(items.size()) + 2 * int64_t(n)) return;
    const int64_t wanted = capacity + n;
    if (wanted > kMaxPositions) return;
    try {
        items.reserve(size_t(wanted));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace chart
