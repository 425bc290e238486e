// The block file of a compile road: the blocks gather in a large buffer
// that goes to the file each time it fills, so that the file never sits in
// memory whole and is written in few large pieces.
#pragma once
#include <string>
#include <string_view>

namespace vm {

class BlockOutput {
public:
    // Makes (or empties) the file.
    explicit BlockOutput(const std::string& path);
    // Writes to an open file, which stays open.
    explicit BlockOutput(int file);
    ~BlockOutput();
    BlockOutput(const BlockOutput&) = delete;
    BlockOutput& operator=(const BlockOutput&) = delete;

    void Append(std::string_view block);
    // Writes what the buffer holds; false when the file could not be made
    // or a write failed.
    bool Finish();

private:
    void Flush();
    void Write(std::string_view bytes);

    std::string pending_;
    int file_ = -1;
    bool owned_ = false;
    bool failed_ = false;
};

}  // namespace vm
