// The print component's text comparisons: through the frame's compare
// modes (flags 1 case, 2 accents, 4 ignorable characters) or through the
// system collation, answering -1, 0 or 1.
#pragma once
#include <cstdint>

namespace print {

// Two null texts are equal, a null text sorts first.
int32_t nCompareTextNull(const char16_t* a, const char16_t* b, uint32_t flags);
// nCompareTextSigned ignoring case.
int32_t nCompareTextNoCase(const char16_t* a, const char16_t* b, uint32_t flags);
// The first n units of each (at most its length) through CompareStringW:
// the collation locale the VM passed with flag 0x10000000, else locale 0.
int32_t nCompareStringN(const char16_t* a, const char16_t* b, int32_t n, uint32_t flags);

}  // namespace print
