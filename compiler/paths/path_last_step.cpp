#include <array>
#include <initializer_list>

#include "compiler/calls/call_steps.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/paths/path_writer.h"

namespace compiler {
namespace {

using namespace path_flag;

constexpr uint32_t kAttributeOther = 0x2;
constexpr uint32_t kAddressOfVariablesOnly = 529;
constexpr uint32_t kStoreIntoConstant = 601, kStoreIntoType = 602, kStoreIntoComponent = 603;
constexpr uint32_t kStoreIntoFile = 604, kStoreIntoQuery = 605, kStoreIntoCall = 606, kStoreForbidden = 607;
constexpr uint32_t kIncrement = 38, kDecrement = 39;

struct StoreRefusal {
    uint16_t plain, update;
};
constexpr int32_t kStepKinds = 131;

// The refusal of a store into a last step of each kind, plain and as an
// update (++, --, compound assignments); 0 where it may.
constexpr std::array<StoreRefusal, kStepKinds> kStoreRefusals = [] {
    std::array<StoreRefusal, kStepKinds> table{};
    const auto refuse = [&table](std::initializer_list<int32_t> kinds, uint32_t plain, uint32_t update) {
        for (const int32_t kind : kinds) table[size_t(kind)] = {uint16_t(plain), uint16_t(update)};
    };
    refuse({5, 6, 84, 85}, kStoreIntoConstant, kStoreIntoConstant);
    refuse({7}, kStoreIntoType, kStoreIntoType);
    refuse({12}, kStoreIntoComponent, kStoreIntoComponent);
    refuse({24}, kStoreIntoFile, kStoreIntoFile);
    refuse({47}, kStoreIntoQuery, kStoreIntoQuery);
    refuse({13, 14, 15, 16, 18, 19, 21, 23, 81, 83, 96, 103, 107, 122, 123}, kStoreIntoCall, kStoreIntoCall);
    refuse({90, 94}, 0, kStoreIntoCall);
    refuse({17, 20, 22, 29, 30, 45, 48, 55, 65, 72, 102, 106, 121, 125, 126, 127, 130}, kStoreForbidden, kStoreForbidden);
    refuse({128}, 0, kStoreForbidden);
    refuse({2, 3, 4, 129}, kStoreForbidden, 0);
    return table;
}();

// 601 to 607 for a last step that takes no store; 0 when it may.
uint32_t StoreError(int32_t kind, bool update) {
    if (kind < 0 || kind >= kStepKinds) return 0;
    return update ? kStoreRefusals[size_t(kind)].update : kStoreRefusals[size_t(kind)].plain;
}

// The built-in function that takes a store.
bool IsStorableFunction(const PathStep& step) {
    const FunctionIdentity id = IdentityOf(step);
    return id.component == 36 && id.index == 52;
}

struct LastStep {
    PathWriter out;
    AccessPath& path;
    uint32_t flags;

    const PathStep& step() { return *path.Step(path.current); }
    const char16_t* name() { return step().name.c_str(); }
    uint8_t count() { return uint8_t(step().argA); }
    void NameOp(uint8_t op) {
        out.Byte(op);
        out.Name(name());
    }

    void Access() {
        const bool value = !(flags & kReference);
        const int32_t kind = step().kind;
        switch (kind) {
            case 8:
                out.Byte(value ? LocalFetchOpcode(path, path.current) : path_op::kLocalRef);
                out.Word(uint32_t(step().argA));
                return;
            case 9: case 10: case 11: case 27: case 39: case 40: case 52: case 54: case 57: case 58: case 59:
            case 60: case 61: case 62: case 63: case 64: case 71: case 73: case 93: case 97: case 112: case 113:
            case 128:
                if (value) out.Byte(path_op::kValue);
                return;
            case 13: EmitLastStepCall(out.context, path, flags); return;
            case 15: return CallOrName(name());
            case 17:
            case 20: return CallOrName((u":" + step().name).c_str());
            case 22: return CallOrName((step().secondName + u"::" + step().name).c_str());
            case 26:
                if (!(flags & kItemsByName) && value) out.Byte(path_op::kValue);
                return;
            case 35:
            case 37:
                if (flags & kControlUnread) return;
                out.Byte(28);
                if (value) out.Byte(path_op::kValue);
                return;
            case 36:
                out.Byte(value ? 234 : 34);
                out.Byte(count());
                return;
            case 41:
            case 43:
                if (!(flags & kWindowsByName) && value) out.Byte(path_op::kValue);
                return;
            case 50:
            case 53:
                if (value) return out.StructureMember(step(), false);
                return NameOp(path_op::kMember);
            case 51: return NameOp(value ? 17 : path_op::kMember);
            case 56:
                out.Byte(value ? 234 : 34);
                out.Byte(count());
                return;
            case 70: return out.Byte(117);
            case 82: return out.Substring(step(), value ? 96 : 35);
            case 87:
            case 88:
                out.Byte(27);
                out.Byte(8);
                out.Byte(kind == 87 ? 0 : count());
                return;
            case 90:
            case 102:
            case 106: EmitLastStepCall(out.context, path, flags); return;
            case 95: {
                const std::u16string& second = step().secondName;
                const std::u16string qualified =
                    second.empty() || second[0] == u'.' ? step().name : second + u"." + step().name;
                return CallOrName(qualified.c_str());
            }
            case 123: return out.Text(name());
            case 124: return out.Parameters(step(), !value);
            case 125:
                if (step().argA != 0) return;
                out.TwoByte(42);
                out.Word(uint32_t(step().argB));
                return;
            default: return;
        }
    }

