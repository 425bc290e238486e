// What the access-path emitters share: bytes, name operands, references,
// index and bound expressions, errors at a step, and the member, substring
// and MesParametres forms that several last-step tables use.
#pragma once
#include <cstdint>

namespace compiler {

class AccessPath;
class AstNode;
class CodeBuffer;
class CodeGenContext;
struct PathStep;

namespace path_op {
inline constexpr uint8_t kTwoByte = 7, kValue = 36, kStore = 37, kMember = 14, kText = 224, kReference = 80;
inline constexpr uint8_t kLocalRef = 25, kAddress = 72;
}  // namespace path_op

// A built-in function's component and index (13, 14).
struct FunctionIdentity {
    uint32_t component = 0, index = 0;
};
FunctionIdentity IdentityOf(const PathStep& step);

// The typed fetch of local variable n: 162, 214, 213, 215 or 157.
uint8_t LocalFetchOpcode(const AccessPath& path, int32_t n);

struct PathWriter {
    CodeGenContext& context;
    CodeBuffer& code;

    void Byte(uint32_t value);
    void Word(uint32_t value);
    void Long(uint32_t value);
    void TwoByte(uint32_t second);
    void Name(const char16_t* text);
    void Text(const char16_t* text);  // 224 and the name operand
    void Reference(uint32_t index);   // 80 and the index
    void ExternalReference(const PathStep& step);
    // An expression of the path (an index, a bound), folded then emitted.
    void Expression(AstNode* node);
    // Every index expression of the step; the number emitted.
    uint32_t Indices(const PathStep& step);
    // The step's n-th index expression (its bounds), 0 when missing.
    void IndexExpression(const PathStep& step, uint32_t n);
    void Error(const PathStep& step, uint32_t code, const char16_t* insert = nullptr);
    void ErrorCounts(const PathStep& step, uint32_t code, uint32_t first, uint32_t second);

    // Member of a structure or class value as last step: read or store.
    void StructureMember(const PathStep& step, bool store);
    // Substring: 96 value, 35 reference, 97 store.
    void Substring(const PathStep& step, uint8_t op);
    // MesParametres with the step's form in arg A.
    void Parameters(const PathStep& step, bool reference);
    void ParametersStore(const PathStep& step);
};

}  // namespace compiler
