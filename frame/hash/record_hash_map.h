// CXRecordHashMap: machine-word keys to machine-word values in buckets that
// are record lists; a derived class gives the hash and the equality.
#pragma once
#include <cstdint>

#include "frame/hash/record_list.h"

class CXRecordHashMap {
public:
    explicit CXRecordHashMap(uint32_t bucketCount);
    CXRecordHashMap(const CXRecordHashMap&) = delete;
    CXRecordHashMap& operator=(const CXRecordHashMap&) = delete;
    virtual ~CXRecordHashMap();
    virtual uint32_t Hash(uintptr_t key) const = 0;
    virtual int32_t Equal(uintptr_t stored, uintptr_t key) const = 0;

    void SetLoadFactors(uint32_t grow, uint32_t shrink);
    int32_t Insert(uintptr_t key, uintptr_t value);
    int32_t InsertNoGrow(uintptr_t key, uintptr_t value);
    int32_t Lookup(uintptr_t key, uintptr_t* value, uintptr_t* storedKey) const;
    int32_t Remove(uintptr_t key);
    int32_t RemoveNoShrink(uintptr_t key);
    uintptr_t PopEntry(uint32_t* bucket, uintptr_t* key);
    void Rehash(uint32_t bucketCount);
    void FreeBuckets();
    void ClearBuckets();

    uint32_t BucketCount() const { return bucketCount_; }
    uint32_t Count() const { return count_; }

private:
    struct Record {
        uintptr_t key;
        uintptr_t value;
    };
    CXRecordList* BucketOf(uintptr_t key) const { return &buckets_[Hash(key) % bucketCount_]; }
    // Leaves the bucket's cursor on the matching record; null when none.
    Record* Find(CXRecordList& bucket, uintptr_t key) const;

    uint32_t growFactor_ = 3;
    uint32_t shrinkFactor_ = 1;
    uint32_t bucketCount_ = 0;
    CXRecordList* buckets_ = nullptr;
    uint32_t count_ = 0;
};

// Hashes for text keys: the sum of the UTF-16 units, or of their upper-case
// forms; 0 for a null or empty text.
uint32_t nHashTextSum(const char16_t* text);
uint32_t nHashTextSumNoCase(const char16_t* text);
