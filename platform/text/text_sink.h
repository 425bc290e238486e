// An output of code units bounded by its size: it counts every unit put, and
// stores only those that fit. A null output only counts (size queries).
#pragma once
#include <cstddef>

template <class Unit>
struct BoundedSink {
    Unit* out = nullptr;
    size_t size = 0;
    size_t count = 0;

    void Put(Unit unit) {
        if (out && count < size) out[count] = unit;
        ++count;
    }
    // Stores what fits and counts the rest without a loop over it.
    void PutRepeated(Unit unit, size_t n) {
        size_t room = out && count < size ? size - count : 0;
        for (size_t i = 0; i < n && i < room; ++i) out[count + i] = unit;
        count += n;
    }
    // Room for n units written at once: where they go, counted, or null
    // (nothing counted) when they do not all fit or the sink only counts.
    Unit* Take(size_t n) {
        if (!out || count > size || size - count < n) return nullptr;
        Unit* at = out + count;
        count += n;
        return at;
    }
    bool Overflowed() const { return count > size; }
};
