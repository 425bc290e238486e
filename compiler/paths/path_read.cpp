#include <array>
#include <vector>

#include "abi/property_catalogue.h"
#include "abi/vm_name_registry.h"
#include "compiler/calls/call_emission.h"
#include "compiler/calls/call_steps.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/loop_keys.h"
#include "compiler/paths/path_code.h"
#include "compiler/paths/path_writer.h"
#include "compiler/paths/reference_table.h"
#include "compiler/paths/step_element.h"

namespace compiler {
namespace {

using namespace path_flag;
using namespace reference_kind;

constexpr uint32_t kSyntaxError = 1, kArrayDimensions = 117, kFileAsValue = 406, kQueryAsValue = 408;
constexpr uint32_t kLinkAsValue = 409, kNoResult = 524, kAmbiguousFunction = 2110;
constexpr uint16_t kDataSourceType = 20;
constexpr int32_t kSubElementStep = 57, kSubstringStep = 82, kControlChildStep = 77, kGroupChildStep = 98;
constexpr int32_t kWindowOwnerKind = 12;
constexpr uint32_t kTypedNull = 264, kWindowConstant = 52, kNullFileConstant = 51;
constexpr uint8_t kTypedValue = 75, kMethodObject = 239, kThis = 59, kParent = 117;
constexpr uint8_t kRunTimePropertyOp = 74;
constexpr uint32_t kReadPathWord = 31, kMaxRunTimePropertyItems = 255;

bool IsLast(const AccessPath& path, int32_t n) { return size_t(n) + 1 == path.steps.size(); }

struct PathReader {
    PathWriter& out;
    AccessPath& path;
    uint32_t flags;
    std::vector<uint32_t> placeholders;

    CodeGenContext& context() { return out.context; }
    ReferenceTable& references() { return out.context.References(); }

    void Arguments(int32_t n) {
        const PathStep& step = *path.Step(n);
        switch (step.kind) {
            case 67: out.TwoByte(0); return;
            case 68: out.TwoByte(1); return;
            case 69:
                out.IndexExpression(step, 0);
                out.TwoByte(1);
                return;
            case 13:
            case 14: return CallArguments(n);
            default: EmitStepArguments(context(), path, n, flags); return;
        }
    }

    void CallArguments(int32_t n) {
        const PathStep& step = *path.Step(n);
        const FunctionIdentity id = IdentityOf(step);
        if (id.component == 31 && id.index == 124) out.Error(step, kAmbiguousFunction);
        if (step.kind == 14 && ((id.component == 0 && id.index == 133) || id.component == 54)) {
            out.TwoByte(id.component == 54 ? 51 : 14);
            placeholders.push_back(out.code.Used());
            out.Long(0);
        }
        EmitStepArguments(context(), path, n, flags);
    }

    bool NextIs(int32_t n, int32_t kind) const {
        const PathStep* next = path.Step(n + 1);
        return next && next->kind == kind;
    }

