#include "compiler/context/lookup_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/paths/candidate_list.h"

namespace {

using compiler::CandidateList;
using compiler::LookupCache;

// Enough keys to grow the table several times, of several lengths and
// differing in their last unit.
std::vector<std::u16string> Keys() {
    std::vector<std::u16string> keys;
    for (int i = 0; i < 300; ++i)
        keys.push_back(u"0\x01" + std::u16string(size_t(i % 7), u'n') + std::u16string(1, char16_t(u'a' + i / 7)));
    return keys;
}

TEST(LookupCacheTest, EachKeyFindsItsOwnListAcrossGrowthReplacementAndClearing) {
    LookupCache cache;
    const std::vector<std::u16string> keys = Keys();
    std::vector<CandidateList*> lists;
    for (const std::u16string& key : keys) {
        EXPECT_EQ(cache.Find(key), nullptr);
        auto list = std::make_unique<CandidateList>(false, false);
        lists.push_back(list.get());
        cache.Store(key, std::move(list));
    }
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(cache.Find(keys[i]), lists[i]) << i;
    EXPECT_EQ(cache.Find(u"0\x01"), nullptr);
    EXPECT_EQ(cache.Find(keys[8] + u"x"), nullptr);

    // An equal key takes the new list in place of the old.
    auto replacement = std::make_unique<CandidateList>(true, true);
    CandidateList* replaced = replacement.get();
    cache.Store(std::u16string(keys[5]), std::move(replacement));
    EXPECT_EQ(cache.Find(keys[5]), replaced);
    EXPECT_EQ(cache.Find(keys[6]), lists[6]);

    cache.Clear();
    for (const std::u16string& key : keys) EXPECT_EQ(cache.Find(key), nullptr);
    auto again = std::make_unique<CandidateList>(false, false);
    CandidateList* kept = again.get();
    cache.Store(keys[9], std::move(again));
    EXPECT_EQ(cache.Find(keys[9]), kept);
    EXPECT_EQ(cache.Find(keys[10]), nullptr);
}

}  // namespace
