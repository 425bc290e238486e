// LookupCache: the candidates of a code element's name lookups, by key.
// A kept candidate is the one step its lookup made, without a position: a
// hit builds its paths anew from it. The keys' and names' units sit end to
// end in one text, the candidates in one array and the entries in one
// open-addressed table, so keeping a lookup allocates nothing of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

class CandidateList;

struct KeptCandidate {
    int32_t kind;
    int32_t argA;
    uintptr_t record;
    // A built-in constant's value holder keeps one reference for the cache.
    void* object;
    // In the cache's text, ended by a 0 unit.
    size_t nameAt;
};

// The candidates a key holds, in their order; valid until the cache changes.
struct KeptLookup {
    std::span<const KeptCandidate> candidates;
    const char16_t* units = nullptr;
    size_t entry = 0;
    // Kept before names declared since: it holds while the name's declared
    // reading is the one it kept, the first candidate when there was one.
    bool older = false;
    bool declaredFirst = false;

    explicit operator bool() const { return !candidates.empty(); }
    const char16_t* NameOf(const KeptCandidate& candidate) const { return units + candidate.nameAt; }
};

class LookupCache {
public:
    LookupCache();
    LookupCache(const LookupCache&) = delete;
    LookupCache& operator=(const LookupCache&) = delete;
    ~LookupCache();

    // Empty when the key holds nothing; `declared` counts the names declared so far.
    KeptLookup Find(std::u16string_view key, size_t declared) const;
    // The older lookup holds at this count.
    void Confirm(const KeptLookup& kept, size_t declared);
    // Keeps the current steps of the list's candidates in place of what an
    // equal key held; a list without one changes nothing.
    void Store(std::u16string_view key, const CandidateList& list, bool declaredFirst, size_t declared);
    // Drops every lookup; the storage is kept.
    void Clear();

private:
    struct Entry {
        size_t hash;
        size_t at;
        size_t length;
        size_t first;
        size_t count;
        size_t declared;
        bool declaredFirst;
    };

    // The slot holding the key, or the empty one where it goes.
    size_t SlotOf(std::u16string_view key, size_t hash) const;
    // Doubles the slots and places the entries again.
    void Grow();
    // Lets go of the constants' references, replaced lookups' included.
    void ReleaseValues();

    std::u16string units_;
    std::vector<KeptCandidate> candidates_;
    std::vector<Entry> entries_;
    // An entry's index + 1, 0 for an empty slot; a power of two of them.
    std::vector<uint32_t> slots_;
};

}  // namespace compiler
