// The records of a data file or query: the whole file, along a key, under
// a condition text, or between bounds of a key.
#include <string>

#include "compiler/context/codegen_context.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/for_each_loop.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/type_codes.h"
#include "values/value.h"

namespace compiler {

namespace {

// Message codes handed to the Report calls. All but kKeyWithBounds and kEqualIntervalRefused also
// make the check return false, which keeps the traversal's own code from being emitted.
constexpr uint32_t kOperandRefused = 404;
constexpr uint32_t kConditionRefused = 407;
constexpr uint32_t kKeyWithBounds = 414;
constexpr uint32_t kIntervalRefused = 543;
constexpr uint32_t kEqualIntervalRefused = 544;

// Value kinds of the traversed file and of its key.
constexpr int32_t kFileElement = 112, kFileElementToo = 113, kFileStep = 24, kQueryStep = 47;
// A type code, compared with the folded type, while the kinds above are compared with the folded
// element kind.
constexpr uint16_t kDataSource = 20;
constexpr uint32_t kElementFileKind = 5, kDataSourceFileKind = 8;
// The element variant of a mode is the plain one plus 1: 0x80 becomes 0x81 for a file, 0x10
// becomes 0x11 for a key.
constexpr uint32_t kFileMode = 0x80, kFileElementMode = 0x81, kKeyMode = 0x10, kKeyElementMode = 0x11;

constexpr uint32_t kInterval = 356, kEqualInterval = 357, kEqual = 291, kLessEqual = 287;
// Shared by both directions: only the start operation differs between a forward traversal and one
// from the end.
constexpr uint8_t kNextRecord = 0x07;

// The pair of start sub-operations of one form. The traversal's fromEnd flag picks one, so a whole
// file starts with 0x00 forward and 0x08 from the end.
struct Direction {
    uint8_t forward, fromEnd;
};
constexpr Direction kWholeFile{0x00, 0x08};
constexpr Direction kCondition{0x01, 0x1D};
constexpr Direction kKeyCondition{0x02, 0x1E};

// The bounds forms by their head token.
struct BoundsRow {
    uint32_t token;
    Direction start;
};
// Both interval forms share their start codes because both end up pushing a key, a minimum and a
// maximum. A token missing here is no error: Bounds then takes the node for a condition.
const BoundsRow kBoundsRows[] = {
    {kInterval, {0x05, 0x21}}, {kEqualInterval, {0x05, 0x21}}, {kEqual, {0x06, 0x09}},
    {284, {0x25, 0x26}},       {kLessEqual, {0x04, 0x20}},     {288, {0x03, 0x1F}},
};

const BoundsRow* FindBounds(uint32_t token) {
    for (const BoundsRow& row : kBoundsRows)
        if (row.token == token) return &row;
    return nullptr;
}

bool IsFileElement(int32_t kind) { return kind == kFileElement || kind == kFileElementToo; }

// Type codes are compared without their marker; a marked text type would otherwise fail the
// equality tests below.
uint16_t BaseType(const FoldResult& folded) { return type::WithoutMarker(folded.type); }

bool IsText(uint16_t type) { return type == type::kText || type == type::kString; }

// The name of the element an operand resolved to.
std::u16string ElementName(CodeGenContext& context, const AstNode* operand) {
    // The path hangs on the operand's second child. A missing operand, path or step name gives an
    // empty text, never a null pointer.
    const AccessPath* path = operand ? AttachedPath(operand->child2) : nullptr;
    const char16_t* name = path ? path->GetStepName(path->current, context.Services().language) : nullptr;
    return name ? name : u"";
}

// Empty when the expression has no constant value, when the conversion fails or when it yields no
// text.
std::u16string ConstantText(const CXValue* constant) {
    const char16_t* text = nullptr;
    if (!constant || CXValue::nGetString(constant, &text) != values::kStatusOk || !text) return u"";
    return text;
}

// The operands of one traversal, checked in the order they are emitted.
class FileOperands {
public:
    FileOperands(CodeGenContext& context, bool fromEnd) : context_(context), fromEnd_(fromEnd) {}

