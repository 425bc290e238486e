// The arguments of a class's constructor, in a declaration or a type use:
// checked against the constructor's element and its call emitted.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
class SourceSpan;
struct SymbolRecord;

// True when the call was emitted. A mismatch lists the check's report, or
// 1046 with the class name, and emits nothing. A constructor without an
// element takes its arguments unchecked.
bool EmitConstructorCall(CodeGenContext& context, const SymbolRecord& constructor, const char16_t* className,
                         AstNode* arguments, const SourceSpan* position);

}  // namespace compiler
