#include "compiler/calls/call_emission.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/paths/access_path.h"

namespace compiler {
namespace {

constexpr uint8_t kAutomation = 27, kAutomationStore = 9, kMethodByName = 18, kExternalMember = 231;
constexpr uint8_t kClassName = 62, kThis = 59, kVariableByWords = 91, kVariableByName = 105;
constexpr uint8_t kIndexForm = 5;
constexpr uint32_t kIndexWords = 5, kEmptyWordsByName = 6;
constexpr uint8_t kReachedByName = 127;

struct Op {
    CodeGenContext& context;
    CodeBuffer* code;
    const PathStep* step;

    explicit Op(CodeGenContext& c, AccessPath& path) : context(c), code(c.Services().code), step(path.Current()) {}
    bool Ready() const { return code && step; }
    const ExternalMember* Member() const { return static_cast<const ExternalMember*>(step->object); }
    uint32_t Extra() const { return uint32_t(step->argB); }
};

}  // namespace

void EmitOp27Access(CodeGenContext& context, AccessPath& path, bool callerFlag) {
    Op op(context, path);
    if (!op.Ready()) return;
    const bool flag = !((path.flags & kPathForWriting) && !callerFlag);
    EmitU8(*op.code, kAutomation);
    EmitU8(*op.code, context.CallWordOf(CallWord::Mode27, flag));
    EmitNameReference(context, op.step->name.c_str());
}

void EmitOp27Store(CodeGenContext& context, AccessPath& path) {
    Op op(context, path);
    if (!op.Ready()) return;
    EmitU8(*op.code, kAutomation);
    EmitU8(*op.code, kAutomationStore);
    EmitNameReference(context, op.step->name.c_str());
}

void EmitOp18Access(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    Op op(context, path);
    if (!op.Ready()) return;
    EmitU8(*op.code, kMethodByName);
    EmitNameReference(context, op.step->name.c_str());
    EmitU32(*op.code, op.Extra() & 1);
    EmitAccessFlags(context, op.Extra() & 2, mode);
}

void EmitOp231Access(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    Op op(context, path);
    const ExternalMember* member = op.Ready() ? op.Member() : nullptr;
    if (!member) return;
    if (!member->objectName.empty()) {
        EmitU8(*op.code, kClassName);
        EmitNameReference(context, member->objectName.c_str());
    }
    EmitU8(*op.code, kExternalMember);
    for (uint32_t word : member->words) EmitU32(*op.code, word);
    EmitAccessFlags(context, op.Extra() & 2, mode);
}

void EmitOp59Access(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    Op op(context, path);
    const ExternalMember* member = op.Ready() ? op.Member() : nullptr;
    if (!member) return;
    EmitU8(*op.code, kThis);
    const bool flag = !context.Ask(ContextQuestion::NamesMayStayUnresolved) && (member->objectValue >> 31);
    EmitVariableReference(context, path, flag, mode);
}

void EmitVariableReference(CodeGenContext& context, AccessPath& path, bool flag, uint32_t mode) {
    Op op(context, path);
    const ExternalMember* member = op.Ready() ? op.Member() : nullptr;
    if (!member) return;
    if (member->classByte > kReachedByName) {
        EmitU8(*op.code, kVariableByName);
        EmitNameReference(context, member->name.c_str());
        for (uint32_t i = 0; i < kEmptyWordsByName; ++i) EmitU32(*op.code, 0);
        EmitU32(*op.code, flag ? 1 : op.Extra() & 1);
    } else {
        EmitU8(*op.code, kVariableByWords);
        for (uint32_t word : member->words) EmitU32(*op.code, word);
        EmitNameReference(context, member->objectName.c_str());
        EmitU8(*op.code, kIndexForm);
        const uint32_t index = uint32_t(op.step->argA);  // the member's entry index
        for (uint32_t i = 0; i <= kIndexWords; ++i) EmitU32(*op.code, index);
    }
    EmitAccessFlags(context, op.Extra() & 2, mode);
}

}  // namespace compiler
