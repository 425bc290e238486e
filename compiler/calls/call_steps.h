// The call code of access-path steps, by step kind: the argument lists the
// path emits first, the calls of the steps in the walk, and the calls of a
// last step read as a value or stored into.
#pragma once
#include <cstdint>

namespace compiler {

class AccessPath;
class CodeGenContext;

// Each emits the code of step n (made the path's current step) and
// answers false when its kind has none in that phase.
bool EmitStepArguments(CodeGenContext& context, AccessPath& path, int32_t n, uint32_t flags);
bool EmitStepCall(CodeGenContext& context, AccessPath& path, int32_t n, uint32_t flags);
bool EmitLastStepCall(CodeGenContext& context, AccessPath& path, uint32_t flags);
bool EmitLastStepStore(CodeGenContext& context, AccessPath& path);

}  // namespace compiler
