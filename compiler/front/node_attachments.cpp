#include "compiler/front/node_attachments.h"

#include <cstddef>
#include <cstdint>

#include "frame/memory/block_heap.h"

namespace compiler::attachments {
namespace {

// Open addressing with linear probes; a removal shifts the probe chain back,
// so the table needs no tombstones. Kept at most half full.
struct Slot {
    const void* node;
    CXRefCounted* attachment;
};

constexpr size_t kFirstCapacity = 64;

Slot* gSlots = nullptr;
size_t gCapacity = 0;  // a power of two
size_t gCount = 0;

size_t Home(const void* node) {
    const auto key = reinterpret_cast<uintptr_t>(node) >> 3;
    return static_cast<size_t>(key * 0x9E3779B97F4A7C15ull) & (gCapacity - 1);
}

// The slot holding the node, or the empty slot where it would go.
size_t Probe(const void* node) {
    size_t at = Home(node);
    while (gSlots[at].node && gSlots[at].node != node) at = (at + 1) & (gCapacity - 1);
    return at;
}

bool Grow() {
    const size_t capacity = gCapacity ? gCapacity * 2 : kFirstCapacity;
    auto* slots = static_cast<Slot*>(frame::HeapAllocate(capacity * sizeof(Slot)));
    if (!slots) return false;
    for (size_t i = 0; i < capacity; ++i) slots[i] = Slot{nullptr, nullptr};
    Slot* old = gSlots;
    const size_t oldCapacity = gCapacity;
    gSlots = slots;
    gCapacity = capacity;
    for (size_t i = 0; i < oldCapacity; ++i)
        if (old[i].node) gSlots[Probe(old[i].node)] = old[i];
    frame::HeapFree(old);
    return true;
}

}  // namespace

CXRefCounted* Find(const void* node) {
    if (!gCount) return nullptr;
    return gSlots[Probe(node)].attachment;
}

bool Store(const void* node, CXRefCounted* attachment, CXRefCounted** replaced) {
    *replaced = nullptr;
    if (2 * (gCount + 1) > gCapacity && !Grow()) return false;
    Slot& slot = gSlots[Probe(node)];
    if (slot.node) *replaced = slot.attachment;
    else ++gCount;
    slot = Slot{node, attachment};
    return true;
}

// The last removal gives the table's memory back.
CXRefCounted* Take(const void* node) {
    if (!gCount) return nullptr;
    size_t hole = Probe(node);
    if (!gSlots[hole].node) return nullptr;
    CXRefCounted* attachment = gSlots[hole].attachment;
    for (size_t at = (hole + 1) & (gCapacity - 1); gSlots[at].node; at = (at + 1) & (gCapacity - 1)) {
        // An entry moves into the hole unless its home lies after the hole, up to it.
        const size_t home = Home(gSlots[at].node);
        if (((at - home) & (gCapacity - 1)) < ((at - hole) & (gCapacity - 1))) continue;
        gSlots[hole] = gSlots[at];
        hole = at;
    }
    gSlots[hole] = Slot{nullptr, nullptr};
    if (--gCount == 0) {
        frame::HeapFree(gSlots);
        gSlots = nullptr;
        gCapacity = 0;
    }
    return attachment;
}

}  // namespace compiler::attachments
