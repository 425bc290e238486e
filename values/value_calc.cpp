#include "values/value_calc.h"

#include <cstring>

#include "values/value.h"
#include "values/value_type.h"
#include "values/vm_binding.h"

using namespace values;

namespace {

// Indexes into the bound procedures (cabi::kCalcProcedures).
enum Procedure : size_t {
    kComparaison = 9,
    kEgalite,
    kSuperieur,
    kInferieur,
    kPresqueEgal,
    kSoupleEgal,
    kCommencePar,
    kETLogique,
    kOULogique,
    kNONLogique,
    kNegation,
    kAddition,
    kSoustraction,
    kMultiplication,
    kDivision,
    kModulo,
};

template <typename Fn>
Fn Bound(Procedure procedure) {
    return reinterpret_cast<Fn>(Calculations().procedures[procedure]);
}

constexpr size_t kRecordSize = 24;

bool EitherNull(const CXValue* left, const CXValue* right) { return left->IsNull() || right->IsNull(); }

uint32_t CallBinary(Procedure procedure, const CXValue* left, const CXValue* right, uint8_t* record,
                    uint32_t* resultType) {
    if (procedure == kAddition && Calculations().additionEx)
        return Calculations().additionEx(left->payload, left->Type(), right->payload, right->Type(), record,
                                         resultType, 0, 0, 0);
    auto calc = Bound<cabi::BinaryCalcFn>(procedure);
    if (!calc) return kStatusNotBound;
    return calc(left->payload, left->Type(), right->payload, right->Type(), record, resultType, 0);
}

// The result is computed into a record of its own, so that the target may
// be one of the operands.
uint32_t Binary(Procedure procedure, const CXValue* left, const CXValue* right, CXValue* result) {
    alignas(8) uint8_t record[kRecordSize] = {};
    uint32_t resultType = 0;
    uint32_t status = CallBinary(procedure, left, right, record, &resultType);
    if (status >= 100) return status;
    bool null = EitherNull(left, right);
    SetFromRecord(result, uint16_t(resultType), record);
    if (null) result->code |= kNullFlag;
    return status;
}

uint32_t Compare(Procedure procedure, const CXValue* left, const CXValue* right, int32_t* out) {
    if (EitherNull(left, right)) return kStatusNull;
    auto compare = Bound<cabi::CompareFn>(procedure);
    if (!compare) return kStatusNotBound;
    return compare(left->payload, left->code, right->payload, right->code, out, 0);
}

// A failed call gives false, like the plain forms' initial word.
uint32_t Negated(Procedure procedure, const CXValue* left, const CXValue* right, int32_t* out) {
    if (EitherNull(left, right)) return kStatusNull;
    int32_t word = 0;
    uint32_t status = Compare(procedure, left, right, &word);
    *out = status < 100 && word == 0;
    return status;
}

// The truth value into a cell whatever the status; null operands excepted.
uint32_t TruthToCell(Procedure procedure, bool negate, const CXValue* left, const CXValue* right, CXValue* result) {
    if (EitherNull(left, right)) return kStatusNull;
    int32_t word = 0;
    uint32_t status = negate ? Negated(procedure, left, right, &word) : Compare(procedure, left, right, &word);
    CXValue::SetType1(result, word != 0);
    return status;
}

}  // namespace

void values::SetFromRecord(CXValue* cell, uint16_t code, const uint8_t* record) {
    const CXValueType* descriptor = CXValueType::ForType(uint8_t(code));
    if (!descriptor) {
        CXValue::Clear(cell);
        return;
    }
    cell->type->Destroy(cell);
    cell->type = descriptor;
    cell->code = code;
    std::memcpy(cell->payload, record, kRecordSize);
}

uint32_t nValueAssign(const CXValue* source, CXValue* target) {
    if (source == target) return 0;
    CXValue::Clear(target);
    source->type->CopyTo(source, target);
    return 0;
}

uint32_t nValueCalcUnary(const CXValue* value, CXValue* result) {
    auto negate = Bound<cabi::UnaryCalcFn>(kNegation);
    if (!negate) return kStatusNotBound;
    alignas(8) uint8_t record[kRecordSize] = {};
    uint32_t resultType = value->Type();
    uint32_t status = negate(value->payload, value->Type(), record, &resultType, 0);
    if (status >= 100) return status;
    bool null = value->IsNull();
    SetFromRecord(result, uint16_t(resultType), record);
    if (null) result->code |= kNullFlag;
    return status;
}

uint32_t nValueCalcBinary1(const CXValue* l, const CXValue* r, CXValue* result) { return Binary(kAddition, l, r, result); }
uint32_t nValueCalcBinary2(const CXValue* l, const CXValue* r, CXValue* result) {
    return Binary(kSoustraction, l, r, result);
}
uint32_t nValueCalcBinary3(const CXValue* l, const CXValue* r, CXValue* result) {
    return Binary(kMultiplication, l, r, result);
}
uint32_t nValueCalcBinary4(const CXValue* l, const CXValue* r, CXValue* result) { return Binary(kDivision, l, r, result); }
uint32_t nValueCalcBinary5(const CXValue* l, const CXValue* r, CXValue* result) { return Binary(kModulo, l, r, result); }
uint32_t nValueAddInPlace(CXValue* left, const CXValue* right) { return Binary(kAddition, left, right, left); }
uint32_t nValueSubtractInPlace(CXValue* left, const CXValue* right) { return Binary(kSoustraction, left, right, left); }

