// SELON: the case values become entries tested in source order against the
// selector's copy, each jumping to its case group; SORTIR_SELON leaves it.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileSwitch(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileSwitchExit(CodeGenContext& context, AstNode* statement, AstNode* next);

// The test of one entry kind: `interval` entries emit [lower] F6 01 [upper] F1 left right A1,
// the others F6 00 [value] compare (then A1 for the text operators).
struct CaseTestRow {
    uint8_t kind;
    bool interval;
    uint8_t compare;  // the fused comparison, or F1's left byte for intervals
    uint8_t second;   // F1's right byte, or A1 after a text operator, or 0
};

extern const CaseTestRow kCaseTestRows[];

}  // namespace compiler
