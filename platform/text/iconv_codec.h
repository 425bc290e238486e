// Code pages other than 1252 and UTF-8, through the C library's iconv.
#pragma once
#include "platform/text/text_sink.h"

#include <cstddef>
#include <cstdint>

// The iconv name of a Windows code page, or null when it has none here.
const char* IconvCodePageName(unsigned codePage);

enum class IconvResult { Done, Invalid, Unavailable };

// Undefined bytes: Invalid when strict, else the code page's default
// character (U+30FB for 932, "?" for the others).
IconvResult IconvDecode(unsigned codePage, const uint8_t* text, size_t length, bool strict,
                        BoundedSink<char16_t>& sink);
// Characters the code page lacks become defaultChar and set usedDefault.
IconvResult IconvEncode(unsigned codePage, const char16_t* text, size_t length, char defaultChar,
                        bool& usedDefault, BoundedSink<char>& sink);
