// The set of candidates a step resolver has taken, inside its word and past it.
#include "compiler/resolve/taken_candidates.h"

#include <gtest/gtest.h>

namespace {

TEST(TakenCandidatesTest, MarksHoldInsideTheWordAndPastIt) {
    compiler::TakenCandidates taken;
    const uint32_t marked[] = {0, 5, 63, 64, 65, 200};
    for (const uint32_t index : marked) taken.Mark(index);
    for (const uint32_t index : marked) EXPECT_TRUE(taken.Has(index)) << index;
    for (const uint32_t index : {1u, 62u, 66u, 199u, 201u, 5000u}) EXPECT_FALSE(taken.Has(index)) << index;
}

}  // namespace
