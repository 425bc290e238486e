// Searches of tables of fixed-size elements. `compare` answers negative, 0
// or positive for the key against an element.
#pragma once
#include <cstddef>
#include <cstdint>

namespace frame {

using SearchCompare = int (*)(const void* key, const void* element);

// Over a table sorted for `compare`.
const void* BinarySearch(const void* key, const void* table, size_t count, size_t elementSize,
                         SearchCompare compare);
// The first element from the start that compares equal.
const void* LinearSearch(const void* key, const void* table, const size_t* count,
                         size_t elementSize, SearchCompare compare);

}  // namespace frame
