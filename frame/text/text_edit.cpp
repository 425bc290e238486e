/*
 * Trims, pads, shortens and searches UTF-16 texts, mostly in the caller's buffer. The public trims
 * pass a test for one unit to the shared TrimLeft and TrimRight templates, and both Pad forms
 * share one template. pReplaceAllAlloc instead builds a new heap text in two passes over FindText,
 * the first to count hits and the second to copy.
 */
#include "frame/text/text_edit.h"

#include "frame/text/text_copy.h"
#include "platform/text/char_case.h"

namespace frame {
namespace {

template <typename Match>
void TrimLeft(char16_t* text, Match match) {
    if (!text) return;
    int32_t skip = 0;
    while (text[skip] && match(text[skip])) ++skip;
    // The + 1 moves the terminator too: "  ab" skips 2 and moves 3 units. The ranges overlap,
    // which CopyUnits allows.
    if (skip) CopyUnits(text, text + skip, TextLength(text + skip) + 1);
}

template <typename Match>
void TrimRight(char16_t* text, Match match) {
    if (!text) return;
    int32_t length = TextLength(text);
    while (length > 0 && match(text[length - 1])) --length;
    text[length] = 0;
}

template <typename Unit>
void Pad(Unit* text, int32_t size, Unit unit) {
    if (!text || size <= 0) return;
    // The scan stops at size - 1 even without a terminator. Size 6, "ab" and '-' give "ab---".
    int32_t length = 0;
    while (length < size - 1 && text[length]) ++length;
    for (; length < size - 1; ++length) text[length] = unit;
    text[size - 1] = 0;
}

bool InSet(const char16_t* set, char16_t unit) {
    for (const char16_t* p = set; *p; ++p)
        if (*p == unit) return true;
    return false;
}

// The pattern's units are non-zero up to patternLength, so a comparison stops at the text's
// terminator and does not read beyond it.
const char16_t* FindText(const char16_t* text, const char16_t* pattern, int32_t patternLength) {
    for (; *text; ++text) {
        int32_t k = 0;
        while (k < patternLength && text[k] == pattern[k]) ++k;
        if (k == patternLength) return text;
    }
    return nullptr;
}

}  // namespace

void TrimLeftSpace(char16_t* text) { TrimLeft(text, IsSpaceChar16); }
void TrimRightSpace(char16_t* text) { TrimRight(text, IsSpaceChar16); }

void TrimSpace(char16_t* text) {
    // Trimming the right end first leaves fewer units for the left trim to move.
    TrimRightSpace(text);
    TrimLeftSpace(text);
}

void TrimLeftChar(char16_t* text, char16_t unit) {
    TrimLeft(text, [unit](char16_t c) { return c == unit; });
}

void TrimRightChar(char16_t* text, char16_t unit) {
    TrimRight(text, [unit](char16_t c) { return c == unit; });
}

void TrimChar(char16_t* text, char16_t unit) {
    TrimRightChar(text, unit);
    TrimLeftChar(text, unit);
}

void RemoveSpaces(char16_t* text) {
    if (!text) return;
    // The write position never passes the read position, so no unit is overwritten before it is
    // read.
    char16_t* out = text;
    for (const char16_t* p = text; *p; ++p)
        if (!IsSpaceChar16(*p)) *out++ = *p;
    *out = 0;
}

void PadText(char16_t* text, int32_t size, char16_t unit) { Pad(text, size, unit); }
void PadText8(char* text, int32_t size, char unit) { Pad(text, size, unit); }

void AbbreviateText(char16_t* out, const char16_t* text, int32_t max, int32_t mode) {
    if (max < 3) return;
    const int32_t length = TextLength(text);
    if (length <= max) {
        nCopyText(out, max + 1, text);
        return;
    }
    const int32_t k = max - 3;
    int32_t head = 0;
    int32_t tail = 0;
    if (mode == 0) head = k;
    // The tail gets the odd unit: max 8 gives k = 5, head 2 and tail 3, so "abcdefghij" becomes
    // "ab...hij".
    if (mode == 1) head = k / 2, tail = (k + 1) / 2;
    if (mode == 2) tail = k;
    CopyUnits(out, text, head);
    CopyUnits(out + head, u"...", 3);
    CopyUnits(out + head + 3, text + length - tail, tail);
    out[head + 3 + tail] = 0;
}

const char16_t* pFindLastOf(const char16_t* text, const char16_t* set) {
    if (!text || !set || !*set) return nullptr;
    const char16_t* last = nullptr;
    for (const char16_t* p = text; *p; ++p)
        if (InSet(set, *p)) last = p;
    return last;
}

char16_t* pReplaceAllAlloc(const char16_t* text, const char16_t* before, const char16_t* after) {
    const int32_t beforeLength = TextLength(before);
    // An empty pattern would match without advancing p, and the loops below would not end. Null
    // therefore means nothing to replace as well as a failed allocation; a text without hits still
    // yields a copy.
    if (TextLength(text) == 0 || beforeLength == 0) return nullptr;
    const int32_t afterLength = TextLength(after);
    int32_t count = 0;
    for (const char16_t* p = text; (p = FindText(p, before, beforeLength)); p += beforeLength)
        ++count;
    // Replacing "-" by "::" in "a-b-c" needs 5 + 2 * (2 - 1) = 7 units; a shorter replacement
    // makes the term negative. Both loops must step over hits alike, or this size would not fit
    // the copy.
    char16_t* result = pAllocText(TextLength(text) + count * (afterLength - beforeLength));
    if (!result) return nullptr;
    char16_t* out = result;
    const char16_t* p = text;
    for (const char16_t* hit; (hit = FindText(p, before, beforeLength)); p = hit + beforeLength) {
        CopyUnits(out, p, int32_t(hit - p));
        out += hit - p;
        CopyUnits(out, after, afterLength);
        out += afterLength;
    }
    const int32_t rest = TextLength(p);
    // Copies what follows the last hit together with the terminator.
    CopyUnits(out, p, rest + 1);
    return result;
}

}  // namespace frame
