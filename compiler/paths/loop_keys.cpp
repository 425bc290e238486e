#include "compiler/paths/loop_keys.h"

#include "compiler/context/codegen_context.h"
#include "compiler/paths/access_path.h"
#include "compiler/statements/block_kinds.h"

namespace compiler {

namespace {

constexpr uint32_t kNotAKey = 412;
constexpr uint32_t kNotACompositeKey = 413;

bool InsideFileLoop(const StatementState& state) {
    for (auto kind = state.blockKinds.rbegin(); kind != state.blockKinds.rend(); ++kind)
        if (IsLoopKind(*kind)) return *kind == block_kind::kFileForEach;
    return false;
}

}  // namespace

uint32_t KeyOfLoop(const ContextServices& services, uint32_t component, uint32_t index, uint32_t loopLevel) {
    return services.loopKeys ? services.loopKeys->KeyOfLoop(component, index, loopLevel) : loop_key::kNone;
}

uint32_t ItemKeyWarning(CodeGenContext& context, const PathStep& item) {
    if (!InsideFileLoop(context.statements)) return 0;
    const uint32_t asked = KeyOfLoop(context.Services(), context.callComponent, context.callIndex,
                                     uint32_t(context.statements.loopDepth));
    if (asked == loop_key::kKey && !(item.argB & loop_key::kItemIsKey)) return kNotAKey;
    if (asked == loop_key::kCompositeKey && !(item.argB & loop_key::kItemIsCompositeKey)) return kNotACompositeKey;
    return 0;
}

}  // namespace compiler
