// The numeric form of a value object (layout in abi/vm_value_object.h) to
// and from the exact decimal text the object keeps ("-12.50").
#pragma once
#include <cstdint>
#include <string>

namespace vm::values {

// False when the text has more than 38 digits or decimals.
bool DigitsToForm(const std::u16string& digits, uint8_t* form);
// A real below 10^38 in magnitude, by its shortest decimal text; decimals
// past the 38th are dropped.
void RealToForm(double value, uint8_t* form);
// 0, or 105 for a form whose decimals, sign or magnitude are out of range.
uint32_t FormToDigits(const uint8_t* form, std::u16string& digits);
// Whether a real fits a numeric: finite and below 10^38 in magnitude.
bool FitsNumeric(double value);

}  // namespace vm::values
