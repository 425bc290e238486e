/*
 * Checks that local memory blocks report the size asked for, keep their contents when they grow,
 * and survive a resize that fails.
 */
#include "platform/core/local_memory.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(LocalMemory, BlocksKeepTheirSizeAndZeroWhenAsked) {
    auto* block = static_cast<unsigned char*>(LocalAlloc(LPTR, 24));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(LocalSize(block), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(block[i], 0);
    // A non-zero pattern tells the kept bytes from the added ones: after growing, byte 23 must
    // still be 0x5A and bytes from 24 on must be 0.
    std::memset(block, 0x5A, 24);

    auto* grown = static_cast<unsigned char*>(LocalReAlloc(block, 64, LMEM_ZEROINIT));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(LocalSize(grown), 64u);
    EXPECT_EQ(grown[23], 0x5A);
    EXPECT_EQ(grown[24], 0);
    EXPECT_EQ(grown[63], 0);
    EXPECT_EQ(LocalFree(grown), nullptr);
    EXPECT_EQ(LocalFree(nullptr), nullptr);
}

TEST(LocalMemory, ImpossibleSizesFailWithoutLosingTheBlock) {
    SetLastError(0);
    EXPECT_EQ(LocalAlloc(LMEM_FIXED, size_t(1) << 62), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    void* block = LocalAlloc(LMEM_FIXED, 8);
    // A failed resize returns null but leaves the old block owned by the caller, who still has to
    // free it.
    EXPECT_EQ(LocalReAlloc(block, size_t(1) << 62, 0), nullptr);
    EXPECT_EQ(LocalSize(block), 8u);
    LocalFree(block);
}
