// The block file of a compile road: the blocks gather in a large buffer
// that goes to the file each time it fills, so that the file never sits in
// memory whole and is written in few large pieces.
#pragma once
#include <fstream>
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
    void Flush();

    std::string pending_;
    std::ofstream file_;
};

}  // namespace vm
