#include "platform/text/utf8_codec.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void PutCodePoint(uint32_t cp, BoundedSink<char16_t>& sink) {
    if (cp < 0x10000) {
        sink.Put(char16_t(cp));
        return;
    }
    cp -= 0x10000;
    sink.Put(char16_t(0xD800 + (cp >> 10)));
    sink.Put(char16_t(0xDC00 + (cp & 0x3FF)));
}

// Bounds of the second byte of a sequence, which rule out overlong forms,
// surrogates and values beyond U+10FFFF (Unicode table 3-7).
bool SecondByteInRange(uint8_t lead, uint8_t second) {
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return second >= 0x80 && second <= 0xBF;
}

// Puts the run of ASCII bytes that starts at `from`; where it ends.
size_t PutAsciiRun(const uint8_t* text, size_t from, size_t length, BoundedSink<char16_t>& sink) {
    size_t end = from + 1;
    while (end < length && text[end] < 0x80) ++end;
    sink.PutEach(text + from, end - from, [](uint8_t byte) { return char16_t(byte); });
    return end;
}

int SequenceLength(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

void PutEncoded(uint32_t cp, BoundedSink<char>& sink) {
    if (cp < 0x80) {
        sink.Put(char(cp));
    } else if (cp < 0x800) {
        sink.Put(char(0xC0 | (cp >> 6)));
        sink.Put(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        sink.Put(char(0xE0 | (cp >> 12)));
        sink.Put(char(0x80 | ((cp >> 6) & 0x3F)));
        sink.Put(char(0x80 | (cp & 0x3F)));
    } else {
        sink.Put(char(0xF0 | (cp >> 18)));
        sink.Put(char(0x80 | ((cp >> 12) & 0x3F)));
        sink.Put(char(0x80 | ((cp >> 6) & 0x3F)));
        sink.Put(char(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

bool DecodeUtf8(const uint8_t* text, size_t length, bool strict, BoundedSink<char16_t>& sink) {
    size_t i = 0;
    while (i < length) {
        uint8_t lead = text[i];
        if (lead < 0x80) {
            i = PutAsciiRun(text, i, length, sink);
            continue;
        }
        int need = SequenceLength(lead);
        // Length of the valid prefix of the sequence starting here.
        size_t valid = need ? 1 : 0;
        uint32_t cp = need == 2 ? lead & 0x1F : need == 3 ? lead & 0x0F : lead & 0x07;
        while (valid > 0 && valid < size_t(need) && i + valid < length) {
            uint8_t next = text[i + valid];
            bool ok = valid == 1 ? SecondByteInRange(lead, next) : (next >= 0x80 && next <= 0xBF);
            if (!ok) break;
            cp = (cp << 6) | (next & 0x3F);
            ++valid;
        }
        if (need && valid == size_t(need)) {
            PutCodePoint(cp, sink);
            i += valid;
            continue;
        }
        if (strict) return false;
        sink.Put(kReplacement);
        i += valid ? valid : 1;
    }
    return true;
}

bool EncodeUtf8(const char16_t* text, size_t length, bool strict, BoundedSink<char>& sink) {
    for (size_t i = 0; i < length; ++i) {
        uint32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            PutEncoded(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), sink);
            ++i;
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            if (strict) return false;
            unit = kReplacement;
        }
        PutEncoded(unit, sink);
    }
    return true;
}
