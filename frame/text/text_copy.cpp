/*
 * Measures, copies, joins and allocates NUL-terminated UTF-16 texts. The bounded copies and
 * appends all end in nCopyTextN, which cuts to the room left and terminates; the joins end in
 * pConcatText3. Null sources count as empty through the length functions, and CopyUnits skips zero
 * counts, so a null source is not handed to memmove. New blocks come from malloc and belong to the
 * caller.
 */
#include "frame/text/text_copy.h"

#include <cstdlib>
#include <cstring>

namespace frame {
void CopyUnits(char16_t* to, const char16_t* from, int32_t count) {
    if (count > 0) std::memmove(to, from, size_t(count) * sizeof(char16_t));
}

size_t UnitCount(const char16_t* text) {
    if (!text) return 0;
    // Four tests a step: the loop's own count and branch are paid once for four units.
    for (size_t at = 0;; at += 4) {
        // The tests must stay in ascending order: each unit is read only after the one before it
        // proved non-zero.
        if (!text[at]) return at;
        if (!text[at + 1]) return at + 1;
        if (!text[at + 2]) return at + 2;
        if (!text[at + 3]) return at + 3;
    }
}

int32_t TextLength(const char16_t* text) { return int32_t(UnitCount(text)); }

int32_t nTextLengthMax(const char16_t* text, int32_t max) {
    int32_t length = 0;
    while (text && length < max && text[length]) ++length;
    return length;
}

int32_t nCopyTextN(char16_t* out, int32_t size, const char16_t* text, int32_t n) {
    if (size <= 0 || !out) return 0;
    int32_t count = n < 0 ? TextLength(text) : nTextLengthMax(text, n);
    // One unit is kept for the terminator: size 4 and "hello" cut the count from 5 to 3 and store
    // "hel".
    if (count > size - 1) count = size - 1;
    CopyUnits(out, text, count);
    out[count] = 0;
    return count;
}

int32_t nCopyText(char16_t* out, int32_t size, const char16_t* text) {
    return nCopyTextN(out, size, text, -1);
}

int32_t nAppendTextN(char16_t* out, int32_t size, const char16_t* text, int32_t n) {
    const int32_t used = nTextLengthMax(out, size);
    // No terminator within size means there is no end to append at, so the buffer stays as it is.
    // Otherwise the answer counts the units added, not the new total.
    if (used >= size) return 0;
    return nCopyTextN(out + used, size - used, text, n);
}

int32_t nAppendText(char16_t* out, int32_t size, const char16_t* text) {
    return nAppendTextN(out, size, text, -1);
}

char16_t* pAllocText(int32_t n) {
    if (n < 0) return nullptr;
    // n excludes the terminator, for which one more unit is allocated; the contents are
    // uninitialised.
    return static_cast<char16_t*>(std::malloc((size_t(n) + 1) * sizeof(char16_t)));
}

char16_t* pDupTextN(int32_t n, const char16_t* text) {
    char16_t* copy = pAllocText(n);
    if (!copy) return nullptr;
    const int32_t count = nTextLengthMax(text, n);
    CopyUnits(copy, text, count);
    // Clears the whole tail, not just one terminator: n = 5 with "ab" zeroes 5 + 1 - 2 = 4 units.
    std::memset(copy + count, 0, size_t(n + 1 - count) * sizeof(char16_t));
    return copy;
}

char16_t* pDupText(const char16_t* text) {
    if (!text) return nullptr;
    return pDupTextN(TextLength(text), text);
}

char* pDupText8(const char* text) {
    if (!text) return nullptr;
    const size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

char16_t* pConcatText3(const char16_t* a, const char16_t* b, const char16_t* c) {
    const int32_t la = TextLength(a), lb = TextLength(b), lc = TextLength(c);
    char16_t* result = pAllocText(la + lb + lc);
    if (!result) return nullptr;
    CopyUnits(result, a, la);
    CopyUnits(result + la, b, lb);
    CopyUnits(result + la + lb, c, lc);
    result[la + lb + lc] = 0;
    return result;
}

char16_t* pConcatText(const char16_t* a, const char16_t* b) { return pConcatText3(a, b, nullptr); }

char16_t* pJoinTextDot(const char16_t* a, const char16_t* b) { return pConcatText3(a, u".", b); }

int32_t bReallocText(char16_t** buffer, int32_t n) {
    if (n < 0) return 0;
    // Unlike in pAllocText, n must include the terminator here. At least one unit is requested, so
    // a size of 0 does not reach realloc.
    void* block = std::realloc(*buffer, size_t(n > 0 ? n : 1) * sizeof(char16_t));
    // After a failed realloc the old block is still valid and stays in *buffer.
    if (!block) return 0;
    *buffer = static_cast<char16_t*>(block);
    return 1;
}

int32_t bReplaceText(char16_t** buffer, const char16_t* text) {
    // The old text is freed before the copy is made, so text must not point into it. A null text
    // leaves *buffer null and answers 0.
    std::free(*buffer);
    *buffer = pDupText(text);
    return *buffer != nullptr;
}

void FreeText(void* text) { std::free(text); }

}  // namespace frame
