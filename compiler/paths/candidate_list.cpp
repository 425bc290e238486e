/*
 * Keeps candidate paths in three lists, owning one reference for each non-null entry. BeginStep
 * moves the current list to the previous one and leaves null slots behind; Accept and
 * CopyCandidate read the previous list and fill the current or front one; EndStep merges the
 * results. A failed allocation also leaves a null entry, so walks over the lists skip nulls.
 */
#include "compiler/paths/candidate_list.h"

#include <new>

#include "abi/program_element.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/step_kinds.h"

namespace compiler {
namespace {

constexpr uint32_t kListReportKind = 0x10000000;
constexpr uint32_t kAmbiguousCode = 307;

int32_t CurrentKind(const AccessPath& path) {
    const PathStep* step = path.Step(path.current);
    return step ? step->kind : 0;
}

bool RunTimeElement(const AccessPath& path) {
    const int32_t kind = CurrentKind(path);
    return kind == step::kRunTimeElement || kind == step::kRunTimeElementToo;
}

}  // namespace

CandidateList::~CandidateList() {
    ReleaseAll(current_);
    ReleaseAll(previous_);
    ReleaseAll(front_);
    SetError(nullptr);
}

void CandidateList::ReleaseAll(PathList& paths) {
    if (paths.empty()) return;
    for (AccessPath* path : paths)
        if (path) path->Release();
    paths.clear();
}

void CandidateList::Clear() {
    ReleaseAll(current_);
    SetError(nullptr);
}

AccessPath* CandidateList::NewCandidate() {
    auto* path = new (std::nothrow) AccessPath(forWriting_, lateBinding_);
    // The list holds the reference; the caller's pointer is only borrowed.
    current_.push_back(path);
    return path;
}

AccessPath* CandidateList::CopyCandidate(uint32_t index, bool front) {
    if (index >= previous_.size() || !previous_[index]) return nullptr;
    auto* path = new (std::nothrow) AccessPath(forWriting_, lateBinding_);
    if (path) path->CopyFrom(*previous_[index]);
    (front ? front_ : current_).push_back(path);
    return path;
}

void CandidateList::Accept(uint32_t index, bool front) {
    if (index >= previous_.size() || !previous_[index]) return;
    AccessPath* path = previous_[index];
    // The previous list keeps its own reference until EndStep, so the accepted entry needs
    // another.
    path->AddRef();
    if (front) return front_.push_back(path);
    // Using the path's own slot keeps the order: accepting 2 and then 0 still ends as 0, 2. If the
    // slot is taken, the path goes to the end.
    if (index < current_.size() && !current_[index]) {
        current_[index] = path;
        return;
    }
    current_.push_back(path);
}

void CandidateList::MoveToFront(uint32_t index) {
    if (index >= current_.size()) return;
    AccessPath* path = current_[index];
    current_.erase(index);
    current_.insert(0, path);
}

void CandidateList::Remove(uint32_t index) {
    if (index >= current_.size()) return;
    if (current_[index]) current_[index]->Release();
    current_.erase(index);
}

void CandidateList::BeginStep() {
    ReleaseAll(previous_);
    for (AccessPath* path : current_) {
        if (path) path->flags &= ~kPathChanged;
        // The reference moves with the pointer, so current_ is cleared below without releasing.
        previous_.push_back(path);
    }
    current_.clear();
    for (size_t n = 0; n < previous_.size(); ++n) current_.push_back(nullptr);
    stepping_ = true;
}

void CandidateList::EndStep() {
    stepping_ = false;
    for (size_t n = current_.size(); n-- > 0;)
        if (!current_[n]) current_.erase(n);
    // Inserting at index 0 reverses the front list: F1 and F2 ahead of A end as F2, F1, A.
    for (AccessPath* path : front_)
        if (path) current_.insert(0, path);
    front_.clear();
    for (AccessPath* path : previous_) {
        if (!path) continue;
        // A run-time path outlives the step even if no resolver accepted it, and its reference
        // moves along with it.
        if (RunTimeElement(*path)) current_.push_back(path);
        else path->Release();
    }
    previous_.clear();
}

void CandidateList::SetError(cabi::IProgramElement* report) {
    // AddRef comes first so that setting the report already held cannot destroy it.
    if (report) report->AddRef();
    if (error_) error_->Release();
    error_ = report;
}

const AccessPath* CandidateList::FirstPath() const {
    for (AccessPath* path : current_)
        if (path) return path;
    return nullptr;
}

int32_t CandidateList::FirstKind() const {
    const AccessPath* path = FirstPath();
    return path ? CurrentKind(*path) : 1;
}

const char16_t* CandidateList::FirstName() const {
    const AccessPath* path = FirstPath();
    const PathStep* step = path ? path->Step(path->current) : nullptr;
    return step ? step->name.c_str() : u"";
}

// Prefers the first path with neither a report nor a run-time kind, then the first whose report is
// a list or has a code other than 307, then the first run-time path without a report, then the
// first path. If A reports 307, B is run-time without a report and C reports another code, C wins;
// without C, B does.
AccessPath* CandidateList::ChooseBest() const {
    AccessPath* chosen = nullptr;
    AccessPath* runTimeWithoutReport = nullptr;
    for (AccessPath* path : current_) {
        if (!path) continue;
        if (!path->Error() && !RunTimeElement(*path)) {
            chosen = path;
            break;
        }
        if (!path->Error() && !runTimeWithoutReport) runTimeWithoutReport = path;
    }
    if (!chosen)
        for (AccessPath* path : current_) {
            if (!path || !path->Error()) continue;
            cabi::IProgramElement* report = path->Error();
            if (report->GetKindWord() == kListReportKind || report->GetWordH() != kAmbiguousCode) {
                chosen = path;
                break;
            }
        }
    if (!chosen) chosen = runTimeWithoutReport ? runTimeWithoutReport : const_cast<AccessPath*>(FirstPath());
    if (chosen) chosen->AddRef();
    return chosen;
}

}  // namespace compiler
