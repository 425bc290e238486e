#include "vm/host/block_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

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
    EXPECT_EQ(ReadAll(path), expected);
    vm::BlockOutput empty(path);
    EXPECT_TRUE(empty.Finish());
    EXPECT_EQ(ReadAll(path), "");
}

TEST(BlockOutput, AFileThatCannotBeMadeFails) {
    vm::BlockOutput out("/no/such/dir/blocks.bin");
    out.Append("abc");
    EXPECT_FALSE(out.Finish());
}

}  // namespace
