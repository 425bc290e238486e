/*
 * Keeps a counted record of a saved database position together with the control values printed
 * there. The values sit in a small hash table whose key is built from folded characters, so
 * KeepValue and FindValue reach the same bucket for names that fold alike. TakeCellsFrom hands
 * allocated cells from one position to the next; such a cell stays hidden from lookups and from
 * the count until KeepValue fills it again.
 */
#include "report/run/source_position.h"

#include <string_view>
#include <utility>

#include "abi/database_context.h"
#include "frame/text/text_mapping.h"
#include "report/run/text_values.h"

namespace report {
namespace {

constexpr size_t kBucketCount = 7;

}  // namespace

SourcePosition::SourcePosition(cabi::DatabaseContext* context, intptr_t handle) : context_(context), handle_(handle) {}

SourcePosition::~SourcePosition() { FreeHandle(); }

void SourcePosition::Release() {
    if (--references_ == 0) delete this;
}

void SourcePosition::FreeHandle() {
    // Setting the handle to -1 makes a second call do nothing, such as the destructor's after an
    // explicit FreeHandle. With no context the handle is just a number to forget.
    if (context_ && handle_ != -1) context_->UsePosition(uintptr_t(handle_), cabi::kPositionFree);
    handle_ = -1;
}

std::u16string SourcePosition::Folded(std::u16string_view name) {
    std::u16string folded(name.size(), u'\0');
    for (size_t i = 0; i < name.size(); ++i) folded[i] = frame::nSortFormChar(nullptr, name[i]);
    return folded;
}

bool SourcePosition::Entry::FoldsTo(std::u16string_view name) const {
    if (folded.size() != name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (folded[i] != frame::nSortFormChar(nullptr, name[i])) return false;
    return true;
}

// Names alike under folding have the same length and folded ends; the
// buckets are made with the first value kept.
std::vector<SourcePosition::Entry>& SourcePosition::Bucket(std::u16string_view name) {
    if (buckets_.empty()) buckets_.resize(kBucketCount);
    // A name of 3 units whose ends fold to 65 and 66 gives 3 + 31 * 65 + 66 = 2084, so bucket 2084
    // % 7 = 5.
    size_t key = name.size();
    if (!name.empty())
        key += 31u * frame::nSortFormChar(nullptr, name.front()) + frame::nSortFormChar(nullptr, name.back());
    return buckets_[key % buckets_.size()];
}

const std::vector<SourcePosition::Entry>& SourcePosition::Bucket(std::u16string_view name) const {
    return const_cast<SourcePosition*>(this)->Bucket(name);
}

const CXValue* SourcePosition::FindValue(const char16_t* name) const {
    // Without this test a mere lookup would create the buckets, since the const Bucket casts const
    // away.
    if (buckets_.empty()) return nullptr;
    const std::u16string_view text = name ? name : u"";
    for (const Entry& entry : Bucket(text))
        if (entry.kept && (entry.given == text || entry.FoldsTo(text))) return entry.value.get();
    return nullptr;
}

void SourcePosition::KeepValue(const char16_t* name, const CXValue& value) {
    const std::u16string_view text = name ? name : u"";
    std::vector<Entry>& bucket = Bucket(text);
    for (Entry& entry : bucket) {
        // Cells not kept are matched too, which is how cells taken over get reused. A name that
        // only folds alike becomes the new spelling, so the next comparison succeeds without
        // folding.
        if (entry.given != text) {
            if (!entry.FoldsTo(text)) continue;
            entry.given = text;
        }
        // A cell taken over often holds the same text already.
        if (!SameTextValues(*entry.value, value)) CXValue::CopyTo(&value, entry.value.get());
        entry.kept = true;
        return;
    }
    bucket.push_back({Folded(text), std::u16string(text), std::make_unique<CXValue>(value), true});
}

void SourcePosition::TakeCellsFrom(SourcePosition& other) {
    // The other position receives whatever buckets this one had before.
    buckets_.swap(other.buckets_);
    for (auto& bucket : buckets_)
        for (Entry& entry : bucket) entry.kept = false;
}

size_t SourcePosition::ValueCount() const {
    size_t count = 0;
    for (const auto& bucket : buckets_)
        for (const Entry& entry : bucket) count += entry.kept;
    return count;
}

}  // namespace report
