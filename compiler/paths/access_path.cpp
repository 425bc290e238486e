/*
 * Builds and edits the step list of an access path. New steps go through NewStep and then Append
 * or Insert; the methods that edit the current step do nothing when there is none. A step's object
 * is a plain borrowed pointer except for a built-in constant, whose holder is counted.
 * HeldConstant tells the two apart, and ReleaseStep and CopyFrom rely on it to keep the count
 * right.
 */
#include "compiler/paths/access_path.h"

#include "abi/program_element.h"
#include "compiler/paths/step_element.h"
#include "compiler/paths/step_kinds.h"

namespace compiler {
namespace {

constexpr uint16_t kStepTypeAtCreation = 52;

std::unique_ptr<PathStep> NewStep(int32_t kind, const char16_t* name, int32_t argA, void* object) {
    return std::make_unique<PathStep>(kind, name, argA, object);
}

}  // namespace

// The kind alone tells what the untyped pointer is, so kind and object must belong together for
// the cast to hold.
ConstantValueHolder* HeldConstant(int32_t kind, void* object) {
    return kind == step::kBuiltinConstant ? static_cast<ConstantValueHolder*>(object) : nullptr;
}

PathStep::PathStep(int32_t kind, const char16_t* name, int32_t argA, void* object)
    : kind(kind), type(kStepTypeAtCreation, 0), name(name ? name : u""), argA(argA), object(object) {}

// The object pointer is copied without a new reference; for a constant step CopyFrom adds it
// afterwards.
PathStep::PathStep(const PathStep& from)
    : Recycled<PathStep>(),
      kind(from.kind),
      name(from.name),
      secondName(from.secondName),
      argA(from.argA),
      argB(from.argB),
      record(from.record),
      object(from.object),
      auxiliary(from.auxiliary),
      line(from.line),
      endLine(from.endLine),
      column(from.column),
      endColumn(from.endColumn),
      indexGroups(from.indexGroups),
      offset(from.offset) {
    type.Assign(from.type);
}

void PathStep::GetPosition(SourceSpan& out) const {
    out.Set(uint16_t(line), uint16_t(column), uint16_t(endLine), uint16_t(endColumn));
}

StepElement* PathStep::GetElement() const {
    auto* element = static_cast<StepElement*>(object);
    if (!element) return nullptr;
    // The first four kinds store the element itself, the next six one that leads to its procedure.
    // Other kinds may store something else, such as a constant holder, so the cast pointer is not
    // used for them.
    switch (kind) {
        case 15:
        case 16:
        case 95:
        case 96: return element;
        case 17:
        case 18:
        case 20:
        case 21:
        case 22:
        case 23: return element->Procedure();
        default: return nullptr;
    }
}

AccessPath::AccessPath(bool forWriting, bool lateBinding)
    : flags((forWriting ? kPathForWriting : 0) | (lateBinding ? kPathLateBinding : 0)) {}

AccessPath::~AccessPath() {
    // Destroying a PathStep does not release its constant holder, so that happens here before the
    // list goes.
    for (auto& step : steps) ReleaseStep(*step);
    SetError(nullptr);
}

void AccessPath::Release() {
    if (--references_ <= 0) delete this;
}

void AccessPath::ReleaseStep(PathStep& step) {
    if (ConstantValueHolder* holder = HeldConstant(step.kind, step.object)) holder->Release();
    // With object cleared, a second call finds no holder and releases nothing.
    step.object = nullptr;
}

int32_t AccessPath::Append(std::unique_ptr<PathStep> step) {
    steps.push_back(std::move(step));
    current = int32_t(steps.size()) - 1;
    flags |= kPathChanged;
    return current;
}

// Before the current step; the current step stays the one it was.
int32_t AccessPath::Insert(std::unique_ptr<PathStep> step) {
    const int32_t at = current < 0 ? 0 : current;
    steps.insert(size_t(at), std::move(step));
    // With current at 2, the new step takes index 2 and the old one, now at 3, stays current. The
    // caller gets 2, the new step's index.
    current = at + 1;
    flags |= kPathChanged;
    return at;
}

int32_t AccessPath::AddStep(int32_t kind, const char16_t* name, void* object) {
    return Append(NewStep(kind, name, 0, object));
}
int32_t AccessPath::AddStepWithArg(int32_t kind, int32_t argA, void* object) {
    return Append(NewStep(kind, nullptr, argA, object));
}
int32_t AccessPath::InsertStep(int32_t kind, const char16_t* name, void* object) {
    return Insert(NewStep(kind, name, 0, object));
}
int32_t AccessPath::InsertStepWithArg(int32_t kind, int32_t argA, void* object) {
    return Insert(NewStep(kind, nullptr, argA, object));
}

void AccessPath::SetCurrentKind(int32_t kind) {
    PathStep* step = Current();
    if (!step) return;
    step->kind = kind;
    flags |= kPathChanged;
}

void AccessPath::ReplaceCurrent(int32_t kind, const char16_t* name, void* object) {
    PathStep* step = Current();
    if (!step) return;
    // This must run before kind is overwritten, because the old kind decides whether the old
    // object is a counted holder.
    ReleaseStep(*step);
    step->kind = kind;
    step->name = name ? name : u"";
    // No reference is added: a constant holder passed in gives its reference to the step.
    step->object = object;
    step->type.SetPlain(kStepTypeAtCreation, 0);
    flags |= kPathChanged;
}

void AccessPath::RenameCurrent(const char16_t* name) {
    PathStep* step = Current();
    if (!step) return;
    step->name = name ? name : u"";
    flags |= kPathChanged;
}

// Joins with a dot, so "a" extended by "b" becomes "a.b"; a null text still adds the dot.
void AccessPath::ExtendCurrentName(const char16_t* text) {
    PathStep* step = Current();
    if (!step) return;
    const std::u16string_view added = text ? text : u"";
    step->name.reserve(step->name.size() + 1 + added.size());
    step->name += u'.';
    step->name += added;
    flags |= kPathChanged;
}

void AccessPath::SetError(cabi::IProgramElement* report) {
    if (!report) {
        if (error_) error_->Release();
        error_ = nullptr;
        return;
    }
    if (error_) return;
    report->AddRef();
    error_ = report;
}

void AccessPath::CopyFrom(const AccessPath& source) {
    // Without this check a self-copy would clear the very steps it is about to read.
    if (&source == this) return;
    for (auto& step : steps) ReleaseStep(*step);
    steps.clear();
    for (const auto& from : source.steps) {
        auto step = std::make_unique<PathStep>(*from);
        if (ConstantValueHolder* holder = HeldConstant(step->kind, step->object)) holder->AddRef();
        steps.push_back(std::move(step));
    }
    // Flags, error report and reference count are not copied; the target keeps its own.
    current = source.current;
}

void AccessPath::AddIndexGroup(uint32_t count, const AstNode* node) {
    if (PathStep* step = Current()) step->indexGroups.push_back({node, count});
}

uint32_t AccessPath::IndexGroupCount() const {
    const PathStep* step = Step(current);
    return step ? uint32_t(step->indexGroups.size()) : 0;
}

const AstNode* AccessPath::IndexGroupNode(uint32_t n) const {
    const PathStep* step = Step(current);
    return step && n < step->indexGroups.size() ? step->indexGroups[n].expressions : nullptr;
}

uint32_t AccessPath::LastRunningCount() const {
    const PathStep* step = Step(current);
    if (!step) return 0;
    // Counts are stored as given, as running totals: groups added with 2 and then 3 give 3, not 5.
    // Before the first group, argA answers.
    return step->indexGroups.empty() ? uint32_t(step->argA) : step->indexGroups.back().runningCount;
}

void AccessPath::SetOffset(uint32_t offset) {
    if (PathStep* step = Current()) step->offset = offset;
}

uint32_t AccessPath::GetOffset() const {
    const PathStep* step = Step(current);
    return step ? step->offset : 0;
}

int32_t AccessPath::LastNamedStep() const {
    // Steps after the current one are ignored. With current at 2 and only step 0 named, the answer
    // is 0.
    for (int32_t n = current; n >= 0; --n)
        if (const PathStep* step = Step(n); step && !step->name.empty()) return n;
    return -1;
}

}  // namespace compiler
