#include "compiler/calls/call_emission.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/paths/access_path.h"

namespace compiler {
namespace {

constexpr uint32_t kFlagsPatched = 4;
constexpr uint32_t kFlagsPending = 2;

}  // namespace

bool ByValue(const AccessPath& path) { return !(path.flags & kPathForWriting); }

void EmitAccessFlags(CodeGenContext& context, uint32_t value, uint32_t mode) {
    CodeBuffer* code = context.Services().code;
    if (!code) return;
    if (mode & call_mode::kFlagsFinal) {
        context.accessFlags.state = 0;
        EmitU32(*code, value | kFlagsPatched);
        return;
    }
    context.accessFlags = {kFlagsPending, value, code->Used()};
    EmitU32(*code, value);
}

void PatchAccessFlags(CodeGenContext& context) {
    CodeBuffer* code = context.Services().code;
    if (!code || context.accessFlags.state != kFlagsPending) return;
    code->PatchAt(context.accessFlags.offset, context.accessFlags.value | kFlagsPatched);
}

}  // namespace compiler
