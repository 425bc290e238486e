// The VM's reading and writing of payloads by type code, and the common
// forms conversions and calculations go through: numbers, texts, date-time
// records and bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "values/decimal/decimal.h"

namespace vm::values {

struct Number {
    enum class Kind : uint8_t { Integer, Currency, Real } kind = Kind::Integer;
    __int128 integer = 0;
    CXDecimal currency{};
    double real = 0.0;
};

// Statuses as in type_matrix.h.
uint32_t NumberOf(const void* payload, uint32_t type, Number& out);
uint32_t TextOf(const void* payload, uint32_t type, std::u16string& out);
// The date-time record of a date (time 0), a time (date 0) or a date-time.
uint32_t RecordOf(const void* payload, uint32_t type, uint8_t record[8]);

// Writes the value in the native form of `code` into the 24-byte buffer,
// as a payload the cell takes (texts 18 as a new heap text, 19 and 28 as VM
// blocks with one reference, 13 as a new value object).
uint32_t StoreNumber(const Number& number, uint32_t code, void* buffer);
uint32_t StoreText(const std::u16string& text, uint32_t code, void* buffer);
uint32_t StoreRecord(const uint8_t record[8], uint32_t code, void* buffer);
uint32_t StoreBytes(const std::vector<uint8_t>& bytes, uint32_t code, void* buffer);
// A text read as a value of `code`: numbers in the C locale or with the
// device's separators, truth words, storage texts of dates and times.
uint32_t ParseText(const std::u16string& text, uint32_t code, void* buffer);
// Releases what a Store put into the buffer.
void ReleaseStored(void* buffer, uint32_t code);

// Numbers read from a text (101 when it is none).
uint32_t ParseNumber(const std::u16string& text, Number& out);
double RealOf(const Number& number);
bool IsZero(const Number& number);

}  // namespace vm::values
