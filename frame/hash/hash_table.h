// CXHashTable: machine-word keys to machine-word values in one pool of
// entries linked by index, with caller-supplied hash and comparison and
// bucket counts from a table of primes.
//
// Entry: key, value, previous link, next link. A link is an entry's index
// + 1, 0 for none; a previous link of 0xFFFFFFFF marks a free entry. Free
// entries are chained through their next links from the free head.
#pragma once
#include <cstdint>

class CXHashTable {
public:
    using CompareFn = int32_t (*)(uintptr_t key, uintptr_t stored); // 0 when they match
    using HashFn = uint32_t (*)(uintptr_t key);

    struct Entry {
        uintptr_t key;
        uintptr_t value;
        uint32_t previous;
        uint32_t next;
    };

    explicit CXHashTable(uint32_t capacity);
    CXHashTable(const CXHashTable&) = delete;
    CXHashTable& operator=(const CXHashTable&) = delete;
    virtual ~CXHashTable();
    virtual void SetCompare(CompareFn compare) { compare_ = compare; }
    virtual void SetHash(HashFn hash) { hash_ = hash; }
    virtual uint32_t GetCount() const { return count_; }
    virtual int32_t Insert(uintptr_t key, uintptr_t value);
    virtual int32_t Remove(uintptr_t key, uintptr_t* value, uintptr_t* storedKey);
    virtual int32_t Lookup(uintptr_t key, uintptr_t* value, uintptr_t* storedKey) const;
    virtual int32_t Next(uint32_t* cursor, int32_t remove, uintptr_t* value, uintptr_t* key);
    virtual uint32_t EndIteration();
    virtual uintptr_t* LookupValue(uintptr_t key);
    virtual int32_t Grow();
    virtual int32_t Shrink();
    virtual void RebuildBuckets();
    virtual void Compact(uint32_t capacity);
    virtual CompareFn GetCompare() const { return compare_; }
    virtual HashFn GetHash() const { return hash_; }
    virtual void RemoveAll();
    virtual int32_t SetValueAt(uint32_t link, uintptr_t value, uintptr_t* old);
    virtual int32_t SetKeyAt(uint32_t link, uintptr_t key, uintptr_t* old);

    int32_t Init(uint32_t capacity, int32_t reset);
    uint32_t Capacity() const { return capacity_; }
    uint32_t BucketCount() const { return bucketCount_; }

    static constexpr uint32_t kPrimes[29] = {
        17,        53,        97,        193,       389,       769,        1543,       3079,
        6151,      12289,     24593,     49157,     98317,     196613,     393241,     786433,
        1572869,   3145739,   6291469,   12582917,  25165843,  50331653,   100663319,  201326611,
        402653189, 805306457, 1610612741, 3221225473u, 4294967291u};

private:
    static constexpr uint32_t kFree = 0xFFFFFFFFu;
    uint32_t FindLink(uintptr_t key) const;
    void Unlink(uint32_t link);
    void ChainFree(uint32_t from, uint32_t to);
    bool ResizeBuckets(uint32_t count);
    // Buckets for the prime at that index, refilled from the pool.
    int32_t Rebucket(uint32_t primeIndex);
    int32_t SetWordAt(uint32_t link, uintptr_t Entry::*word, uintptr_t value, uintptr_t* old);

    Entry* entries_ = nullptr;
    uint32_t capacity_ = 0;
    uint32_t freeHead_ = 0;
    uint32_t* buckets_ = nullptr;
    uint32_t bucketCount_ = 0;
    uint32_t count_ = 0;
    uint32_t openIterations_ = 0;
    CompareFn compare_ = nullptr;
    HashFn hash_ = nullptr;
    uint32_t primeIndex_ = 0;
};