    // Accepts a file by element kind first, then by type, and pushes it as the first operand. It
    // also records the kind and name that FoldKey passes on, so it has to run before Key or
    // Bounds.
    bool File(AstNode* file) {
        FoldResult folded;
        const CXValue* constant = FoldConstantExpression(context_, file, folded);
        const uint16_t type = BaseType(folded);
        uint32_t mode = kFileMode;
        if (IsFileElement(folded.elementKind)) {
            fileKind_ = kElementFileKind;
            mode = kFileElementMode;
        } else if (folded.elementKind == kFileStep || folded.elementKind == kQueryStep) {
            fileName_ = ElementName(context_, file);
        } else if (type == kDataSource) {
            fileName_ = ElementName(context_, file);
            fileKind_ = kDataSourceFileKind;
        } else if (IsText(type)) {
            // A text that is not constant is accepted too; the name just stays empty.
            fileName_ = ConstantText(constant);
        } else if (type != type::kInteger && type != type::kDynamic) {
            // Integer and dynamic operands skip this branch: they are accepted with no name and
            // kind 0.
            ReportWithTypeName(context_, kOperandRefused, file, folded.desc);
            return false;
        }
        operands_.push_back(ExpressionOperand(file, mode));
        return true;
    }

    bool Key(AstNode* key) {
        FoldResult folded;
        FoldKey(key, folded);
        const uint16_t type = BaseType(folded);
        // Narrower than the test for a file: an integer is refused as a key.
        if (!IsFileElement(folded.elementKind) && !IsText(type) && type != type::kDynamic) {
            ReportWithTypeName(context_, kOperandRefused, key, folded.desc);
            return false;
        }
        operands_.push_back(ExpressionOperand(key, KeyMode(folded)));
        return true;
    }

    // Fills the key's place with an empty text, so the whole-file form has two operands with or
    // without a key.
    void NoKey() { operands_.push_back(TextOperand(u"")); }

    // The bounds or the condition after the key, and the start operation they take.
    bool Bounds(AstNode* bounds, AstNode* key) {
        // With the file already pushed this is 1; Key raises the count to 2, and the resize below
        // brings it back to 1, leaving the file alone.
        const size_t beforeKey = operands_.size();
        // The key is checked even when the bounds will replace it, so its own errors are still
        // reported.
        if (key && !Key(key)) return false;
        const BoundsRow* row = FindBounds(bounds->FormCode());
        if (!row) return Condition(bounds, key != nullptr);
        if (key) {
            // The bounds name their own key: the one written after "sur" is left out.
            ReportAt(context_, kKeyWithBounds, key);
            operands_.resize(beforeKey);
        }
        // Set before the operands are checked; after a refusal the caller passes checked as false
        // and the start code goes unused.
        start_ = fromEnd_ ? row->start.fromEnd : row->start.forward;
        switch (row->token) {
            case kInterval: return Interval(bounds);
            case kEqualInterval:
                // This report does not stop the work: the interval in child 3 is still checked,
                // and its own errors come out as well.
                if (bounds->child2 && bounds->child2->LeafCode() != kEqual)
                    ReportAt(context_, kEqualIntervalRefused, bounds->child2);
                return bounds->child3 && Interval(bounds->child3);
            default: return Comparison(bounds);
        }
    }

    const TraversalOperands& Operands() const { return operands_; }
    uint8_t Start() const { return start_; }
    void SetStart(const Direction& direction) { start_ = fromEnd_ ? direction.fromEnd : direction.forward; }

private:
    // The hint tells the folding which file the key belongs to. It is put back to its default
    // right after, so that the folds of values and conditions do not run under it.
    void FoldKey(AstNode* key, FoldResult& folded) {
        context_.KeyHint() = TraversalKeyHint{true, fileKind_, fileName_};
        FoldConstantExpression(context_, key, folded);
        context_.KeyHint() = TraversalKeyHint();
    }

    static uint32_t KeyMode(const FoldResult& key) { return IsFileElement(key.elementKind) ? kKeyElementMode : kKeyMode; }

    // key op value: the key, then the value.
    bool Comparison(AstNode* node) {
        // The value's fold result is not read here, while the key's decides between modes 0x10 and
        // 0x11.
        FoldResult key, value;
        FoldKey(node->child2, key);
        FoldConstantExpression(context_, node->child3, value);
        operands_.push_back(ExpressionOperand(node->child2, KeyMode(key)));
        operands_.push_back(ExpressionOperand(node->child3, 0));
        return true;
    }

