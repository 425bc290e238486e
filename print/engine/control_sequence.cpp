/*
 * Finds, delimits and decodes the control sequences embedded in printed text. Finding and
 * delimiting look just at the prefix and the closing ESC, so a sequence with an unknown key or a
 * bad value is still cut out whole, and the parser alone decides whether it means anything.
 */
#include "print/engine/control_sequence.h"

#include <charconv>

namespace print {
namespace {

constexpr char16_t kEscape = 27;
constexpr int32_t kPrefixLength = 3;  // ESC "VX"
constexpr int32_t kKeyLength = 2;
constexpr int32_t kValueLimit = 64;

struct KeyEntry {
    char16_t code;
    char16_t letter;
    ControlKey key;
};

constexpr KeyEntry kKeys[] = {
    {2, u'F', ControlKey::Font},
    {3, u'H', ControlKey::Horizontal},
    {4, u'V', ControlKey::Vertical},
};

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

bool IsPrefix(const char16_t* text, int32_t length, int32_t at) {
    return at + kPrefixLength <= length && text[at] == kEscape && Upper(text[at + 1]) == u'V' &&
           Upper(text[at + 2]) == u'X';
}

ControlKey KeyAt(const char16_t* text) {
    for (const KeyEntry& entry : kKeys)
        if (text[0] == entry.code && Upper(text[1]) == entry.letter) return entry.key;
    return ControlKey::None;
}

}  // namespace

int32_t FindControlSequence(const char16_t* text, int32_t length, int32_t start) {
    if (!text) return -1;
    for (int32_t at = start < 0 ? 0 : start; at < length; ++at)
        if (IsPrefix(text, length, at)) return at;
    return -1;
}

int32_t ControlSequenceEnd(const char16_t* text, int32_t length, int32_t at) {
    if (!text) return -1;
    for (int32_t i = at + kPrefixLength; i < length; ++i)
        if (text[i] == kEscape) return i + 1;
    return -1;
}

ControlSequence ParseControlSequence(const char16_t* text, int32_t length) {
    ControlSequence none{ControlKey::None, 0, 0.0, 0};
    // The shortest text let through has six characters: prefix, key and closing ESC. Its empty
    // value is refused later by the conversion.
    if (!text || !IsPrefix(text, length, 0) || length < kPrefixLength + kKeyLength + 1) return none;
    const ControlKey key = KeyAt(text + kPrefixLength);
    if (key == ControlKey::None) return none;
    const int32_t valueStart = kPrefixLength + kKeyLength;
    int32_t end = valueStart;
    while (end < length && text[end] != kEscape) ++end;
    if (end >= length || end - valueStart > kValueLimit) return none;
    // The value in code page 1252 (ASCII digits, sign, point, exponent).
    char value[kValueLimit + 1];
    int32_t n = 0;
    for (int32_t i = valueStart; i < end; ++i) {
        if (text[i] > 0x7F) return none;
        value[n++] = char(text[i]);
    }
    const char* first = value;
    while (first < value + n && *first == ' ') ++first;
    // from_chars accepts a minus but neither leading blanks nor a plus sign, so these are stepped
    // over first.
    if (first < value + n && *first == '+') ++first;
    // The length counts both ESC characters: with the value "12" the closing ESC is at index 7 and
    // the length is 8.
    ControlSequence sequence{key, 0, 0.0, end + 1};
    const auto result = key == ControlKey::Font ? std::from_chars(first, value + n, sequence.font)
                                                : std::from_chars(first, value + n, sequence.position);
    // Just the conversion's error code counts, not where it stopped: a font value "12.7" is read
    // as 12.
    if (result.ec != std::errc()) return none;
    return sequence;
}

}  // namespace print
