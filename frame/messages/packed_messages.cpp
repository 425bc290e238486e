/*
 * Finds and unpacks the component's packed message texts. The first lookup builds an index from
 * number to packed words, which later lookups search by halving. Unpack then turns each 16-bit
 * word into three 5-bit codes and these into 8-bit text, and Widen makes UTF-16 of it through code
 * page 1252. Index entries point into the message block instead of copying it, so the block must
 * stay in place and unchanged.
 */
#include "frame/messages/packed_messages.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/component/component_descriptor.h"
#include "frame/support/little_endian.h"
#include "platform/text/code_pages.h"

namespace frame {
namespace {

constexpr uint32_t kBlankOrSpace = 0;
constexpr uint32_t kShiftCapitals = 27;
constexpr uint32_t kShiftSymbols = 28;
constexpr uint32_t kByteEscape = 29;
constexpr uint32_t kPadding = 31;
constexpr size_t kSymbolCount = sizeof(kMessageSymbols) - 1;

struct IndexEntry {
    uint16_t number;
    PackedMessage entry;
};

// The identified record form: offsets from the directory, the start and
// stop records left out; a record that runs past the block's end ends the
// index.
std::vector<IndexEntry> RecordIndex(const MessageBlock& block) {
    constexpr uint32_t kStartId = 0;
    constexpr uint32_t kStopId = 255 * 255 + 255 - 256;
    std::vector<IndexEntry> entries;
    size_t at = 0;
    for (size_t i = 0; i < block.directoryCount; ++i) {
        // The directory entry at i holds the text length of the record before it, and 3 covers
        // that record's two id bytes and one closing byte. Entries 0, 4, 6 put the records at 0, 7
        // and 16. Advancing at the loop head keeps the position right even after a `continue`.
        if (i) at += size_t(block.directory[i]) + 3;
        const size_t length = i + 1 < block.directoryCount ? block.directory[i + 1] : 0;
        if (at + 2 > block.size) break;
        // The id is two base-255 digits, each stored plus one: bytes 1 and 1 give 0, bytes 255 and
        // 255 give 65024, which is kStopId.
        const uint32_t id = 255u * block.data[at] + block.data[at + 1] - 256u;
        if (id == kStopId) break;
        if (id == kStartId) continue;
        if (at + 2 + length + 1 > block.size) break;
        entries.push_back({uint16_t(id), {block.data + at + 2, uint32_t(length / 2)}});
    }
    // Lookups search by number, whatever order the block was written in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const IndexEntry& a, const IndexEntry& b) { return a.number < b.number; });
    return entries;
}

// Built on the first lookup and kept for the life of the module; records
// that run past the block's end are left out.
const std::vector<IndexEntry>& Index() {
    static const std::vector<IndexEntry> index = [] {
        std::vector<IndexEntry> entries;
        const MessageBlock* block = ThisComponent().messages;
        if (!block) return entries;
        if (block->directory) return RecordIndex(*block);
        size_t at = 0;
        // Plain form: a 4-byte header with number and word count, then the words, so 3 words take
        // 10 bytes. Entries stay in block order, and the binary search in LookupMessageEntry
        // relies on that order being ascending.
        while (at + 4 <= block->size) {
            const uint16_t number = frame::ReadLe16(block->data + at);
            const uint32_t words = frame::ReadLe16(block->data + at + 2);
            if (at + 4 + 2 * size_t(words) > block->size) break;
            entries.push_back({number, {block->data + at + 4, words}});
            at += 4 + 2 * size_t(words);
        }
        return entries;
    }();
    return index;
}

// Unpacks to 8-bit text: at most `limit` characters; answers false when the
// text was longer.
bool Unpack(const PackedMessage& entry, std::string& out, size_t limit) {
    // A shift holds for one character only, then the alphabet falls back to Lower. Codes 27, 8, 9
    // fill the word 0x6D09 and read "Hi".
    enum { Lower, Capitals, Symbols } alphabet = Lower;
    int escape = 0;  // codes still expected for a byte
    uint32_t high = 0;
    for (uint32_t w = 0; w < entry.wordCount; ++w) {
        const uint16_t word = frame::ReadLe16(entry.words + 2 * w);
        for (int shift = 10; shift >= 0; shift -= 5) {
            // Codes are read from the high bits down; the top bit of the word is not used.
            const uint32_t code = (word >> shift) & 31;
            char c = 0;
            // Pending escapes are tested before everything else, because the two codes after
            // kByteEscape are plain values even when they equal a shift code. Codes 29, 7, 9 give
            // (7 << 5) | 9 = 233.
            if (escape == 2) {
                high = code;
                escape = 1;
                continue;
            }
            if (escape == 1) {
                c = char((high << 5) | code);
                escape = 0;
            } else if (alphabet == Capitals) {
                c = code == kBlankOrSpace ? ' ' : char('A' + code - 1);
                alphabet = Lower;
            } else if (alphabet == Symbols) {
                // A code outside the symbol table also ends the unpacking with false, keeping the
                // characters decoded so far.
                if (code >= kSymbolCount) return false;
                c = kMessageSymbols[code];
                alphabet = Lower;
            } else if (code == kShiftCapitals) {
                alphabet = Capitals;
                continue;
            } else if (code == kShiftSymbols) {
                alphabet = Symbols;
                continue;
            } else if (code == kByteEscape) {
                escape = 2;
                continue;
            } else if (code == kPadding || code == 30) {
                continue;
            } else {
                c = code == kBlankOrSpace ? ' ' : char('a' + code - 1);
            }
            // Tested before adding, so a text of exactly `limit` characters still counts as whole.
            if (out.size() >= limit) return false;
            out.push_back(c);
        }
    }
    return true;
}

// `size` must be at least one more than the narrow length, because the closing zero is written
// behind the converted characters.
int32_t Widen(const std::string& narrow, char16_t* out, int32_t size) {
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is handled here.
    if (narrow.empty()) {
        out[0] = 0;
        return 0;
    }
    const int written = MultiByteToWideChar(1252, 0, narrow.data(), int(narrow.size()), out, size);
    out[written > 0 ? written : 0] = 0;
    return written > 0 ? written : 0;
}

}  // namespace

bool LookupMessageEntry(uint32_t number, PackedMessage* entry) {
    const std::vector<IndexEntry>& index = Index();
    const auto hit = std::lower_bound(index.begin(), index.end(), number,
                                      [](const IndexEntry& e, uint32_t n) { return e.number < n; });
    // lower_bound stops at the first number not below the one sought, so a missing number has to
    // be ruled out here.
    if (hit == index.end() || hit->number != number) return false;
    *entry = hit->entry;
    return true;
}

// A word yields at most 3 characters, so this limit is never reached: 4 words give 14, for 12
// characters at most.
uint32_t UnpackedSizeBound(const PackedMessage& entry) { return 3 * entry.wordCount + 2; }

char16_t* UnpackMessageText(const PackedMessage& entry) {
    std::string narrow;
    // The answer can be ignored: the limit cannot cut the text, and after an unknown symbol code
    // the part already decoded is used.
    Unpack(entry, narrow, UnpackedSizeBound(entry));
    // Allocated with malloc and handed to the caller, who has to free it.
    auto* text = static_cast<char16_t*>(std::malloc((narrow.size() + 1) * sizeof(char16_t)));
    if (!text) return nullptr;
    Widen(narrow, text, int32_t(narrow.size()) + 1);
    return text;
}

// `size` enters as the buffer's capacity with the closing zero and leaves as the length without
// it. A capacity of 10 takes up to 9 characters.
int32_t UnpackMessageTextInto(char16_t* buffer, int32_t* size, const PackedMessage& entry) {
    if (*size <= 0) {
        *size = 0;
        return kUnpackCut;
    }
    std::string narrow;
    const bool whole = Unpack(entry, narrow, size_t(*size - 1));
    *size = Widen(narrow, buffer, *size);
    return whole ? kUnpackDone : kUnpackCut;
}

size_t MessageNumbers(uint32_t* numbers, size_t capacity) {
    const std::vector<IndexEntry>& index = Index();
    for (size_t i = 0; i < index.size() && i < capacity; ++i) numbers[i] = index[i].number;
    // Answers the full count even when fewer numbers were stored, so a call with capacity 0 tells
    // how much room is needed.
    return index.size();
}

}  // namespace frame
