// NameHashTable: a chained hash table keyed by UTF-16 names compared folded
// (case and accents ignored). Items are pushed at the head of their bucket
// and never checked for duplicates, so the newest of equal names is found
// first and NextMatch reaches the older ones. Items and their names are
// carved from blocks of the table, freed together at Clear, and so are the
// values an owner keeps beside them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace compiler {

// A table item. Derived kinds (keywords and the like) keep their data in the
// two spare words.
struct NameItem {
    NameItem* next = nullptr;
    char16_t* name = nullptr;  // in the item's own block, after it
    uintptr_t spareA = 0;
    uint32_t value = 0;
    uint32_t length = 0;  // the name's, in units
    uintptr_t spareB = 0;
};

class NameHashTable {
public:
    explicit NameHashTable(uint16_t bucketCount);
    NameHashTable(const NameHashTable&) = delete;
    NameHashTable& operator=(const NameHashTable&) = delete;
    virtual ~NameHashTable();

    void Clear();
    // bucket < 0: the name's own bucket. Null when no item could be made.
    NameItem* Insert(const char16_t* name, int32_t bucket = -1);
    // Null for a null or empty name. `link`, when given, receives the link that points to the item.
    NameItem* Find(const char16_t* name, NameItem*** link = nullptr);
    uint32_t FindValue(const char16_t* name);
    // The next item of the last hit's name after the last hit (or after `link`).
    NameItem* NextMatch(NameItem** link = nullptr);
    NameItem* First();
    NameItem* Next();

    // Room for a value of the owner's, trivially destructible, freed with
    // the items at Clear; null when none could be made.
    void* KeepBeside(size_t size, size_t align);

    uint16_t BucketCount() const { return bucketCount_; }
    uint16_t ItemCount() const { return itemCount_; }
    uint32_t BucketOf(const char16_t* name) const;

    static uint16_t Hash(const char16_t* name);

private:
    // The hash of a name that is not empty, and its length in units.
    static uint16_t HashOf(const char16_t* name, size_t& length);
    NameItem* FindFrom(NameItem** link, const char16_t* name, size_t length, NameItem*** out);
    NameItem* NewItem(const char16_t* name);
    void* Carve(size_t size);
    // Frees the blocks, leaving the buckets as they are.
    void FreeBlocks();

    struct Block;
    // No block since the last Clear means no item.
    Block* blocks_ = nullptr;
    char* blockFree_ = nullptr;
    size_t blockLeft_ = 0;

    uint16_t bucketCount_;
    uint16_t itemCount_ = 0;
    NameItem* lastHit_ = nullptr;
    NameItem* iterationItem_ = nullptr;
    uint16_t iterationBucket_ = 0;
    NameItem** buckets_;
};

}  // namespace compiler
