#include "frame/hash/hash_table.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kLastPrime = 28;

int32_t SameWord(uintptr_t key, uintptr_t stored) { return key == stored ? 0 : 1; }
uint32_t WordHash(uintptr_t key) { return uint32_t(key ^ (key >> 32)); }

} // namespace

CXHashTable::CXHashTable(uint32_t capacity) : compare_(SameWord), hash_(WordHash) { Init(capacity, 0); }

CXHashTable::~CXHashTable() {
    std::free(entries_);
    std::free(buckets_);
}

void CXHashTable::ChainFree(uint32_t from, uint32_t to) {
    for (uint32_t i = from; i < to; ++i) {
        entries_[i].previous = kFree;
        entries_[i].next = i + 1 < to ? i + 2 : 0;
    }
}

bool CXHashTable::ResizeBuckets(uint32_t count) {
    auto* grown = static_cast<uint32_t*>(std::realloc(buckets_, size_t(count) * sizeof(uint32_t)));
    if (!grown)
        return false;
    buckets_ = grown;
    bucketCount_ = count;
    return true;
}

int32_t CXHashTable::Init(uint32_t capacity, int32_t reset) {
    if (reset) {
        count_ = 0;
        primeIndex_ = 0;
        std::free(entries_);
        std::free(buckets_);
        entries_ = nullptr;
        buckets_ = nullptr;
        capacity_ = bucketCount_ = 0;
    }
    entries_ = static_cast<Entry*>(std::malloc(size_t(capacity ? capacity : 1) * sizeof(Entry)));
    if (!entries_)
        return 0;
    capacity_ = capacity;
    ChainFree(0, capacity);
    freeHead_ = capacity ? 1 : 0;
    while (primeIndex_ < kLastPrime && uint64_t(capacity) * 2 > kPrimes[primeIndex_ + 1])
        ++primeIndex_;
    buckets_ = static_cast<uint32_t*>(std::calloc(kPrimes[primeIndex_], sizeof(uint32_t)));
    if (!buckets_) {
        std::free(entries_);
        entries_ = nullptr;
        capacity_ = 0;
        return 0;
    }
    bucketCount_ = kPrimes[primeIndex_];
    return 1;
}

int32_t CXHashTable::Insert(uintptr_t key, uintptr_t value) {
    if (freeHead_ == 0 && !Grow())
        return 0;
    uint32_t link = freeHead_;
    Entry& e = entries_[link - 1];
    freeHead_ = e.next;
    uint32_t& head = buckets_[hash_(key) % bucketCount_];
    e.key = key;
    e.value = value;
    e.previous = 0;
    e.next = head;
    if (head)
        entries_[head - 1].previous = link;
    head = link;
    ++count_;
    return 1;
}

uint32_t CXHashTable::FindLink(uintptr_t key) const {
    if (count_ == 0 || !buckets_)
        return 0;
    for (uint32_t link = buckets_[hash_(key) % bucketCount_]; link; link = entries_[link - 1].next) {
        if (compare_(key, entries_[link - 1].key) == 0)
            return link;
    }
    return 0;
}

int32_t CXHashTable::Lookup(uintptr_t key, uintptr_t* value, uintptr_t* storedKey) const {
    uint32_t link = FindLink(key);
    if (!link)
        return 0;
    if (value)
        *value = entries_[link - 1].value;
    if (storedKey)
        *storedKey = entries_[link - 1].key;
    return 1;
}

uintptr_t* CXHashTable::LookupValue(uintptr_t key) {
    uint32_t link = FindLink(key);
    return link ? &entries_[link - 1].value : nullptr;
}

void CXHashTable::Unlink(uint32_t link) {
    Entry& e = entries_[link - 1];
    if (e.previous)
        entries_[e.previous - 1].next = e.next;
    else
        buckets_[hash_(e.key) % bucketCount_] = e.next;
    if (e.next)
        entries_[e.next - 1].previous = e.previous;
    e.previous = kFree;
    e.next = freeHead_;
    freeHead_ = link;
    --count_;
}

