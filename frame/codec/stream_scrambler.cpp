/*
 * Scrambles buffers in place under a 16-byte key, undoes it, and derives such keys from text. A
 * text key passes from UseKeyText through code page 1252 into DeriveKey, which itself runs
 * Scramble. Unscramble has to mirror each step of Scramble in reverse, so the two can only change
 * together.
 */
#include "frame/codec/stream_scrambler.h"

#include <cstring>
#include <vector>

#include "frame/codec/scrambler_constants.h"
#include "platform/text/code_pages.h"

using namespace scrambler;

namespace {

// The key's four little-endian words summed, folded to 16 bits.
uint8_t Fold(const uint8_t* k) {
    uint32_t sum = 0;
    for (int w = 0; w < 4; ++w)
        sum += uint32_t(k[4 * w]) | uint32_t(k[4 * w + 1]) << 8 | uint32_t(k[4 * w + 2]) << 16 |
               uint32_t(k[4 * w + 3]) << 24;
    // Only the low byte of the folded sum survives the return type.
    return uint8_t((sum + (sum >> 16)) & 0xFFFF);
}

} // namespace

int32_t CXKeyHolder::LoadKey(const uint8_t key[16]) {
    std::memcpy(key_, key, 16);
    return 1;
}

// Shorter keys are filled up with zeros; of 20 bytes the first 16 count.
int32_t CXKeyHolder::LoadKeyBytes(const uint8_t* bytes, uint32_t n) {
    uint32_t count = n < 16 ? n : 16;
    std::memcpy(key_, bytes, count);
    std::memset(key_ + count, 0, 16 - count);
    return 1;
}

void CXKeyHolder::DeriveKeyFromText(uint8_t destination[16], const char16_t* text) {
    if (!text || !*text)
        return;
    // A length of -1 makes the size include the terminator, which is left out of the key: "abc"
    // gives 4, and 3 bytes are used.
    int size = WideCharToMultiByte(1252, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return;
    std::vector<char> bytes(static_cast<size_t>(size));
    WideCharToMultiByte(1252, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    DeriveKey(destination, reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(size - 1));
}

// Answers 1 for an empty text too, and the key then stays as it was.
int32_t CXKeyHolder::UseKeyText(const char16_t* text) {
    DeriveKeyFromText(key_, text);
    return 1;
}

void CXStreamScrambler::Scramble(uint8_t* b, uint32_t n, const uint8_t* key) {
    const uint8_t* k = key ? key : key_;
    if (n == 0)
        return;
    if (n == 1) {
        b[0] = uint8_t((b[0] + kSingleByteAddend) ^ Fold(k));
        return;
    }
    b[0] = uint8_t((b[n - 1] + b[0]) ^ k[15]);
    uint32_t ki = 0;
    // i runs up while j runs down, and they go on past each other, so bytes are mixed again from
    // the other side. They meet only for an odd n: with 3 bytes at i = 1.
    for (uint32_t i = 1; i < n; ++i) {
        uint32_t j = n - 1 - i;
        if (j != i) {
            b[i] = uint8_t((b[i - 1] + b[j] + b[i]) ^ k[15 - ki]);
            b[j] = uint8_t((b[j] + b[i]) ^ k[ki]);
        } else {
            b[i] = uint8_t((b[i - 1] + b[i]) ^ k[15 - ki]);
            b[i] = uint8_t((b[i] + kMiddleByteAddend) ^ k[ki]);
        }
        ki = (ki + 1) % 16;
    }
}

void CXStreamScrambler::Unscramble(uint8_t* b, uint32_t n, const uint8_t* key) {
    const uint8_t* k = key ? key : key_;
    if (n == 0)
        return;
    if (n == 1) {
        b[0] = uint8_t((b[0] ^ Fold(k)) - kSingleByteAddend);
        return;
    }
    for (uint32_t i = n - 1; i >= 1; --i) {
        uint32_t j = n - 1 - i;
        uint32_t ki = (i - 1) % 16;
        if (j != i) {
            // b[j] comes first, because b[i] still holds the value it was mixed with. When j is i
            // - 1, the next line also needs it restored.
            b[j] = uint8_t((b[j] ^ k[ki]) - b[i]);
            b[i] = uint8_t((b[i] ^ k[15 - ki]) - b[i - 1] - b[j]);
        } else {
            b[i] = uint8_t((b[i] ^ k[ki]) - kMiddleByteAddend);
            b[i] = uint8_t((b[i] ^ k[15 - ki]) - b[i - 1]);
        }
    }
    b[0] = uint8_t((b[0] ^ k[15]) - b[n - 1]);
}

void CXStreamScrambler::DeriveKey(uint8_t d[16], const uint8_t* text, uint32_t length) {
    std::memcpy(d, kInitialKeyTable, 16);
    if (length == 0)
        return;
    std::vector<uint8_t> w(text, text + length);
    // The remainder is taken of a signed byte: 0xE9 is -23, which leaves -2, stored as 254.
    w[0] = uint8_t(int8_t(w[0]) % kTextModulus);
    for (uint32_t i = 0; i + 1 < length; ++i)
        w[i + 1] ^= w[i];
    // The fixed mixing key is passed, so the result does not depend on the key this holder has
    // loaded.
    Scramble(w.data(), length, kMixingKey);
    // At least 16 steps, so each key byte is replaced; a shorter text is read round again.
    uint32_t steps = length > 16 ? length : 16;
    uint8_t c = 0;
    for (uint32_t i = 0; i < steps; ++i) {
        d[i % 16] = uint8_t((w[i % length] + d[(i + 1) % 16]) ^ c);
        c = uint8_t(c + steps);
    }
}
