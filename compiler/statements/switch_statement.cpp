#include "compiler/statements/switch_statement.h"

#include <deque>
#include <memory>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint32_t kOtherCaseNotLast = 17;
constexpr uint32_t kSwitchExitOutside = 45;
constexpr uint32_t kNoResult = 524;
constexpr uint32_t kWrongInterval = 536;
constexpr uint32_t kNullCaseTwice = 538;
constexpr uint32_t kCase = 373;
constexpr uint32_t kOtherCase = 374;
constexpr uint32_t kRange = 358;
constexpr uint32_t kInterval = 297;
constexpr uint32_t kOperatorCase = 323;
constexpr uint32_t kLess = 289;
constexpr uint32_t kLessEqual = 287;
constexpr uint8_t kJump = 0x14;
constexpr uint8_t kDropSelector = 0x46;
constexpr uint8_t kCopySelector = 0xF6;
constexpr uint8_t kEmpty = 0x0B;
constexpr uint8_t kNullTest = 0x42;

enum EntryKind : uint8_t { kDefault = 0, kNullValue = 1, kEqual = 2, kRangeFrom = 5, kRangeTo = 7, kClosed = 11 };

// The operator of an operator case, by token.
struct OperatorRow {
    uint32_t token;
    uint8_t kind;
};

constexpr OperatorRow kOperatorRows[] = {{291, 2}, {286, 3}, {290, 4},  {288, 5},  {289, 6},
                                         {287, 7}, {282, 12}, {283, 13}, {284, 14}};

// Room for a usual switch's values, taken at once.
constexpr size_t kUsualEntries = 8;

struct Group {
    AstNode* statements = nullptr;
    PatchList jumps;
    const AstNode* head = nullptr;
};

struct Entry {
    AstNode* first = nullptr;
    AstNode* second = nullptr;
    uint8_t kind = kEqual;
    size_t group = 0;
};

// The values and groups of a switch. A compile meets switches by the
// thousand: their room is kept on the thread for the next, one room for each
// switch open at once.
struct SwitchRoom {
    std::vector<Entry> entries;
    std::deque<Group> groups;  // made in place: their jump lists never move
};

class RoomLease {
public:
    RoomLease() {
        std::vector<std::unique_ptr<SwitchRoom>>& spare = Spare();
        if (spare.empty()) {
            room_ = std::make_unique<SwitchRoom>();
            room_->entries.reserve(kUsualEntries);
            return;
        }
        room_ = std::move(spare.back());
        spare.pop_back();
    }
    RoomLease(const RoomLease&) = delete;
    RoomLease& operator=(const RoomLease&) = delete;
    ~RoomLease() {
        room_->entries.clear();
        room_->groups.clear();
        Spare().push_back(std::move(room_));
    }

    SwitchRoom& Room() { return *room_; }

private:
    static std::vector<std::unique_ptr<SwitchRoom>>& Spare() {
        thread_local std::vector<std::unique_ptr<SwitchRoom>> spare;
        return spare;
    }

    std::unique_ptr<SwitchRoom> room_;
};

struct SwitchCompiler {
    CodeGenContext& context;
    std::vector<Entry>& entries;
    std::deque<Group>& groups;
    int32_t nullIndex = -1;

    // Folds the value (524 when it has no type); its element kind.
    int32_t Fold(AstNode* value) {
        if (!value) return 0;
        FoldResult folded;
        FoldConstantExpression(context, value, folded);
        if (!uint8_t(folded.type)) ReportAt(context, kNoResult, value);
        return folded.elementKind;
    }

    size_t Add(AstNode* first, AstNode* second, uint8_t kind, AstNode* statements, const AstNode* head) {
        if (statements || groups.empty()) {
            groups.emplace_back();
            groups.back().statements = statements;
            groups.back().head = head;
        }
        entries.push_back({first, second, kind, groups.size() - 1});
        return entries.size() - 1;
    }

    void CollectValue(AstNode* item, AstNode* statements, const AstNode* head) {
        switch (HeadToken(item)) {
            case kCase: {
                if (Fold(item->child2) != element_kind::kNull) {
                    Add(item->child2, nullptr, kEqual, statements, head);
                    return;
                }
                if (nullIndex >= 0) {
                    ReportAt(context, kNullCaseTwice, item->child2);
                    return;
                }
                nullIndex = int32_t(Add(item->child2, nullptr, kNullValue, statements, head));
                return;
            }
            case kRange: {
                AstNode* lower = item->child2;
                AstNode* upper = item->child3;
                if (lower) Fold(lower);
                if (upper) Fold(upper);
                const uint8_t kind = lower && upper ? kClosed : lower ? kRangeFrom : kRangeTo;
                Add(lower ? lower : upper, lower && upper ? upper : nullptr, kind, statements, head);
                return;
            }
            case kInterval: {
                AstNode* left = item->child2;
                AstNode* right = item->child3;
                AstNode* lower = left ? left->child2 : nullptr;
                AstNode* upper = right ? right->child2 : nullptr;
                Fold(lower);
                Fold(upper);
                const uint32_t leftOp = left ? left->FormCode() : 0, rightOp = right ? right->FormCode() : 0;
                uint8_t kind = kEqual;
                if ((leftOp == kLess || leftOp == kLessEqual) && (rightOp == kLess || rightOp == kLessEqual))
                    kind = uint8_t(8 + (leftOp == kLessEqual ? 1 : 0) + (rightOp == kLessEqual ? 2 : 0));
                else
                    ReportAt(context, kWrongInterval, item);
                Add(lower, upper, kind, statements, head);
                return;
            }
            case kOperatorCase: {
                Fold(item->child3);
                const uint32_t op = item->child2 ? item->child2->LeafCode() : 0;
                uint8_t kind = kEqual;
                for (const OperatorRow& row : kOperatorRows)
                    if (row.token == op) kind = row.kind;
                Add(item->child3, nullptr, kind, statements, head);
                return;
            }
            default: return;
        }
    }

