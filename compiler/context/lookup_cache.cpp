#include "compiler/context/lookup_cache.h"

#include <algorithm>
#include <cstring>

#include "compiler/paths/candidate_list.h"

namespace compiler {
namespace {

constexpr size_t kFirstSlots = 16;
// Room for the keys of an element's first lookups: spares the text's regrowths.
constexpr size_t kFirstUnits = 256;

// Four units at a step, each mixed by a multiply, then the units left.
inline size_t Hash(std::u16string_view key) {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
    uint64_t hash = key.size();
    size_t at = 0;
    for (; at + 4 <= key.size(); at += 4) {
        uint64_t units;
        std::memcpy(&units, key.data() + at, sizeof(units));
        hash = (hash ^ units) * kMix;
    }
    for (; at < key.size(); ++at) hash = (hash ^ key[at]) * kMix;
    return size_t(hash ^ (hash >> 32));
}

}  // namespace

LookupCache::LookupCache() = default;

LookupCache::~LookupCache() = default;

inline size_t LookupCache::SlotOf(std::u16string_view key, size_t hash) const {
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

CandidateList* LookupCache::Find(std::u16string_view key) const {
    if (entries_.empty()) return nullptr;
    const uint32_t held = slots_[SlotOf(key, Hash(key))];
    return held ? entries_[held - 1].list.get() : nullptr;
}

void LookupCache::Grow() {
    if (slots_.empty()) units_.reserve(kFirstUnits);
    slots_.assign(std::max(kFirstSlots, slots_.size() * 2), 0);
    entries_.reserve(slots_.size() / 2);
    const size_t mask = slots_.size() - 1;
    for (size_t index = 0; index < entries_.size(); ++index) {
        size_t slot = entries_[index].hash & mask;
        while (slots_[slot]) slot = (slot + 1) & mask;
        slots_[slot] = uint32_t(index + 1);
    }
}

void LookupCache::Store(std::u16string_view key, std::unique_ptr<CandidateList> list) {
    // At most half the slots are held, so a probe always meets an empty one.
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    const size_t hash = Hash(key);
    const size_t slot = SlotOf(key, hash);
    if (slots_[slot]) {
        entries_[slots_[slot] - 1].list = std::move(list);
        return;
    }
    units_.append(key);
    entries_.push_back(Entry{hash, units_.size() - key.size(), key.size(), std::move(list)});
    slots_[slot] = uint32_t(entries_.size());
}

void LookupCache::Clear() {
    if (entries_.empty()) return;
    entries_.clear();
    units_.clear();
    std::fill(slots_.begin(), slots_.end(), 0);
}

}  // namespace compiler