    // A step's code; true when it consumed the next step too.
    bool Step(int32_t n) {
        const PathStep& step = *path.Step(n);
        const bool last = IsLast(path, n);
        switch (step.kind) {
            case 2: return Constant(step), false;
            case 4: return TypedZero(kWindowConstant), false;
            case 5:
            case 84: return StoredConstant(step), false;
            case 6:
            case 85: return Packed(step), false;
            case 8: return last ? false : Local(n);
            case 9: return Global(n);
            case 10: return Referenced(n, kGlobal10, step.name.c_str(), nullptr);
            case 11: return Referenced(n, kGlobal11, step.name.c_str(), step.secondName.c_str());
            case 13:
                if (!last && !(flags & kCallTarget)) EmitElementAccess(context(), path, flags);
                return false;
            case 40: return RunTimeProperty(step, last), false;
            case 14: case 16: case 18: case 19: case 21: case 23: case 81: case 83: case 91: case 96:
                return EmitStepCall(context(), path, n, flags), false;
            case 24:
            case 47: return FileOrQuery(step, last), false;
            case 26: return Item(step), false;
            case 27:
                out.IndexExpression(step, 0);
                out.Byte(34);
                out.Byte(1);
                return false;
            case 28:
                if (const uint32_t warning = ItemKeyWarning(context(), step))
                    out.Error(step, warning, step.name.c_str());
                return out.Text(step.name.c_str()), false;
            case 29: return Link(step, last), false;
            case 30:
                if ((flags & kFileByName) && last) return out.Text(step.name.c_str()), false;
                return out.Reference(references().AddReference(kConnection, step.name.c_str(), nullptr)), false;
            case 35:
            case 37:
                if (NextIs(n, kGroupChildStep)) {
                    out.Byte(77);
                    out.Byte(1);
                    out.Name(step.name.c_str());
                    return true;
                }
                return out.Text(step.name.c_str()), false;
            case 36:
            case 56: return Array(step, last), false;
            case 39:
                out.Byte(33);
                out.Word(uint32_t(step.argA));
                return false;
            case 41:
            case 43: return Window(step), false;
            case 45:
                if (flags & kWindowsByName) return Window(step), false;
                return out.Text(step.name.c_str()), false;
            case 46: return out.Error(step, kNoResult), false;
            case 50:
            case 51:
                if (!last) MemberByName(step);
                return false;
            case 52:
                out.Byte(kMethodObject);
                out.Byte(1);
                out.Name(step.name.c_str());
                return false;
            case 53:
                ObjectStart();
                if (!last) MemberByName(step);
                return false;
            case 54:
                out.Byte(19);
                out.Name(step.secondName.c_str());
                out.Name(step.name.c_str());
                return false;
            case 57:
                out.Byte(15);
                out.Name(step.name.c_str());
                return false;
            case 58: return Indexed(step, 236), false;
            case 59: case 60: case 61: case 62: case 63: case 64: case 65: return Special(step.kind), false;
            case 66:
                out.Byte(69);
                out.Byte(1);
                out.Name(u"");
                return false;
            case 70:
                ObjectStart();
                if (!context().objectContext && step.argA == 1) out.Byte(kParent);
                return false;
            case 71:
                out.IndexExpression(step, 0);
                if (step.indexGroups.size() > 1 || IndexCount(step) > 1) {
                    out.IndexExpression(step, 1);
                } else {
                    EmitOp163(context(), 0);
                }
                out.Byte(24);
                return false;
            case 72: return EmitNullInteger(context()), false;
            case 73:
            case 76:
                if (last) {
                    out.Text(step.secondName.empty() ? step.name.c_str() : step.secondName.c_str());
                    out.Byte(128);
                }
                return false;
            case 74:
            case 75:
                out.Byte(69);
                out.Byte(uint32_t(step.argB));
                out.Name(step.name.c_str());
                return false;
            case kControlChildStep: return out.Byte(58), false;
            case 87:
            case 120:
            case 101:
            case 126:
            case 127: return out.Text(step.name.c_str()), false;
            case 88: {
                const uint32_t count = out.Indices(step);
                out.Text(step.name.c_str());
                if (last) return false;
                out.Byte(27);
                out.Byte(8);
                out.Byte(count);
                return false;
            }
            case 89:
                out.Text(step.name.c_str());
                out.Byte(27);
                out.Byte(8);
                out.Byte(0);
                return false;
            case 92:
                out.Byte(27);
                out.Byte(6);
                return false;
            case 93: return BuiltinVariable(step), false;
            case 97:
                EmitElementNameRef(context(), step.secondName.c_str());
                if (step.argB) {
                    out.Byte(16);
                    out.Name(step.name.c_str());
                } else {
                    out.Byte(95);
                    out.Word(path.GetStepAttributes(n));
                }
                return false;
            case kGroupChildStep: return out.Byte(28), false;
            case 100: return out.Error(step, kSyntaxError, step.name.c_str()), false;
            case 112:
            case 113: return External(step), false;
            case 117:
                out.Byte(kMethodObject);
                out.Byte(2);
                return false;
            case 121:
                out.Byte(88);
                out.Long(context().counterBase - uint32_t(step.argA) - 1);
                return false;
            case 124:
                if (!last) out.Parameters(step, true);
                return false;
            case 128:
                out.Reference(references().AddIndexReference(kTestParameter, step.argA, step.name.c_str()));
                return false;
            case 129: return TypedZero(kNullFileConstant), false;
            case 130:
                out.Byte(1);
                out.Byte(7);
                return false;
            default: return false;
        }
    }

