/*
 * Builds byte keys that sort like the values they come from, and compares them. SortKey works on a
 * copy: it settles the type, converts if needed, then sends text to TextKey and other types
 * through EncodeKey to the encoder for their layout. The encoders know ascending order only;
 * SortKey inverts the finished bytes for a descending sort. A value that cannot be converted or
 * read gives an empty key rather than an error. Two keys are comparable only when built with the
 * same type and options, and CompareSortKeys needs those options too, for the padding.
 */
#include "report/run/sort_key.h"

#include <algorithm>

#include "frame/text/text_mapping.h"
#include "values/decimal/decimal.h"
#include "values/value.h"
#include "values/value_type.h"

namespace report {
namespace {

using Key = std::vector<uint8_t>;

// The highest byte goes first so that it decides the comparison: 0x1234 in two bytes is written as
// 12 34.
void PutBigEndian(Key& key, uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) key.push_back(uint8_t(value >> shift));
}

void PutUnits(Key& key, const char16_t* units, size_t count) {
    for (size_t i = 0; i < count; ++i) PutBigEndian(key, units[i], 2);
}

// The first `bytes` of the payload, least significant first.
uint64_t ReadLittleEndian(const uint8_t* data, uint32_t size, int bytes) {
    // Reads from the last byte down, so the bytes 34 12 give 0x1234. A payload shorter than asked
    // for leaves the high bytes 0.
    uint64_t value = 0;
    for (int i = std::min<int>(bytes, int(size)) - 1; i >= 0; --i) value = value << 8 | data[i];
    return value;
}

uint32_t TextMode(uint16_t options) {
    uint32_t mode = 0;
    if (options & kSortFoldCase) mode |= frame::kMapCase;
    if (options & kSortFoldAccents) mode |= frame::kMapAccentFree;
    if (options & kSortDropIgnorable) mode |= frame::kMapDropIgnorable;
    return mode;
}

void TextKey(Key& key, const CXValue& cell, uint16_t options) {
    const char16_t* text = nullptr;
    uint32_t count = 0;
    if (cell.type->GetText(&cell, &text) != values::kStatusOk || !text) return;
    if (cell.type->GetTextLength(&cell, &count) != values::kStatusOk) return;
    while (count > 0 && text[count - 1] == 0) --count;
    // Mode 0 means no folding was asked for, and the units are keyed as they stand, without
    // trailing zero units.
    const uint32_t mode = TextMode(options);
    if (mode == 0) {
        static const char16_t terminator = 0;
        // An empty text gets one zero unit, so its key is two bytes long and not empty.
        count ? PutUnits(key, text, count) : PutUnits(key, &terminator, 1);
        return;
    }
    std::vector<char16_t> mapped(size_t(count) + 1);
    const int32_t written = frame::nMapText(mode, mapped.data(), int32_t(mapped.size()), text,
                                            int32_t(count), 1);
    // A negative count from the mapping is taken as 0 and gives an empty key.
    PutUnits(key, mapped.data(), size_t(std::max(written, 0)));
}

// Each byte becomes two hex digits, 0x3F becoming "3f". The digits come before the letters in
// ASCII, so the order of the bytes is kept.
void BinaryKey(Key& key, const uint8_t* data, uint32_t size) {
    static const char kDigits[] = "0123456789abcdef";
    for (uint32_t i = 0; i < size; ++i) {
        key.push_back(uint8_t(kDigits[data[i] >> 4]));
        key.push_back(uint8_t(kDigits[data[i] & 15]));
    }
}

// The date-time record (day, month, 16-bit year, 32-bit milliseconds)
// keyed as year, month, day, milliseconds.
void DateTimeKey(Key& key, const uint8_t* data, uint32_t size) {
    // A shorter record would be read past its end; it gets no key. In a full one, 15 March 2024
    // starts with 07 E8 03 0F.
    if (size < 8) return;
    PutBigEndian(key, ReadLittleEndian(data + 2, 2, 2), 2);
    PutBigEndian(key, data[1], 1);
    PutBigEndian(key, data[0], 1);
    PutBigEndian(key, ReadLittleEndian(data + 4, 4, 4), 4);
}

// Positive reals get the sign bit set, which puts them above the negatives. Negative ones are
// inverted whole, so a larger magnitude sorts lower: as 4-byte reals, -2 gives 3FFFFFFF, -1 gives
// 407FFFFF and 1 gives BF800000.
uint64_t RealKey(uint64_t bits, int bytes) {
    const uint64_t sign = uint64_t(1) << (bytes * 8 - 1);
    // Inverting a 4-byte real also sets the upper 32 bits of the 64-bit word; the mask clears
    // them.
    const uint64_t mask = bytes == 8 ? ~uint64_t(0) : (sign << 1) - 1;
    return (bits & sign ? ~bits : bits | sign) & mask;
}

void NumberKey(Key& key, uint8_t type, const uint8_t* data, uint32_t size) {
    switch (type) {
        // Flipping the sign bit puts signed numbers in unsigned order: -1 becomes 7FFFFFFF and 0
        // becomes 80000000. The unsigned cases below go in unflipped.
        case 1: case 8: PutBigEndian(key, ReadLittleEndian(data, size, 4) ^ 0x80000000u, 4); return;
        case 2: PutBigEndian(key, ReadLittleEndian(data, size, 1), 1); return;
        case 3: case 17: PutBigEndian(key, ReadLittleEndian(data, size, 2), 2); return;
        case 4: PutBigEndian(key, ReadLittleEndian(data, size, 4), 4); return;
        case 5: PutBigEndian(key, ReadLittleEndian(data, size, 8), 8); return;
        case 26: return DateTimeKey(key, data, size);
        case 6: PutBigEndian(key, ReadLittleEndian(data, size, 1) ^ 0x80, 1); return;
        case 7: PutBigEndian(key, ReadLittleEndian(data, size, 2) ^ 0x8000, 2); return;
        case 9: case 27: PutBigEndian(key, ReadLittleEndian(data, size, 8) ^ (uint64_t(1) << 63), 8); return;
        case 11: PutBigEndian(key, RealKey(ReadLittleEndian(data, size, 4), 4), 4); return;
        case 12: PutBigEndian(key, RealKey(ReadLittleEndian(data, size, 8), 8), 8); return;
        case 28: case 29: BinaryKey(key, data, size); return;
        // A type with no encoder leaves the key empty.
        default: return;
    }
}

void EncodeKey(Key& key, const CXValue& cell) {
    const uint8_t type = cell.Type();
    if (type == 18 || type == 19 || type == 24 || type == 25) return;
    uint32_t size = 0;
    if (cell.type->GetDataSize(&cell, &size) != values::kStatusOk || size == 0) return;
    // At least the size of a CXDecimal, because the decimal branch below reads the buffer as one
    // whatever size was reported.
    std::vector<uint8_t> data(std::max<uint32_t>(size, sizeof(CXDecimal)));
    if (cell.type->ReadData(&cell, data.data()) != values::kStatusOk) return;
    if (type != 10) return NumberKey(key, type, data.data(), size);
    uint8_t decimal[10];
    CXDecimal::GetSortKey(decimal, reinterpret_cast<const CXDecimal*>(data.data()));
    key.insert(key.end(), decimal, decimal + 10);
}

}  // namespace

