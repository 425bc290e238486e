/*
 * Drives the compile of a block's statements and then gathers the tables that go into its content.
 * A procedure has its parameters compiled before its body, so that the statements find them
 * declared, and its gotos are resolved last. A single statement needs only the code base and one
 * call. CollectBlockTables reads what the compile left in the context, so it must run after it.
 */
#include "compiler/procedure/procedure_code.h"

#include "compiler/codegen/code_block.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/procedure/parameter_list.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/exits.h"
#include "compiler/statements/labels.h"
#include "compiler/statements/statement_compiler.h"

namespace compiler {
namespace {

// The variable's record; its typed value is written with the block.
BlockVariable BlockVariableOf(const DeclaredVariable& variable) {
    const TypedValue& value = variable.entry.value;
    BlockVariable out;
    out.name = variable.entry.name;
    out.index = value.index;
    out.storageSize = nTypeSize(value.type);
    // Points into the declared variable itself, so the declarations must outlive the block
    // content.
    out.typedValue = &value;
    return out;
}

void CollectVariables(const std::vector<std::unique_ptr<DeclaredVariable>>& from, std::vector<BlockVariable>& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& variable : from) to.push_back(BlockVariableOf(*variable));
}

}  // namespace

void CompileProcedureCode(CodeGenContext& context, AstNode* unit, uint32_t firstCode, CodeBlockContent& content) {
    context.SetCodeBase(firstCode);
    // A plain assignment that drops earlier bits. It must come before CompileParameters, which
    // adds the bit for extra arguments.
    context.procedureOptions = procedure_option::kDynamicCode;
    context.NoteCodeStart();
    if (!unit) return;
    // The unit's constructor calls (child 2) are not compiled: no code form is given for them.
    CompileParameters(context, unit->child1);
    CompileStatementList(context, unit->child3, block_kind::kBody);
    const ProcedureEnd end = EndOfProcedure(context);
    content.returnsValue = end.returnsValue;
    content.valueOnEveryPath = end.valueOnEveryPath;
    // Done after the body and the procedure's end are compiled, because a goto may name a label
    // further down.
    ResolveGotos(context);
}

void CompileSingleStatementCode(CodeGenContext& context, AstNode* unit, uint32_t firstCode) {
    context.SetCodeBase(firstCode);
    // A null unit or an empty list emits nothing; the code base is set all the same.
    if (unit && unit->child1) CompileStatement(context, unit);
}

bool CollectBlockTables(CodeGenContext& context, CodeBlockContent& content) {
    CollectVariables(context.declarations.globals, content.globals);
    CollectVariables(context.declarations.locals, content.locals);
    const ParameterState& parameters = context.parameters;
    content.parameters.clear();
    content.parameters.reserve(parameters.records.size());
    for (const ParameterRecord& record : parameters.records)
        content.parameters.push_back({record.variableIndex, record.local ? 1u : 0u});
    // Taken from the counter and not from the size of the records, because a parameter whose
    // declaration failed is counted but has no record.
    content.parameterCount = parameters.count;
    content.optionalCount = parameters.withDefault;
    content.optionBits = context.procedureOptions;
    const SectionOffsets& sections = context.statements.exits.sections;
    content.endCodeLabel = sections.endCode;
    content.errorHandler = sections.errorHandler;
    content.exceptionHandler = sections.exceptionHandler;
    context.HandLineRecordsTo(content.lines);
    content.elements = context.References().Records();
    context.CallReferences().HandEntriesTo(content.calls);
    // Tested last, so every table has been filled even when the result is false.
    return !context.CallReferences().Failed();
}

}  // namespace compiler
