#include "platform/text/code_pages.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/text/code_page_1252.h"
#include "platform/text/iconv_codec.h"
#include "platform/text/utf8_codec.h"

#include <cstring>

namespace {

constexpr UINT kAnsiCodePage = 1252;
constexpr UINT kOemCodePage = 850;
constexpr UINT kMacCodePage = 10000;

UINT ResolveCodePage(UINT codePage) {
    switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP: return kAnsiCodePage;
    case CP_OEMCP: return kOemCodePage;
    case CP_MACCP: return kMacCodePage;
    default: return codePage;
    }
}

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

// The result of a conversion written into a sink of outputSize units:
// the count, or 0 with ERROR_INSUFFICIENT_BUFFER when it did not fit.
template <class Unit>
int Finish(const BoundedSink<Unit>& sink) {
    if (sink.out && sink.Overflowed()) return Fail(ERROR_INSUFFICIENT_BUFFER);
    if (sink.count > size_t(INT32_MAX)) return Fail(ERROR_INSUFFICIENT_BUFFER);
    return int(sink.count);
}

bool DecodeCp1252(const uint8_t* text, size_t length, BoundedSink<char16_t>& sink) {
    sink.PutBlock(length, [text](char16_t* units, size_t stored) { Cp1252UnitsOf(text, stored, units); });
    return true;
}

void EncodeCp1252(const char16_t* text, size_t length, char defaultChar, bool& usedDefault,
                  BoundedSink<char>& sink) {
    for (size_t i = 0; i < length; ++i) {
        int byte = UnicodeToCp1252(text[i]);
        if (byte >= 0) {
            sink.Put(char(byte));
            continue;
        }
        // A surrogate pair is one character: one default character.
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        sink.Put(defaultChar);
        usedDefault = true;
    }
}

bool MultiByteFlagsValid(UINT codePage, DWORD flags) {
    if (codePage == CP_UTF8 || codePage == CP_UTF7) return (flags & ~MB_ERR_INVALID_CHARS) == 0;
    constexpr DWORD known = MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
    if (flags & ~known) return false;
    return !((flags & MB_PRECOMPOSED) && (flags & MB_COMPOSITE));
}

bool WideFlagsValid(UINT codePage, DWORD flags) {
    if (codePage == CP_UTF8) return (flags & ~WC_ERR_INVALID_CHARS) == 0;
    if (codePage == CP_UTF7) return flags == 0;
    constexpr DWORD known = WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_COMPOSITECHECK |
                            WC_NO_BEST_FIT_CHARS;
    return (flags & ~known) == 0;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR output, int outputSize) {
    if (!source || sourceLength == 0 || sourceLength < -1 || outputSize < 0 ||
        (outputSize > 0 && !output))
        return Fail(ERROR_INVALID_PARAMETER);
    UINT cp = ResolveCodePage(codePage);
    if (!IsValidCodePage(cp)) return Fail(ERROR_INVALID_PARAMETER);
    if (!MultiByteFlagsValid(cp, flags)) return Fail(ERROR_INVALID_FLAGS);

    size_t length = sourceLength == -1 ? std::strlen(source) + 1 : size_t(sourceLength);
    const auto* bytes = reinterpret_cast<const uint8_t*>(source);
    bool strict = flags & MB_ERR_INVALID_CHARS;
    BoundedSink<char16_t> sink{outputSize ? output : nullptr, size_t(outputSize)};
    bool valid = true;
    if (cp == kAnsiCodePage) {
        valid = DecodeCp1252(bytes, length, sink);
    } else if (cp == CP_UTF8) {
        valid = DecodeUtf8(bytes, length, strict, sink);
    } else {
        IconvResult result = IconvDecode(cp, bytes, length, strict, sink);
        if (result == IconvResult::Unavailable) return Fail(ERROR_INVALID_PARAMETER);
        valid = result == IconvResult::Done;
    }
    if (!valid) return Fail(ERROR_NO_UNICODE_TRANSLATION);
    return Finish(sink);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR output, int outputSize, LPCSTR defaultChar, BOOL* usedDefault) {
    if (!source || sourceLength == 0 || sourceLength < -1 || outputSize < 0 ||
        (outputSize > 0 && !output))
        return Fail(ERROR_INVALID_PARAMETER);
    UINT cp = ResolveCodePage(codePage);
    if (!IsValidCodePage(cp)) return Fail(ERROR_INVALID_PARAMETER);
    if ((cp == CP_UTF8 || cp == CP_UTF7) && (defaultChar || usedDefault))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!WideFlagsValid(cp, flags)) return Fail(ERROR_INVALID_FLAGS);

    size_t length = size_t(sourceLength);
    if (sourceLength == -1) {
        length = 0;
        while (source[length]) ++length;
        ++length;
    }
    BoundedSink<char> sink{outputSize ? output : nullptr, size_t(outputSize)};
    char fallback = defaultChar ? defaultChar[0] : '?';
    bool defaulted = false;
    if (cp == CP_UTF8) {
        if (!EncodeUtf8(source, length, flags & WC_ERR_INVALID_CHARS, sink))
            return Fail(ERROR_NO_UNICODE_TRANSLATION);
    } else if (cp == kAnsiCodePage) {
        EncodeCp1252(source, length, fallback, defaulted, sink);
    } else if (IconvEncode(cp, source, length, fallback, defaulted, sink) ==
               IconvResult::Unavailable) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (usedDefault) *usedDefault = defaulted ? TRUE : FALSE;
    return Finish(sink);
}

UINT GetACP() { return kAnsiCodePage; }

UINT GetOEMCP() { return kOemCodePage; }

BOOL IsValidCodePage(UINT codePage) {
    if (codePage == kAnsiCodePage || codePage == CP_UTF8) return TRUE;
    return IconvCodePageName(codePage) ? TRUE : FALSE;
}
