// Locale comparisons and mappings through the system.
#pragma once
#include <cstdint>

namespace frame {

// -1, 0 or 1; -2 when the system fails with locale 1036 (or the current
// set's with kUseCurrentSet) and again with 1024.
int32_t nCompareText(const char16_t* a, const char16_t* b, uint32_t flags);
// The first min(length, n) units of each; locale 1024 or the current set's.
int32_t nCompareTextN(const char16_t* a, const char16_t* b, int32_t n, uint32_t flags);
int32_t nCompareTextSafe(const char16_t* a, const char16_t* b, uint32_t flags);
int32_t nCompareTextOrEmpty(const char16_t* a, const char16_t* b, uint32_t flags);
int32_t nCompareTextSafeN(const char16_t* a, const char16_t* b, int32_t n, uint32_t flags);
int32_t nCompareTextNoAccent(const char16_t* a, const char16_t* b, uint32_t flags);
int32_t nCompareTextNoCase(const char16_t* a, const char16_t* b, uint32_t flags);

// Flags: 1 upper-case, 2 drop non-spacing marks, 4 drop symbols; locale 1024.
// A size of 0 leaves the output untouched.
int32_t nMapTextLocale(uint32_t flags, char16_t* out, int32_t size, const char16_t* text,
                       int32_t n);

}  // namespace frame
