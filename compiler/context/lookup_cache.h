// LookupCache: the candidate lists of a code element's name lookups, by key.
// The keys' units sit end to end in one text and the entries in one
// open-addressed table, so keeping a key allocates nothing of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

class CandidateList;

class LookupCache {
public:
    LookupCache();
    LookupCache(const LookupCache&) = delete;
    LookupCache& operator=(const LookupCache&) = delete;
    ~LookupCache();

    CandidateList* Find(std::u16string_view key) const;
    // Replaces the list an equal key holds.
    void Store(std::u16string_view key, std::unique_ptr<CandidateList> list);
    // Drops every list; the storage is kept.
    void Clear();

private:
    struct Entry {
        size_t hash;
        size_t at;
        size_t length;
        std::unique_ptr<CandidateList> list;
    };

    // The slot holding the key, or the empty one where it goes.
    size_t SlotOf(std::u16string_view key, size_t hash) const;
    // Doubles the slots and places the entries again.
    void Grow();

    std::u16string units_;
    std::vector<Entry> entries_;
    // An entry's index + 1, 0 for an empty slot; a power of two of them.
    std::vector<uint32_t> slots_;
};

}  // namespace compiler