    uint32_t IndexCount(const PathStep& step) const {
        uint32_t count = 0;
        for (const IndexGroup& group : step.indexGroups) count += group.runningCount;
        return count;
    }

    void Constant(const PathStep& step) {
        auto* holder = static_cast<const ConstantValueHolder*>(step.object);
        if (holder) EmitConstant(context(), holder->value);
    }
    void StoredConstant(const PathStep& step) {
        auto* element = static_cast<StepElement*>(step.object);
        if (element && element->Storage()) EmitConstant(context(), *element->Storage());
    }
    void TypedZero(uint32_t type) {
        out.Byte(kTypedValue);
        out.Word(type);
        out.Word(0);
    }
    // A text constant of the program: its two words and a third.
    void Packed(const PathStep& step) {
        out.Byte(60);
        out.Byte(1);
        out.Long(uint32_t(step.argA));
        out.Long(uint32_t(step.argB));
        out.Long(step.offset);
    }

    bool Local(int32_t n) {
        const PathStep& step = *path.Step(n);
        const PathStep* next = path.Step(n + 1);
        if (next && next->kind == kSubElementStep && path.GetStepType(n) == kDataSourceType) {
            out.Reference(references().AddIndexReference(kLocalSubElement, step.argA, next->name.c_str()));
            return true;
        }
        if (next && next->kind == kControlChildStep) {
            out.Byte(223);
            out.Word(uint32_t(step.argA));
            return false;
        }
        const bool valueRead = !(flags & kReference) && !(path.flags & kPathForWriting);
        out.Byte(next && next->kind == kSubstringStep && valueRead ? LocalFetchOpcode(path, n) : path_op::kLocalRef);
        out.Word(uint32_t(step.argA));
        return false;
    }

    bool Global(int32_t n) {
        const PathStep& step = *path.Step(n);
        const PathStep* next = path.Step(n + 1);
        if (next && next->kind == kSubElementStep && path.GetStepType(n) == kDataSourceType) {
            const uint32_t kind = step.argB == 7 ? kClassSevenSubElement : kGlobalSubElement;
            out.Reference(references().AddIndexReference(kind, step.argA, next->name.c_str()));
            return true;
        }
        if (step.argB == 7) {
            out.Byte(29);
        } else if (step.argB == 76) {
            out.Byte(61);
            out.Byte(step.secondName.empty() ? 0 : 1);
        } else {
            out.Byte(26);
        }
        out.Word(uint32_t(step.argA));
        return false;
    }

    bool Referenced(int32_t n, uint32_t kind, const char16_t* name, const char16_t* second) {
        const uint32_t own = references().AddReference(kind, name, second);
        const PathStep* next = path.Step(n + 1);
        if (next && next->kind == kSubElementStep) {
            out.Reference(references().AddIndexReference(kReferencedSubElement, int32_t(own), next->name.c_str()));
            return true;
        }
        out.Reference(own);
        return false;
    }

    void FileOrQuery(const PathStep& step, bool last) {
        if (flags & kFileByName) {
            if (last) return out.Text(step.name.c_str());
        } else if (last && !(flags & kFileAccepted)) {
            return out.Error(step, step.kind == 24 ? kFileAsValue : kQueryAsValue, step.name.c_str());
        }
        out.Reference(references().AddReference(kFileOrQuery, step.name.c_str(), nullptr));
    }

    void Link(const PathStep& step, bool last) {
        if ((flags & kFileByName) && last) return out.Text(step.name.c_str());
        if (!(flags & kFileByName) && last && !(flags & kFileAccepted))
            return out.Error(step, kLinkAsValue, step.name.c_str());
        out.Reference(references().AddReference(kLink, step.name.c_str(), nullptr));
    }

    void Item(const PathStep& step) {
        const bool flagged = step.argB != 0;
        if (!flagged && (flags & kItemsByName)) return out.Text(step.name.c_str());
        out.Reference(references().AddReference(flagged ? kFlaggedItem : kItem, step.name.c_str(),
                                                step.secondName.c_str()));
    }

    void Array(const PathStep& step, bool last) {
        if (step.kind == 36) out.Byte(28);
        const uint32_t count = out.Indices(step);
        Dimensions(step, count);
        if (!last) {
            out.Byte(step.kind == 36 ? 34 : 236);
            out.Byte(count);
        }
    }

