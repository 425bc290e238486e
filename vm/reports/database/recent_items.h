// The last few items a context described, by the program's texts of file
// and item: a report reads the same few items for every record, and
// comparing their short texts costs less than hashing them for the cache.
#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "vm/reports/database/data_file_description.h"

namespace vm::database {

// The kept text equals the zero-ended one.
bool SameText(const std::u16string& kept, const char16_t* text);

class RecentItems {
public:
    // The description kept for the texts, or null.
    const ItemDescription* Find(const char16_t* file, const char16_t* item);
    // Keeps the pair in place of the oldest one.
    void Keep(const char16_t* file, const char16_t* item, const ItemDescription* found);
    // The descriptions kept went away.
    void Forget();

private:
    struct Entry {
        std::u16string file, item;
        const ItemDescription* found = nullptr;
    };
    std::array<Entry, 8> entries_;
    size_t next_ = 0;
    // Where the last search ended.
    size_t last_ = 0;
};

}  // namespace vm::database