    // With flag 8 the call target by name, else the call.
    void CallOrName(const char16_t* text) {
        if (flags & kCallTarget) return out.Text(text);
        EmitLastStepCall(out.context, path, flags);
    }

    void Store() {
        const int32_t kind = step().kind;
        if (const uint32_t error = StoreError(kind, false); error && !(kind == 14 && IsStorableFunction(step())))
            return out.Error(step(), error, name());
        switch (kind) {
            case 8:
                out.Byte(158);
                out.Word(uint32_t(step().argA));
                return;
            case 9: case 10: case 11: case 26: case 27: case 40: case 41: case 43: case 52: case 54: case 57:
            case 59: case 60: case 61: case 62: case 63: case 64: case 71: case 93: case 97: case 112: case 113:
            case 128: return out.Byte(path_op::kStore);
            case 35:
            case 37:
                out.Byte(28);
                out.Byte(path_op::kStore);
                return;
            case 36:
            case 56:
                out.Byte(235);
                out.Byte(count());
                return;
            case 39:
                out.Byte(82);
                out.Word(path.GetStepType(path.current));
                out.Byte(path_op::kStore);
                return;
            case 50:
            case 53: return out.StructureMember(step(), true);
            case 51:
                NameOp(path_op::kMember);
                out.Byte(path_op::kStore);
                return;
            case 70: return out.TwoByte(24);
            case 82: return out.Substring(step(), 97);
            case 87:
            case 88:
                out.Byte(27);
                out.Byte(7);
                out.Byte(kind == 87 ? 0 : count());
                return;
            case 90: EmitLastStepStore(out.context, path); return;
            case 124: return out.ParametersStore(step());
            default: return;
        }
    }

    void Update(uint32_t operation, uint32_t operand) {
        const int32_t kind = step().kind;
        if (const uint32_t error = StoreError(kind, true)) return out.Error(step(), error, name());
        switch (kind) {
            case 8:
                if (operation == kIncrement || operation == kDecrement) {
                    out.Byte(FusedStep(operation == kIncrement));
                    out.Word(uint32_t(step().argA));
                    return;
                }
                out.Byte(path_op::kLocalRef);
                out.Word(uint32_t(step().argA));
                break;
            case 50:
            case 51:
            case 53: NameOp(path_op::kMember); break;
            case 36:
            case 56:
                out.Byte(34);
                out.Byte(count());
                break;
            case 35:
            case 37: out.Byte(28); break;
            case 124: out.Parameters(step(), true); break;
            case 9: case 10: case 11: case 26: case 27: case 39: case 40: case 41: case 43: case 52: case 54:
            case 57: case 59: case 60: case 61: case 62: case 63: case 64: case 71: case 93: case 97: case 112:
            case 113: break;
            default: return;
        }
        out.Byte(operation);
        if (operation == path_op::kTwoByte) out.Byte(operand);
    }

    // 216-221 by the local's type; 159 and 160 otherwise.
    uint8_t FusedStep(bool increment) {
        const uint16_t type =
            (path.GetStepAttributes(path.current) & kAttributeOther) ? 0 : path.GetStepType(path.current);
        switch (type) {
            case 8: return increment ? 216 : 219;
            case 12: return increment ? 217 : 220;
            case 10: return increment ? 218 : 221;
            default: return increment ? 159 : 160;
        }
    }

    void Address() {
        switch (step().kind) {
            case 8:
                out.Byte(path_op::kLocalRef);
                out.Word(uint32_t(step().argA));
                break;
            case 9: case 10: case 11: case 52: case 54: case 71: case 93: case 97: case 112: case 113: break;
            case 50:
            case 51:
            case 53: NameOp(path_op::kMember); break;
            case 56:
                out.Byte(34);
                out.Byte(count());
                break;
            case 15:
                out.TwoByte(16);
                out.Name(name());
                return;
            default: return out.Error(step(), kAddressOfVariablesOnly);
        }
        out.Byte(path_op::kAddress);
    }
};

template <typename Last>
int32_t WithLastStep(CodeGenContext& context, AccessPath& path, uint32_t readFlags, uint32_t flags, Last last) {
    CodeBuffer* code = context.Services().code;
    if (!code || !EmitPathRead(context, path, readFlags)) return 0;
    LastStep step{PathWriter{context, *code}, path, flags};
    last(step);
    return 1;
}

}  // namespace

int32_t EmitMemberAccess(CodeGenContext& context, AccessPath& path, uint32_t flags) {
    return WithLastStep(context, path, flags, flags, [](LastStep& step) { step.Access(); });
}

int32_t EmitPathStore(CodeGenContext& context, AccessPath& path, bool callStore) {
    return WithLastStep(context, path, kWritePath | (callStore ? kStoreCall : 0), 0,
                        [](LastStep& step) { step.Store(); });
}

int32_t EmitPathUpdate(CodeGenContext& context, AccessPath& path, uint32_t operation, uint32_t operand) {
    return WithLastStep(context, path, kWritePath, 0, [&](LastStep& step) { step.Update(operation, operand); });
}

int32_t EmitPathAddress(CodeGenContext& context, AccessPath& path) {
    return WithLastStep(context, path, kCallTarget, kCallTarget, [](LastStep& step) { step.Address(); });
}

}  // namespace compiler
