// UTF-8 to and from UTF-16 with the Windows rules: overlong forms, encoded
// surrogates and values above U+10FFFF are invalid; each maximal invalid
// subpart becomes one U+FFFD unless the conversion is strict.
#pragma once
#include "platform/text/text_sink.h"

#include <cstddef>
#include <cstdint>

// False when strict and the input holds an invalid sequence.
bool DecodeUtf8(const uint8_t* text, size_t length, bool strict, BoundedSink<char16_t>& sink);
// Lone surrogates are invalid: false when strict, else encoded as U+FFFD.
bool EncodeUtf8(const char16_t* text, size_t length, bool strict, BoundedSink<char>& sink);
