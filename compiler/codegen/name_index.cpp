#include "compiler/codegen/name_index.h"

#include <algorithm>
#include <cstring>

#include "compiler/codegen/code_buffer.h"

namespace compiler {
namespace {

constexpr uint32_t kEntryHeader = 6;
constexpr uint32_t kFirstSlots = 64;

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

}  // namespace

int64_t NameIndex::Find(const CodeBuffer& names, std::string_view name) {
    Follow(names);
    if (slots_.empty()) return -1;
    const uint32_t slot = SlotOf(names, name);
    return slot ? int64_t(slot - 1) : -1;
}

void NameIndex::Follow(const CodeBuffer& names) {
    if (names.Epoch() != epoch_ || names.Used() < end_) {
        std::fill(slots_.begin(), slots_.end(), 0);
        count_ = 0;
        epoch_ = names.Epoch();
        end_ = 0;
    }
    while (end_ + kEntryHeader <= names.Used()) {
        const uint32_t next = end_ + kEntryHeader + ReadU16(names.Data() + end_);
        if (next > names.Used()) return;
        Take(names, end_);
        end_ = next;
    }
}

void NameIndex::Take(const CodeBuffer& names, uint32_t offset) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow(names);
    uint32_t& slot = SlotOf(names, EntryName(names, offset));
    if (slot) return;  // an equal name before it is the one found
    slot = offset + 1;
    ++count_;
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
