/*
 * Finds names in an open-addressing hash table whose slots hold only a hash and an offset; the
 * bytes stay in the name table and are compared there. Find first brings the index level with the
 * table through Follow, then probes; a miss leaves the hash and free slot behind so that Added can
 * fill the slot without a second probe. Slots count as live only in the current generation, so a
 * restart normally clears nothing.
 */
#include "compiler/codegen/name_index.h"

#include <cstring>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/name_table.h"

namespace compiler {
namespace {

constexpr uint32_t kFirstSlots = 64;

uint32_t HashOf(const uint8_t* bytes, uint32_t length) {
    uint32_t hash = 2166136261u;
    for (uint32_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

uint32_t EntryLength(const CodeBuffer& names, uint32_t offset) { return frame::ReadLe16(names.Data() + offset); }

const uint8_t* EntryBytes(const CodeBuffer& names, uint32_t offset) {
    return names.Data() + offset + kNameEntryHeader;
}

}  // namespace

NameIndex::Slot& NameIndex::Probe(const CodeBuffer& names, const char* bytes, uint32_t length, uint32_t hash) {
    // The slot count is 64 doubled some number of times, a power of two, so the mask wraps the
    // index. The loop ends because at least half the slots stay free.
    const uint32_t mask = uint32_t(slots_.size()) - 1;
    for (uint32_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.generation != generation_) return slot;
        if (slot.hash == hash && EntryLength(names, slot.offset) == length &&
            std::memcmp(EntryBytes(names, slot.offset), bytes, length) == 0)
            return slot;
    }
}

void NameIndex::StartAnew(uint64_t stamp) {
    stamp_ = stamp;
    readTo_ = 0;
    count_ = 0;
    if (slots_.empty()) slots_.resize(kFirstSlots, Slot{0, 0, 0});
    // Slots of older generations read as free; at the wrap they are cleared.
    if (++generation_ == 0) {
        for (Slot& slot : slots_) slot.generation = 0;
        generation_ = 1;
    }
}

void NameIndex::Grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{0, 0, 0});
    old.swap(slots_);
    const uint32_t mask = uint32_t(slots_.size()) - 1;
    // Only live slots move, placed by their stored hash; they hold distinct names, so no bytes are
    // compared.
    for (const Slot& slot : old) {
        if (slot.generation != generation_) continue;
        uint32_t i = slot.hash & mask;
        while (slots_[i].generation == generation_) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void NameIndex::Insert(const CodeBuffer& names, uint32_t offset, uint32_t hash) {
    // Keeps the table at most half full: with 64 slots, entry 33 makes 66 > 64 and doubles it to
    // 128.
    if (2 * (count_ + 1) > slots_.size()) Grow();
    const uint32_t length = EntryLength(names, offset);
    Slot& slot = Probe(names, reinterpret_cast<const char*>(EntryBytes(names, offset)), length, hash);
    // A name entered twice is found at its first entry, as a scan finds it.
    if (slot.generation == generation_) return;
    slot = Slot{generation_, offset, hash};
    ++count_;
}

void NameIndex::Follow(const CodeBuffer& names) {
    // The initial stamp 0 matches no buffer, so the first call starts anew and allocates the slots
    // Probe needs.
    if (names.Stamp() != stamp_ || names.Used() < readTo_) StartAnew(names.Stamp());
    while (readTo_ + kNameEntryHeader <= names.Used()) {
        const uint32_t next = readTo_ + kNameEntryHeader + EntryLength(names, readTo_);
        // An entry not yet whole is left for a later call.
        if (next > names.Used()) break;
        Insert(names, readTo_, HashOf(EntryBytes(names, readTo_), EntryLength(names, readTo_)));
        readTo_ = next;
    }
}

int64_t NameIndex::Find(const CodeBuffer& names, const char* bytes, uint32_t length) {
    // free_ points into slots_, so it is dropped before Follow or Grow can move them.
    free_ = nullptr;
    Follow(names);
    // Room for the entry an Added may bring, so the probe's free slot stays its place.
    if (2 * (count_ + 1) > slots_.size()) Grow();
    hash_ = HashOf(reinterpret_cast<const uint8_t*>(bytes), length);
    Slot& slot = Probe(names, bytes, length, hash_);
    if (slot.generation == generation_) return slot.offset;
    free_ = &slot;
    return -1;
}

void NameIndex::Added(const CodeBuffer& names, uint32_t offset) {
    Slot* slot = free_;
    free_ = nullptr;
    // The kept slot serves only if the new entry comes right after the part already read in the
    // same table.
    if (!slot || offset != readTo_ || names.Stamp() != stamp_) return Follow(names);
    *slot = Slot{generation_, offset, hash_};
    ++count_;
    readTo_ = names.Used();
}

NameIndex& ThreadNameIndex() {
    // One load a call; the owner, reached once, frees the index with the thread.
    __attribute__((tls_model("initial-exec"))) static thread_local constinit NameIndex* index = nullptr;
    if (!index) {
        struct Owner {
            NameIndex kept;
            ~Owner() { index = nullptr; }
        };
        static thread_local Owner owner;
        index = &owner.kept;
    }
    return *index;
}

}  // namespace compiler
