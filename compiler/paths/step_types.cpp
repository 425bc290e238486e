// What the steps of a path carry: their types by kind, names, objects and
// storage words.
#include <algorithm>
#include <cstring>

#include "abi/vm_name_registry.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/control_element.h"
#include "compiler/paths/step_element.h"
#include "compiler/paths/step_kinds.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/type_codes.h"
#include "platform/text/code_page_1252.h"

namespace compiler {
namespace {

// The answer when a step is out of reach, its object is missing or its kind has no type here.
constexpr uint16_t kUnknownType = 50;

// Keeps the low byte alone, dropping whatever flags lie above it: 0x113 gives 19.
uint16_t LowCode(const TypeDesc* type) { return type ? uint16_t(type->code & 0xFF) : kUnknownType; }
uint16_t Unmarked(const TypeDesc* type) { return type ? type::WithoutMarker(type->code) : kUnknownType; }

// The object pointer is untyped, so the step's kind must be checked first: other kinds store
// function, symbol or registry records there, and this cast would misread them.
const StepElement* ElementOf(const PathStep& step) { return static_cast<const StepElement*>(step.object); }

const TypeDesc* DeclaredType(const PathStep& step) {
    const StepElement* element = ElementOf(step);
    return element ? element->DeclaredType() : nullptr;
}

// 58, 82 and 64 stand for string, variant and integer.
uint16_t NormalisedByte(uint8_t type) {
    switch (type) {
        case 58: return 19;
        case 82: return 31;
        case 64: return 8;
        default: return type;
    }
}

// A function without a chosen syntax takes the type of its first syntax that has a result. The top
// byte of the id is the number of syntaxes: 0x03050012 has three.
uint16_t FunctionResult(const PathStep& step) {
    auto* function = static_cast<const cabi::ScriptFunctionRecord*>(step.object);
    if (!function || !function->syntaxes) return kUnknownType;
    const uint32_t count = function->id >> 24;
    for (uint32_t i = 0; i < count; ++i)
        if (cabi::SyntaxHasResult(function->syntaxes[i])) return cabi::SyntaxResultType(function->syntaxes[i]);
    return kUnknownType;
}

// Tells two absences apart: no procedure gives the unknown type, while a procedure without a
// result gives the value chosen by the caller.
uint16_t ProcedureResult(const StepElement* procedure, uint16_t withoutResult) {
    if (!procedure) return kUnknownType;
    const TypeDesc* result = procedure->ResultType();
    return result ? type::WithoutMarker(result->code) : withoutResult;
}

// Whether the text reads as the code page 1252 bytes, unit for byte.
bool ReadsAs(std::u16string_view text, const char* bytes) {
    // The length test comes before the character is read, so a text shorter than the bytes stops
    // in time. A longer one passes the loop and fails the final comparison: "abc" against "ab"
    // ends with n = 2 and size 3.
    size_t n = 0;
    for (; bytes[n]; ++n)
        if (n == text.size() || text[n] != Cp1252ToUnicode(uint8_t(bytes[n]))) return false;
    return n == text.size();
}

}  // namespace

const cabi::SyntaxRecord* AccessPath::GetStepSyntax(int32_t n) const {
    const PathStep* step = Step(n);
    // For a call, argA is normally the index of the chosen syntax; the marker value means that it
    // isn't, so no record can be looked up.
    if (!step || step->kind != step::kBuiltinCall || step->argA == kSyntaxInArgB) return nullptr;
    auto* function = static_cast<const cabi::ScriptFunctionRecord*>(step->object);
    // The cast turns a negative index into a very large one, so this single comparison rejects
    // both ends of the range.
    if (!function || !function->syntaxes || uint32_t(step->argA) >= function->id >> 24) return nullptr;
    return &function->syntaxes[step->argA];
}

// The kind decides what the object pointer refers to, so each case casts it in its own way. A new
// kind needs its case here, or it reads as unknown.
uint16_t AccessPath::GetStepType(int32_t n) const {
    const PathStep* step = Step(n);
    if (!step) return kUnknownType;
    switch (step->kind) {
        case 2: {
            auto* holder = static_cast<const ConstantValueHolder*>(step->object);
            return holder ? holder->value.Type() : kUnknownType;
        }
        case 5:
        case 84: return LowCode(DeclaredType(*step));
        case 6:
        case 85: return type::kString;
        case 8:
        case 9:
        case 10:
        case 11: return Unmarked(DeclaredType(*step));
        case 13: return FunctionResult(*step);
        case 14: {
            const cabi::SyntaxRecord* syntax = GetStepSyntax(n);
            return syntax ? cabi::SyntaxResultType(*syntax) : kUnknownType;
        }
        case 15:
        // A known procedure without a result gives 0 for these kinds, where the other procedure
        // and method kinds give the unknown type.
        case 95: return ProcedureResult(ElementOf(*step), 0);
        case 16:
        case 96: return ProcedureResult(ElementOf(*step), kUnknownType);
        case 17:
        case 18:
        case 20:
        case 21:
        case 22:
        // Methods go through one more step, from the element to its procedure; a null procedure is
        // caught in ProcedureResult.
        case 23: return ElementOf(*step) ? ProcedureResult(ElementOf(*step)->Procedure(), kUnknownType) : kUnknownType;
        case 24:
        case 28:
        case 47: return 52;
        case 26:
        case 27: return Unmarked(DeclaredType(*step));
        case 30: return 70;
        case 35:
        case 36:
        case 37:
        case 41:
        case 43:
        case 45: return type::kVariant;
        case 50:
        case 53:
        case 54: {
            auto* member = static_cast<const SymbolRecord*>(step->object);
            return member ? type::WithoutMarker(member->type.code) : kUnknownType;
        }
        case 39:
        case 56:
        case 82:
        // These kinds carry their type in the step itself, so no object is needed.
        case 125: return type::WithoutMarker(step->type.code);
        case 93: {
            auto* variable = static_cast<const cabi::RegistryVariableEntry*>(step->object);
            return variable ? NormalisedByte(variable->type) : kUnknownType;
        }
        case 121: return type::kInteger;
        case 126: return 105;
        case 127: return 106;
        default: return kUnknownType;
    }
}

// Copies the whole descriptor where the step leads to one, and otherwise builds a plain one from
// the code that GetStepType finds.
void AccessPath::GetStepTypeDesc(int32_t n, TypeDesc& out) const {
    const PathStep* step = Step(n);
    if (!step) return out.SetPlain(kUnknownType, 0);
    const TypeDesc* full = nullptr;
    switch (step->kind) {
        case 8:
        case 9:
        case 10:
        case 11: full = DeclaredType(*step); break;
        case 50:
        case 53:
        case 54:
            if (auto* member = static_cast<const SymbolRecord*>(step->object)) full = &member->type;
            break;
        case 15:
        case 16:
        case 95:
        case 96:
            if (!ElementOf(*step)) break;
            // A known procedure without a result resets the descriptor and returns at once;
            // falling through would fill it with a plain type code instead.
            if (!(full = ElementOf(*step)->ResultType())) return out.Reset();
            break;
        case 17:
        case 18:
        case 20:
        case 21:
        case 22:
        case 23: {
            const StepElement* procedure = ElementOf(*step) ? ElementOf(*step)->Procedure() : nullptr;
            if (!procedure) return out.SetPlain(kUnknownType, 0);
            if (!(full = procedure->ResultType())) return out.Reset();
            break;
        }
        case 56: full = &step->type; break;
        default: break;
    }
    if (full) return out.Assign(*full);
    out.SetPlain(GetStepType(n), 0);
}

// Answers for constants and the null value only. The result is untyped: kind 2 gives the holder
// that GetStepType also reads, the others the element's storage.
void* AccessPath::GetStepObject(int32_t n) const {
    const PathStep* step = Step(n);
    if (!step) return nullptr;
    switch (step->kind) {
        case 2: return step->object;
        case 5:
        case 6:
        case 84:
        case 85: return step->object ? static_cast<StepElement*>(step->object)->Storage() : nullptr;
        case step::kNull: {
            // Built once, on first use, and shared by all null steps, so a write through the
            // returned pointer would show in every later one.
            static CXValue null = [] {
                CXValue value;
                value.SetNullFlag(true);
                return value;
            }();
            return &null;
        }
        default: return nullptr;
    }
}

// The storage word exists for three kinds only; 0 elsewhere means that no attribute bit is set, as
// LocalFetchOpcode relies on.
uint32_t AccessPath::GetStepAttributes(int32_t n) const {
    const PathStep* step = Step(n);
    if (!step || !step->object) return 0;
    switch (step->kind) {
        case 8:
        case 9:
        case 97: return static_cast<const StepElement*>(step->object)->StorageWord();
        default: return 0;
    }
}

// The pointer belongs to the step or to the path's scratch buffer. A later call that refills the
// buffer overwrites the earlier name, so a caller that needs two names must copy the first.
const char16_t* AccessPath::GetStepName(int32_t n, uint32_t language) const {
    const PathStep* step = Step(n);
    if (!step) return u"";
    if ((step->kind != step::kBuiltinFunction && step->kind != step::kBuiltinCall) || !step->object)
        return step->name.c_str();
    auto* function = static_cast<const cabi::ScriptFunctionRecord*>(step->object);
    // The French name also serves when another language is asked for and the function has no
    // English one.
    const char* name = language != kLanguageFrench && function->english ? function->english : function->french;
    // Mostly the name as written is the registry's: nothing to widen.
    if (name && ReadsAs(step->name, name)) return step->name.c_str();
    // A function without a name gives length 0, so the transform covers an empty range and the
    // result is empty text.
    nameScratch_.resize(name ? std::strlen(name) : 0);
    std::transform(name, name + nameScratch_.size(), nameScratch_.begin(),
                   [](char c) { return Cp1252ToUnicode(uint8_t(c)); });
    return nameScratch_.c_str();
}

StepControl AccessPath::GetStepControl(int32_t n) const {
    const PathStep* step = Step(n);
    if (!step) return {};
    switch (step->kind) {
        case 35:
        case 37: {
            auto* control = static_cast<const ControlElement*>(step->object);
            return control ? StepControl{control->ControlType(), control->IndexClass()} : StepControl{};
        }
        // This kind has no control object: the type sits in argB, and the auxiliary pointer holds
        // a plain integer that must never be dereferenced.
        case 36: return {step->argB, int32_t(reinterpret_cast<intptr_t>(step->auxiliary))};
        default: return {};
    }
}

}  // namespace compiler
