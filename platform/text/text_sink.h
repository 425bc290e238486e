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
    // Puts n units that fill(to, stored) writes: it is given the room for
    // those that fit, and the rest are only counted.
    template <class Fill>
    void PutBlock(size_t n, Fill fill) {
        size_t room = out && count < size ? size - count : 0;
        size_t stored = n < room ? n : room;
        if (stored) fill(out + count, stored);
        count += n;
    }
    // Puts the unit of each of n items.
    template <class Item, class ToUnit>
    void PutEach(const Item* items, size_t n, ToUnit toUnit) {
        PutBlock(n, [items, toUnit](Unit* to, size_t stored) {
            for (size_t i = 0; i < stored; ++i) to[i] = toUnit(items[i]);
        });
    }
    bool Overflowed() const { return count > size; }
};
