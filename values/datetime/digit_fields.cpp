/*
 * Reads and writes decimal numbers at fixed places in digit texts. Both readers share one template
 * that needs the text length, so a field is never read past the end. WriteDigits overwrites a
 * single field in place, while FormatDigitFields builds a whole text from a list of fields.
 */
#include "values/datetime/digit_fields.h"

#include <cstring>

#include "frame/text/text_copy.h"

namespace datetime {
namespace {

// The field's number as the C library's atol reads it: blanks, a sign,
// digits up to the first other character.
template <typename Char>
int32_t ReadField(const Char* field, int count) {
    // The caller must make sure that `count` characters exist; a field without digits gives 0.
    int i = 0;
    while (i < count && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = i < count && field[i] == '-';
    if (i < count && (field[i] == '-' || field[i] == '+')) ++i;
    int32_t value = 0;
    for (; i < count && field[i] >= '0' && field[i] <= '9'; ++i) value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

template <typename Char>
int32_t ReadDigits(const Char* text, int length, int position, int count, int shortField) {
    if (position < 0 || count <= 0) return 0;
    if (position + count <= length) return ReadField(text + position, count);
    if (!shortField || position >= length) return 0;
    int32_t value = ReadField(text + position, length - position);
    // With position 6, count 3 and length 7, two digits are missing, so "5" becomes 500.
    for (int missing = position + count - length; missing > 0; --missing) value *= 10;
    return value;
}

}  // namespace

int32_t nReadDigits(const char16_t* text, int position, int count, int shortField) {
    return ReadDigits(text, frame::TextLength(text), position, count, shortField);
}

int32_t nReadDigitsA(const char* text, int position, int count, int shortField) {
    // A null text counts as length 0, which makes ReadDigits return 0 before it touches the
    // pointer.
    return ReadDigits(text, text == nullptr ? 0 : static_cast<int>(strlen(text)), position, count, shortField);
}

void WriteDigits(char16_t* text, int position, int count, int64_t value, int size) {
    if (position < 0 || size < 0) return;
    // Negating as unsigned also works for the smallest int64_t. The sign itself is not written.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (position + count <= size) {
        // Filled from the right, so surplus leading digits are lost: 12345 in 4 places gives
        // "2345".
        for (int i = position + count - 1; i >= position; --i) {
            text[i] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        }
    } else {
        for (int i = position; i < size; ++i) text[i] = u'0';
    }
    // Index `size` is written, so the text must have room for size + 1 units.
    text[size] = 0;
}

int FormatDigitFields(char16_t* buffer, int size, std::initializer_list<DigitField> fields) {
    if (size < 0) return 0;
    int length = 0;
    auto put = [&](char16_t unit) {
        // Units beyond `size` are dropped, which keeps the last place for the terminator.
        if (length < size) buffer[length++] = unit;
    };
    for (const DigitField& field : fields) {
        uint64_t magnitude = field.value < 0 ? 0 - static_cast<uint64_t>(field.value) : static_cast<uint64_t>(field.value);
        char16_t digits[20];
        int count = 0;
        // Runs at least once so that 0 yields a digit. The digits come out lowest first and are
        // put in reverse; 20 places hold the largest 64-bit number.
        do {
            digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (field.value < 0) put(u'-');
        // The width is a minimum: a longer number is written whole and moves the later fields
        // along.
        for (int pad = field.width - count; pad > 0; --pad) put(u'0');
        while (count > 0) put(digits[--count]);
    }
    buffer[length] = 0;
    return length;
}

}  // namespace datetime