    void Indexed(const PathStep& step, uint8_t op) {
        const uint32_t count = out.Indices(step);
        Dimensions(step, count);
        out.Byte(op);
        out.Byte(count);
    }

    // Arg A becomes the number of indices; a declared rank that differs is 117.
    void Dimensions(const PathStep& step, uint32_t count) {
        PathStep& changed = const_cast<PathStep&>(step);
        changed.argA = int32_t(count);
        if (step.kind != 36 && step.argB >= 1 && uint32_t(step.argB) != count)
            out.ErrorCounts(step, kArrayDimensions, uint32_t(step.argB), count);
    }

    void Window(const PathStep& step) {
        if (!(flags & kWindowsByName)) return void(EmitElementNameRef(context(), step.name.c_str()));
        if (step.argB == kWindowOwnerKind && !step.secondName.empty()) {
            const std::u16string qualified = step.secondName + u"." + step.name;
            return out.Text(qualified.c_str());
        }
        out.Text(step.name.c_str());
    }

    void MemberByName(const PathStep& step) {
        out.Byte(path_op::kMember);
        out.Name(step.name.c_str());
    }

    void ObjectStart() {
        if (!context().objectContext) return out.Byte(kThis);
        out.Byte(kMethodObject);
        out.Byte(3);
    }

    void Special(int32_t kind) {
        static const uint8_t kForms[] = {0, 1, 5, 2, 4, 6, 3};
        out.Byte(1);
        out.Byte(kForms[kind - 59]);
    }

    void BuiltinVariable(const PathStep& step) {
        auto* variable = static_cast<const cabi::RegistryVariableEntry*>(step.object);
        const uint32_t identifier = variable ? variable->identifier : 0;
        out.Byte(92);
        out.Byte((identifier >> 16) & 0xFF);
        out.Word(identifier & 0xFFFF);
        out.Word(variable ? variable->type : 0);
    }

    // 74, the item count, then per item of the catalogue entry its element
    // class, its property identifier and, on a write path, its type (31 on
    // a read path): the run time picks the item of the object it meets.
    void RunTimeProperty(const PathStep& step, bool last) {
        auto* entry = static_cast<cabi::PropertyEntry*>(step.object);
        const bool write = last && (flags & kWritePath);
        std::vector<std::array<uint32_t, 3>> items;
        if (entry) {
            entry->StartIteration();
            uint32_t table = 0, identifier = 0, type = 0;
            while (items.size() < kMaxRunTimePropertyItems && entry->NextItem(&table, &identifier, &type))
                items.push_back({table, identifier, write ? type : kReadPathWord});
        }
        out.Byte(kRunTimePropertyOp);
        out.Byte(uint32_t(items.size()));
        for (const auto& item : items)
            for (uint32_t word : item) out.Word(word);
    }

    void External(const PathStep& step) {
        const bool byName = !context().Ask(ContextQuestion::NamesMayStayUnresolved) && (flags & (kItemsByName | kWindowsByName | kFileByName));
        if (byName) return out.Text(step.name.c_str());
        out.ExternalReference(step);
    }
};

}  // namespace

int32_t EmitPathRead(CodeGenContext& context, AccessPath& path, uint32_t flags) {
    CodeBuffer* code = context.Services().code;
    if (!code || path.steps.empty()) return 0;
    PathWriter out{context, *code};
    PathReader reader{out, path, flags, {}};
    for (int32_t n = int32_t(path.steps.size()) - 1; n >= 0; --n) reader.Arguments(n);
    for (int32_t n = 0; n < int32_t(path.steps.size()); ++n) {
        path.current = n;
        if (reader.Step(n)) ++n;
    }
    path.current = int32_t(path.steps.size()) - 1;
    for (uint32_t at : reader.placeholders) code->PatchAt(at, code->Used() - at - 4);
    return 1;
}

int32_t EmitElementNameRef(CodeGenContext& context, const char16_t* name) {
    CodeBuffer* code = context.Services().code;
    if (!code) return 0;
    const bool relative = name && name[0] == u'.';
    return EmitU8(*code, 77) && EmitU8(*code, relative ? 3 : 2) && EmitNameReference(context, relative ? u"" : name);
}

}  // namespace compiler
