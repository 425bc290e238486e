/*
 * Reads and writes UTF-16 units as pairs of bytes, so that a text may stand at an odd address, and
 * wraps the platform's code page conversions for such texts. An even address goes straight to the
 * platform call. An odd one goes through an aligned temporary, copied unit by unit.
 * WideCopyConvert stands apart: it takes ordinary char16_t pointers and only copies.
 */
#include "frame/support/unaligned_text.h"

#include <cstdlib>
#include <cstring>

#include "platform/text/code_pages.h"

namespace frame {
namespace {

char16_t ReadUnit(const void* text, int32_t index) {
    const auto* bytes = static_cast<const uint8_t*>(text) + 2 * size_t(index);
    return char16_t(bytes[0] | (bytes[1] << 8));
}

void WriteUnit(void* text, int32_t index, char16_t unit) {
    auto* bytes = static_cast<uint8_t*>(text) + 2 * size_t(index);
    bytes[0] = uint8_t(unit);
    bytes[1] = uint8_t(unit >> 8);
}

bool IsOdd(const void* address) { return reinterpret_cast<uintptr_t>(address) & 1; }

constexpr int32_t kStackTemporary = 256;

}  // namespace

int32_t nWideStrLenUnaligned(const void* text) {
    int32_t length = 0;
    while (ReadUnit(text, length)) ++length;
    return length;
}

void WideStrCopyUnaligned(void* target, const void* source) {
    int32_t i = 0;
    // The loop ends on the terminator before writing it, so it is written separately below.
    for (char16_t unit; (unit = ReadUnit(source, i)); ++i) WriteUnit(target, i, unit);
    WriteUnit(target, i, 0);
}

void WideStrCopyNUnaligned(void* target, const void* source, int32_t n) {
    int32_t i = 0;
    for (; i < n; ++i) {
        const char16_t unit = ReadUnit(source, i);
        if (!unit) break;
        WriteUnit(target, i, unit);
    }
    // A source of n or more units leaves nothing to fill, and the target then has no terminator:
    // "abcd" with n = 3 gives a, b, c.
    for (; i < n; ++i) WriteUnit(target, i, 0);
}

int32_t MultiByteToWideUnaligned(uint32_t codePage, uint32_t flags, const char* source,
                                 int32_t count, void* target, int32_t size) {
    // A size of 0 is passed on as well, since it only asks for the count needed and writes
    // nothing.
    if (!IsOdd(target) || size <= 0)
        return MultiByteToWideChar(codePage, flags, source, count, static_cast<char16_t*>(target),
                                   size);
    char16_t stackBuffer[kStackTemporary];
    char16_t* temporary = size <= kStackTemporary
                              ? stackBuffer
                              : static_cast<char16_t*>(std::malloc(size_t(size) * 2));
    if (!temporary) return 0;
    const int32_t converted = MultiByteToWideChar(codePage, flags, source, count, temporary, size);
    // Only converted units are written back; after a failed conversion, which answers 0, the
    // target is untouched.
    for (int32_t i = 0; i < converted; ++i) WriteUnit(target, i, temporary[i]);
    if (temporary != stackBuffer) std::free(temporary);
    return converted;
}

int32_t WideToMultiByteUnaligned(uint32_t codePage, uint32_t flags, const void* source,
                                 int32_t count, char* target, int32_t size,
                                 const char* defaultChar, int32_t* usedDefault) {
    if (!IsOdd(source) || count <= 0)
        return WideCharToMultiByte(codePage, flags, static_cast<const char16_t*>(source), count,
                                   target, size, defaultChar, usedDefault);
    char16_t* temporary = static_cast<char16_t*>(std::malloc(size_t(count) * 2));
    if (!temporary) return 0;
    // Takes exactly count units, zero units included, because the count and not a terminator
    // bounds the text.
    for (int32_t i = 0; i < count; ++i) temporary[i] = ReadUnit(source, i);
    const int32_t converted = WideCharToMultiByte(codePage, flags, temporary, count, target, size,
                                                  defaultChar, usedDefault);
    std::free(temporary);
    return converted;
}

int32_t WideCopyConvert(const char16_t* source, int32_t count, char16_t* target, int32_t size) {
    // A negative count is measured here and includes the terminator: "ab" becomes 3.
    if (count < 0) {
        count = 0;
        while (source[count]) ++count;
        ++count;
    }
    if (size == 0) return count;
    // A smaller target takes the first size units, and the terminator may be among those cut off.
    const int32_t copied = size < count ? size : count;
    std::memmove(target, source, size_t(copied) * sizeof(char16_t));
    return copied;
}

}  // namespace frame
