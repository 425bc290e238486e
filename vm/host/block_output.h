// The block file of a compile road: each block is written as it comes
// through a large buffer, so that the file never sits in memory whole.
#pragma once
#include <fstream>
#include <memory>
#include <string>

namespace vm {

class BlockOutput {
public:
    // Makes (or empties) the file.
    explicit BlockOutput(const std::string& path);
    BlockOutput(const BlockOutput&) = delete;
    BlockOutput& operator=(const BlockOutput&) = delete;

    void Append(const std::string& block);
    // Writes what the buffer holds; false when the file could not be made
    // or a write failed.
    bool Finish();

private:
    std::unique_ptr<char[]> buffer_;
    std::ofstream file_;
};

}  // namespace vm
