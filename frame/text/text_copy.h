// NUL-terminated UTF-16 texts: bounded copies, lengths, heap duplicates and
// concatenations. Sizes count units with the terminator; new texts are C-heap
// blocks released with FreeText.
#pragma once
#include <cstddef>
#include <cstdint>

namespace frame {

int32_t TextLength(const char16_t* text);  // 0 for null
// The units before the terminator, read no further than it; 0 for null.
size_t UnitCount(const char16_t* text);
// Copies count units (overlap allowed); nothing for a count of 0 or less.
void CopyUnits(char16_t* to, const char16_t* from, int32_t count);

int32_t nCopyText(char16_t* out, int32_t size, const char16_t* text);
int32_t nCopyTextN(char16_t* out, int32_t size, const char16_t* text, int32_t n);
int32_t nAppendText(char16_t* out, int32_t size, const char16_t* text);
int32_t nAppendTextN(char16_t* out, int32_t size, const char16_t* text, int32_t n);
int32_t nTextLengthMax(const char16_t* text, int32_t max);

char16_t* pAllocText(int32_t n);
char16_t* pDupText(const char16_t* text);
char* pDupText8(const char* text);
char16_t* pDupTextN(int32_t n, const char16_t* text);
char16_t* pConcatText(const char16_t* a, const char16_t* b);
char16_t* pConcatText3(const char16_t* a, const char16_t* b, const char16_t* c);
char16_t* pJoinTextDot(const char16_t* a, const char16_t* b);
int32_t bReallocText(char16_t** buffer, int32_t n);
int32_t bReplaceText(char16_t** buffer, const char16_t* text);
void FreeText(void* text);

}  // namespace frame
