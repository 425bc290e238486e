// CXMemoryStream: typed values, texts, length fields and embedded streams.
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/streams/memory_stream.h"
#include "frame/support/little_endian.h"
#include "frame/text/charset_tables.h"
#include "frame/text/collation_settings.h"
#include "frame/text/code_page_conversion.h"
#include "frame/text/xstring.h"
#include "platform/text/code_pages.h"

namespace {

using frame::kCodePage1252;

// Bytes of a text in code page `codePage`, terminator included.
std::string ToCodePage(const char16_t* text, uint32_t codePage) {
    // The length -1 makes the measured size include the terminator. If the conversion fails, the
    // result is a single NUL, so callers still write a terminated text and may read the first
    // byte.
    int size = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size_t(size) : 1, '\0');
    if (size > 0)
        WideCharToMultiByte(codePage, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::u16string FromCodePage(const char* text, uint32_t length, uint32_t codePage) {
    // MultiByteToWideChar treats a length of 0 as an error, so the empty text is answered here.
    if (length == 0)
        return {};
    int size = MultiByteToWideChar(codePage, 0, text, int(length), nullptr, 0);
    std::u16string out(size > 0 ? size_t(size) : 0, u'\0');
    if (size > 0)
        MultiByteToWideChar(codePage, 0, text, int(length), out.data(), size);
    return out;
}

uint32_t CharsetCodePage() {
    // Charset 0 and a charset without a code page both fall back to 1252.
    uint32_t charset = frame::nGetCharset();
    uint32_t codePage = charset ? frame::nCodePageFromCharset(charset) : 0;
    return codePage ? codePage : kCodePage1252;
}

} // namespace

int32_t CXMemoryStream::WriteByte(uint8_t value) { return Write(&value, 1); }

int32_t CXMemoryStream::WriteUInt16(uint16_t value) {
    uint8_t b[2];
    frame::WriteLe16(b, value);
    return Write(b, 2);
}

int32_t CXMemoryStream::WriteUInt32(uint32_t value) {
    uint8_t b[4];
    frame::WriteLe32(b, value);
    return Write(b, 4);
}

int32_t CXMemoryStream::WriteUInt64(uint64_t value) {
    // The low half goes first, so the two writes together form one little-endian value:
    // 0x0102030405060708 is stored as 08 07 06 05 04 03 02 01.
    return WriteUInt32(uint32_t(value)) && WriteUInt32(uint32_t(value >> 32));
}

int32_t CXMemoryStream::WriteChar(char16_t value) {
    if (wideTexts_)
        return WriteUInt16(value);
    // The conversion needs a terminated text, so the unit is wrapped in one. Only the first byte
    // is written; value 0 makes an empty text and so writes byte 0.
    char16_t text[2] = {value, 0};
    return WriteByte(uint8_t(ToCodePage(text, kCodePage1252)[0]));
}

uint8_t CXMemoryStream::ReadByte() {
    uint8_t b = 0;
    TakeBytes(&b, 1);
    return b;
}

uint16_t CXMemoryStream::ReadUInt16() {
    uint8_t b[2] = {};
    if (!TakeBytes(b, 2))
        return 0;
    return frame::ReadLe16(b);
}

uint32_t CXMemoryStream::ReadUInt32() {
    uint8_t b[4] = {};
    if (!TakeBytes(b, 4))
        return 0;
    return frame::ReadLe32(b);
}

uint64_t CXMemoryStream::ReadUInt64() {
    uint8_t b[8] = {};
    // All eight bytes are taken in one step, unlike the two writes of WriteUInt64, so with five
    // bytes left the position does not stop between the halves.
    if (!TakeBytes(b, 8))
        return 0;
    return frame::ReadLe64(b);
}

char16_t CXMemoryStream::ReadChar() {
    if (wideTexts_)
        return ReadUInt16();
    uint8_t b = 0;
    if (!TakeBytes(&b, 1))
        return 0;
    char c = char(b);
    std::u16string text = FromCodePage(&c, 1, kCodePage1252);
    return text.empty() ? 0 : text[0];
}

int32_t CXMemoryStream::WriteWideString(const char16_t* text) {
    if (!text)
        return WriteUInt16(0);
    size_t units = std::char_traits<char16_t>::length(text);
    // The zero fill supplies the two terminator bytes the loop does not touch: "AB" becomes 41 00
    // 42 00 00 00.
    std::string bytes((units + 1) * 2, '\0');
    for (size_t i = 0; i < units; ++i) {
        bytes[2 * i] = char(text[i] & 0xFF);
        bytes[2 * i + 1] = char(text[i] >> 8);
    }
    return Write(bytes.data(), uint32_t(bytes.size()));
}

int32_t CXMemoryStream::WriteString(const char16_t* text) {
    // A null text is stored like an empty one, so a reader still finds a terminator.
    if (wideTexts_)
        return WriteWideString(text ? text : u"");
    std::string bytes = ToCodePage(text ? text : u"", kCodePage1252);
    return Write(bytes.data(), uint32_t(bytes.size()));
}

int32_t CXMemoryStream::WriteStringObj(const CXString& text) { return WriteString(text.GetText()); }

// Finds the terminator of the text at the position: `units` receives the
// text's length in units of `unit` bytes; false when it runs past the data.
bool CXMemoryStream::TextEnd(uint32_t unit, uint32_t& units) {
    // The scan looks at raw bytes and compares against the plain length, so an encoded stream must
    // be decoded first. The position is not moved; callers advance it themselves.
    if (encoded_)
        Decode();
    // Steps in whole units, so the zeros in 41 00 00 01 are not taken for a wide terminator: they
    // belong to two different units. The 64-bit sum keeps the bound from wrapping near 4 GB.
    for (uint32_t at = position_, n = 0; uint64_t(at) + unit <= length_; at += unit, ++n) {
        if (buffer_[at] == 0 && (unit == 1 || buffer_[at + 1] == 0)) {
            units = n;
            return true;
        }
    }
    return false;
}

namespace {

std::u16string WideAt(const uint8_t* bytes, uint32_t units) {
    std::u16string out(units, u'\0');
    for (uint32_t i = 0; i < units; ++i)
        out[i] = char16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return out;
}

} // namespace

const char16_t* CXMemoryStream::ReadWideString() {
    uint32_t units = 0;
    if (!TextEnd(2, units))
        return nullptr;
    const uint8_t* at = buffer_ + position_;
    // Moves past the terminator too: a text of 3 units advances by 8 bytes.
    position_ += (units + 1) * 2;
    if (reinterpret_cast<uintptr_t>(at) % alignof(char16_t) == 0)
        return reinterpret_cast<const char16_t*>(at);
    ReserveTextBuffer(units);
    std::u16string text = WideAt(at, units);
    std::memcpy(textScratch_, text.c_str(), (units + 1) * sizeof(char16_t));
    return textScratch_;
}

int32_t CXMemoryStream::ReadString(CXString& text) {
    uint32_t unit = wideTexts_ ? 2 : 1, units = 0;
    if (!TextEnd(unit, units))
        return 0;
    const uint8_t* at = buffer_ + position_;
    std::u16string value = wideTexts_ ? WideAt(at, units)
                                      : FromCodePage(reinterpret_cast<const char*>(at), units, kCodePage1252);
    text.AssignN(value.c_str(), int32_t(value.size()));
    // Advances by the stored units, not by value.size(), since the converted text may differ in
    // length. On the failure path above, neither text nor position has changed.
    position_ += (units + 1) * unit;
    return 1;
}

int32_t CXMemoryStream::ReadStringInCharset(CXString& text) {
    if (wideTexts_)
        return ReadString(text);
    // Here units counts bytes: in a double-byte code page two of them may give one character, but
    // the position still moves by bytes.
    uint32_t units = 0;
    if (!TextEnd(1, units))
        return 0;
    std::u16string value = FromCodePage(reinterpret_cast<const char*>(buffer_ + position_), units, CharsetCodePage());
    text.AssignN(value.c_str(), int32_t(value.size()));
    position_ += units + 1;
    return 1;
}

// The caller owns the copy and releases it with free. Null means either a missing terminator or a
// failed allocation; in the second case the text has already been consumed.
char16_t* CXMemoryStream::ReadStringAlloc() {
    CXString text;
    if (!ReadString(text))
        return nullptr;
    size_t units = size_t(text.GetLength()) + 1;
    auto* copy = static_cast<char16_t*>(std::malloc(units * sizeof(char16_t)));
    if (copy)
        std::memcpy(copy, text.GetText(), units * sizeof(char16_t));
    return copy;
}

// The result lives in the shared scratch, so the next text read that uses it overwrites the text
// or moves the block. Copy what must last longer.
const char16_t* CXMemoryStream::ReadStringTemp() {
    CXString text;
    if (!ReadString(text))
        return nullptr;
    uint32_t units = uint32_t(text.GetLength());
    ReserveTextBuffer(units);
    std::memcpy(textScratch_, text.GetText(), (units + 1) * sizeof(char16_t));
    return textScratch_;
}

int32_t CXMemoryStream::ReadStringInto(char16_t* out, uint32_t capacity, int32_t knownLength) {
    uint32_t unit = wideTexts_ ? 2 : 1, units = 0;
    if (knownLength < 0) {
        if (!TextEnd(unit, units))
            return 0;
    } else {
        if (encoded_)
            Decode();
        // A known length, in units without the terminator, spares the scan. Only the room is
        // checked, not that a terminator stands there: 3 wide units need 8 bytes.
        units = uint32_t(knownLength);
        if ((uint64_t(units) + 1) * unit > uint64_t(length_ - position_))
            return 0;
    }
    const uint8_t* at = buffer_ + position_;
    std::u16string value = wideTexts_ ? WideAt(at, units)
                                      : FromCodePage(reinterpret_cast<const char*>(at), units, kCodePage1252);
    // The text is consumed before the capacity is looked at, so capacity 0 answers 0 yet still
    // skips it, and a truncated text is skipped whole.
    position_ += (units + 1) * unit;
    if (capacity == 0)
        return 0;
    uint32_t stored = value.size() < capacity - 1 ? uint32_t(value.size()) : capacity - 1;
    std::memcpy(out, value.data(), stored * sizeof(char16_t));
    out[stored] = 0;
    // The wide count leaves out the terminator and the narrow one includes it. "abc" with capacity
    // 10 answers 3 or 4; with capacity 3, "ab" is stored and the answer is 2 or 3.
    return int32_t(wideTexts_ ? stored : stored + 1);
}

void CXMemoryStream::ReserveTextBuffer(uint32_t n) {
    // The capacity leaves out the terminator, for which one more unit is allocated. The null test
    // matters for n 0, which would otherwise pass with no block at all.
    if (textScratch_ && n <= textScratchCapacity_)
        return;
    auto* grown = static_cast<char16_t*>(std::realloc(textScratch_, (size_t(n) + 1) * sizeof(char16_t)));
    if (!grown)
        return;
    textScratch_ = grown;
    textScratchCapacity_ = n;
}

void CXMemoryStream::FreeTextBuffer() {
    std::free(textScratch_);
    textScratch_ = nullptr;
    textScratchCapacity_ = 0;
}

uint32_t CXMemoryStream::BeginLength() {
    // Must be noted before the placeholder moves the position. The caller keeps the offset, so
    // length fields can be nested.
    uint32_t offset = position_;
    WriteUInt32(0);
    return offset;
}

// Call with the position at the end of the data: placeholder at 10 and position 30 store 16, while
// EndLengthBlock would store 20.
void CXMemoryStream::EndLength(uint32_t offset) { PatchUInt32(offset, position_ - offset - 4); }

void CXMemoryStream::PatchUInt32(uint32_t offset, uint32_t value) {
    // The field must be in plain form before it is overwritten. The position stays put, so writing
    // continues after the block; an offset past the data is ignored.
    PlainFor(uint64_t(offset) + 4);
    if (uint64_t(offset) + 4 > length_)
        return;
    frame::WriteLe32(buffer_ + offset, value);
}

uint32_t CXMemoryStream::BeginLengthBlock() { return BeginLength(); }

void CXMemoryStream::EndLengthBlock(uint32_t placeholder) { PatchUInt32(placeholder, position_ - placeholder); }

uint32_t CXMemoryStream::OpenLengthBlock(uint32_t* length) {
    uint32_t placeholder = position_;
    // Comes before the test below because the length of an encoded stream counts stored bytes.
    PlainFor(uint64_t(position_) + 4);
    uint32_t value = 0;
    if (length_ - position_ < 4)
        position_ = length_;
    else
        value = ReadUInt32();
    if (length)
        *length = value;
    // The value counts the placeholder, so 20 read at offset 10 ends the block at 30. The sum is
    // capped rather than wrapped, which would give an end before the block; CloseLengthBlock then
    // clamps it to the data.
    uint64_t end = uint64_t(placeholder) + value;
    return end > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(end);
}

// A block whose length points past the data ends at the data's end: a
// damaged length never makes the stream grow.
void CXMemoryStream::CloseLengthBlock(uint32_t end) { SeekClamped(end, 0); }

int32_t CXMemoryStream::WriteStream(CXMemoryStream& inner) {
    // Decoding comes first so that n counts plain bytes. The rewind makes the whole content go
    // out, and the inner stream's earlier position is not restored.
    if (inner.encoded_)
        inner.Decode();
    inner.position_ = 0;
    uint32_t n = inner.length_;
    return WriteUInt32(n) && WriteFrom(inner, n);
}

// The inner stream takes at most the bytes this stream still holds.
int32_t CXMemoryStream::ReadStream(CXMemoryStream& inner) {
    inner.Clear();
    uint32_t n = ReadUInt32();
    // Measured after the length field is read. A field of 100 with 40 bytes left copies 40 and
    // answers 0, so the caller can tell a cut stream.
    uint32_t available = length_ - position_;
    bool whole = n <= available;
    if (!whole)
        n = available;
    if (n > 0)
        inner.WriteFrom(*this, n);
    inner.position_ = 0;
    return whole;
}