    // min <= key <= max: the key, then the minimum and the maximum.
    bool Interval(AstNode* node) {
        AstNode* comparisons = node->child2;
        AstNode* parts = node->child3;
        if (!comparisons || !parts) return false;
        FoldResult minimum, key, maximum;
        // Folded in written order but pushed key first: 1 <= K <= 5 is folded as 1, K, 5 and
        // emitted as K, 1, 5.
        FoldConstantExpression(context_, parts->child1, minimum);
        FoldKey(parts->child2, key);
        FoldConstantExpression(context_, parts->child3, maximum);
        // Both comparisons must be <=; one strict comparison is enough to refuse the interval.
        const bool lessEqual = comparisons->child1 && comparisons->child1->LeafCode() == kLessEqual &&
                               comparisons->child2 && comparisons->child2->LeafCode() == kLessEqual;
        if (!lessEqual) {
            ReportAt(context_, kIntervalRefused, node);
            return false;
        }
        operands_.push_back(ExpressionOperand(parts->child2, KeyMode(key)));
        operands_.push_back(ExpressionOperand(parts->child1, 0));
        operands_.push_back(ExpressionOperand(parts->child3, 0));
        return true;
    }

    // Takes a text or dynamic expression as the last operand. The start code depends on what
    // precedes it: 0x01 or 0x1D after the file alone, 0x02 or 0x1E after a file and a key.
    bool Condition(AstNode* condition, bool withKey) {
        FoldResult folded;
        FoldConstantExpression(context_, condition, folded);
        const uint16_t type = BaseType(folded);
        if (!IsText(type) && type != type::kDynamic) {
            ReportWithTypeName(context_, kConditionRefused, condition, folded.desc);
            return false;
        }
        operands_.push_back(ExpressionOperand(condition, 0));
        SetStart(withKey ? kKeyCondition : kCondition);
        return true;
    }

    CodeGenContext& context_;
    bool fromEnd_;
    TraversalOperands operands_;
    // Stays 0 unless File meets a file element (5) or a data source (8).
    uint32_t fileKind_ = 0;
    std::u16string fileName_;
    uint8_t start_ = 0;
};

// [file] [key or the empty text] F4 00|08 rel:exit L: [body] F4 07 rel:L exit:
void CompileFileLoop(CodeGenContext& context, const Traversal& traversal, AstNode* file, AstNode* key) {
    FileOperands operands(context, traversal.fromEnd);
    bool checked = operands.File(file);
    if (checked && key) checked = operands.Key(key);
    if (checked && !key) operands.NoKey();
    // Set whether or not the checks passed, since the loop is compiled either way for the errors
    // of its body.
    operands.SetStart(kWholeFile);
    CompileTraversalLoop(context, traversal, {operands.Start(), kNextRecord, block_kind::kFileForEach}, checked,
                         operands.Operands());
}

// [file] [key] [bounds or condition] F4 xx rel:exit L: [body] F4 07 rel:L exit:
void CompileFileRangeLoop(CodeGenContext& context, const Traversal& traversal, AstNode* file, AstNode* key,
                          AstNode* bounds) {
    FileOperands operands(context, traversal.fromEnd);
    // The order matters: File fills the kind and name that Bounds needs to fold a key, and a
    // refused file skips the bounds entirely.
    const bool checked = operands.File(file) && operands.Bounds(bounds, key);
    CompileTraversalLoop(context, traversal, {operands.Start(), kNextRecord, block_kind::kFileForEach}, checked,
                         operands.Operands());
}

}  // namespace

// Chooses between the whole-file loop and the range loop. This form has no loop variable, so the
// file sits in the slot that other traversals use for their variables.
void CompileFileTraversal(CodeGenContext& context, const Traversal& traversal) {
    // Child 2 is the file, child 3 the key part: the key, then the bounds or the condition.
    AstNode* file = traversal.Variables();
    const AstNode* keyPart = traversal.Traversed();
    AstNode* key = keyPart ? keyPart->child1 : nullptr;
    AstNode* bounds = keyPart ? keyPart->child2 : nullptr;
    if (!file) return;
    if (!key) return CompileFileLoop(context, traversal, file, nullptr);
    // A bounds node without a first child counts as not written.
    const bool withBounds = bounds && bounds->child1;
    // The key node may exist with nothing in it; it is then passed as null, and the range loop
    // pushes the bounds or condition right after the file.
    if (withBounds) return CompileFileRangeLoop(context, traversal, file, key->child1 ? key : nullptr, bounds);
    CompileFileLoop(context, traversal, file, key->child1 ? key : nullptr);
}

}  // namespace compiler
