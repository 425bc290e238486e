#include "vm/host/block_output.h"

namespace vm {
namespace {

constexpr size_t kBufferSize = size_t(1) << 20;

}  // namespace

BlockOutput::BlockOutput(const std::string& path) : buffer_(new char[kBufferSize]) {
    file_.rdbuf()->pubsetbuf(buffer_.get(), std::streamsize(kBufferSize));
    file_.open(path, std::ios::binary | std::ios::trunc);
}

void BlockOutput::Append(const std::string& block) {
    if (file_) file_.write(block.data(), std::streamsize(block.size()));
}

bool BlockOutput::Finish() {
    file_.close();
    return !file_.fail();
}

}  // namespace vm
