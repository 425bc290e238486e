// Code-page conversions between VM strings and byte buffers. A source whose
// end marker flag is set and whose last unit is the marker converts without
// it, and the target gets its own marker and the flag (not for UTF-8).
#include <cstring>

#include "frame/memory/script_buffer.h"
#include "frame/memory/script_string.h"
#include "platform/text/code_pages.h"

namespace frame {
namespace {

// The test on length covers the empty value, for which there is no last unit to look at. UTF-8 is
// left out, so there a trailing marker is converted like other content.
bool CarriesMarker(uint32_t flags, uint32_t length, bool lastIsMarker, uint32_t codePage) {
    return length && codePage != CP_UTF8 && (flags & kEndMarkerFlag) && lastIsMarker;
}

int WideCount(const char* bytes, uint32_t count, uint32_t codePage, uint32_t flags) {
    // The limit is checked before the cast to int. Null, empty and oversized input all answer 0,
    // which the callers turn into kScriptNoConversion.
    if (!bytes || count == 0 || count >= kScriptLengthLimit) return 0;
    return MultiByteToWideChar(codePage, flags, bytes, int(count), nullptr, 0);
}

// Must get the same arguments as the conversion that follows, because the target is allocated from
// this count.
int NarrowCount(const char16_t* text, uint32_t count, uint32_t codePage, uint32_t flags, const char* defaultChar,
                int32_t* usedDefault) {
    if (!text || count == 0 || count >= kScriptLengthLimit) return 0;
    return WideCharToMultiByte(codePage, flags, text, int(count), nullptr, 0, defaultChar, usedDefault);
}

}  // namespace

// Converts in two passes, one to count and one to write. The old value is released before the
// input is read, so `bytes` must not point into this string's own block, and a failed conversion
// does not bring the old text back.
uint32_t CXScriptString::SetMultiByte(const char* bytes, uint32_t count, uint32_t codePage, uint32_t flags,
                                      uint32_t extra) {
    Release();
    int n = WideCount(bytes, count, codePage, flags);
    if (n <= 0) return kScriptNoConversion;
    // `extra` reserves room behind the text without counting in the length; SetFromBuffer uses it
    // for the end marker.
    uint32_t code = AllocateUnits(uint32_t(n) + extra);
    if (code != kScriptOk) return code;
    MultiByteToWideChar(codePage, flags, bytes, int(count), Mutable(), n);
    SetLengthRaw(uint32_t(n));
    return kScriptOk;
}

// With a marker, a source of length 3 converts 2 bytes, reserves one unit more, writes the marker
// behind the converted text and then raises the length by one.
uint32_t CXScriptString::SetFromBuffer(const CXScriptBuffer& buffer, uint32_t codePage, uint32_t flags) {
    const CXScriptBuffer& source = buffer;
    uint32_t length = source.Length();
    bool marker = CarriesMarker(source.Flags(), length, length && source.Bytes()[length - 1] == CXScriptBuffer::kEndMarker,
                                codePage);
    if (!marker) return SetMultiByte(reinterpret_cast<const char*>(source.Bytes()), length, codePage, flags, 0);
    uint32_t code = kScriptOk;
    // A source holding nothing but the marker cannot go through SetMultiByte, which would answer
    // kScriptNoConversion for a count of 0. It gets a single unit for the marker instead.
    if (length > 1) {
        code = SetMultiByte(reinterpret_cast<const char*>(source.Bytes()), length - 1, codePage, flags, 1);
    } else {
        Release();
        code = AllocateUnits(1);
    }
    if (code != kScriptOk) return code;
    // Length() still excludes the marker here, so it is the index of the reserved unit.
    Mutable()[Length()] = kEndMarker;
    SetLengthRaw(Length() + 1);
    SetFlagsRaw(kEndMarkerFlag);
    return kScriptOk;
}

// Stores UTF-16 units as raw bytes, so allocation and length are twice the character count: 3
// characters give a length of 6.
uint32_t CXScriptBuffer::SetWideFromMultiByte(const char* bytes, uint32_t count, uint32_t codePage, uint32_t flags) {
    Release();
    int n = WideCount(bytes, count, codePage, flags);
    if (n <= 0) return kScriptNoConversion;
    // Doubled in 64 bits so that a large count cannot wrap around and pass the test.
    if (uint64_t(n) * 2 >= kScriptLengthLimit) return kScriptTooLong;
    uint32_t code = AllocateUnits(uint32_t(n) * 2);
    if (code != kScriptOk) return code;
    MultiByteToWideChar(codePage, flags, bytes, int(count), reinterpret_cast<char16_t*>(Mutable()), n);
    SetLengthRaw(uint32_t(n) * 2);
    return kScriptOk;
}

// Counterpart of CXScriptString::SetMultiByte, with `extra` counted in bytes. `usedDefault` is
// handed to the counting pass as well as to the writing pass.
uint32_t CXScriptBuffer::SetMultiByteFromWide(const char16_t* text, uint32_t count, uint32_t codePage, uint32_t flags,
                                              const char* defaultChar, int32_t* usedDefault, uint32_t extra) {
    Release();
    int n = NarrowCount(text, count, codePage, flags, defaultChar, usedDefault);
    if (n <= 0) return kScriptNoConversion;
    uint32_t code = AllocateUnits(uint32_t(n) + extra);
    if (code != kScriptOk) return code;
    WideCharToMultiByte(codePage, flags, text, int(count), reinterpret_cast<char*>(Mutable()), n, defaultChar,
                        usedDefault);
    SetLengthRaw(uint32_t(n));
    return kScriptOk;
}

namespace {

// Converts `count` units, then adds the byte marker when asked.
uint32_t NarrowWithMarker(CXScriptBuffer& target, const char16_t* text, uint32_t count, bool marker,
                          uint32_t codePage, uint32_t flags, const char* defaultChar, int32_t* usedDefault) {
    if (!marker) return target.SetMultiByteFromWide(text, count, codePage, flags, defaultChar, usedDefault, 0);
    uint32_t code = kScriptOk;
    // A count of 1 means the marker stands alone. Converting zero units would be reported as a
    // failure, so the target is only emptied and the marker appended to it.
    if (count > 1) {
        code = target.SetMultiByteFromWide(text, count - 1, codePage, flags, defaultChar, usedDefault, 1);
    } else {
        target.Release();
    }
    if (code != kScriptOk) return code;
    uint8_t byte = CXScriptBuffer::kEndMarker;
    return target.AppendBytes(&byte, 1);
}

}  // namespace

uint32_t CXScriptBuffer::SetFromString(const CXScriptString& string, uint32_t codePage, uint32_t flags,
                                       const char* defaultChar, int32_t* usedDefault) {
    const CXScriptString& source = string;
    uint32_t length = source.Length();
    // The `length &&` test keeps the index from wrapping around when the string is empty.
    bool marker = CarriesMarker(source.Flags(), length,
                                length && source.Text()[length - 1] == CXScriptString::kEndMarker, codePage);
    uint32_t code = NarrowWithMarker(*this, source.Text(), length, marker, codePage, flags, defaultChar, usedDefault);
    // The flag goes on last, once the marker byte really ends the buffer.
    if (code == kScriptOk && marker) SetFlagsRaw(kEndMarkerFlag);
    return code;
}

uint32_t CXScriptBuffer::SetFromWideBuffer(const CXScriptBuffer& wide, uint32_t codePage, uint32_t flags,
                                           const char* defaultChar, int32_t* usedDefault) {
    CXScriptBuffer source(wide);  // `wide` may be this buffer
    // From here on sizes count UTF-16 units, and an odd last byte is ignored.
    uint32_t length = source.Length() / 2;
    const auto* text = reinterpret_cast<const char16_t*>(source.Bytes());
    // A wide buffer ends in the string's 16-bit marker, not in the byte marker; NarrowWithMarker
    // swaps one for the other.
    bool marker = CarriesMarker(source.Flags(), length, length && text[length - 1] == CXScriptString::kEndMarker,
                                codePage);
    uint32_t code = NarrowWithMarker(*this, text, length, marker, codePage, flags, defaultChar, usedDefault);
    if (code == kScriptOk && marker) SetFlagsRaw(kEndMarkerFlag);
    return code;
}

}  // namespace frame
