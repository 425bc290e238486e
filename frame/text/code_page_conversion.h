// Conversions between 8-bit text and UTF-16 into new C-heap blocks (released
// with FreeText). A length of -1 runs up to and including the terminator.
// Each answers 1 with the unit or byte count, or 0 with a null buffer and a
// count of 0.
#pragma once
#include <cstdint>

namespace frame {

// The code page of the components' 8-bit text.
constexpr uint32_t kCodePage1252 = 1252;

int32_t bMultiByteToWideAlloc(const char* text, int32_t length, uint32_t codePage,
                              char16_t** out, int32_t* outLength, uint32_t flags);
// The result is followed by a 0 byte.
int32_t bWideToMultiByteAlloc(const char16_t* text, int32_t length, char** out,
                              int32_t* outLength, uint32_t codePage);
int32_t bAnsiToWideAlloc1252(char16_t** out, const char* text);
// The code page of the current character set.
int32_t bMultiByteToWideCharset(char16_t** out, const char* text, uint32_t flags, int32_t length);
int32_t bWideToMultiByteCharset(char** out, const char16_t* text, int32_t length);
int32_t bMultiByteToWideCP(const char* text, int32_t length, uint32_t codePage, char16_t** out,
                           int32_t* outLength);
int32_t bWideToMultiByteCP(const char16_t* text, int32_t length, char** out, int32_t* outLength,
                           uint32_t codePage);
// Equal pages: a byte copy with one spare byte, not terminated.
int32_t bConvertCodePage(const char* text, int32_t length, uint32_t sourcePage, char** out,
                         int32_t* outLength, uint32_t targetPage);

}  // namespace frame
