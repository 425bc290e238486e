// Reads every line of arbitrary bytes as a UTF-16LE text file: odd lengths,
// lone CRs, long lines; each read stays inside the bytes and every line
// moves forward.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "report/run/text_line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 18) return 0;
    const report::ReadBytesAt read = [data, size](uint64_t offset, void* buffer, uint32_t n, uint32_t* got) {
        if (offset > size || n > size - offset) abort();
        std::memcpy(buffer, data + offset, n);
        *got = n;
        return true;
    };
    uint64_t offset = 0;
    for (;;) {
        std::u16string line;
        uint64_t consumed = 0;
        const report::LineRead result = report::ReadTextLine(read, offset, size, line, consumed);
        if (result == report::LineRead::kEnd && consumed == 0) break;
        if (consumed == 0 || offset + consumed > size) abort();
        offset += consumed;
        if (result == report::LineRead::kEnd) break;
    }
    return 0;
}
