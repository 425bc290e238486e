/*
 * Cuts one line out of a file through a read callback. Each round appends bytes, turns the
 * complete units into text and searches all the text so far for a line end; a round that brings no
 * bytes ends the line as it stands. Nothing is kept between calls, so the caller must advance its
 * own offset by the consumed count.
 */
#include "report/run/text_line_reader.h"

#include <algorithm>
#include <vector>

namespace report {
namespace {

constexpr uint32_t kFirstChunk = 2048;
constexpr uint32_t kLargestChunk = 1u << 30;

struct LineEnd {
    size_t at;
    size_t units;
};

// The first CR LF, else the first LF, else the first CR.
bool FindLineEnd(const std::u16string& text, LineEnd& end) {
    // A CR LF wins even over an earlier lone LF: "a", LF, "b", CR LF gives one line holding "a",
    // LF, "b".
    if (size_t at = text.find(u"\r\n"); at != std::u16string::npos) return end = {at, 2}, true;
    if (size_t at = text.find(u'\n'); at != std::u16string::npos) return end = {at, 1}, true;
    if (size_t at = text.find(u'\r'); at != std::u16string::npos) return end = {at, 1}, true;
    return false;
}

}  // namespace

LineRead ReadTextLine(const ReadBytesAt& read, uint64_t offset, uint64_t size, std::u16string& line,
                      uint64_t& consumed) {
    std::vector<uint8_t> bytes;
    std::u16string text;
    uint32_t request = kFirstChunk;
    for (;;) {
        const uint64_t next = offset + bytes.size();
        const uint64_t left = size > next ? size - next : 0;
        const uint32_t wanted = uint32_t(std::min<uint64_t>(request, left));
        uint32_t got = 0;
        if (wanted > 0) {
            const size_t start = bytes.size();
            bytes.resize(start + wanted);
            if (!read(next, bytes.data() + start, wanted, &got)) return LineRead::kFailed;
            // Drops the room a short read left unfilled, so that no zero bytes are taken for text.
            bytes.resize(start + std::min(got, wanted));
        }
        // Converts just the units that are new. An odd last byte waits until the next chunk brings
        // its other half.
        for (size_t unit = text.size(); unit * 2 + 1 < bytes.size(); ++unit) {
            text.push_back(char16_t(bytes[unit * 2] | bytes[unit * 2 + 1] << 8));
        }
        const bool more = got > 0 && offset + bytes.size() < size;
        LineEnd end;
        if (FindLineEnd(text, end) && !(end.units == 1 && text[end.at] == u'\r' && end.at + 1 == text.size() && more)) {
            line.assign(text, 0, end.at);
            // Counted in bytes, two a unit: "ab" with CR LF gives (2 + 2) * 2 = 8.
            consumed = (end.at + end.units) * 2;
            return LineRead::kLine;
        }
        if (got == 0) {
            line = text;
            consumed = bytes.size();
            return LineRead::kEnd;
        }
        request = std::min(request * 2, kLargestChunk);
    }
}

}  // namespace report
