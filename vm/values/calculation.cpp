/*
 * Calculates, negates and compares values given as a payload pointer and a type code. In the
 * general path the types are classed, OperationAnswer names the kind of answer that the pair of
 * classes gives, and a helper for that kind reads the payloads and writes the result. Calculate
 * first tries a shorter path for codes 8, 9 and 12. The type of a result is reported only when the
 * status is below 100. The helpers rely on the answer chosen for them and do not check the pair of
 * classes again.
 */
#include "vm/values/calculation.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/text/compare_string.h"
#include "platform/text/locale_info.h"
#include "values/datetime/date_text.h"
#include "values/datetime/date_time_record.h"
#include "values/datetime/duration.h"
#include "values/datetime/time_text.h"
#include "vm/values/script_value.h"
#include "vm/values/vm_blocks.h"

namespace vm::values {
namespace {

using Kind = Number::Kind;
// Bit above the type byte that marks a null operand: 0x109 is a null of type 9. The comparisons
// test it before reading a payload.
constexpr uint16_t kNullFlag = 0x100;

template <typename T>
T Load(const void* payload) {
    T value;
    std::memcpy(&value, payload, sizeof(T));
    return value;
}

bool IsWide(uint32_t type) { return (type & 0xFF) == 5 || (type & 0xFF) == 9; }

// The number rule: a real beats a currency, a currency beats integers;
// integers give a 64-bit result when either side is 64-bit, else 32-bit.
uint32_t NumberResultType(uint32_t leftType, uint32_t rightType) {
    // 8 with 9 gives 9, 9 with 10 gives 10, and 10 with 12 gives 12. Objects count as reals.
    TypeClass l = ClassOf(leftType), r = ClassOf(rightType);
    if (l == TypeClass::Real || r == TypeClass::Real || l == TypeClass::Object || r == TypeClass::Object) return 12;
    if (l == TypeClass::Currency || r == TypeClass::Currency) return 10;
    return IsWide(leftType) || IsWide(rightType) ? 9 : 8;
}

// 0 means that the pair has no result type, which Calculate turns into kErrUndefined. A
// concatenation keeps code 19 when either side has it, so 18 with 19 gives 19.
uint32_t AnswerType(Answer answer, uint32_t leftType, uint32_t rightType) {
    switch (answer) {
        case Answer::Number: return NumberResultType(leftType, rightType);
        case Answer::Real: return 12;
        case Answer::Concat: return (leftType & 0xFF) == 19 || (rightType & 0xFF) == 19 ? 19 : 18;
        case Answer::Date: return 24;
        case Answer::Time: return 25;
        case Answer::DateTime: return 26;
        case Answer::Duration: return 27;
        default: return 0;
    }
}

// Fills the field of the new kind and leaves the others. A Real asked as Currency is not
// converted, so the currency way is for pairs where neither side is Real.
Number AsKind(const Number& n, Kind kind) {
    Number out = n;
    out.kind = kind;
    if (kind == Kind::Real) out.real = RealOf(n);
    if (kind == Kind::Currency && n.kind == Kind::Integer) {
        uint64_t bits = uint64_t(int64_t(n.integer));
        CXDecimal::SetInt64(&out.currency, uint32_t(bits), uint32_t(bits >> 32));
    }
    return out;
}

// Works in 128 bits, so the sum of two 64-bit operands is exact, and StoreNumber then fits it to
// the result type: 2147483647 + 1 is 2147483648 here even for a 32-bit result. Modulo takes the
// sign of the left side: -7 modulo 3 is -1. Division is not done on integers and gives
// kErrUndefined.
uint32_t IntegerArithmetic(Operation op, __int128 a, __int128 b, __int128& out) {
    switch (op) {
        case Operation::Add: out = a + b; return kDone;
        case Operation::Subtract: out = a - b; return kDone;
        case Operation::Multiply:
            // Two unsigned 64-bit operands can give nearly 2^128, more than a signed 128-bit
            // integer holds.
            if (__builtin_mul_overflow(a, b, &out)) return kErrOutOfRange;
            return kDone;
        case Operation::Modulo:
            if (b == 0) return kErrDivideByZero;
            out = a % b;
            return kDone;
        default: return kErrUndefined;
    }
}

// CXDecimal works on its first operand in place and gives null on failure, so a is taken by value
// and reaches out only on success.
uint32_t CurrencyArithmetic(Operation op, CXDecimal a, const CXDecimal& b, CXDecimal& out) {
    bool zero = CXDecimal::CompareInt(&b, 0) == 0;
    if ((op == Operation::Divide || op == Operation::Modulo) && zero) return kErrDivideByZero;
    CXDecimal* done = nullptr;
    switch (op) {
        case Operation::Add: done = CXDecimal::Add(&a, &b); break;
        case Operation::Subtract: done = CXDecimal::Subtract(&a, &b); break;
        case Operation::Multiply: done = CXDecimal::Multiply(&a, &b); break;
        case Operation::Divide: done = CXDecimal::Divide(&a, &b); break;
        case Operation::Modulo: {
            // The remainder is a minus b times the whole number that GetInt64 draws from a / b.
            // The quotient is a copy because Divide overwrites its operand and a is still needed.
            CXDecimal quotient = a;
            if (!CXDecimal::Divide(&quotient, &b)) return kErrOutOfRange;
            int64_t whole = 0;
            CXDecimal::GetInt64(&quotient, &whole);
            CXDecimal step{};
            uint64_t bits = uint64_t(whole);
            CXDecimal::SetInt64(&step, uint32_t(bits), uint32_t(bits >> 32));
            done = CXDecimal::Multiply(&step, &b) ? CXDecimal::Subtract(&a, &step) : nullptr;
            break;
        }
        default: return kErrUndefined;
    }
    if (!done) return kErrOutOfRange;
    out = a;
    return kDone;
}

// Zero divisors are refused beforehand, -0.0 included. Overflow is caught afterwards: 1e308 * 10
// is infinite and gives kErrOutOfRange. Modulo keeps the sign of a: -7.5 modulo 2 is -1.5.
uint32_t RealArithmetic(Operation op, double a, double b, double& out) {
    if ((op == Operation::Divide || op == Operation::Modulo) && b == 0.0) return kErrDivideByZero;
    switch (op) {
        case Operation::Add: out = a + b; break;
        case Operation::Subtract: out = a - b; break;
        case Operation::Multiply: out = a * b; break;
        case Operation::Divide: out = a / b; break;
        case Operation::Modulo: out = std::fmod(a, b); break;
        default: return kErrUndefined;
    }
    return std::isfinite(out) ? kDone : kErrOutOfRange;
}

uint32_t NumberArithmetic(Operation op, const void* left, uint32_t lt, const void* right, uint32_t rt,
                          uint32_t resultCode, void* result) {
    Number a, b, out;
    NumberOf(left, lt, a);
    NumberOf(right, rt, b);
    uint32_t status = kDone;
    if (resultCode == 12) {
        out.kind = Kind::Real;
        status = RealArithmetic(op, RealOf(a), RealOf(b), out.real);
    } else if (resultCode == 10) {
        out.kind = Kind::Currency;
        status = CurrencyArithmetic(op, AsKind(a, Kind::Currency).currency, AsKind(b, Kind::Currency).currency,
                                    out.currency);
    } else {
        status = IntegerArithmetic(op, a.integer, b.integer, out.integer);
    }
    if (status) return status;
    return StoreNumber(out, resultCode, result);
}

// Integers 8 and 9 and reals 12, the common operands, take the number rule
// without being classed: the result's type, or 0 for any other pair.
uint32_t PlainResultType(Operation op, uint32_t leftType, uint32_t rightType) {
    // Codes are compared whole, so one with a flag bit set, such as 0x108, takes the general path.
    const auto plain = [](uint32_t type) { return type == 8 || type == 9 || type == 12; };
    if (!plain(leftType) || !plain(rightType)) return 0;
    // Division gives a real even for two integers: 7 / 2 is 3.5, not 3.
    if (leftType == 12 || rightType == 12 || op == Operation::Divide) return 12;
    return leftType == 9 || rightType == 9 ? 9 : 8;
}

int64_t PlainInteger(const void* payload, uint32_t type) {
    return type == 9 ? Load<int64_t>(payload) : Load<int32_t>(payload);
}

double PlainReal(const void* payload, uint32_t type) {
    return type == 12 ? Load<double>(payload) : double(PlainInteger(payload, type));
}

// NumberArithmetic on such operands, read as they stand.
uint32_t PlainArithmetic(Operation op, const void* left, uint32_t lt, const void* right, uint32_t rt,
                         uint32_t resultCode, void* result) {
    if (resultCode == 12) {
        double out = 0;
        const uint32_t status = RealArithmetic(op, PlainReal(left, lt), PlainReal(right, rt), out);
        if (status == kDone) std::memcpy(result, &out, sizeof out);
        return status;
    }
    Number out;
    const uint32_t status = IntegerArithmetic(op, PlainInteger(left, lt), PlainInteger(right, rt), out.integer);
    return status ? status : StoreNumber(out, resultCode, result);
}

int64_t Milliseconds(const void* payload, uint32_t type) {
    Number n;
    NumberOf(payload, type, n);
    __int128 value = n.kind == Kind::Integer ? n.integer : __int128(RealOf(n));
    return int64_t(value);
}

// A duration may stand on either side of the date; a number of days must be on the right.
// Subtraction is done by adding the negated amount.
uint32_t DateArithmetic(Operation op, const void* left, uint32_t lt, const void* right, uint32_t rt, void* result) {
    bool durationFirst = ClassOf(lt) == TypeClass::Duration;
    const void* date = durationFirst ? right : left;
    const void* other = durationFirst ? left : right;
    uint32_t otherType = durationFirst ? lt : rt;
    // A copy with its terminator is changed, so result is written only when the addition worked.
    char16_t text[datetime::kDateTextLength + 1];
    std::memcpy(text, date, sizeof text);
    int64_t amount = Milliseconds(other, otherType);
    if (op == Operation::Subtract) amount = -amount;
    // The class decides the unit: the number 3 means 3 days, while a duration goes to
    // bDateTextAddDuration in its own unit.
    bool days = ClassOf(otherType) != TypeClass::Duration;
    int done = days ? datetime::bDateTextAddDays(text, amount, datetime::kDateTextLength)
                    : datetime::bDateTextAddDuration(text, amount, datetime::kDateTextLength);
    if (!done) return kErrOutOfRange;
    std::memcpy(result, text, sizeof text);
    return kDone;
}

// The side that is not the time is read straight as a 64-bit duration, with no conversion, so a
// plain number must not reach here.
uint32_t TimeArithmetic(Operation op, const void* left, uint32_t lt, const void* right, void* result) {
    bool durationFirst = ClassOf(lt) == TypeClass::Duration;
    char16_t text[datetime::kTimeTextLength + 1];
    std::memcpy(text, durationFirst ? right : left, sizeof text);
    int64_t amount = Load<int64_t>(durationFirst ? left : right);
    if (op == Operation::Subtract) amount = -amount;
    if (!datetime::bTimeTextAddMilliseconds(text, amount, datetime::kTimeTextLength)) return kErrOutOfRange;
    std::memcpy(result, text, sizeof text);
    return kDone;
}

uint32_t DateTimeArithmetic(Operation op, const void* left, uint32_t lt, const void* right, void* result) {
    bool durationFirst = ClassOf(lt) == TypeClass::Duration;
    uint8_t record[8];
    std::memcpy(record, durationFirst ? right : left, 8);
    int64_t amount = Load<int64_t>(durationFirst ? left : right);
    if (op == Operation::Subtract) amount = -amount;
    if (!datetime::bAddMilliseconds(record, amount)) return kErrOutOfRange;
    std::memcpy(result, record, 8);
    return kDone;
}

uint32_t DurationArithmetic(Operation op, const void* left, uint32_t lt, const void* right, uint32_t rt,
                            void* result) {
    TypeClass l = ClassOf(lt), r = ClassOf(rt);
    int64_t out = 0;
    // This branch takes the pairs with something other than a duration: a difference of two points
    // in time, or a duration scaled by a number. Sums and differences of two durations go to the
    // last branch.
    if (l != TypeClass::Duration || r != TypeClass::Duration || op == Operation::Multiply) {
        if (op == Operation::Add || op == Operation::Subtract) {
            // The difference of two dates, times or date-times.
            uint8_t a[8], b[8];
            if (RecordOf(left, lt, a) || RecordOf(right, rt, b)) return kErrBadText;
            if (l == TypeClass::Time) {
                out = int64_t(datetime::RecordTime(a)) - int64_t(datetime::RecordTime(b));
            } else if (datetime::nDateTimeDifference(a, b, &out) != 0) {
                return kErrBadText;
            }
        } else {
            bool durationFirst = l == TypeClass::Duration;
            int64_t duration = Load<int64_t>(durationFirst ? left : right);
            Number factor;
            NumberOf(durationFirst ? right : left, durationFirst ? rt : lt, factor);
            double value = RealOf(factor);
            if (op == Operation::Divide && value == 0.0) return kErrDivideByZero;
            uint32_t status = op == Operation::Divide ? datetime::DurationDivide(&duration, value, &out)
                                                      : datetime::DurationMultiply(&duration, value, &out);
            if (status) return kErrOutOfRange;
        }
    } else {
        int64_t a = Load<int64_t>(left), b = Load<int64_t>(right);
        // Signed overflow would be undefined, so the builtins compute and check in one step.
        bool overflow = op == Operation::Add ? __builtin_add_overflow(a, b, &out) : __builtin_sub_overflow(a, b, &out);
        if (overflow) return kErrOutOfRange;
    }
    std::memcpy(result, &out, 8);
    return kDone;
}

uint32_t Concatenate(const void* left, uint32_t lt, const void* right, uint32_t rt, uint32_t code, void* result) {
    std::u16string a, b;
    TextOf(left, lt, a);
    TextOf(right, rt, b);
    return StoreText(a + b, code, result);
}

// The ratio of two durations is a plain real: 90000 / 60000 gives 1.5.
uint32_t DurationQuotient(const void* left, const void* right, void* result) {
    int64_t b = Load<int64_t>(right);
    if (b == 0) return kErrDivideByZero;
    double quotient = double(Load<int64_t>(left)) / double(b);
    std::memcpy(result, &quotient, 8);
    return kDone;
}

int Sign(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

template <typename T>
int SignOf(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// Compares in the most exact form that both sides share. Integers stay integers: 9007199254740993
// and 9007199254740992 would be equal as doubles. Currency is used when neither side is real, and
// doubles otherwise.
uint32_t NumberOrder(const Number& a, const Number& b, int& order) {
    if (a.kind == Kind::Integer && b.kind == Kind::Integer) {
        order = SignOf(a.integer, b.integer);
        return kDone;
    }
    if (a.kind != Kind::Real && b.kind != Kind::Real) {
        Number x = AsKind(a, Kind::Currency), y = AsKind(b, Kind::Currency);
        order = CXDecimal::Compare(&x.currency, &y.currency);
        order = order < 0 ? -1 : order > 0 ? 1 : 0;
        return kDone;
    }
    order = Sign(RealOf(a), RealOf(b));
    return kDone;
}

uint32_t NumberOfOperand(const void* payload, uint32_t code, Number& out) {
    if (ClassOf(code) != TypeClass::Text) return NumberOf(payload, code, out);
    std::u16string text;
    TextOf(payload, code, text);
    return ParseNumber(text, out);
}

bool AlmostEqualNumbers(const Number& a, const Number& b) {
    double x = RealOf(a), y = RealOf(b);
    // The tolerance grows with the larger side but does not fall below 1e-10: at 1000000 it is
    // 0.0001, so 1000000 and 1000000.00005 are almost equal.
    double scale = std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)));
    return std::fabs(x - y) <= 1e-10 * scale;
}

std::u16string TrimmedText(const std::u16string& text) {
    size_t first = text.find_first_not_of(u" \t");
    // A text of blanks becomes empty here; substr would throw for a start of npos.
    if (first == std::u16string::npos) return {};
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

int CompareWith(const std::u16string& a, const std::u16string& b, DWORD flags) {
    int answer = CompareStringW(LOCALE_USER_DEFAULT, flags, reinterpret_cast<LPCWSTR>(a.c_str()), int(a.size()),
                                reinterpret_cast<LPCWSTR>(b.c_str()), int(b.size()));
    // CompareStringW answers 1, 2 or 3, which become -1, 0 and 1. Its failure, 0, becomes -2 and
    // so counts as unequal.
    return answer - 2;
}

// Almost equal ignores case; loosely equal also ignores accents and outer blanks. The other tests
// compare code units exactly, so Z sorts before a. An empty b begins any text, and a b longer than
// a does not begin it.
uint32_t TextTest(Test test, const std::u16string& a, const std::u16string& b, int32_t* result) {
    switch (test) {
        case Test::AlmostEqual: *result = CompareWith(a, b, NORM_IGNORECASE) == 0; return kDone;
        case Test::LooselyEqual:
            *result = CompareWith(TrimmedText(a), TrimmedText(b), NORM_IGNORECASE | NORM_IGNORENONSPACE) == 0;
            return kDone;
        case Test::BeginsWith: *result = a.compare(0, b.size(), b) == 0; return kDone;
        default: break;
    }
    int order = SignOf(a, b);
    switch (test) {
        case Test::Order: *result = order; return kDone;
        case Test::Equal: *result = order == 0; return kDone;
        case Test::Greater: *result = order > 0; return kDone;
        case Test::Less: *result = order < 0; return kDone;
        default: return kErrUndefined;
    }
}

// Without a text the three equalities are one and the same. Numbers reach here for loosely equal,
// but CompareValues handles their almost equal beforehand.
uint32_t OrderTest(Test test, int order, int32_t* result) {
    switch (test) {
        case Test::Order: *result = order; return kDone;
        case Test::Equal:
        case Test::AlmostEqual:
        case Test::LooselyEqual: *result = order == 0; return kDone;
        case Test::Greater: *result = order > 0; return kDone;
        case Test::Less: *result = order < 0; return kDone;
        default: return kErrUndefined;
    }
}

// Numbers and date-times may come as text, which is read before comparing: under Answer::Number
// the text 10 sorts after 9, although as text it would sort before it.
uint32_t OrderOf(Answer answer, const void* left, uint32_t lc, const void* right, uint32_t rc, int& order) {
    switch (answer) {
        case Answer::Number: {
            Number a, b;
            if (NumberOfOperand(left, lc, a) || NumberOfOperand(right, rc, b)) return kErrBadText;
            return NumberOrder(a, b, order);
        }
        case Answer::DateTime: {
            uint8_t a[8], b[8];
            if (RecordOf(left, lc, a) || RecordOf(right, rc, b)) return kErrBadText;
            order = datetime::nCompareDateTime(a, b);
            return kDone;
        }
        // Both sides must be durations here: the payloads are read as 64-bit integers without
        // looking at their codes.
        case Answer::Duration: order = SignOf(Load<int64_t>(left), Load<int64_t>(right)); return kDone;
        case Answer::Bytes: order = SignOf(BytesOf(left), BytesOf(right)); return kDone;
        default: return kErrUndefined;
    }
}

bool TruthOf(const void* payload, uint32_t code) {
    Number n;
    NumberOf(payload, code, n);
    return !IsZero(n);
}

}  // namespace

// Needs no values, so a result type can be known before calculating; 0 when the pair has none.
uint32_t ResultTypeOf(Operation op, uint32_t leftType, uint32_t rightType) {
    return AnswerType(OperationAnswer(op, ClassOf(leftType), ClassOf(rightType)), leftType, rightType);
}

uint32_t Calculate(Operation op, const void* left, uint32_t lt, const void* right, uint32_t rt, void* result,
                   uint32_t* resultType) {
    if (const uint32_t code = PlainResultType(op, lt, rt)) {
        const uint32_t status = PlainArithmetic(op, left, lt, right, rt, code, result);
        if (status < 100) *resultType = code;
        return status;
    }
    Answer answer = OperationAnswer(op, ClassOf(lt), ClassOf(rt));
    uint32_t code = AnswerType(answer, lt, rt);
    if (code == 0) return kErrUndefined;
    uint32_t status = kErrUndefined;
    switch (answer) {
        case Answer::Number:
        case Answer::Real:
            // A duration on the left with a number as answer is a duration divided by a duration.
            status = ClassOf(lt) == TypeClass::Duration ? DurationQuotient(left, right, result)
                                                         : NumberArithmetic(op, left, lt, right, rt, code, result);
            break;
        case Answer::Concat: status = Concatenate(left, lt, right, rt, code, result); break;
        case Answer::Date: status = DateArithmetic(op, left, lt, right, rt, result); break;
        case Answer::Time: status = TimeArithmetic(op, left, lt, right, result); break;
        case Answer::DateTime: status = DateTimeArithmetic(op, left, lt, right, result); break;
        case Answer::Duration: status = DurationArithmetic(op, left, lt, right, rt, result); break;
        default: break;
    }
    // A warning still comes with a value, so the type is given; on an error resultType keeps what
    // it held.
    if (status < 100) *resultType = code;
    return status;
}

uint32_t Negate(const void* value, uint32_t type, void* result, uint32_t* resultType) {
    TypeClass c = ClassOf(type);
    if (c == TypeClass::Duration) {
        int64_t duration = Load<int64_t>(value);
        // The negative of INT64_MIN does not fit in 64 bits.
        if (duration == INT64_MIN) return kErrOutOfRange;
        duration = -duration;
        std::memcpy(result, &duration, 8);
        *resultType = 27;
        return kDone;
    }
    if (!IsNumberClass(c)) return kErrUndefined;
    Number n;
    NumberOf(value, type, n);
    uint32_t code = type & 0xFF;
    // The result must be able to go below zero, so booleans and unsigned types turn signed: type 5
    // gives 9, narrower ones 8.
    if (c == TypeClass::Boolean || c == TypeClass::Unsigned) code = IsWide(type) ? 9 : 8;
    if (c == TypeClass::Object) code = 12;
    if (code == 15 || code == 14) code = 8;
    // The integer is 128 bits wide, so INT64_MIN is negated without overflow; fitting the result
    // to its code is left to StoreNumber.
    n.integer = -n.integer;
    n.real = -n.real;
    if (n.kind == Kind::Currency) CXDecimal::Negate(&n.currency);
    uint32_t status = StoreNumber(n, code, result);
    if (status < 100) *resultType = code;
    return status;
}

// And and Or are looked up as the Logic operation, the other tests as Compare, so a pair may allow
// one and not the other. result is written only when kDone is returned.
uint32_t CompareValues(Test test, const void* left, uint32_t lc, const void* right, uint32_t rc, int32_t* result) {
    if ((lc | rc) & kNullFlag) return kErrNull;
    bool logic = test == Test::And || test == Test::Or;
    Answer answer = OperationAnswer(logic ? Operation::Logic : Operation::Compare, ClassOf(lc), ClassOf(rc));
    if (answer == Answer::No) return kErrUndefined;
    if (logic) {
        bool a = TruthOf(left, lc), b = TruthOf(right, rc);
        *result = test == Test::And ? (a && b) : (a || b);
        return kDone;
    }
    if (answer == Answer::Text) {
        std::u16string a, b;
        TextOf(left, lc, a);
        TextOf(right, rc, b);
        return TextTest(test, a, b, result);
    }
    // Texts have already left above, and the other kinds have no beginning to test.
    if (test == Test::BeginsWith) return kErrUndefined;
    // The tolerance needs the two numbers themselves, which an order of -1, 0 or 1 no longer
    // shows, so this runs before OrderOf.
    if (test == Test::AlmostEqual && answer == Answer::Number) {
        Number a, b;
        if (NumberOfOperand(left, lc, a) || NumberOfOperand(right, rc, b)) return kErrBadText;
        *result = AlmostEqualNumbers(a, b);
        return kDone;
    }
    int order = 0;
    if (uint32_t status = OrderOf(answer, left, lc, right, rc, order)) return status;
    return OrderTest(test, order, result);
}

// A class that IsNumberClass refuses gives kErrUndefined. Otherwise result is 1 for zero and 0 for
// other numbers.
uint32_t LogicalNot(const void* value, uint32_t code, int32_t* result) {
    if (code & kNullFlag) return kErrNull;
    if (!IsNumberClass(ClassOf(code))) return kErrUndefined;
    *result = !TruthOf(value, code);
    return kDone;
}

}  // namespace vm::values
