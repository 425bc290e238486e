#include "compiler/paths/candidate_list.h"

#include <algorithm>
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

void Push(PathList& paths, AccessPath* path) {
    ReserveShort(paths);
    paths.push_back(path);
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
    Push(current_, path);
    return path;
}

AccessPath* CandidateList::CopyCandidate(uint32_t index, bool front) {
    if (index >= previous_.size() || !previous_[index]) return nullptr;
    auto* path = new (std::nothrow) AccessPath(forWriting_, lateBinding_);
    if (path) path->CopyFrom(*previous_[index]);
    Push(front ? front_ : current_, path);
    return path;
}

void CandidateList::Accept(uint32_t index, bool front) {
    if (index >= previous_.size() || !previous_[index]) return;
    AccessPath* path = previous_[index];
    path->AddRef();
    if (front) return Push(front_, path);
    if (index < current_.size() && !current_[index]) {
        current_[index] = path;
        return;
    }
    Push(current_, path);
}

void CandidateList::MoveToFront(uint32_t index) {
    if (index >= current_.size()) return;
    AccessPath* path = current_[index];
    current_.erase(current_.begin() + index);
    current_.insert(current_.begin(), path);
}

void CandidateList::Remove(uint32_t index) {
    if (index >= current_.size()) return;
    if (current_[index]) current_[index]->Release();
    current_.erase(current_.begin() + index);
}

void CandidateList::BeginStep() {
    ReleaseAll(previous_);
    previous_.swap(current_);
    for (AccessPath* path : previous_)
        if (path) path->flags &= ~kPathChanged;
    current_.assign(previous_.size(), nullptr);
    stepping_ = true;
}

void CandidateList::EndStep() {
    stepping_ = false;
    current_.erase(std::remove(current_.begin(), current_.end(), nullptr), current_.end());
    for (AccessPath* path : front_)
        if (path) current_.insert(current_.begin(), path);
    front_.clear();
    for (AccessPath* path : previous_) {
        if (!path) continue;
        if (RunTimeElement(*path)) Push(current_, path);
        else path->Release();
    }
    previous_.clear();
}

void CandidateList::SetError(cabi::IProgramElement* report) {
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

void CandidateList::CopyList(const CandidateList& source, uint32_t line, uint32_t column) {
    ReleaseAll(current_);
    for (AccessPath* from : source.current_) {
        if (!from) continue;
        auto* path = new (std::nothrow) AccessPath(forWriting_, lateBinding_);
        if (!path) continue;
        path->CopyFrom(*from);
        if (PathStep* step = path->Current()) {
            step->line = line;
            step->column = column;
        }
        Push(current_, path);
    }
}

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
