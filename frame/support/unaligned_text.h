// UTF-16 texts that may stand at any address: read and written one byte at a
// time, low byte first.
#pragma once
#include <cstdint>

namespace frame {

int32_t nWideStrLenUnaligned(const void* text);
void WideStrCopyUnaligned(void* target, const void* source);
// Copies at most n units, stopping at the source's terminator, and fills the
// rest of the n units with zeros.
void WideStrCopyNUnaligned(void* target, const void* source, int32_t n);

int32_t MultiByteToWideUnaligned(uint32_t codePage, uint32_t flags, const char* source,
                                 int32_t count, void* target, int32_t size);
// `count` is a real count (not -1).
int32_t WideToMultiByteUnaligned(uint32_t codePage, uint32_t flags, const void* source,
                                 int32_t count, char* target, int32_t size,
                                 const char* defaultChar, int32_t* usedDefault);
// The UTF-16 to UTF-16 form of a conversion: count -1 is the text and its
// terminator; size 0 answers the count needed.
int32_t WideCopyConvert(const char16_t* source, int32_t count, char16_t* target, int32_t size);

}  // namespace frame
