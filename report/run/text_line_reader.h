// ReadTextLine: one line of a UTF-16LE file from a byte offset, read in
// chunks of 2048 bytes and then twice the previous request. The line ends
// at the first CR LF of what was read, else at the first LF, else at the
// first CR; a CR that ends what was read while more remains waits for the
// next chunk, so a CR LF cut by a chunk is one line end. Nothing is asked
// past `size`.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace report {

enum class LineRead { kLine, kEnd, kFailed };

// Reads `n` bytes at `offset` into `buffer`; false when the read failed.
using ReadBytesAt = std::function<bool(uint64_t offset, void* buffer, uint32_t n, uint32_t* read)>;

// `line` gets the text before the line end (at the end: all that was read)
// and `consumed` the bytes up to and including the line end.
LineRead ReadTextLine(const ReadBytesAt& read, uint64_t offset, uint64_t size, std::u16string& line,
                      uint64_t& consumed);

}  // namespace report
