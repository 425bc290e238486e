// A component's own message catalogue: one read-only block of packed texts,
// sorted by message number.
//
// Block layout, little-endian: records of
//   u16 number, u16 word count n, n words of text code
// in ascending order of number, up to the end of the block. Each word holds
// three 5-bit codes, first in bits 10-14, then 5-9, then 0-4 (bit 15 is 0).
// Codes read in the lower-case alphabet unless a shift selects another one
// for the next code:
//   lower:   0 blank, 1-26 a-z, 27 capitals, 28 symbols, 29 byte, 31 padding
//   capitals: 1-26 A-Z (0 blank)
//   symbols: the kSymbols table below, by index
// Code 29 takes the next two codes as one byte (high 3 bits, low 5 bits), so
// any code page 1252 byte can be written. Every character costs at least
// one code: a text unpacks to at most three characters per word, one and a
// half times its packed length.
#pragma once
#include <cstddef>
#include <cstdint>

namespace frame {

// With a directory the block is the identified record form instead: a
// start record, the records in ascending order, a stop record; each record
// is two identifier bytes b0 b1 (identifier 255 * b0 + b1 - 256), its text
// (packed as above, the start and stop texts plain) and a NUL. The directory
// holds 0, then the text length of each record but the last, so that a
// record starts 3 bytes plus its text length after the one before it.
struct MessageBlock {
    const uint8_t* data;
    size_t size;
    const uint16_t* directory = nullptr;
    size_t directoryCount = 0;
};

inline constexpr char kMessageSymbols[] = "0123456789.,'%!<>:;-()#/?\xE9\xE8\xE0\xEA\xE7=";

// A packed entry: the record's words.
struct PackedMessage {
    const uint8_t* words;
    uint32_t wordCount;
};

// The entry of the number in this component's catalogue; false when absent.
bool LookupMessageEntry(uint32_t number, PackedMessage* entry);
// Most characters an entry unpacks to, without the terminator.
uint32_t UnpackedSizeBound(const PackedMessage& entry);
// A new heap UTF-16 text (free with std::free), or null.
char16_t* UnpackMessageText(const PackedMessage& entry);

enum UnpackResult : int32_t { kUnpackDone = 0, kUnpackCut = 2, kUnpackNoMemory = 3 };
// `size` in: the buffer's size in characters; out: the text's length. A
// size of 0 leaves the buffer untouched.
int32_t UnpackMessageTextInto(char16_t* buffer, int32_t* size, const PackedMessage& entry);

// The numbers of this component's catalogue in ascending order.
size_t MessageNumbers(uint32_t* numbers, size_t capacity);

}  // namespace frame
