// Fixed-width digit fields inside the storage texts. Texts hold `size`
// characters and a terminator.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace datetime {

// The number written in `count` characters from `position`. Reading stops at
// the first non-digit. A field that runs past the end reads 0, unless
// `shortField` is set and it starts inside the text: the characters present
// are then read and scaled by 10 for each missing one ("5" as 3 digits: 500).
int32_t nReadDigits(const char16_t* text, int position, int count, int shortField);
int32_t nReadDigitsA(const char* text, int position, int count, int shortField);

// Writes `value` right-aligned and zero-padded in the field when the field
// fits within `size`, else fills the part of it inside `size` with "0";
// then terminates the text at `size`.
void WriteDigits(char16_t* text, int position, int count, int64_t value, int size);

// One number of a storage text, written with at least `width` digits.
struct DigitField {
    int64_t value;
    int width;
};

// Writes the fields one after another, zero-padded to their widths (a
// negative number with "-" in front), cut to `size` characters and
// terminated; returns the length written.
int FormatDigitFields(char16_t* buffer, int size, std::initializer_list<DigitField> fields);

}  // namespace datetime
