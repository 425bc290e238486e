// The copy of a file's next `count` bytes (-1: up to its end) into another
// file, 64 KB per step, shared by CXOsFile and CXFile: each runs it on its
// own reads and size and the target's writes.
#pragma once
#include <cstdint>
#include <vector>

template <class Source, class Target>
int32_t CopyFileRange(Source& source, Target& target, int64_t count, uint32_t step) {
    if (count == -1) {
        int64_t size = source.GetSize();
        if (size < 0)
            return 0;
        count = size - int64_t(source.GetPosition());
    }
    if (count <= 0)
        return 1;
    std::vector<uint8_t> block;
    try {
        block.resize(step);
    } catch (...) {
        return 0;
    }
    for (uint64_t left = uint64_t(count); left > 0;) {
        uint32_t want = left < step ? uint32_t(left) : step;
        uint32_t got = 0, put = 0;
        if (!source.Read(block.data(), want, &got))
            return 0;
        if (got == 0)
            return 1;
        if (!target.Write(block.data(), got, &put) || put != got)
            return 0;
        left -= got;
        if (got < want)
            break;
    }
    return 1;
}
