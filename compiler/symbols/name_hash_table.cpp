#include "compiler/symbols/name_hash_table.h"

#include <cstring>
#include <new>

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

size_t NameLength(const char16_t* name) {
    size_t n = 0;
    while (name[n]) ++n;
    return n;
}

// The item and its name in one block, the name right after the item.
NameItem* NewItem(const char16_t* name) {
    const size_t units = NameLength(name) + 1;
    void* block = ::operator new(sizeof(NameItem) + units * sizeof(char16_t), std::nothrow);
    if (!block) return nullptr;
    auto* item = new (block) NameItem;
    item->name = reinterpret_cast<char16_t*>(item + 1);
    std::memcpy(item->name, name, units * sizeof(char16_t));
    return item;
}

void FreeItem(NameItem* item) {
    item->~NameItem();
    ::operator delete(item);
}

}  // namespace

NameHashTable::NameHashTable(uint16_t bucketCount)
    : bucketCount_(bucketCount ? bucketCount : 1), buckets_(new NameItem*[bucketCount_]()) {}

NameHashTable::~NameHashTable() {
    Clear();
    delete[] buckets_;
}

// The walk stops at the last item: a unit's table holds a few names in many buckets.
void NameHashTable::Clear() {
    for (uint32_t b = 0; heldItems_ && b < bucketCount_; ++b) {
        for (NameItem* item = buckets_[b]; item; --heldItems_) {
            NameItem* next = item->next;
            FreeItem(item);
            item = next;
        }
        buckets_[b] = nullptr;
    }
    itemCount_ = 0;
    heldItems_ = 0;
    lastHit_ = nullptr;
    iterationItem_ = nullptr;
    iterationBucket_ = 0;
}

// Only the low byte of each character takes part, as the stored hash demands.
uint16_t NameHashTable::Hash(const char16_t* name) {
    if (!name || !*name) name = u"#unnamed#";
    uint32_t h = 0;
    for (; *name; ++name) h = (kNameFoldTable[*name & 0xFF] + 63 * h) & 0xFFFF;
    return static_cast<uint16_t>(h);
}

uint32_t NameHashTable::BucketOf(const char16_t* name) const { return Hash(name) % bucketCount_; }

NameItem* NameHashTable::Insert(const char16_t* name, int32_t bucket) {
    NameItem* item = NewItem(name ? name : u"");
    if (!item) return nullptr;
    const uint32_t b = bucket >= 0 ? static_cast<uint32_t>(bucket) % bucketCount_ : BucketOf(name);
    item->next = buckets_[b];
    buckets_[b] = item;
    ++itemCount_;
    ++heldItems_;
    return item;
}

NameItem* NameHashTable::FindFrom(NameItem** link, const char16_t* name, NameItem*** out) {
    const size_t length = NameLength(name);
    for (; *link; link = &(*link)->next) {
        NameItem* item = *link;
        if (NameLength(item->name) == length && bFoldedNameEquals(item->name, name)) {
            lastHit_ = item;
            if (out) *out = link;
            return item;
        }
    }
    return nullptr;
}

NameItem* NameHashTable::Find(const char16_t* name, NameItem*** link) {
    if (!name || !*name) return nullptr;
    return FindFrom(&buckets_[BucketOf(name)], name, link);
}

uint32_t NameHashTable::FindValue(const char16_t* name) {
    const NameItem* item = Find(name);
    return item ? item->value : 0;
}

NameItem* NameHashTable::NextMatch(NameItem** link) {
    NameItem* after = link ? *link : lastHit_;
    if (!after) return nullptr;
    return FindFrom(&after->next, after->name, nullptr);
}

NameItem* NameHashTable::First() {
    iterationBucket_ = 0;
    iterationItem_ = nullptr;
    if (!heldItems_) {
        iterationBucket_ = bucketCount_;
        return nullptr;
    }
    return Next();
}

NameItem* NameHashTable::Next() {
    if (iterationItem_) iterationItem_ = iterationItem_->next;
    while (!iterationItem_ && iterationBucket_ < bucketCount_) iterationItem_ = buckets_[iterationBucket_++];
    return iterationItem_;
}

}  // namespace compiler