uint32_t nValueCompare1(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kComparaison, l, r, out); }
uint32_t nValueCompareToCell(const CXValue* l, const CXValue* r, CXValue* result) {
    if (EitherNull(l, r)) return kStatusNull;
    int32_t word = 0;
    uint32_t status = Compare(kComparaison, l, r, &word);
    CXValue::SetType8(result, word);
    return status;
}
uint32_t nValueCompare2(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kEgalite, l, r, out); }
uint32_t bValueCompare2Not(const CXValue* l, const CXValue* r, int32_t* out) { return Negated(kEgalite, l, r, out); }
uint32_t nValueCompare3(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kSuperieur, l, r, out); }
uint32_t bValueCompare3Not(const CXValue* l, const CXValue* r, int32_t* out) { return Negated(kSuperieur, l, r, out); }
uint32_t nValueCompare4(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kInferieur, l, r, out); }
uint32_t bValueCompare4Not(const CXValue* l, const CXValue* r, int32_t* out) { return Negated(kInferieur, l, r, out); }
uint32_t nValueCompare5(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kPresqueEgal, l, r, out); }
uint32_t nValueCompare6(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kSoupleEgal, l, r, out); }
uint32_t nValueCompare7(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kCommencePar, l, r, out); }
uint32_t nValueLogic1(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kETLogique, l, r, out); }
uint32_t nValueLogic2(const CXValue* l, const CXValue* r, int32_t* out) { return Compare(kOULogique, l, r, out); }

uint32_t nValueLogicNot(const CXValue* value, int32_t* out) {
    if (value->IsNull()) return kStatusNull;
    auto logic = Bound<cabi::UnaryLogicFn>(kNONLogique);
    if (!logic) return kStatusNotBound;
    return logic(value->payload, value->code, out, 0);
}

uint32_t nValueEqualToCell(const CXValue* l, const CXValue* r, CXValue* c) { return TruthToCell(kEgalite, false, l, r, c); }
uint32_t nValueDifferentToCell(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kEgalite, true, l, r, c);
}
uint32_t nValueGreaterToCell(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kSuperieur, false, l, r, c);
}
uint32_t nValueLessOrEqualToCell(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kSuperieur, true, l, r, c);
}
uint32_t nValueLessToCell(const CXValue* l, const CXValue* r, CXValue* c) { return TruthToCell(kInferieur, false, l, r, c); }
uint32_t nValueGreaterOrEqualToCell(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kInferieur, true, l, r, c);
}
uint32_t nValueCompareToInt(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kPresqueEgal, false, l, r, c);
}
uint32_t nValueLooselyEqualToCell(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kSoupleEgal, false, l, r, c);
}
uint32_t nValueBeginsWithToCell(const CXValue* l, const CXValue* r, CXValue* c) {
    return TruthToCell(kCommencePar, false, l, r, c);
}
uint32_t nValueAndToCell(const CXValue* l, const CXValue* r, CXValue* c) { return TruthToCell(kETLogique, false, l, r, c); }
uint32_t nValueOrToCell(const CXValue* l, const CXValue* r, CXValue* c) { return TruthToCell(kOULogique, false, l, r, c); }

uint32_t nValueUnaryToInt(const CXValue* value, CXValue* result) {
    if (value->IsNull()) return kStatusNull;
    int32_t word = 0;
    uint32_t status = nValueLogicNot(value, &word);
    CXValue::SetType1(result, word != 0);
    return status;
}

namespace {

enum TypeProcedure : size_t { kIsBoolean = 0, kNegatif, kIsString, kCanCompare, kAjoute };

uint32_t TypeTest(TypeProcedure procedure, uint32_t type) {
    auto test = Bound<cabi::TypeTestFn>(Procedure(procedure));
    return test ? test(type) : 0;
}

}  // namespace

uint32_t bValueTypeIsBoolean(uint32_t type) { return TypeTest(kIsBoolean, type); }
uint32_t bValueTypeNegatable(uint32_t type) { return TypeTest(kNegatif, type); }
uint32_t bValueTypeIsString(uint32_t type) { return TypeTest(kIsString, type); }

uint32_t bValueTypesComparable(uint32_t leftType, uint32_t rightType) {
    auto test = Bound<cabi::TypePairTestFn>(Procedure(kCanCompare));
    return test ? test(leftType, rightType) : 0;
}

uint32_t wValueTypeRule(uint32_t operation, uint32_t leftType, uint32_t rightType) {
    if (operation > 4) return 0;
    auto rule = Bound<cabi::TypeRuleFn>(Procedure(kAjoute + operation));
    return rule ? rule(leftType, rightType) : 0;
}