int32_t CXHashTable::Remove(uintptr_t key, uintptr_t* value, uintptr_t* storedKey) {
    uint32_t link = FindLink(key);
    if (!link)
        return 0;
    if (value)
        *value = entries_[link - 1].value;
    if (storedKey)
        *storedKey = entries_[link - 1].key;
    Unlink(link);
    if (openIterations_ == 0 && primeIndex_ >= 1 && count_ < kPrimes[primeIndex_ - 1] / 4)
        Shrink();
    return 1;
}

int32_t CXHashTable::Next(uint32_t* cursor, int32_t remove, uintptr_t* value, uintptr_t* key) {
    if (*cursor == 0)
        ++openIterations_;
    for (uint32_t index = *cursor; index < capacity_; ++index) {
        Entry& e = entries_[index];
        if (e.previous == kFree)
            continue;
        if (value)
            *value = e.value;
        if (key)
            *key = e.key;
        if (remove)
            Unlink(index + 1);
        *cursor = index + 1;
        return 1;
    }
    if (openIterations_)
        --openIterations_;
    *cursor = capacity_;
    return 0;
}

uint32_t CXHashTable::EndIteration() {
    uint32_t was = openIterations_;
    if (openIterations_)
        --openIterations_;
    return was;
}

int32_t CXHashTable::Grow() {
    if (primeIndex_ >= kLastPrime)
        return 0;
    uint32_t index = primeIndex_ + 1;
    uint32_t capacity = kPrimes[index] / 2;
    auto* grown = static_cast<Entry*>(std::realloc(entries_, size_t(capacity) * sizeof(Entry)));
    if (!grown)
        return 0;
    entries_ = grown;
    ChainFree(count_, capacity);
    freeHead_ = count_ + 1;
    capacity_ = capacity;
    return Rebucket(index);
}

int32_t CXHashTable::Shrink() {
    uint32_t index = primeIndex_ - 1;
    while (index > 0 && count_ < kPrimes[index - 1] / 2)
        --index;
    uint32_t capacity = kPrimes[index] / 2;
    Compact(capacity);
    auto* shrunk = static_cast<Entry*>(std::realloc(entries_, size_t(capacity) * sizeof(Entry)));
    if (shrunk)
        entries_ = shrunk;
    capacity_ = capacity;
    return Rebucket(index);
}

int32_t CXHashTable::Rebucket(uint32_t primeIndex) {
    if (!ResizeBuckets(kPrimes[primeIndex]))
        return 0;
    primeIndex_ = primeIndex;
    RebuildBuckets();
    return 1;
}

void CXHashTable::Compact(uint32_t capacity) {
    uint32_t low = 0;
    for (uint32_t high = capacity_; high-- > capacity;) {
        if (entries_[high].previous == kFree)
            continue;
        while (entries_[low].previous != kFree)
            ++low;
        entries_[low] = entries_[high];
        entries_[high].previous = kFree;
    }
    freeHead_ = 0;
    for (uint32_t i = 0; i < capacity; ++i) {
        if (entries_[i].previous != kFree)
            continue;
        entries_[i].next = freeHead_;
        freeHead_ = i + 1;
    }
}

void CXHashTable::RebuildBuckets() {
    std::memset(buckets_, 0, size_t(bucketCount_) * sizeof(uint32_t));
    for (uint32_t i = 0; i < capacity_; ++i) {
        Entry& e = entries_[i];
        if (e.previous == kFree)
            continue;
        uint32_t& head = buckets_[hash_(e.key) % bucketCount_];
        e.previous = 0;
        e.next = head;
        if (head)
            entries_[head - 1].previous = i + 1;
        head = i + 1;
    }
}

void CXHashTable::RemoveAll() {
    if (count_ != 0)
        Init(7, 1);
}

// Replaces one word of the entry at a link; the chains stay as they are.
int32_t CXHashTable::SetWordAt(uint32_t link, uintptr_t Entry::*word, uintptr_t value, uintptr_t* old) {
    if (link == 0 || link > capacity_)
        return 0;
    if (old)
        *old = entries_[link - 1].*word;
    entries_[link - 1].*word = value;
    return 1;
}

int32_t CXHashTable::SetValueAt(uint32_t link, uintptr_t value, uintptr_t* old) {
    return SetWordAt(link, &Entry::value, value, old);
}

int32_t CXHashTable::SetKeyAt(uint32_t link, uintptr_t key, uintptr_t* old) { return SetWordAt(link, &Entry::key, key, old); }
