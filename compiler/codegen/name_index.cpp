#include "compiler/codegen/name_index.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "compiler/codegen/code_buffer.h"

namespace compiler {
namespace {

constexpr uint32_t kEntryHeader = 6;
constexpr uint32_t kFirstSlots = 4 * NameIndex::kIndexedFrom;

uint32_t ReadU16(const uint8_t* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8; }

uint32_t HashOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// An entry's name, without its terminating zero.
std::string_view EntryName(const CodeBuffer& names, uint32_t offset) {
    const uint8_t* at = names.Data() + offset;
    const uint32_t length = ReadU16(at);
    return {reinterpret_cast<const char*>(at + kEntryHeader), length ? length - 1 : 0};
}

// The offset after the entry at `offset`, or 0 when it passes the used bytes.
uint32_t NextEntry(const CodeBuffer& names, uint32_t offset) {
    if (offset + kEntryHeader > names.Used()) return 0;
    const uint32_t next = offset + kEntryHeader + ReadU16(names.Data() + offset);
    return next <= names.Used() ? next : 0;
}

}  // namespace

int64_t NameIndex::Find(const CodeBuffer& names, std::string_view name) {
    Follow(names);
    missed_ = nullptr;
    if (!hashed_) return Walk(names, name);
    MakeRoom(names);
    uint32_t& slot = SlotOf(names, name);
    if (slot) return int64_t(slot - 1);
    missed_ = &slot;
    return -1;
}

// Placed where the miss found room, unless the table changed in between.
void NameIndex::Appended(const CodeBuffer& names, uint32_t offset) {
    uint32_t* slot = std::exchange(missed_, nullptr);
    if (offset != end_ || names.Epoch() != epoch_ || (hashed_ && !slot)) return;
    if (slot) *slot = offset + 1;
    ++count_;
    end_ = names.Used();
}

void NameIndex::Follow(const CodeBuffer& names) {
    if (names.Epoch() != epoch_ || names.Used() < end_) {
        std::fill(slots_.begin(), slots_.end(), 0);
        hashed_ = false;
        count_ = 0;
        epoch_ = names.Epoch();
        end_ = 0;
    }
    for (uint32_t next; (next = NextEntry(names, end_)) != 0; end_ = next) {
        if (hashed_) Take(names, end_);
        else ++count_;
    }
    if (hashed_ || count_ < kIndexedFrom) return;
    hashed_ = true;
    count_ = 0;
    for (uint32_t at = 0; at < end_; at = NextEntry(names, at)) Take(names, at);
}

// The entries before end_ are whole: their lengths need no check.
int64_t NameIndex::Walk(const CodeBuffer& names, std::string_view name) const {
    const uint8_t* data = names.Data();
    for (uint32_t at = 0; at < end_; at += kEntryHeader + ReadU16(data + at))
        if (ReadU16(data + at) == name.size() + 1 && std::memcmp(data + at + kEntryHeader, name.data(), name.size()) == 0)
            return at;
    return -1;
}

void NameIndex::Take(const CodeBuffer& names, uint32_t offset) {
    MakeRoom(names);
    uint32_t& slot = SlotOf(names, EntryName(names, offset));
    if (slot) return;  // an equal name before it is the one found
    slot = offset + 1;
    ++count_;
}

// At most three slots in four taken, one more entry counted.
void NameIndex::MakeRoom(const CodeBuffer& names) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow(names);
}

void NameIndex::Grow(const CodeBuffer& names) {
    std::vector<uint32_t> old = std::move(slots_);
    slots_.assign(std::max<size_t>(kFirstSlots, old.size() * 2), 0);
    for (const uint32_t entry : old)
        if (entry) SlotOf(names, EntryName(names, entry - 1)) = entry;
}

uint32_t& NameIndex::SlotOf(const CodeBuffer& names, std::string_view name) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = HashOf(name) & mask;; at = (at + 1) & mask) {
        uint32_t& slot = slots_[at];
        if (!slot || EntryName(names, slot - 1) == name) return slot;
    }
}

}  // namespace compiler
