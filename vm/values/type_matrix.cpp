/*
 * Tells which pairs of script types convert and what an operation gives for a pair, from constant
 * tables and without any changing state. A type code is first reduced to its class by ClassOf. The
 * classes then index the conversion table, or pass through the number rule and after it the list
 * of operation rules. No values are handled here: a caller learns only the route or the class of
 * the answer and does the work itself.
 */
#include "vm/values/type_matrix.h"

namespace vm::values {
namespace {

using C = TypeClass;
using V = Via;

// Rows: from; columns: to. Order of TypeClass:
// None Bool Uns Sig Cur Real Obj Char Text Date Time DT Dur Bin
constexpr V N = V::Number, T = V::Text, R = V::Record, B = V::Bytes, X = V::No;
// Indexed by the enum values themselves, so rows and columns must keep the order of TypeClass; a
// class inserted in the middle would shift the later cells and still compile. A cell left out at
// the end of a row would be zero, which is No. The table is not symmetric: a date-time gives its
// time part (Record), but a time alone does not make a date-time.
constexpr V kConversions[kClassCount][kClassCount] = {
    /* None     */ {X, X, X, X, X, X, X, X, X, X, X, X, X, X},
    /* Boolean  */ {X, N, N, N, N, N, N, X, T, X, X, X, X, X},
    /* Unsigned */ {X, N, N, N, N, N, N, X, T, X, X, X, N, X},
    /* Signed   */ {X, N, N, N, N, N, N, X, T, X, X, X, N, X},
    /* Currency */ {X, N, N, N, N, N, N, X, T, X, X, X, X, X},
    /* Real     */ {X, N, N, N, N, N, N, X, T, X, X, X, N, X},
    /* Object   */ {X, N, N, N, N, N, N, X, T, X, X, X, X, X},
    /* Char     */ {X, X, X, X, X, X, X, T, T, X, X, X, X, X},
    /* Text     */ {X, T, T, T, T, T, T, T, T, T, T, T, T, T},
    /* Date     */ {X, X, X, X, X, X, X, X, T, R, X, R, X, X},
    /* Time     */ {X, X, X, X, X, X, X, X, T, X, R, X, X, X},
    /* DateTime */ {X, X, X, X, X, X, X, X, T, R, R, R, X, B},
    /* Duration */ {X, X, N, N, X, N, X, X, T, X, X, X, N, B},
    /* Binary   */ {X, X, X, X, X, X, X, X, T, X, X, B, B, B},
};

// One exact, ordered pair. Where both orders are allowed, each needs its own row: Duration times
// Signed and Signed times Duration are both listed, while Date minus Signed has no mirror.
struct OperationRule {
    Operation op;
    TypeClass left;
    TypeClass right;
    Answer answer;
};

// Duration is left out although it converts to integers through Number: its pairs must reach
// kRules, where Duration plus Duration stays a Duration instead of becoming a plain number.
constexpr bool IsNumber(C c) {
    return c == C::Boolean || c == C::Unsigned || c == C::Signed || c == C::Currency || c == C::Real ||
           c == C::Object;
}

// Rules for pairs that are not both numbers; two numbers follow the number
// rule for every operation but Divide (always a real) and Logic (truth).
constexpr OperationRule kRules[] = {
    {Operation::Add, C::Text, C::Text, Answer::Concat},
    {Operation::Add, C::Char, C::Text, Answer::Concat},
    {Operation::Add, C::Text, C::Char, Answer::Concat},
    {Operation::Add, C::Char, C::Char, Answer::Concat},
    {Operation::Add, C::Date, C::Duration, Answer::Date},
    {Operation::Add, C::Duration, C::Date, Answer::Date},
    {Operation::Add, C::Date, C::Signed, Answer::Date},
    {Operation::Add, C::Date, C::Unsigned, Answer::Date},
    {Operation::Add, C::Time, C::Duration, Answer::Time},
    {Operation::Add, C::Duration, C::Time, Answer::Time},
    {Operation::Add, C::DateTime, C::Duration, Answer::DateTime},
    {Operation::Add, C::Duration, C::DateTime, Answer::DateTime},
    {Operation::Add, C::Duration, C::Duration, Answer::Duration},
    {Operation::Subtract, C::Date, C::Duration, Answer::Date},
    {Operation::Subtract, C::Date, C::Signed, Answer::Date},
    {Operation::Subtract, C::Date, C::Unsigned, Answer::Date},
    {Operation::Subtract, C::Date, C::Date, Answer::Duration},
    {Operation::Subtract, C::Time, C::Duration, Answer::Time},
    {Operation::Subtract, C::Time, C::Time, Answer::Duration},
    {Operation::Subtract, C::DateTime, C::Duration, Answer::DateTime},
    {Operation::Subtract, C::DateTime, C::DateTime, Answer::Duration},
    {Operation::Subtract, C::Duration, C::Duration, Answer::Duration},
    {Operation::Multiply, C::Duration, C::Signed, Answer::Duration},
    {Operation::Multiply, C::Duration, C::Unsigned, Answer::Duration},
    {Operation::Multiply, C::Duration, C::Real, Answer::Duration},
    {Operation::Multiply, C::Signed, C::Duration, Answer::Duration},
    {Operation::Multiply, C::Unsigned, C::Duration, Answer::Duration},
    {Operation::Multiply, C::Real, C::Duration, Answer::Duration},
    {Operation::Divide, C::Duration, C::Signed, Answer::Duration},
    {Operation::Divide, C::Duration, C::Unsigned, Answer::Duration},
    {Operation::Divide, C::Duration, C::Real, Answer::Duration},
    {Operation::Divide, C::Duration, C::Duration, Answer::Real},
    {Operation::Compare, C::Text, C::Text, Answer::Text},
    {Operation::Compare, C::Char, C::Text, Answer::Text},
    {Operation::Compare, C::Text, C::Char, Answer::Text},
    {Operation::Compare, C::Char, C::Char, Answer::Text},
    {Operation::Compare, C::Text, C::Signed, Answer::Number},
    {Operation::Compare, C::Text, C::Unsigned, Answer::Number},
    {Operation::Compare, C::Text, C::Real, Answer::Number},
    {Operation::Compare, C::Text, C::Currency, Answer::Number},
    {Operation::Compare, C::Signed, C::Text, Answer::Number},
    {Operation::Compare, C::Unsigned, C::Text, Answer::Number},
    {Operation::Compare, C::Real, C::Text, Answer::Number},
    {Operation::Compare, C::Currency, C::Text, Answer::Number},
    {Operation::Compare, C::Date, C::Date, Answer::DateTime},
    {Operation::Compare, C::Date, C::DateTime, Answer::DateTime},
    {Operation::Compare, C::DateTime, C::Date, Answer::DateTime},
    {Operation::Compare, C::DateTime, C::DateTime, Answer::DateTime},
    {Operation::Compare, C::Time, C::Time, Answer::DateTime},
    {Operation::Compare, C::Duration, C::Duration, Answer::Duration},
    {Operation::Compare, C::Binary, C::Binary, Answer::Bytes},
};

}  // namespace

// Only the low byte counts, so higher bits of the code are ignored: 0x112 is read as 0x12, which
// is 18, a Text. Unlisted codes such as 0 or 16 become None, which converts to nothing and has no
// operation rule.
TypeClass ClassOf(uint32_t type) {
    switch (type & 0xFF) {
        case 1: return C::Boolean;
        case 2: case 3: case 4: case 5: return C::Unsigned;
        case 6: case 7: case 8: case 9: case 14: case 15: return C::Signed;
        case 10: return C::Currency;
        case 11: case 12: return C::Real;
        case 13: return C::Object;
        case 17: return C::Char;
        // Both codes share a class but are stored differently (see StoreText), so code that
        // releases a payload needs the type code, not the class.
        case 18: case 19: return C::Text;
        case 24: return C::Date;
        case 25: return C::Time;
        case 26: return C::DateTime;
        case 27: return C::Duration;
        case 28: return C::Binary;
        default: return C::None;
    }
}

bool IsNumberClass(TypeClass c) { return IsNumber(c); }

// The classes are used as indices unchecked, so both must be enumerators of TypeClass, as the
// results of ClassOf are.
Via ConversionVia(TypeClass from, TypeClass to) { return kConversions[int(from)][int(to)]; }

Answer OperationAnswer(Operation op, TypeClass left, TypeClass right) {
    // Number pairs are settled here and never reach kRules. Two Signed operands give Real for
    // Divide, Truth for Logic and Number for the rest, Compare included.
    if (IsNumber(left) && IsNumber(right)) {
        if (op == Operation::Divide) return Answer::Real;
        if (op == Operation::Logic) return Answer::Truth;
        return Answer::Number;
    }
    // No operation and pair is listed twice, so the order of the rows does not affect the answer.
    for (const OperationRule& rule : kRules)
        if (rule.op == op && rule.left == left && rule.right == right) return rule.answer;
    // Modulo and Logic have no rows in the list, so they end here as soon as one operand is not a
    // number.
    return Answer::No;
}

}  // namespace vm::values
