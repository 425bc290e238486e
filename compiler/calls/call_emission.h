// Call code: built-in functions (32), procedures and methods through the
// call references (81), calls by name, Automation members (27), methods of
// an object by name (18) and external members (231, 59 with 91 or 105).
// Every call opcode is followed by its access-flags word.
#pragma once
#include <cstdint>
#include <string>

namespace cabi {
struct ScriptFunctionRecord;
}

namespace compiler {

class AccessPath;
class CodeGenContext;
struct ProcedurePrototype;

namespace call_mode {
// The access-flags word is final: bit 2 is set at once.
inline constexpr uint32_t kFlagsFinal = 0x20000;
}  // namespace call_mode

// The by-value indicator of the path: it is not written to.
bool ByValue(const AccessPath& path);

// The access-flags word: final with call_mode::kFlagsFinal, else remembered
// so that PatchAccessFlags can set bit 2 later.
void EmitAccessFlags(CodeGenContext& context, uint32_t value, uint32_t mode);
void PatchAccessFlags(CodeGenContext& context);

// 32, component, function, syntax, call-mode byte, access flags.
void EmitBuiltinCallOp(CodeGenContext& context, const cabi::ScriptFunctionRecord& function, uint32_t syntax,
                       bool byValue, uint32_t mode);
// The current step's call with the syntax the matcher chose.
void EmitChosenBuiltinCall(CodeGenContext& context, AccessPath& path, uint32_t mode);
// A built-in function named without parentheses: its parameterless syntax,
// 805 when it has none; an unavailable one raises its error at run time.
void EmitElementAccess(CodeGenContext& context, AccessPath& path, uint32_t mode);

struct ProcedureCall {
    const char16_t* name = nullptr;
    const uint32_t* identification = nullptr;  // three words, null: known by name only
    bool byValue = true;
    const char16_t* className = nullptr;   // null or empty: none
    const char16_t* secondName = nullptr;  // null or empty: none
    bool direct = false;
};
// 81 and the call reference, after the class and second-name literals.
void EmitProcedureCall(CodeGenContext& context, const ProcedureCall& call, uint32_t mode);
// The current step's procedure or method with the given second name.
void EmitProcedureCallForStep(CodeGenContext& context, AccessPath& path, const char16_t* secondName, uint32_t mode);
// 81 and the by-name reference of the current step.
void EmitNamedCall(CodeGenContext& context, AccessPath& path, uint32_t mode);
// A method or procedure named without parentheses: 11, 163 0 and the
// call, or 805 when it has mandatory parameters.
void EmitMethodCallWithoutArguments(CodeGenContext& context, AccessPath& path, uint32_t mode);
void EmitProcedureCallWithoutArguments(CodeGenContext& context, AccessPath& path, uint32_t mode);
// 1060 at the current step.
void ReportMissingParentheses(CodeGenContext& context, AccessPath& path);

// 27, the mode byte and the member's name.
void EmitOp27Access(CodeGenContext& context, AccessPath& path, bool callerFlag);
void EmitOp27Store(CodeGenContext& context, AccessPath& path);
// 18: a method of an object called by name.
void EmitOp18Access(CodeGenContext& context, AccessPath& path, uint32_t mode);
// 231: an external member by its description's words.
void EmitOp231Access(CodeGenContext& context, AccessPath& path, uint32_t mode);
// 59, then the variable reference (91 or 105).
void EmitOp59Access(CodeGenContext& context, AccessPath& path, uint32_t mode);
void EmitVariableReference(CodeGenContext& context, AccessPath& path, bool flag, uint32_t mode);

// The description of an external member (the object of its step): three
// identifying words, its class byte (above 127: reached by name), its name,
// and the name and value word of the object it belongs to.
struct ExternalMember {
    uint32_t words[3] = {};
    uint8_t classByte = 0;
    std::u16string name;
    std::u16string objectName;
    uint32_t objectValue = 0;
};

// The prototype of the current step's procedure or method, null when unknown.
const ProcedurePrototype* StepPrototype(const AccessPath& path);

}  // namespace compiler
