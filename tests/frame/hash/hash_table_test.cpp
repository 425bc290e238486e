/*
 * Tests three containers: CXHashTable, which resizes itself in both directions, CXRecordList with
 * its cursor, and CXRecordHashMap, which takes Hash and Equal from a derived class. Expected
 * capacities and bucket counts are spelled out, so a change to the growth rules fails here. A long
 * random run compares the hash table with std::multimap, because equal keys are kept side by side
 * rather than replaced.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "frame/hash/hash_table.h"
#include "frame/hash/record_hash_map.h"
#include "frame/hash/record_list.h"

namespace {

TEST(HashTableTest, GrowsAndShrinksThroughThePrimeTable) {
    CXHashTable t(7);
    EXPECT_EQ(t.BucketCount(), 17u);
    for (uintptr_t k = 1; k <= 7; ++k)
        t.Insert(k, k * 10);
    EXPECT_EQ(t.Capacity(), 7u);
    // The eighth entry finds all 7 places taken, so the table grows and spreads its entries over
    // 53 buckets.
    t.Insert(8, 80);
    EXPECT_EQ(t.Capacity(), 26u);
    EXPECT_EQ(t.BucketCount(), 53u);
    // Leaves 3 of 8 entries, few enough to shrink; the lookups below show that they survived the
    // move.
    for (uintptr_t k = 1; k <= 5; ++k)
        EXPECT_TRUE(t.Remove(k, nullptr, nullptr));
    EXPECT_EQ(t.Capacity(), 8u);
    EXPECT_EQ(t.BucketCount(), 17u);
    for (uintptr_t k = 6; k <= 8; ++k) {
        uintptr_t v = 0;
        EXPECT_TRUE(t.Lookup(k, &v, nullptr));
        EXPECT_EQ(v, k * 10);
    }
    EXPECT_EQ(CXHashTable(30).BucketCount(), 53u);
}

TEST(HashTableTest, DuplicateKeysFindTheNewestFirst) {
    CXHashTable t(7);
    t.Insert(5, 1);
    t.Insert(5, 2);
    uintptr_t v = 0;
    EXPECT_TRUE(t.Lookup(5, &v, nullptr));
    EXPECT_EQ(v, 2u);
    // Takes the newest of the equal keys and uncovers the older value.
    t.Remove(5, nullptr, nullptr);
    EXPECT_TRUE(t.Lookup(5, &v, nullptr));
    EXPECT_EQ(v, 1u);
    *t.LookupValue(5) = 9;
    EXPECT_TRUE(t.Lookup(5, &v, nullptr));
    EXPECT_EQ(v, 9u);
    EXPECT_EQ(t.LookupValue(6), nullptr);
}

TEST(HashTableTest, IterationWithRemovalEmptiesWithoutShrinking) {
    CXHashTable t(7);
    for (uintptr_t k = 1; k <= 20; ++k)
        t.Insert(k, k);
    uint32_t capacity = t.Capacity(), cursor = 0, seen = 0;
    uintptr_t v, k;
    // The 1 removes each entry as it is handed out. The capacity stays through this, and only
    // RemoveAll goes back to the initial 7 and 17.
    while (t.Next(&cursor, 1, &v, &k))
        ++seen;
    EXPECT_EQ(seen, 20u);
    EXPECT_EQ(t.GetCount(), 0u);
    EXPECT_EQ(t.Capacity(), capacity);
    for (uintptr_t k2 = 1; k2 <= 20; ++k2)
        t.Insert(k2, k2);
    EXPECT_EQ(t.Capacity(), capacity); // the freed entries are reused
    t.RemoveAll();
    EXPECT_EQ(t.Capacity(), 7u);
    EXPECT_EQ(t.BucketCount(), 17u);
    CXHashTable empty(7);
    empty.RemoveAll();
    EXPECT_EQ(empty.Capacity(), 7u);
}

TEST(HashTableTest, RandomOperationsAgreeWithAMultimap) {
    CXHashTable t(7);
    std::multimap<uintptr_t, uintptr_t> model;
    // The fixed seed repeats the same operations on every run.
    std::mt19937 rng(3);
    for (int i = 0; i < 20000; ++i) {
        uintptr_t key = rng() % 300;
        if (rng() % 3) {
            t.Insert(key, uintptr_t(i));
            model.emplace(key, uintptr_t(i));
        } else {
            bool present = model.count(key) > 0;
            EXPECT_EQ(t.Remove(key, nullptr, nullptr), present ? 1 : 0);
            if (present) {
                auto range = model.equal_range(key);
                // Values are the loop counter, so the largest among equal keys is the newest, the
                // one Remove has to take.
                auto newest = range.first;
                for (auto it = range.first; it != range.second; ++it)
                    if (it->second > newest->second)
                        newest = it;
                model.erase(newest);
            }
        }
    }
    EXPECT_EQ(t.GetCount(), model.size());
    for (uintptr_t key = 0; key < 300; ++key)
        EXPECT_EQ(t.Lookup(key, nullptr, nullptr), model.count(key) ? 1 : 0);
}

TEST(RecordListTest, CursorMovesAsInsertionsAndRemovalsSay) {
    CXRecordList list(sizeof(int));
    int a = 1, b = 2, c = 3, d = 0;
    list.Insert(&a, 0);
    list.RemoveCurrent();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Position(), -1);
    list.Insert(&a, 0);
    // Insert with 0 goes behind the cursor and moves it to the new record, which gives the order
    // 1, 2, 3.
    list.Insert(&b, 0);
    list.Insert(&c, 0);
    list.MoveTo(0);
    list.RemoveCurrent(); // the first of three: the cursor goes to the new first
    EXPECT_EQ(list.Position(), 0);
    EXPECT_EQ(*static_cast<int*>(list.CurrentRecord()), 2);
    list.Insert(&d, 1); // before the first: becomes the first
    EXPECT_EQ(list.RecordOf(list.First()), list.CurrentRecord());
    EXPECT_EQ(list.Position(), 0);
    EXPECT_EQ(*static_cast<int*>(list.MoveTo(2)), 3);
    // At the last record the cursor stays where it is.
    EXPECT_EQ(list.MoveNext(), nullptr);
    EXPECT_EQ(list.Position(), 2);
    EXPECT_EQ(*static_cast<int*>(list.MovePrev()), 2);
}

struct WordMap : CXRecordHashMap {
    using CXRecordHashMap::CXRecordHashMap;
    uint32_t Hash(uintptr_t key) const override { return uint32_t(key); }
    int32_t Equal(uintptr_t stored, uintptr_t key) const override { return stored == key; }
};

TEST(RecordHashMapTest, GrowsToTheNextPrimeAndNeverShrinksBelow43) {
    WordMap m(17);
    for (uintptr_t k = 0; k < 51; ++k)
        m.InsertNoGrow(k, k + 100);
    // 51 entries are 3 for each of the 17 buckets. InsertNoGrow let them pile up, and the next one
    // through Insert makes the map grow to 37.
    m.Insert(51, 151);
    EXPECT_EQ(m.BucketCount(), 37u);
    uintptr_t v = 0;
    EXPECT_TRUE(m.Lookup(10, &v, nullptr));
    EXPECT_EQ(v, 110u);
    WordMap small(43);
    small.Insert(1, 2);
    EXPECT_TRUE(small.Remove(1));
    EXPECT_EQ(small.BucketCount(), 43u);
    EXPECT_FALSE(small.Remove(1));
    uint32_t bucket = 0;
    uintptr_t key = 0;
    // Which entry comes out is left open, so its value is checked against its own key.
    uintptr_t popped = m.PopEntry(&bucket, &key);
    EXPECT_EQ(popped, key + 100);
    EXPECT_EQ(m.Count(), 51u);
    EXPECT_EQ(nHashTextSum(u"ab"), 195u);
    // Folds to upper case: 65 + 66 = 131, against 97 + 98 = 195 above.
    EXPECT_EQ(nHashTextSumNoCase(u"ab"), 131u);
    EXPECT_EQ(nHashTextSum(nullptr), 0u);
}

} // namespace
