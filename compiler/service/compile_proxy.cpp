/*
 * Holds what a compile service needs between calls and hands it to its compiles and jobs. A
 * service is set up either by BindToVM and then InitFromVM, which take the objects, error list and
 * settings from a VM, or by InitForTarget, which uses the caller's objects and makes an error list
 * and the compile object itself. Both ways rebuild the property catalogue, while the dictionaries
 * are built once and kept until the end. The lifetime is counted from 0, and the last Release
 * deletes the service under the compile lock.
 */
#include "compiler/service/compile_proxy.h"

#include "compiler/front/ast_node.h"

#include <new>

#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_table.h"
#include "compiler/front/keyword_table.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_job.h"
#include "compiler/service/compile_lock.h"
#include "compiler/service/compile_object.h"
#include "compiler/service/compile_services.h"
#include "compiler/symbols/name_hash_table.h"
#include "compiler/symbols/property_catalogue.h"
#include "frame/component/execution_link.h"
#include "values/value.h"

namespace compiler {
namespace {

enum ObjectId : uint32_t { kCompileObjectId = 5, kFileJobId = 51, kTextJobId = 52 };
enum VMObjectNumber : uint32_t { kObject16 = 16, kErrorListObject = 17, kObject9 = 9, kObject6 = 6 };
constexpr uint32_t kDefaultTarget = 6;
constexpr uint32_t kVersionSetting = 8;
constexpr uintptr_t kVersionWithOptionWord = 13;

// BindToVM's request to VM object 6.
struct ElementRequest {
    uint32_t kind, group, first, second;
    const char16_t* name;
    uint32_t component;
};
constexpr ElementRequest kEditElement{19, 53, 1, 1, u"EditeAction", 26};

// The flags go to the availability checks; the two options go to the CompileObject that
// InitForTarget makes.
struct TargetRow {
    uint32_t target;
    uint32_t flags;
    uint32_t firstOption;
    uint32_t secondOption;
};

// Any other target answers like the last row.
constexpr TargetRow kTargets[] = {
    {6, 0x80000002, 3, 0},
    {20, 0x80000004, 1, 1},
    {30, 0x40000008, 4, 0},
    {0, 0x80000001, 1, 0},
};

const TargetRow& TargetRowOf(uint32_t target) {
    for (const TargetRow& row : kTargets)
        if (row.target == target) return row;
    // Target 20 finds its row and gets options 1 and 1; target 25 matches none and gets flags
    // 0x80000001 with options 1 and 0. The index is fixed, so it has to move along when a row is
    // added.
    return kTargets[3];
}

}  // namespace

uint32_t TargetFlags(uint32_t target) { return TargetRowOf(target).flags; }

CompileProxy* CompileProxy::Create() {
    auto* proxy = new (std::nothrow) CompileProxy;
    if (!proxy) return nullptr;
    // Serves reports made while no compile has put its own buffers in; RunCompile sets this
    // pointer back when it ends.
    proxy->reporter_.buffers = &TheCompileBuffers();
    return proxy;
}

CompileProxy::~CompileProxy() {
    // Comes first, so that the service globals no longer name an object being torn down.
    ForgetCompileService(this);
    delete compileObject_;
    delete reserved_;
    delete keywords_;
    delete elements_;
    // Also frees the catalogue. It must run before ownErrors_ is deleted, because it asks that
    // list for its inner pointer.
    UnbindFromVM();
    delete ownErrors_;
    if (editElement_) editElement_->Release();
}

int32_t CompileProxy::Release() {
    CompileGuard guard(CompileLock());
    // Kept in a local because refs_ is gone after the delete. The guard may still unlock then, as
    // the mutex is not part of the object. A service that was never referenced goes from 0 to -1
    // and is deleted as well.
    const int32_t count = --refs_;
    if (count <= 0) delete this;
    return count;
}

int32_t CompileProxy::AddRef() {
    CompileGuard guard(CompileLock());
    return ++refs_;
}

// Information objects, jobs and other callers that still hold the service keep it.
void CompileProxy::DeleteThis() { Release(); }

uint32_t CompileProxy::RegisterKeywords() {
    CompileGuard guard(CompileLock());
    return keywords_ && compiler::RegisterKeywords(*keywords_);
}

// Takes no lock itself; the methods here that call it already hold it. The done bit is set only at
// the end, so after a failure the next call keeps the tables it has and registers into them again.
uint32_t CompileProxy::EnsureDictionaries() {
    if (initialised_ & 1) return 1;
    if (!elements_) elements_ = new (std::nothrow) NameHashTable(kElementBuckets);
    if (!keywords_) keywords_ = new (std::nothrow) NameHashTable(kKeywordBuckets);
    if (!elements_ || !keywords_ || !RegisterKeywords()) return 0;
    if (!reserved_) reserved_ = new (std::nothrow) NameHashTable(kKeywordBuckets);
    if (!reserved_ || !RegisterReservedIdentifiers(*reserved_)) return 0;
    initialised_ |= 1;
    return 1;
}

void* CompileProxy::CreateObject(uint32_t id) {
    CompileGuard guard(CompileLock());
    switch (id) {
        // This object stays owned by the service and is null until InitForTarget has run, while
        // each job id makes a new job. The cast fixes which base pointer travels as void*, since
        // the receiver can only cast back to that same type.
        case kCompileObjectId: return static_cast<cabi::ICompileObject*>(compileObject_);
        case kFileJobId: return CompileJob::Create(CompileJob::Kind::File, this);
        case kTextJobId: return CompileJob::Create(CompileJob::Kind::Text, this);
        default: return nullptr;
    }
}

// Stops at the first object the VM does not supply and answers 0; what was bound before that point
// stays until UnbindFromVM or ReleaseBindings clears it.
uint32_t CompileProxy::BindToVM(cabi::ICompileVM* vm) {
    CompileGuard guard(CompileLock());
    vm_ = vm;
    if (!vm) return 0;
    if (!(vmObject16_ = vm->GetObjectByNumber(kObject16))) return 0;
    void* list = vm->GetObjectByNumber(kErrorListObject);
    if (!list) return 0;
    errorList_ = static_cast<cabi::ICompileErrorList*>(list);
    reporter_.list = errorList_;
    if (!(vmObject9_ = vm->GetObjectByNumber(kObject9))) return 0;
    if (!(vmObject6_ = vm->GetObjectByNumber(kObject6))) return 0;
    if (!MakeCatalogue(vmObject6_, vm->OptionWord(), vm->TargetCode(), true)) return 0;
    uint32_t work[8] = {};
    const ElementRequest& r = kEditElement;
    cabi::IProgramElement* element = static_cast<cabi::VMTypeRegistry*>(vmObject6_)->RequestElement(
        r.kind, r.group, r.first, r.second, r.name, r.component, work);
    // The element is optional: without it binding still succeeds, and one from an earlier binding
    // is kept. A new one replaces it only after the old reference is released.
    if (element) {
        if (editElement_) editElement_->Release();
        editElement_ = element;
    }
    return 1;
}

bool CompileProxy::MakeCatalogue(void* registry, uint32_t includeHidden, uint32_t kind, bool strict) {
    // Catalogue pointers handed out earlier, as by GetInfo, end here. The two caller words are
    // read as module handles at this moment, so they have to be set before BindToVM or
    // InitForTarget.
    delete catalogue_;
    catalogue_ = new (std::nothrow)
        PropertyCatalogueBase(static_cast<cabi::VMTypeRegistry*>(registry), reinterpret_cast<HMODULE>(callerWord1_),
                              reinterpret_cast<HMODULE>(callerWord2_), includeHidden);
    return catalogue_ && catalogue_->Load(kind, strict);
}

cabi::PropertyEntry* CompileProxy::CatalogueQuery(const char16_t* name) {
    CompileGuard guard(CompileLock());
    return catalogue_ ? catalogue_->FindEntry(name) : nullptr;
}

uint32_t CompileProxy::InitFromVM() {
    CompileGuard guard(CompileLock());
    if (!EnsureDictionaries()) return 0;
    // Without a VM the dictionaries alone count as success, and option word, language and target
    // flags keep their values.
    if (!vm_) return 1;
    optionWord_ = vm_->OptionWord();
    language_ = vm_->LanguageFlag();
    reporter_.language = language_;
    targetFlags_ = TargetFlags(vm_->TargetCode());
    return 1;
}

uint32_t CompileProxy::IsReservedName(const char16_t* name) {
    CompileGuard guard(CompileLock());
    // A null name counts as reserved, whereas dictionaries that cannot be built give 0.
    if (!name) return 1;
    if (!EnsureDictionaries()) return 0;
    return ReservedLookup(reserved_, name, nullptr) != 0 || IsKeyword(keywords_, name);
}

uint32_t CompileProxy::InitForDefaultTarget(void* first, void* second) {
    return InitForTarget(first, second, kDefaultTarget);
}

// Lets go of the VM's objects and the service's own error list but keeps the catalogue, the
// compile object and the dictionaries. The list pointers are cleared before the list they may
// point into is deleted.
void CompileProxy::ReleaseBindings() {
    CompileGuard guard(CompileLock());
    vm_ = nullptr;
    errorList_ = nullptr;
    reporter_.list = nullptr;
    vmObject16_ = vmObject9_ = vmObject6_ = nullptr;
    delete ownErrors_;
    ownErrors_ = nullptr;
}

uint32_t CompileProxy::InitForTarget(void* first, void* second, uint32_t target) {
    CompileGuard guard(CompileLock());
    if (!EnsureDictionaries()) return 0;
    // An object 6 that is already bound is kept, but object 9 is always replaced, and the
    // catalogue below is made from the argument in either case.
    if (!vmObject6_) vmObject6_ = first;
    vmObject9_ = second;
    const TargetRow& row = TargetRowOf(target);
    targetFlags_ = row.flags;
    // A compile object fetched earlier through CreateObject is no longer valid after this.
    delete compileObject_;
    compileObject_ = new (std::nothrow) CompileObject(this, row.firstOption, row.secondOption);
    if (!compileObject_) return 0;
    delete ownErrors_;
    ownErrors_ = new (std::nothrow) CompileErrorList;
    if (!ownErrors_) return 0;
    // Both pointers must be set again, as they may have pointed into the list just deleted.
    errorList_ = ownErrors_->Inner();
    reporter_.list = errorList_;
    language_ = 1;
    reporter_.language = 1;
    // A setting of 12 gives 0, 13 or more gives 1; the result also decides whether the catalogue
    // includes hidden entries.
    optionWord_ = frame::VMSetting(kVersionSetting) >= kVersionWithOptionWord ? 1 : 0;
    return MakeCatalogue(first, optionWord_, target, false);
}

void CompileProxy::SetCallerWord1(uintptr_t value) {
    CompileGuard guard(CompileLock());
    callerWord1_ = value;
}

void CompileProxy::SetCallerWord2(uintptr_t value) {
    CompileGuard guard(CompileLock());
    callerWord2_ = value;
}

void CompileProxy::GetInfo(void** catalogue, void** errors, void** tableA, void** tableB, void** words,
                           void** keywords, void** reserved) {
    CompileGuard guard(CompileLock());
    // Callers pass null for whatever they do not want. The pointers given out remain the service's
    // own.
    auto put = [](void** out, const void* value) {
        if (out) *out = const_cast<void*>(value);
    };
    put(catalogue, static_cast<cabi::PropertyCatalogue*>(catalogue_));
    put(errors, kErrorTable);
    put(tableA, catalogue_ ? catalogue_->MapA() : nullptr);
    put(tableB, catalogue_ ? catalogue_->MapB() : nullptr);
    put(words, kBilingualRows);
    put(keywords, keywords_);
    put(reserved, reserved_);
}

void CompileProxy::GetInfoShort(void** catalogue, void** errors, void** tableA, void** words, void** keywords,
                                void** reserved) {
    // The null stands for the second map, which the longer form then skips.
    GetInfo(catalogue, errors, tableA, nullptr, words, keywords, reserved);
}

CXValue* CompileProxy::NewValue() { return new (std::nothrow) CXValue; }

void CompileProxy::SetNodeValue(void* node, const CXValue* value) {
    if (node && value) static_cast<AstNode*>(node)->SetConstantCopy(*value);
}

const CXValue* CompileProxy::GetNodeValue(void* node) {
    return node ? static_cast<const AstNode*>(node)->Constant() : nullptr;
}

void CompileProxy::UnbindFromVM() {
    CompileGuard guard(CompileLock());
    vmObject6_ = vmObject9_ = vmObject16_ = nullptr;
    vm_ = nullptr;
    delete catalogue_;
    catalogue_ = nullptr;
    // True when the list in use came from the VM. It is dropped and the reporter falls back to the
    // service's own list, if there is one; a list made by InitForTarget stays in use.
    if (errorList_ != (ownErrors_ ? ownErrors_->Inner() : nullptr)) {
        errorList_ = nullptr;
        reporter_.list = ownErrors_ ? ownErrors_->Inner() : nullptr;
    }
}

void CompileProxy::AddSyntaxError(const SyntaxErrorReport& report, uint32_t targetValue) {
    CompileGuard guard(CompileLock());
    const Position& at = report.position;
    SourceSpan span;
    span.Set(static_cast<uint16_t>(at.line), static_cast<uint16_t>(at.column), static_cast<uint16_t>(at.endLine),
             static_cast<uint16_t>(at.endColumn));
    // An empty insert is passed on as null, while the message formatting gets an empty string in
    // its place.
    const char16_t* insert = report.insert.empty() ? nullptr : report.insert.c_str();
    cabi::IProgramElement* error = reporter_.ReportErrorEx(report.code, insert, report.positionKind, &span,
                                                           frame::MessageInserts(insert ? insert : u""));
    if (!error) return;
    // Set before the error goes into the list, so that the list receives it complete.
    error->SetWordQ(targetValue);
    reporter_.list->AddError(error);
}

int32_t CompileProxy::AskVM(uintptr_t a, uintptr_t b, uintptr_t c) {
    CompileGuard guard(CompileLock());
    return vm_ ? vm_->ResolveName(a, b, c) : -1;
}

}  // namespace compiler
