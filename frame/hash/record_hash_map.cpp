#include "frame/hash/record_hash_map.h"

#include "frame/support/prime.h"
#include "platform/text/char_case.h"

namespace {

constexpr uint32_t kMinShrunkBuckets = 43;

uint32_t NextPrime(uint32_t n) {
    while (!frame::bIsPrime(n))
        ++n;
    return n;
}

} // namespace

CXRecordHashMap::CXRecordHashMap(uint32_t bucketCount) {
    if (bucketCount == 0)
        return;
    buckets_ = new CXRecordList[bucketCount];
    for (uint32_t i = 0; i < bucketCount; ++i)
        buckets_[i].Init(sizeof(Record));
    bucketCount_ = bucketCount;
}

CXRecordHashMap::~CXRecordHashMap() { FreeBuckets(); }

void CXRecordHashMap::SetLoadFactors(uint32_t grow, uint32_t shrink) {
    growFactor_ = grow;
    shrinkFactor_ = shrink;
}

int32_t CXRecordHashMap::Insert(uintptr_t key, uintptr_t value) {
    if (bucketCount_ == 0)
        Rehash(kMinShrunkBuckets);
    else if (uint64_t(count_) >= uint64_t(bucketCount_) * growFactor_)
        Rehash(NextPrime(bucketCount_ * 2));
    return InsertNoGrow(key, value);
}

int32_t CXRecordHashMap::InsertNoGrow(uintptr_t key, uintptr_t value) {
    if (bucketCount_ == 0)
        return 0;
    Record record{key, value};
    if (!BucketOf(key)->Insert(&record, 1))
        return 0;
    ++count_;
    return 1;
}

CXRecordHashMap::Record* CXRecordHashMap::Find(CXRecordList& bucket, uintptr_t key) const {
    if (!bucket.MoveTo(0))
        return nullptr;
    do {
        auto* record = static_cast<Record*>(bucket.CurrentRecord());
        if (Equal(record->key, key))
            return record;
    } while (bucket.MoveNext());
    return nullptr;
}

int32_t CXRecordHashMap::Lookup(uintptr_t key, uintptr_t* value, uintptr_t* storedKey) const {
    if (bucketCount_ == 0)
        return 0;
    Record* record = Find(*BucketOf(key), key);
    if (!record)
        return 0;
    if (value)
        *value = record->value;
    if (storedKey)
        *storedKey = record->key;
    return 1;
}

int32_t CXRecordHashMap::RemoveNoShrink(uintptr_t key) {
    if (bucketCount_ == 0)
        return 0;
    CXRecordList& bucket = *BucketOf(key);
    if (!Find(bucket, key))
        return 0;
    bucket.RemoveCurrent();
    --count_;
    return 1;
}

int32_t CXRecordHashMap::Remove(uintptr_t key) {
    if (!RemoveNoShrink(key))
        return 0;
    if (uint64_t(count_) < uint64_t(bucketCount_) * shrinkFactor_ && bucketCount_ > kMinShrunkBuckets) {
        uint32_t smaller = NextPrime(bucketCount_ / 2);
        Rehash(smaller < kMinShrunkBuckets ? kMinShrunkBuckets : smaller);
    }
    return 1;
}

uintptr_t CXRecordHashMap::PopEntry(uint32_t* bucket, uintptr_t* key) {
    for (uint32_t b = bucket ? *bucket : 0; b < bucketCount_; ++b) {
        CXRecordList& list = buckets_[b];
        if (!list.MoveTo(0))
            continue;
        Record record = *static_cast<Record*>(list.CurrentRecord());
        list.RemoveCurrent();
        --count_;
        if (bucket)
            *bucket = b;
        if (key)
            *key = record.key;
        return record.value;
    }
    return 0;
}

void CXRecordHashMap::Rehash(uint32_t bucketCount) {
    if (bucketCount < 1 || bucketCount == bucketCount_)
        return;
    auto* fresh = new CXRecordList[bucketCount];
    for (uint32_t i = 0; i < bucketCount; ++i)
        fresh[i].Init(sizeof(Record));
    uint32_t moved = 0;
    for (uint32_t b = 0; b < bucketCount_; ++b) {
        CXRecordList& list = buckets_[b];
        while (list.MoveTo(0)) {
            Record record = *static_cast<Record*>(list.CurrentRecord());
            list.RemoveCurrent();
            fresh[Hash(record.key) % bucketCount].Insert(&record, 1);
            ++moved;
        }
    }
    delete[] buckets_;
    buckets_ = fresh;
    bucketCount_ = bucketCount;
    count_ = moved;
}

void CXRecordHashMap::FreeBuckets() {
    delete[] buckets_;
    buckets_ = nullptr;
    bucketCount_ = 0;
    count_ = 0;
}

void CXRecordHashMap::ClearBuckets() {
    if (count_ == 0)
        return;
    for (uint32_t b = 0; b < bucketCount_; ++b)
        buckets_[b].Clear();
    count_ = 0;
}

uint32_t nHashTextSum(const char16_t* text) {
    uint32_t sum = 0;
    for (; text && *text; ++text)
        sum += *text;
    return sum;
}

uint32_t nHashTextSumNoCase(const char16_t* text) {
    uint32_t sum = 0;
    for (; text && *text; ++text)
        sum += UpperChar16(*text);
    return sum;
}
