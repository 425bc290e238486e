/*
 * Answers the name, type and call questions of a compile made at run time, from the names the code
 * declares, the named items, the running program's NameSource and the VM registry. LookupName
 * tries declarations and named items before handing over to TypedLookup, which searches the
 * registry. TypeFromName and CompileTypeUse ask source_ for classes and find none when it is null.
 * Refusals go to the ErrorReporter and are dropped when there is none. The mode and the
 * forbidden-call bits come from the constructor or Restart and are only read afterwards.
 */
#include "compiler/context/dynamic_compile_context.h"

#include "abi/vm_name_registry.h"
#include "compiler/calls/class_allocation.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/error_table.h"
#include "compiler/context/name_source.h"
#include "compiler/context/runtime_type_names.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/name_lookup.h"
#include "compiler/symbols/builtin_names.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/type_codes.h"

namespace compiler {
namespace {

constexpr uint32_t kUnknownType = 103;
constexpr uint32_t kConstantInDynamicCode = 102;
constexpr uint32_t kForbiddenFunction = 816;
constexpr uint32_t kForbiddenCallKind = 7;
constexpr uint32_t kForbiddenCallForm = 9;
constexpr int32_t kWatchObjectStep = 70;
constexpr int32_t kWatchGlobalStep = 52;

// The span is the leaf's own, not a copy, so it lasts no longer than the leaf; a null node or leaf
// gives a null position.
const SourceSpan* SpanOf(const AstNode* node) {
    return node && node->GetLeafRaw() ? &node->GetLeafRaw()->span : nullptr;
}

}  // namespace

DynamicCompileContext::DynamicCompileContext(const ContextServices& services, NameSource* source, uint32_t mode,
                                             uint32_t forbiddenCalls, TargetRecord* target)
    : CodeGenContext(services, target), source_(source), mode_(mode), forbiddenCalls_(forbiddenCalls) {}

void DynamicCompileContext::Restart(const ContextServices& services, NameSource* source, uint32_t mode,
                                    uint32_t forbiddenCalls, TargetRecord* target) {
    // A member added to the class needs a line here too, or the last compile's value carries over
    // into the next one.
    CodeGenContext::Restart(services, target);
    blockContent_.Clear();
    source_ = source;
    mode_ = mode;
    forbiddenCalls_ = forbiddenCalls;
}

// The order decides which meaning wins: a declaration hides a named item, and both hide a registry
// name. A null name is kept as an empty one in `out`, which is filled in even when the answer is
// false.
bool DynamicCompileContext::LookupName(const char16_t* name, NameHit& out) {
    out.name = name ? name : u"";
    DeclaredName declared;
    if (Declared().Find(name, declared)) {
        out.kind = declared.kind;
        out.value = reinterpret_cast<uintptr_t>(declared.object);
        return true;
    }
    for (const NamedItem& item : NamedItems()) {
        if (item.name != out.name) continue;
        out.kind = kNamedItemKind;
        out.value = item.value;
        return true;
    }
    SubElementHit hit;
    if (!TypedLookup(name, hit)) return false;
    // Only the kind and the object move on; the registry record in hit.record is not passed to the
    // caller.
    out.kind = hit.kind;
    out.value = reinterpret_cast<uintptr_t>(hit.object);
    return true;
}

// The first match ends the search, so a function hides a variable or constant of the same name.
// `out` stays untouched without a registry or a name.
bool DynamicCompileContext::TypedLookup(const char16_t* name, SubElementHit& out) {
    void* registry = Services().registry;
    if (!registry || !name) return false;
    const uint32_t language = Services().language;
    out.name = name;
    if (auto hit = FindBuiltinFunction(registry, name, language)) {
        out.kind = lookup_kind::kBuiltinFunction;
        out.object = const_cast<void*>(static_cast<const void*>(hit.entry));
        out.record = reinterpret_cast<uintptr_t>(hit.record);
        return true;
    }
    if (auto hit = FindBuiltinVariable(registry, name, language)) {
        out.kind = lookup_kind::kBuiltinVariable;
        out.object = const_cast<void*>(static_cast<const void*>(hit.entry));
        out.record = reinterpret_cast<uintptr_t>(hit.record);
        return true;
    }
    if (auto hit = FindBuiltinConstant(registry, name, language)) {
        out.kind = lookup_kind::kBuiltinConstant;
        out.object = const_cast<void*>(static_cast<const void*>(hit.entry));
        out.record = reinterpret_cast<uintptr_t>(hit.record);
        return true;
    }
    return false;
}

// Built-in spellings come before classes: "Date" gives code 24 even if the program has a class of
// that name. Code 0 means no such spelling, and only then, with allowClasses set, is the program
// asked.
bool DynamicCompileContext::TypeFromName(const char16_t* name, TypeDesc& out, bool allowClasses) {
    if (const uint16_t code = RuntimeTypeCode(name)) {
        out.SetPlain(code, 0);
        return true;
    }
    if (!allowClasses || !source_) return false;
    TypeDescription* description = source_->FindClass(name);
    if (!description) return false;
    out.SetCounted(type::kObject, description);
    return true;
}

int32_t DynamicCompileContext::CompileTypeUse(const AstNode* node, const AstNode* arguments,
                                              const SourceSpan* position) {
    const char16_t* name = node ? node->GetText() : u"";
    if (TypeDescription* described = source_ ? source_->FindClass(name) : nullptr) {
        // The cast gives null when the description is not a SymbolTable, so the allocation can be
        // handed a null table.
        EmitClassAllocation(*this, name, dynamic_cast<const SymbolTable*>(described), const_cast<AstNode*>(arguments),
                            position);
        return 1;
    }
    if (ErrorReporter* reporter = Services().reporter)
        reporter->ReportCompileError(kUnknownType, kLinesAndColumns, position, frame::MessageInserts(name));
    return 0;
}

// Declares nothing: a constant definition in this context only produces a report at the node's
// position.
void DynamicCompileContext::DefineConstant(const AstNode* node) {
    if (ErrorReporter* reporter = Services().reporter)
        reporter->ReportCompileError(kConstantInDynamicCode, kLinesAndColumns, SpanOf(node));
}

int32_t DynamicCompileContext::ResolveIntoPath(AccessPath& path, const char16_t* name, const SourceSpan* position) {
    // The path's own flags tell the list whether the name is written to and whether late binding
    // applies, so they must be set before the call.
    CandidateList list((path.flags & kPathForWriting) != 0, (path.flags & kPathLateBinding) != 0);
    compiler::LookupName(*this, list, name, position);
    AccessPath* best = list.ChooseBest();
    if (!best) return 0;
    // The steps are copied before the reference from ChooseBest is let go; the other order could
    // read a freed path.
    path.CopyFrom(*best);
    best->Release();
    const PathStep* step = path.Current();
    return step ? step->kind : 0;
}

// Outside modes 1 and 3 the path is left alone and 0 is returned. Form 0 adds step 70 without a
// name, then step 51 with it; another form adds the single step 52. Both answer 51, so the result
// is not always the kind of the last step.
int32_t DynamicCompileContext::WatchOnlyName(AccessPath& path, const AstNode* node, uint32_t form) {
    if (mode_ != 1 && mode_ != 3) return 0;
    const char16_t* text = node ? node->GetText() : u"";
    if (form == 0) {
        path.AddStep(kWatchObjectStep, u"", nullptr);
        path.AddStep(kWatchPathKind, text, nullptr);
    } else {
        path.AddStep(kWatchGlobalStep, text, nullptr);
    }
    return kWatchPathKind;
}

// Each bit rules out one shape of call. With forbiddenCalls_ at 2, kind 0 with form 9 is reported,
// while kind 7 with form 9 passes because that needs bit 1. The result is 0 either way, so the
// report is the only sign of a refusal.
int32_t DynamicCompileContext::CheckForbiddenCall(const DeferredName& name, uint32_t callKind, uint32_t callForm,
                                                  const SourceSpan* position) {
    const bool forbidden = ((forbiddenCalls_ & kForbidCallKind7) && callKind == kForbiddenCallKind) ||
                           ((forbiddenCalls_ & kForbidCallForm9) && callKind == 0 && callForm == kForbiddenCallForm);
    if (forbidden && Services().reporter)
        Services().reporter->ReportCompileError(kForbiddenFunction, kLinesAndColumns, position,
                                                frame::MessageInserts(name.Get() ? name.Get() : u"", u"MCU"));
    return 0;
}

}  // namespace compiler
