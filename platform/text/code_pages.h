// Code-page conversions between 8-bit text and UTF-16, with the semantics of
// the Windows calls: a length of -1 includes the terminator, an output size
// of 0 asks for the size needed, a too small output fails with
// ERROR_INSUFFICIENT_BUFFER.
//
// Code page 1252 is built in, with the Windows mapping of the bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D to U+0081 and so on; CP_ACP and CP_THREAD_ACP are
// 1252, CP_OEMCP is 850. UTF-8 (65001) is built in too. The other code pages
// (874, 932, 936, 949, 950, 1250-1258, 1361, 437, 850, ...) go through iconv.
//
// Invalid input: with MB_ERR_INVALID_CHARS (or WC_ERR_INVALID_CHARS for
// UTF-8 output) the call fails with ERROR_NO_UNICODE_TRANSLATION; without
// it, an invalid UTF-8 sequence becomes U+FFFD (one per maximal invalid
// subpart) and an undefined byte of another code page becomes that code
// page's default character. Characters a code page lacks become the default
// character ("?" unless one is given) and set the used-default flag; there
// is no best-fit mapping.
#pragma once
#include "platform/win_types.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_MACCP = 2;
constexpr UINT CP_THREAD_ACP = 3;
constexpr UINT CP_UTF7 = 65000;
constexpr UINT CP_UTF8 = 65001;

constexpr DWORD MB_PRECOMPOSED = 0x01;
constexpr DWORD MB_COMPOSITE = 0x02;
constexpr DWORD MB_USEGLYPHCHARS = 0x04;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;

// WC_COMPOSITECHECK, WC_DISCARDNS, WC_SEPCHARS and WC_DEFAULTCHAR are
// accepted and have no effect (input is taken as precomposed).
constexpr DWORD WC_DISCARDNS = 0x10;
constexpr DWORD WC_SEPCHARS = 0x20;
constexpr DWORD WC_DEFAULTCHAR = 0x40;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
constexpr DWORD WC_COMPOSITECHECK = 0x200;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR output, int outputSize);
// For UTF-8, defaultChar and usedDefault must be null (ERROR_INVALID_PARAMETER).
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR output, int outputSize, LPCSTR defaultChar, BOOL* usedDefault);

UINT GetACP();
UINT GetOEMCP();
BOOL IsValidCodePage(UINT codePage);
