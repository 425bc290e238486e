/*
 * Gathers blocks in memory and writes them to a file descriptor in their order of arrival. A
 * failed write is remembered, and later blocks are dropped. Finish must be called to write the
 * tail, as the destructor only closes an owned file.
 */
#include "vm/host/block_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vm {
namespace {

constexpr size_t kBufferSize = size_t(1) << 20;

}  // namespace

// A stream's own buffer would pass each block of a kilobyte or more
// straight to the file: the blocks gather here instead.
BlockOutput::BlockOutput(const std::string& path)
    : file_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)), owned_(true) {
    pending_.reserve(kBufferSize);
}

BlockOutput::BlockOutput(int file) : file_(file) { pending_.reserve(kBufferSize); }

BlockOutput::~BlockOutput() {
    if (owned_ && file_ >= 0) close(file_);
}

void BlockOutput::Append(std::string_view block) {
    if (file_ < 0 || failed_) return;
    // Flushing first keeps the order and keeps the buffer within its reserve: 1,000,000 bytes held
    // plus 100,000 would pass 1,048,576, so the held bytes go out first.
    if (pending_.size() + block.size() > kBufferSize) Flush();
    if (block.size() >= kBufferSize) {
        Write(block);
        return;
    }
    pending_ += block;
}

void BlockOutput::Write(std::string_view bytes) {
    while (!failed_ && !bytes.empty()) {
        const ssize_t wrote = write(file_, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure too, or the loop could spin forever.
        failed_ = wrote <= 0;
        if (!failed_) bytes.remove_prefix(size_t(wrote));
    }
}

void BlockOutput::Flush() {
    if (file_ >= 0 && !pending_.empty()) Write(pending_);
    pending_.clear();
}

bool BlockOutput::Finish() {
    Flush();
    // Closing can report a write error that the system had put off, so its result counts.
    if (owned_ && file_ >= 0 && close(file_) != 0) failed_ = true;
    const bool written = file_ >= 0 && !failed_;
    if (owned_) file_ = -1;
    return written;
}

}  // namespace vm
