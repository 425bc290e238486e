/*
 * Keeps the candidates of name lookups so that an equal key can be answered without a new search.
 * Store appends to the shared text and candidate arrays and points an entry at them; Find reaches
 * that entry through the hashed slots. Replaced data stays in the arrays until Clear, which is
 * also when the held constants are released.
 */
#include "compiler/context/lookup_cache.h"

#include <algorithm>
#include <cstring>

#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"

namespace compiler {
namespace {

constexpr size_t kFirstSlots = 16;
// Room for the keys of an element's first lookups: spares the text's regrowths.
constexpr size_t kFirstUnits = 256;

// Four units at a step, each mixed by a multiply, then the units left.
inline size_t Hash(std::u16string_view key) {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
    // Starting from the length sets apart keys that differ only in trailing 0 units. A key of 6
    // units takes one step of four, then two single ones.
    uint64_t hash = key.size();
    size_t at = 0;
    for (; at + 4 <= key.size(); at += 4) {
        uint64_t units;
        std::memcpy(&units, key.data() + at, sizeof(units));
        hash = (hash ^ units) * kMix;
    }
    for (; at < key.size(); ++at) hash = (hash ^ key[at]) * kMix;
    // Slots are picked by the low bits, which a multiply never feeds from higher ones, so the
    // upper half is folded down.
    return size_t(hash ^ (hash >> 32));
}

}  // namespace

LookupCache::LookupCache() = default;

LookupCache::~LookupCache() { ReleaseValues(); }

void LookupCache::ReleaseValues() {
    for (const KeptCandidate& candidate : candidates_)
        if (ConstantValueHolder* holder = HeldConstant(candidate.kind, candidate.object)) holder->Release();
}

inline size_t LookupCache::SlotOf(std::u16string_view key, size_t hash) const {
    // The mask needs a slot count that is a power of two and not zero: Find leaves early without
    // entries, and Store grows the table first.
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = slots_[slot];
        if (!held) return slot;
        const Entry& entry = entries_[held - 1];
        if (entry.hash == hash && entry.length == key.size() &&
            std::memcmp(units_.data() + entry.at, key.data(), key.size() * sizeof(char16_t)) == 0)
            return slot;
    }
}

KeptLookup LookupCache::Find(std::u16string_view key, size_t declared) const {
    if (entries_.empty()) return {};
    const uint32_t held = slots_[SlotOf(key, Hash(key))];
    if (!held) return {};
    const Entry& entry = entries_[held - 1];
    // A changed count of declarations only marks the lookup as older; the caller decides whether
    // it still holds and then calls Confirm.
    return {std::span(candidates_).subspan(entry.first, entry.count), units_.data(), held - 1u,
            entry.declared != declared, entry.declaredFirst};
}

void LookupCache::Confirm(const KeptLookup& kept, size_t declared) {
    if (kept.entry < entries_.size()) entries_[kept.entry].declared = declared;
}

void LookupCache::Grow() {
    if (slots_.empty()) units_.reserve(kFirstUnits);
    slots_.assign(std::max(kFirstSlots, slots_.size() * 2), 0);
    entries_.reserve(slots_.size() / 2);
    const size_t mask = slots_.size() - 1;
    // Stored hashes place the entries again without reading their keys. The first growth gives 16
    // slots; the ninth entry, as 18 exceeds 16, brings 32.
    for (size_t index = 0; index < entries_.size(); ++index) {
        size_t slot = entries_[index].hash & mask;
        while (slots_[slot]) slot = (slot + 1) & mask;
        slots_[slot] = uint32_t(index + 1);
    }
}

void LookupCache::Store(std::u16string_view key, const CandidateList& list, bool declaredFirst, size_t declared) {
    const size_t first = candidates_.size();
    const size_t keyAt = units_.size();
    units_.append(key);
    units_ += u'\0';
    for (uint32_t n = 0; n < list.Count(); ++n) {
        const PathStep* step = list.At(n) ? list.At(n)->Current() : nullptr;
        if (!step) continue;
        // Most candidates bear the name the key ends with.
        size_t nameAt = keyAt + key.size() - step->name.size();
        // With an 8-unit key at 100 ending in a 5-unit name, the name starts at 103 and shares the
        // key's 0 unit.
        if (!key.ends_with(step->name)) {
            nameAt = units_.size();
            units_.append(step->name);
            units_ += u'\0';
        }
        candidates_.push_back(KeptCandidate{step->kind, step->argA, step->record, step->object, nameAt});
        if (ConstantValueHolder* holder = HeldConstant(step->kind, step->object)) holder->AddRef();
    }
    const size_t count = candidates_.size() - first;
    // Nothing was kept, so the key's text is taken back and an earlier lookup under it stays.
    if (!count) return units_.resize(keyAt);
    // At most half the slots are held, so a probe always meets an empty one.
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    const size_t hash = Hash(key);
    const size_t slot = SlotOf(key, hash);
    if (slots_[slot]) {
        // The entry goes on using its first copy of the key, but the new copy must stay: the new
        // candidates' names may lie in it.
        Entry& entry = entries_[slots_[slot] - 1];
        entry.first = first;
        entry.count = count;
        entry.declared = declared;
        entry.declaredFirst = declaredFirst;
        return;
    }
    entries_.push_back(Entry{hash, keyAt, key.size(), first, count, declared, declaredFirst});
    slots_[slot] = uint32_t(entries_.size());
}

void LookupCache::Clear() {
    if (entries_.empty()) return;
    ReleaseValues();
    candidates_.clear();
    entries_.clear();
    units_.clear();
    // A slot left filled would point at an entry that is gone.
    std::fill(slots_.begin(), slots_.end(), 0);
}

}  // namespace compiler
