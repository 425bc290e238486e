// The one matrix of the VM's conversions and calculations: which pairs of
// script types convert, and what each operation answers for a pair of type
// classes. vm/README.md mirrors these tables.
#pragma once
#include <cstdint>

namespace vm::values {

// Statuses: 0 done, 1 to 99 done with a warning, 100 or more failed.
enum Status : uint32_t {
    kDone = 0,
    kWarnOverflow = 1,   // the value left the target's range: wrapped, or infinite
    kWarnCut = 2,        // a text cut to one character
    kErrNoMemory = 100,
    kErrBadText = 101,   // the text is not a value of the wanted type
    kErrUndefined = 102, // the table has no answer for the pair
    kErrNull = 103,      // an operand is null
    kErrDivideByZero = 104,
    kErrOutOfRange = 105, // no value of the wanted type can hold the result
};

enum class TypeClass : uint8_t {
    None,      // codes without a value here
    Boolean,   // 1
    Unsigned,  // 2 3 4 5
    Signed,    // 6 7 8 9 14 15
    Currency,  // 10
    Real,      // 11 12
    Object,    // 13, the VM's value object
    Char,      // 17
    Text,      // 18 19
    Date,      // 24
    Time,      // 25
    DateTime,  // 26
    Duration,  // 27
    Binary,    // 28
};
constexpr int kClassCount = 14;

TypeClass ClassOf(uint32_t type);
bool IsNumberClass(TypeClass c);

// How a conversion goes: through which common form.
enum class Via : uint8_t {
    No,      // undefined: error 102
    Number,  // the number (integers exactly, reals, currency, truth 0/1, milliseconds)
    Text,    // the value's text, or a text read as the value
    Record,  // the date-time record (dates and times are parts of it)
    Bytes,   // the 8 bytes of a date-time or duration record
};
Via ConversionVia(TypeClass from, TypeClass to);

enum class Operation : uint8_t { Add, Subtract, Multiply, Divide, Modulo, Compare, Logic };

// The class of a result, or of the common form two operands are compared in.
enum class Answer : uint8_t {
    No,        // undefined: error 102
    Number,    // the number rule: real beats currency beats integers
    Real,      // always a real (8 bytes)
    Concat,    // the texts joined
    Text,      // compared as texts
    Truth,     // operands read as truth values
    Date,      // a date moved by days or a duration
    Time,      // a time moved by a duration, around midnight
    DateTime,  // a date-time moved by a duration
    Duration,  // a duration
    Bytes,     // compared as byte strings
};
Answer OperationAnswer(Operation op, TypeClass left, TypeClass right);

}  // namespace vm::values