    // True when an AUTRE CAS ends the chain.
    bool CollectCases(AstNode* chain) {
        for (; chain && chain->child1; chain = chain->child2) {
            AstNode* entry = chain->child1;
            switch (HeadToken(entry)) {
                case kCase: {
                    AstNode* statements = entry->child3;
                    for (AstNode* values = entry->child2; values && values->child1; values = values->child2) {
                        CollectValue(values->child1, statements, entry->child1);
                        statements = nullptr;
                    }
                    break;
                }
                case kOtherCase:
                    Add(nullptr, nullptr, kDefault, entry->child2, entry->child1);
                    if (chain->child2 && chain->child2->child1) ReportAt(context, kOtherCaseNotLast, entry->child1);
                    return true;
                default: return false;
            }
        }
        return false;
    }

    void EmitTest(const Entry& entry) {
        CodeBuffer& code = CodeOf(context);
        PatchList& jumps = groups[entry.group].jumps;
        if (entry.kind == kDefault) {
            EmitU8(code, kJump);
            AddForwardJumpUnchecked(code, jumps);
            return;
        }
        if (entry.kind == kNullValue) return;
        for (const CaseTestRow* row = kCaseTestRows; row->kind; ++row) {
            if (row->kind != entry.kind) continue;
            if (row->interval) {
                EmitExpression(context, entry.first, 0);
                EmitU8(code, kCopySelector);
                EmitU8(code, 1);
                EmitExpression(context, entry.second, 0);
                for (const uint8_t byte : {uint8_t(0xF1), row->compare, row->second, uint8_t(0xA1)}) EmitU8(code, byte);
            } else {
                EmitU8(code, kCopySelector);
                EmitU8(code, 0);
                EmitExpression(context, entry.first, 0);
                EmitU8(code, row->compare);
                if (row->second) EmitU8(code, row->second);
            }
            AddForwardJumpUnchecked(code, jumps);
            return;
        }
    }
};

PatchList* Top(std::deque<PatchList>& stack) { return stack.empty() ? nullptr : &stack.back(); }

}  // namespace

const CaseTestRow kCaseTestRows[] = {
    {2, false, 0xCC, 0},     {3, false, 0xCF, 0},     {4, false, 0xCE, 0},     {5, false, 0xCD, 0},
    {6, false, 0xD0, 0},     {7, false, 0xD1, 0},     {8, true, 0x32, 0x32},   {9, true, 0x33, 0x32},
    {10, true, 0x32, 0x33},  {11, true, 0x33, 0x33},  {12, false, 0x38, 0xA1}, {13, false, 0x85, 0xA1},
    {14, false, 0x7F, 0xA1}, {0, false, 0, 0},
};

AstNode* CompileSwitch(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* selector = statement->child2;
    if (!selector) return next;
    FoldResult folded;
    FoldConstantExpression(context, selector, folded);
    if (!uint8_t(folded.type)) ReportAt(context, kNoResult, selector);
    BranchAccumulators accumulators(context);
    RoomLease lease;
    SwitchCompiler compiler{context, lease.Room().entries, lease.Room().groups, -1};
    const bool hasOther = compiler.CollectCases(statement->child3);
    StatementState& state = context.statements;
    state.branchEnds.emplace_back();
    state.selectionEnds.emplace_back();
    CodeBuffer& code = CodeOf(context);
    if (compiler.nullIndex >= 0) {
        EmitU8(code, kEmpty);
        EmitExpression(context, selector, 1);
        EmitU8(code, kNullTest);
        AddForwardJumpUnchecked(code, compiler.groups[compiler.entries[size_t(compiler.nullIndex)].group].jumps);
    }
    EmitExpression(context, selector, 0);
    for (const Entry& entry : compiler.entries) compiler.EmitTest(entry);
    if (!hasOther) {
        EmitU8(code, kDropSelector);
        EmitU8(code, kJump);
        AddForwardJump(code, Top(state.branchEnds));
    }
    for (const Group& group : compiler.groups) {
        ResolveForwardJumps(code, group.jumps);
        if (const AstLeaf* leaf = group.head ? group.head->GetLeafRaw() : nullptr) context.NoteSourceLine(leaf->span);
        EmitU8(code, kDropSelector);
        CompileStatementList(context, group.statements, block_kind::kCaseGroup);
        EmitU8(code, kJump);
        AddForwardJump(code, Top(state.branchEnds));
    }
    ResolveForwardJumps(code, state.selectionEnds.back());
    state.selectionEnds.pop_back();
    ResolveForwardJumps(code, state.branchEnds.back());
    state.branchEnds.pop_back();
    state.terminated = state.branchTerminated && hasOther;
    state.valueSet = state.branchValueSet && hasOther;
    return next;
}

AstNode* CompileSwitchExit(CodeGenContext& context, AstNode* statement, AstNode* next) {
    StatementState& state = context.statements;
    bool inCase = false;
    for (const uint32_t kind : state.blockKinds) inCase = inCase || kind == block_kind::kCaseGroup;
    if (!inCase || state.selectionEnds.empty()) {
        ReportAt(context, kSwitchExitOutside, statement->child1);
        return next;
    }
    EmitU8(CodeOf(context), kJump);
    AddForwardJump(CodeOf(context), &state.selectionEnds.back());
    return next;
}

}  // namespace compiler
