// What the statement handlers share (with the declarations' ReportAt): the code buffer,
// the flow-flag accumulators of a construct with branches, and the
// jump-if-false after a condition.
#pragma once
#include <cstdint>

#include "compiler/declare/declaration_report.h"

namespace compiler {

class AccessPath;
class AstNode;
class CodeBuffer;
class CodeGenContext;
class PatchList;

CodeBuffer& CodeOf(CodeGenContext& context);
// Notes the line of a closing token (the FIN leaf).
void NoteClosingLine(CodeGenContext& context, const AstNode* closing);

// Saves the branch accumulators and sets both; restores them when it ends.
class BranchAccumulators {
public:
    explicit BranchAccumulators(CodeGenContext& context);
    ~BranchAccumulators();
    BranchAccumulators(const BranchAccumulators&) = delete;
    BranchAccumulators& operator=(const BranchAccumulators&) = delete;

private:
    CodeGenContext& context_;
    bool terminated_, valueSet_;
};

// The path of a target that may be written; null when it does not resolve (reported).
AccessPath* ResolveTarget(CodeGenContext& context, const AstNode* target);

// A path naming a local variable alone (globals are declared with the same kind).
bool IsPlainLocal(const AccessPath& path);
// Its local index, else -1.
int32_t PlainLocalIndex(const AccessPath* path);

// True when a condition of that type may be tested; else error 523 at `at`.
bool CheckCondition(CodeGenContext& context, uint16_t type, const AstNode* at);
// The condition, checked as a boolean (523), then a jump when it is false into `exits`.
void EmitJumpIfFalse(CodeGenContext& context, AstNode* condition, uint32_t mode, PatchList* exits);

}  // namespace compiler
