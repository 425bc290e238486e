#include "tests/support/file_bytes.h"
#include "vm/host/block_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Blocks larger than the buffer, one of its size, one empty and a run of
// small ones that fills it several times land in order, byte for byte; a
// file without blocks is still made, empty, over what it held.
TEST(BlockOutput, WritesEveryBlockInOrderPastItsBuffer) {
    const std::string path = ::testing::TempDir() + "block_output.bin";
    std::string expected;
    {
        vm::BlockOutput out(path);
        std::vector<size_t> sizes = {700000, 0, 900000, 3, size_t(1) << 20, 5};
        sizes.insert(sizes.end(), 2500, 1000);
        for (const size_t size : sizes) {
            std::string block(size, '\0');
            for (size_t i = 0; i < size; ++i) block[i] = char((i * 7 + size) & 0xFF);
            out.Append(block);
            expected += block;
        }
        EXPECT_TRUE(out.Finish());
    }
    EXPECT_EQ(files::Bytes(path), expected);
    vm::BlockOutput empty(path);
    EXPECT_TRUE(empty.Finish());
    EXPECT_EQ(files::Bytes(path), "");
}

TEST(BlockOutput, AFileThatCannotBeMadeFails) {
    vm::BlockOutput out("/no/such/dir/blocks.bin");
    out.Append("abc");
    EXPECT_FALSE(out.Finish());
}

}  // namespace
