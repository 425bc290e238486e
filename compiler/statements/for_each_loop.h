// What every traversal shares: the parts of its node, the direction its
// options ask for, the loop around its body, and the operands it emits once
// their checks have passed.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace compiler {

class AstNode;
class CodeGenContext;
class TypeDesc;

inline constexpr uint8_t kTraversalPrefix = 0xF4;

// Child 1 the head, child 2 the variables, child 3 what is traversed, child 4
// the tail (the body list, the closing FIN, the options).
struct Traversal {
    AstNode* node;
    AstNode* head;     // the statement's head, for the counters' line range
    bool fromEnd;

    AstNode* Variables() const;
    AstNode* Traversed() const;
    AstNode* Body() const;
    AstNode* Closing() const;
    // Child 1 the option identifier, child 2 an extra argument; null when none.
    AstNode* Options() const;
};

// True when the options' identifier is the built-in constant "DepuisFin";
// without an identifier the extra argument is folded for its errors.
bool FromEndOption(CodeGenContext& context, AstNode* options);

// The sub-operations and block kind of one form.
struct TraversalCode {
    uint8_t start;
    uint8_t next;
    uint32_t blockKind;
};

// An operand emitted before the start operation: an expression in a mode, a
// text, the empty value (0B), or the options' extra argument.
struct TraversalOperand {
    enum class Kind : uint8_t { Expression, Text, Empty, OptionalArgument } kind;
    AstNode* node;  // the expression, or the options node
    uint32_t mode;
    const char16_t* text;
};
using TraversalOperands = std::vector<TraversalOperand>;
TraversalOperand ExpressionOperand(AstNode* node, uint32_t mode);
TraversalOperand TextOperand(const char16_t* text);
TraversalOperand EmptyOperand();
TraversalOperand OptionalArgumentOperand(AstNode* options);

// [operands] F4 start rel:exit [after] L: [stores] [body] F4 next rel:L exit:.
// With `checked` false only the label and the body, for the body's errors.
void CompileTraversalLoop(CodeGenContext& context, const Traversal& traversal, const TraversalCode& code,
                          bool checked, const TraversalOperands& operands, const std::function<void()>& after = {},
                          const std::function<void()>& stores = {});

// The line of a node's leaf, 0 when it has none.
uint32_t LeafLine(const AstNode* node);
// The type's display name as the only insert.
void ReportWithTypeName(CodeGenContext& context, uint32_t code, const AstNode* at, const TypeDesc& type);

// Whether a variable of that type may receive elements of type `element`;
// `code` becomes 57 for a class instance that is not dynamic. An unknown or
// variant element type takes any variable.
bool TraversalVariableMatches(const TypeDesc& variable, const TypeDesc& element, uint32_t& code);

// The forms (each takes the traversal node's parts).
void CompileFileTraversal(CodeGenContext& context, const Traversal& traversal);
void CompileArrayElementTraversal(CodeGenContext& context, const Traversal& traversal);
void CompileArrayKeyTraversal(CodeGenContext& context, const Traversal& traversal);
void CompileArrayStoreTraversal(CodeGenContext& context, const Traversal& traversal);
void CompileSeparatedTraversal(CodeGenContext& context, const Traversal& traversal);
void CompilePositionTraversal(CodeGenContext& context, const Traversal& traversal);
void CompileRowTraversal(CodeGenContext& context, const Traversal& traversal);

}  // namespace compiler
