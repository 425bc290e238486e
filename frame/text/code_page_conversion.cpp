/*
 * Converts between 8-bit text and UTF-16 into new blocks that the caller owns.
 * bMultiByteToWideAlloc and bWideToMultiByteAlloc do the work: they ask the platform for the size,
 * allocate, convert, and let Finish terminate the block or release it. The functions around them
 * pick the code page and the flags. A change from one code page to another goes through UTF-16.
 */
#include "frame/text/code_page_conversion.h"

#include <cstdlib>
#include <cstring>

#include "frame/text/charset_tables.h"
#include "frame/text/collation_settings.h"
#include "frame/text/text_copy.h"
#include "platform/text/code_pages.h"

namespace frame {
namespace {

// Puts the outputs into their failure state and answers 0, so that a caller can return the result
// directly.
template <typename T>
int32_t Fail(T** out, int32_t* outLength) {
    *out = nullptr;
    if (outLength) *outLength = 0;
    return 0;
}

// Hands over a converted buffer, terminated, or releases it when nothing was
// written.
template <typename T>
int32_t Finish(T* buffer, int written, T** out, int32_t* outLength) {
    if (written <= 0) {
        std::free(buffer);
        return Fail(out, outLength);
    }
    // With a length of -1 the platform has already counted the terminator: "ab" gives written = 3,
    // and this adds a second zero at index 3.
    buffer[written] = 0;
    *out = buffer;
    if (outLength) *outLength = written;
    return 1;
}

uint32_t FlagsForCodePage(uint32_t codePage) {
    // UTF-8 conversion rejects MB_PRECOMPOSED as an invalid flag, so it gets only the check for
    // malformed input.
    return codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : MB_PRECOMPOSED | MB_ERR_INVALID_CHARS;
}

// Read anew on each call, so a changed setting takes effect at once. An unknown character set
// gives 0, which is CP_ACP, the system's default page.
uint32_t CharsetCodePage() { return nCodePageFromCharset(nGetCharset()); }

}  // namespace

int32_t bMultiByteToWideAlloc(const char* text, int32_t length, uint32_t codePage,
                              char16_t** out, int32_t* outLength, uint32_t flags) {
    // A target size of 0 only measures. The second call must use the same page, flags and length,
    // or the result might not fit.
    const int size = MultiByteToWideChar(codePage, flags, text, length, nullptr, 0);
    if (size <= 0) return Fail(out, outLength);
    char16_t* buffer = pAllocText(size);
    if (!buffer) return Fail(out, outLength);
    return Finish(buffer, MultiByteToWideChar(codePage, flags, text, length, buffer, size), out,
                  outLength);
}

int32_t bWideToMultiByteAlloc(const char16_t* text, int32_t length, char** out,
                              int32_t* outLength, uint32_t codePage) {
    const int size = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return Fail(out, outLength);
    // The spare byte is for the zero that Finish writes after the text.
    char* buffer = static_cast<char*>(std::malloc(size_t(size) + 1));
    if (!buffer) return Fail(out, outLength);
    return Finish(buffer,
                  WideCharToMultiByte(codePage, 0, text, length, buffer, size, nullptr, nullptr),
                  out, outLength);
}

int32_t bAnsiToWideAlloc1252(char16_t** out, const char* text) {
    return bMultiByteToWideAlloc(text, -1, 1252, out, nullptr,
                                 MB_PRECOMPOSED | MB_ERR_INVALID_CHARS);
}

int32_t bMultiByteToWideCharset(char16_t** out, const char* text, uint32_t flags, int32_t length) {
    return bMultiByteToWideAlloc(text, length, CharsetCodePage(), out, nullptr, flags);
}

int32_t bWideToMultiByteCharset(char** out, const char16_t* text, int32_t length) {
    return bWideToMultiByteAlloc(text, length, out, nullptr, CharsetCodePage());
}

int32_t bMultiByteToWideCP(const char* text, int32_t length, uint32_t codePage, char16_t** out,
                           int32_t* outLength) {
    return bMultiByteToWideAlloc(text, length, codePage, out, outLength,
                                 FlagsForCodePage(codePage));
}

int32_t bWideToMultiByteCP(const char16_t* text, int32_t length, char** out, int32_t* outLength,
                           uint32_t codePage) {
    return bWideToMultiByteAlloc(text, length, out, outLength, codePage);
}

int32_t bConvertCodePage(const char* text, int32_t length, uint32_t sourcePage, char** out,
                         int32_t* outLength, uint32_t targetPage) {
    if (sourcePage == targetPage) {
        // Nothing is validated on this path, and a measured length leaves out the terminator: "ab"
        // with -1 reports 2 bytes here but 3 when the pages differ.
        const int32_t bytes = length < 0 ? int32_t(std::strlen(text)) : length;
        char* copy = static_cast<char*>(std::malloc(size_t(bytes) + 1));
        if (!copy) return Fail(out, outLength);
        std::memcpy(copy, text, size_t(bytes));
        *out = copy;
        if (outLength) *outLength = bytes;
        return 1;
    }
    char16_t* wide = nullptr;
    int32_t wideLength = 0;
    if (!bMultiByteToWideCP(text, length, sourcePage, &wide, &wideLength))
        return Fail(out, outLength);
    // wideLength includes the terminator if the source length did, so the terminator is carried
    // into the result.
    const int32_t done = bWideToMultiByteCP(wide, wideLength, out, outLength, targetPage);
    // The intermediate text is released whether or not the second step worked; on failure that
    // step has already cleared the outputs.
    std::free(wide);
    return done;
}

}  // namespace frame
