/*
 * Two searches over raw element bytes that step by elementSize and leave the matching to the
 * caller's compare. Both answer a pointer into the table itself, or null when nothing matches.
 */
#include "frame/support/table_search.h"

namespace frame {

const void* BinarySearch(const void* key, const void* table, size_t count, size_t elementSize,
                         SearchCompare compare) {
    const auto* base = static_cast<const unsigned char*>(table);
    size_t low = 0;
    size_t high = count;
    while (low < high) {
        // The match can only lie in [low, high), which shrinks on each pass. Among duplicates, the
        // one the middle hits first is answered.
        const size_t middle = low + (high - low) / 2;
        const void* element = base + middle * elementSize;
        const int order = compare(key, element);
        if (order == 0) return element;
        if (order < 0) high = middle;
        else low = middle + 1;
    }
    return nullptr;
}

const void* LinearSearch(const void* key, const void* table, const size_t* count,
                         size_t elementSize, SearchCompare compare) {
    const auto* base = static_cast<const unsigned char*>(table);
    for (size_t i = 0; i < *count; ++i)
        if (compare(key, base + i * elementSize) == 0) return base + i * elementSize;
    return nullptr;
}

}  // namespace frame
