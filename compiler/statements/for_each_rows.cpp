// The rows of a list, table or looper control, all of them or the selected
// ones: up to two variables receive the row and the column, each an
// existing target stored at every iteration or a new local counter that
// the traversal names.
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/control_element.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/paths/path_code.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/for_counter.h"
#include "compiler/statements/for_each_loop.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/type_codes.h"

namespace compiler {

namespace {

constexpr uint32_t kNotARowControl = 53;
constexpr uint32_t kAllRows = 490, kAllRowsTwo = 510, kSelectedRows = 492;
constexpr int32_t kControlStep = 35, kControlGroupStep = 37;
// The control types that have rows: lists, tables, loopers.
constexpr int32_t kRowControlTypes[] = {9, 35, 30, 7, 27};
constexpr uint8_t kRowStart = 0x2C, kNextRow = 0x2D;
constexpr uint8_t kRowsFlag = 0x01, kSelectedFlag = 0x02;
constexpr uint8_t kExistingFlags[] = {0x10, 0x20};

bool HasRows(int32_t controlType) {
    if (controlType < 0) return true;
    for (const int32_t type : kRowControlTypes)
        if (type == controlType) return true;
    return false;
}

bool CheckRowControl(CodeGenContext& context, AstNode* control) {
    FoldResult folded;
    FoldConstantExpression(context, control, folded);
    if (folded.elementKind == kControlStep || folded.elementKind == kControlGroupStep) {
        const AccessPath* path = AttachedPath(control->child2);
        if (!path || HasRows(path->GetStepControl(path->current).type)) return true;
    } else if (type::WithoutMarker(folded.type) == type::kDynamic) {
        return true;
    }
    ReportAt(context, kNotARowControl, control);
    return false;
}

// One variable of the traversal: a target stored at each row, or a new counter named by the code.
struct RowVariable {
    AccessPath* path = nullptr;
    bool existing = false;
};

}  // namespace

// [control] F4 2C rel:exit [flags] [name ref 1] [name ref 2] L: [stores] [body] F4 2D rel:L exit:
void CompileRowTraversal(CodeGenContext& context, const Traversal& traversal) {
    AstNode* control = traversal.Traversed();
    if (!control) return;
    bool checked = CheckRowControl(context, control);
    const uint32_t head = traversal.node->FormCode();
    AstNode* written[2] = {};
    if (head == kSelectedRows) {
        written[0] = traversal.Variables();
    } else if (head != kAllRows && traversal.Variables()) {
        written[0] = traversal.Variables()->child1;
        written[1] = traversal.Variables()->child2;
    }
    RowVariable variables[2];
    for (int n = 0; n < 2; ++n) {
        if (!written[n]) continue;
        AccessPath* path = ResolveCounterName(context, written[n], LeafLine(traversal.head), LeafLine(traversal.Closing()));
        if (!path) {
            checked = false;
            continue;
        }
        variables[n] = {path, !(path->Current() && path->Current()->kind == symbol_kind::kLocalCounter)};
    }
    const bool selected = head != kAllRows && head != kAllRowsTwo;
    uint8_t flags = kRowsFlag | (selected ? kSelectedFlag : 0);
    for (int n = 0; n < 2; ++n)
        if (variables[n].existing) flags |= kExistingFlags[n];
    CompileTraversalLoop(
        context, traversal, {kRowStart, kNextRow, block_kind::kRowForEach}, checked,
        {ExpressionOperand(control, emit_mode::kByReference)},
        [&] {
            EmitU8(CodeOf(context), flags);
            for (const RowVariable& variable : variables)
                EmitNameReference(context, variable.path && !variable.existing ? variable.path->Current()->name.c_str()
                                                                               : nullptr);
        },
        [&] {
            for (const RowVariable& variable : variables)
                if (variable.existing) EmitPathStore(context, *variable.path, false);
        });
    for (const RowVariable& variable : variables)
        if (variable.path) variable.path->Release();
}

}  // namespace compiler
