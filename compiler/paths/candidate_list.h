// CandidateList: the readings of one identifier expression alive while it
// is resolved, each a candidate access path. A step moves the candidates
// aside (begin step), the step resolvers accept or copy them, and end step
// keeps what was accepted, the front candidates first.
#pragma once
#include <cstdint>

#include "compiler/paths/inline_list.h"
#include "compiler/symbols/source_span.h"

namespace cabi {
class IProgramElement;
}

namespace compiler {

class AccessPath;

// Most lists hold one to four candidates.
using PathList = InlineList<AccessPath*, 4>;

class CandidateList {
public:
    CandidateList(bool forWriting, bool lateBinding) : forWriting_(forWriting), lateBinding_(lateBinding) {}
    CandidateList(const CandidateList&) = delete;
    CandidateList& operator=(const CandidateList&) = delete;
    ~CandidateList();

    void Clear();
    AccessPath* NewCandidate();
    AccessPath* CopyCandidate(uint32_t index, bool front);
    void Accept(uint32_t index, bool front);
    void BeginStep();
    void EndStep();
    // The last report wins.
    void SetError(cabi::IProgramElement* report);
    cabi::IProgramElement* Error() const { return error_; }
    uint32_t Count() const { return uint32_t(current_.size()); }
    AccessPath* At(uint32_t index) const { return index < current_.size() ? current_[index] : nullptr; }
    // Outside a step: the candidate moved to the front, or released and removed.
    void MoveToFront(uint32_t index);
    void Remove(uint32_t index);
    bool ForWriting() const { return forWriting_; }
    bool LateBinding() const { return lateBinding_; }
    // The candidates a step resolver walks: the previous ones while stepping.
    const PathList& Walked() const { return stepping_ ? previous_ : current_; }
    int32_t FirstKind() const;
    const char16_t* FirstName() const;
    // The line and column of the first candidate's current step, or null.
    const AccessPath* FirstPath() const;
    // The reading resolution returns, with one reference for the caller.
    AccessPath* ChooseBest() const;

private:
    void ReleaseAll(PathList& paths);

    PathList current_;
    PathList previous_;
    PathList front_;
    bool forWriting_;
    bool lateBinding_;
    bool stepping_ = false;
    cabi::IProgramElement* error_ = nullptr;
};

}  // namespace compiler
