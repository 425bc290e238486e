#include "vm/host/block_output.h"

namespace vm {
namespace {

constexpr size_t kBufferSize = size_t(1) << 20;

}  // namespace

// The stream's own buffer would pass each block of a kilobyte or more
// straight to the file: the blocks gather here instead.
BlockOutput::BlockOutput(const std::string& path) {
    pending_.reserve(kBufferSize);
    file_.open(path, std::ios::binary | std::ios::trunc);
}

void BlockOutput::Append(const std::string& block) {
    if (!file_) return;
    if (pending_.size() + block.size() > kBufferSize) Flush();
    if (block.size() >= kBufferSize) {
        file_.write(block.data(), std::streamsize(block.size()));
        return;
    }
    pending_ += block;
}

void BlockOutput::Flush() {
    if (file_ && !pending_.empty()) file_.write(pending_.data(), std::streamsize(pending_.size()));
    pending_.clear();
}

bool BlockOutput::Finish() {
    Flush();
    file_.close();
    return !file_.fail();
}

}  // namespace vm
