#include "compiler/statements/statement_dispatch.h"

#include "compiler/context/codegen_context.h"
#include "compiler/declare/variable_declarations.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/code_index.h"
#include "compiler/statements/assignments.h"
#include "compiler/statements/call_statement.h"
#include "compiler/statements/conditions.h"
#include "compiler/statements/exception_blocks.h"
#include "compiler/statements/exits.h"
#include "compiler/statements/for_each.h"
#include "compiler/statements/for_loops.h"
#include "compiler/statements/include_statement.h"
#include "compiler/statements/labels.h"
#include "compiler/statements/loops.h"
#include "compiler/statements/reference_statements.h"
#include "compiler/statements/section_keywords.h"
#include "compiler/statements/statement_support.h"
#include "compiler/statements/stops.h"
#include "compiler/statements/switch_statement.h"
#include "compiler/statements/target_code.h"

namespace compiler {

namespace {

constexpr uint32_t kElseWithoutIf = 14;

AstNode* CompileDeclaration(CodeGenContext& context, AstNode* statement, AstNode* next) {
    CompileVariableList(context, statement->child2, statement->child3);
    return next;
}

AstNode* CompileExternalNames(CodeGenContext& context, AstNode* statement, AstNode* next) {
    CompileDeclarationNames(context, statement->child2);
    return next;
}

AstNode* CompileConstantBlock(CodeGenContext& context, AstNode* statement, AstNode* next) {
    context.DefineConstant(statement);
    return next;
}

AstNode* ReportStrayElse(CodeGenContext& context, AstNode* statement, AstNode* next) {
    ReportAt(context, kElseWithoutIf, statement->child1);
    return next;
}

}  // namespace

constexpr StatementRow kStatementRows[] = {
    {273, "compound assignment (07 1C)", CompileCompoundAssignment},
    {278, "compound assignment (0C, or 07 14 with an extra operand)", CompileCompoundAssignment},
    {279, "compound assignment (0D)", CompileCompoundAssignment},
    {280, "increment", CompileIncrement},
    {281, "decrement", CompileIncrement},
    {305, "assignment", CompileAssignment},
    {315, "release", CompileRelease},
    {318, "FIN:", CompileEndCodeLabel},
    {322, "SINON without SI", ReportStrayElse},
    {323, "SI", CompileIfStatement},
    {325, "BOUCLE", CompileLoop},
    {326, "TANTQUE", CompileWhile},
    {327, "POUR", CompileFor},
    {328, "SORTIR", CompileBreak},
    {329, "CONTINUER", CompileContinue},
    {330, "GOTO", CompileGoto},
    {352, "declaration", CompileDeclaration},
    {362, "GLOBAL", CompileGlobalSection},
    {363, "LOCAL", CompileLocalSection},
    {364, "PUBLIC", CompilePublicSection},
    {365, "PRIVATE", CompilePrivateSection},
    {367, "CONSTANT block", CompileConstantBlock},
    {368, "result assignment", CompileResultAssignment},
    {370, "RENVOYER", CompileReturnValue},
    {371, "RETOUR", CompileReturn},
    {372, "SELON", CompileSwitch},
    {375, "STOP", CompileStop},
    {376, "conditional stop", CompileConditionalStop},
    {380, "QUAND EXCEPTION", CompileWhenException},
    {381, "EXCEPTION", CompileRaise},
    {398, "external declaration", CompileExternalNames},
    {399, "EXTERNE file", CompileInclude},
    {400, "label", CompileLabel},
    {406, "call or expression statement", CompileCallStatement},
    {409, "SINON SI without SI", ReportStrayElse},
    {415, "POUR TOUT", CompileForEach},
    {466, "two-reference statement (F9)", CompileReferencePair},
    {467, "SORTIR_SELON", CompileSwitchExit},
    {478, "target-conditional code", CompileTargetCode},
    {487, "CAS ERREUR:", CompileErrorHandlerLabel},
    {488, "CAS EXCEPTION:", CompileExceptionHandlerLabel},
};

const uint32_t kStatementRowCount = sizeof(kStatementRows) / sizeof(kStatementRows[0]);

namespace {
constexpr CodeIndex<512> kRowOfToken(kStatementRows, &StatementRow::token);
static_assert(kRowOfToken.Complete());
}  // namespace

const StatementRow* FindStatementRow(uint32_t token) {
    const int row = kRowOfToken.Find(token);
    return row < 0 ? nullptr : &kStatementRows[row];
}

}  // namespace compiler
