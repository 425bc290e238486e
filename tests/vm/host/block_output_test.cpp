#include "vm/host/block_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Blocks larger than the buffer, and one empty, land in order, byte for byte;
// a file without blocks is still made, empty, over what it held.
TEST(BlockOutput, WritesEveryBlockInOrderPastItsBuffer) {
    const std::string path = ::testing::TempDir() + "block_output.bin";
    std::string expected;
    {
        vm::BlockOutput out(path);
        for (const size_t size : {size_t(700000), size_t(0), size_t(900000), size_t(3)}) {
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
