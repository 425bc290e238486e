// The check of a call of a procedure or method of the program against its
// prototype: the number of arguments, arguments without a value and `*`
// where the parameter has no default. The two checks differ in what a
// mismatch does to the call. The call compiler's description names the
// refusing one CheckProcedureCall and the attaching one CheckMethodCall;
// the resolver's description gives each the other's name.
#pragma once
#include <cstdint>

namespace cabi {
class IProgramElement;
}

namespace compiler {

class AccessPath;
class AstNode;
class CodeGenContext;
class SourceSpan;
struct ProcedurePrototype;

struct CallCheck {
    CallCheck(const ProcedurePrototype* checked, AstNode* list, cabi::IProgramElement** out, const SourceSpan* at,
              const char16_t* called)
        : procedure(checked), arguments(list), error(out), position(at), name(called) {}

    const ProcedurePrototype* procedure = nullptr;
    AstNode* arguments = nullptr;
    uint32_t consumed = 0;
    cabi::IProgramElement** error = nullptr;  // receives the first mismatch, unlisted (the list owns it)
    const SourceSpan* position = nullptr;
    uint32_t tooFew = 814;
    uint32_t tooMany = 815;
    const char16_t* name = nullptr;
};

// 1 when the arguments fit the prototype (each folded), else 0 with the
// mismatch in the record's error slot.
int32_t CheckCallArguments(CodeGenContext& context, CallCheck& check);

// Methods (17, 20, 22): a call that does not fit is refused, its report in
// `error` (802 when the check left none). The step becomes `wantedKind`.
// Calls the compile cannot check (the program's elements are found at run
// time, or no prototype is known) are taken unchecked.
int32_t CheckCallOrRefuse(CodeGenContext& context, AccessPath& path, AstNode* arguments, int32_t wantedKind,
                          const SourceSpan* position, cabi::IProgramElement** error);
// Procedures (15, 95 become 16, 96): a call that does not fit keeps its
// report on the path and stays compiled. Never checked in a run-time compile.
int32_t CheckCallOrAttach(CodeGenContext& context, AccessPath& path, AstNode* arguments, const SourceSpan* position);

}  // namespace compiler