std::vector<uint8_t> SortKey(const CXValue& value, uint16_t type, uint16_t options) {
    CXValue copy(value);
    if (copy.IsNull() || copy.Type() == 0) {
        // The requested type is overridden as well, so a null in a number column is never
        // converted to a number and keys as text.
        CXValue::SetType18(&copy, u"");
        type = 18;
    }
    if (type == 0) type = copy.Type();
    Key key;
    // This empty key skips the inversion below; when compared it consists of pad bytes alone.
    if (type != copy.Type() && CXValue::ConvertTo(&copy, type) != values::kStatusOk) return key;
    if (copy.Type() != type) return key;
    const uint8_t kind = copy.Type();
    if (kind == 18 || kind == 19 || kind == 24 || kind == 25) {
        TextKey(key, copy, options);
    } else {
        EncodeKey(key, copy);
    }
    // Inverting every byte reverses the order: an unfolded "AB" goes from 00 41 00 42 to FF BE FF
    // BD.
    if (options & kSortDescending) {
        for (uint8_t& byte : key) byte = uint8_t(~byte);
    }
    return key;
}

int CompareSortKeys(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, uint16_t options) {
    // With descending "AB" and "ABC", the sixth byte compares the pad FF with BC, so "ABC" comes
    // first. Ascending, an empty key equals the two zero bytes of an empty text.
    const uint8_t pad = SortKeyPad(options);
    const size_t length = std::max(a.size(), b.size());
    for (size_t i = 0; i < length; ++i) {
        const uint8_t x = i < a.size() ? a[i] : pad;
        const uint8_t y = i < b.size() ? b[i] : pad;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace report
