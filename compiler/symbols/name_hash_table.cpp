#include "compiler/symbols/name_hash_table.h"

#include <algorithm>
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

// A table's few names fit one block; a longer name gets a block of its own.
constexpr size_t kBlockBytes = 1024;
constexpr size_t kItemAlign = alignof(NameItem);

size_t Aligned(size_t size) { return (size + kItemAlign - 1) / kItemAlign * kItemAlign; }

// Two names of the same length, equal folded; most hits are written alike.
bool SameFolded(const char16_t* a, const char16_t* b, size_t length) {
    for (size_t n = 0; n < length; ++n)
        if (a[n] != b[n] && FoldNameChar(a[n]) != FoldNameChar(b[n])) return false;
    return true;
}

}  // namespace

struct NameHashTable::Block {
    Block* next;
};

void* NameHashTable::Carve(size_t size) {
    size = Aligned(size);
    if (size > blockLeft_) {
        const size_t payload = size > kBlockBytes ? size : kBlockBytes;
        void* memory = ::operator new(Aligned(sizeof(Block)) + payload, std::nothrow);
        if (!memory) return nullptr;
        blocks_ = new (memory) Block{blocks_};
        blockFree_ = static_cast<char*>(memory) + Aligned(sizeof(Block));
        blockLeft_ = payload;
    }
    void* at = blockFree_;
    blockFree_ += size;
    blockLeft_ -= size;
    return at;
}

// The item and its name together, the name right after the item.
NameItem* NameHashTable::NewItem(const char16_t* name) {
    const size_t units = NameLength(name) + 1;
    void* at = Carve(sizeof(NameItem) + units * sizeof(char16_t));
    if (!at) return nullptr;
    auto* item = new (at) NameItem;
    item->name = reinterpret_cast<char16_t*>(item + 1);
    item->length = uint32_t(units - 1);
    std::memcpy(item->name, name, units * sizeof(char16_t));
    return item;
}

void* NameHashTable::KeepBeside(size_t size, size_t align) {
    if (align > kItemAlign) return nullptr;
    return Carve(size);
}

NameHashTable::NameHashTable(uint16_t bucketCount)
    : bucketCount_(bucketCount ? bucketCount : 1), buckets_(new NameItem*[bucketCount_]()) {}

NameHashTable::~NameHashTable() {
    FreeBlocks();
    delete[] buckets_;
}

void NameHashTable::FreeBlocks() {
    while (blocks_) {
        Block* next = blocks_->next;
        ::operator delete(blocks_);
        blocks_ = next;
    }
}

void NameHashTable::Clear() {
    if (blocks_) std::fill(buckets_, buckets_ + bucketCount_, nullptr);
    FreeBlocks();
    blockFree_ = nullptr;
    blockLeft_ = 0;
    itemCount_ = 0;
    lastHit_ = nullptr;
    iterationItem_ = nullptr;
    iterationBucket_ = 0;
}

// Only the low byte of each character takes part, as the stored hash demands.
// The low 16 bits of a sum and product depend only on the low 16 bits of
// their terms, so the hash is cut to them once, at the end.
uint16_t NameHashTable::HashOf(const char16_t* name, size_t& length) {
    uint32_t h = 0;
    for (length = 0; name[length]; ++length) h = kNameFoldTable[name[length] & 0xFF] + 63 * h;
    return static_cast<uint16_t>(h);
}

uint16_t NameHashTable::Hash(const char16_t* name) {
    if (!name || !*name) name = u"#unnamed#";
    size_t length;
    return HashOf(name, length);
}

uint32_t NameHashTable::BucketOf(const char16_t* name) const { return Hash(name) % bucketCount_; }

NameItem* NameHashTable::Insert(const char16_t* name, int32_t bucket) {
    NameItem* item = NewItem(name ? name : u"");
    if (!item) return nullptr;
    const uint32_t b = bucket >= 0 ? static_cast<uint32_t>(bucket) % bucketCount_ : BucketOf(name);
    item->next = buckets_[b];
    buckets_[b] = item;
    ++itemCount_;
    return item;
}

NameItem* NameHashTable::FindFrom(NameItem** link, const char16_t* name, size_t length, NameItem*** out) {
    for (; *link; link = &(*link)->next) {
        NameItem* item = *link;
        if (item->length == length && SameFolded(item->name, name, length)) {
            lastHit_ = item;
            if (out) *out = link;
            return item;
        }
    }
    return nullptr;
}

NameItem* NameHashTable::Find(const char16_t* name, NameItem*** link) {
    if (!name || !*name) return nullptr;
    size_t length;
    const uint16_t hash = HashOf(name, length);
    return FindFrom(&buckets_[hash % bucketCount_], name, length, link);
}

uint32_t NameHashTable::FindValue(const char16_t* name) {
    const NameItem* item = Find(name);
    return item ? item->value : 0;
}

NameItem* NameHashTable::NextMatch(NameItem** link) {
    NameItem* after = link ? *link : lastHit_;
    if (!after) return nullptr;
    return FindFrom(&after->next, after->name, after->length, nullptr);
}

NameItem* NameHashTable::First() {
    iterationBucket_ = 0;
    iterationItem_ = nullptr;
    if (!blocks_) {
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
