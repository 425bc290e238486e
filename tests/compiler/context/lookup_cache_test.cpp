#include "compiler/context/lookup_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"

namespace {

using compiler::CandidateList;
using compiler::ConstantValueHolder;
using compiler::KeptLookup;
using compiler::LookupCache;
using compiler::AccessPath;

// Enough keys to grow the table several times, of several lengths and
// differing in their last unit.
std::vector<std::u16string> Keys() {
    std::vector<std::u16string> keys;
    for (int i = 0; i < 300; ++i)
        keys.push_back(u"0\x01" + std::u16string(size_t(i % 7), u'n') + std::u16string(1, char16_t(u'a' + i / 7)));
    return keys;
}

// One candidate of the kind, named as the key ends.
void Store(LookupCache& cache, const std::u16string& key, int32_t kind) {
    CandidateList list(false, false);
    list.NewCandidate()->AddStep(kind, key.substr(key.find(u'\x01') + 1).c_str(), nullptr);
    cache.Store(key, list, false, 0);
}

int32_t KindOf(const KeptLookup& kept) { return kept ? kept.candidates[0].kind : -1; }

TEST(LookupCacheTest, EachKeyFindsItsOwnCandidatesAcrossGrowthReplacementAndClearing) {
    LookupCache cache;
    const std::vector<std::u16string> keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(cache.Find(keys[i], 0));
        Store(cache, keys[i], int32_t(i));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const KeptLookup kept = cache.Find(keys[i], 0);
        ASSERT_EQ(kept.candidates.size(), 1u) << i;
        EXPECT_EQ(kept.candidates[0].kind, int32_t(i));
        EXPECT_EQ(kept.NameOf(kept.candidates[0]), keys[i].substr(2)) << i;
    }
    EXPECT_FALSE(cache.Find(u"0\x01", 0));
    EXPECT_FALSE(cache.Find(keys[8] + u"x", 0));

    // An equal key takes the new candidates in place of the old; a list
    // without one keeps nothing.
    Store(cache, keys[5], 1000);
    EXPECT_EQ(KindOf(cache.Find(keys[5], 0)), 1000);
    EXPECT_EQ(KindOf(cache.Find(keys[6], 0)), 6);
    cache.Store(u"1\x01z", CandidateList(false, false), false, 0);
    EXPECT_FALSE(cache.Find(u"1\x01z", 0));

    // A lookup kept at one count of declared names is older at another,
    // until it is confirmed there.
    CandidateList declared(false, false);
    declared.NewCandidate()->AddStep(8, u"d", nullptr);
    cache.Store(u"0\x01d", declared, true, 3);
    EXPECT_FALSE(cache.Find(u"0\x01d", 3).older);
    EXPECT_TRUE(cache.Find(u"0\x01d", 3).declaredFirst);
    const KeptLookup older = cache.Find(u"0\x01d", 4);
    EXPECT_TRUE(older.older);
    cache.Confirm(older, 4);
    EXPECT_FALSE(cache.Find(u"0\x01d", 4).older);
    EXPECT_FALSE(cache.Find(keys[7], 0).declaredFirst);

    cache.Clear();
    for (const std::u16string& key : keys) EXPECT_FALSE(cache.Find(key, 0));
    Store(cache, keys[9], 9);
    EXPECT_EQ(KindOf(cache.Find(keys[9], 0)), 9);
    EXPECT_FALSE(cache.Find(keys[10], 0));
}

TEST(LookupCacheTest, KeepsEachStepsFieldsAndNameAndHoldsConstantValues) {
    auto* value = new ConstantValueHolder();
    value->AddRef();  // the test's own, past the step's
    int object = 0;
    {
        LookupCache cache;
        CandidateList list(false, false);
        list.NewCandidate()->AddStep(2, u"Nom", value);
        AccessPath* other = list.NewCandidate();
        other->AddStep(73, u"NOM", &object);
        other->Current()->argA = 2;
        other->Current()->record = 7;
        cache.Store(u"0\x01Nom", list, false, 0);
        list.Clear();
        EXPECT_EQ(value->References(), 2) << "the cache keeps its own reference";

        const KeptLookup kept = cache.Find(u"0\x01Nom", 0);
        ASSERT_EQ(kept.candidates.size(), 2u);
        EXPECT_EQ(kept.candidates[0].object, value);
        EXPECT_EQ(kept.NameOf(kept.candidates[0]), std::u16string(u"Nom"));
        EXPECT_EQ(kept.candidates[1].kind, 73);
        EXPECT_EQ(kept.candidates[1].argA, 2);
        EXPECT_EQ(kept.candidates[1].record, 7u);
        EXPECT_EQ(kept.candidates[1].object, &object);
        EXPECT_EQ(kept.NameOf(kept.candidates[1]), std::u16string(u"NOM"));

        // Replaced candidates still let go of their reference, at the clearing.
        list.NewCandidate()->AddStep(8, u"Nom", nullptr);
        cache.Store(u"0\x01Nom", list, false, 0);
        list.Clear();
        EXPECT_EQ(KindOf(cache.Find(u"0\x01Nom", 0)), 8);
        EXPECT_EQ(value->References(), 2);
        cache.Clear();
        EXPECT_EQ(value->References(), 1);
        value->AddRef();  // for the step, which lets go of one
        list.NewCandidate()->AddStep(2, u"Nom", value);
        cache.Store(u"0\x01Nom", list, false, 0);
        list.Clear();
        EXPECT_EQ(value->References(), 2);
    }
    EXPECT_EQ(value->References(), 1) << "the cache's end lets go of it";
    value->Release();
}

}  // namespace
