#include "report/run/source_position.h"

#include <string_view>
#include <utility>

#include "abi/database_context.h"
#include "frame/text/text_mapping.h"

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
    if (context_ && handle_ != -1) context_->UsePosition(uintptr_t(handle_), cabi::kPositionFree);
    handle_ = -1;
}

std::u16string SourcePosition::Folded(std::u16string_view name) {
    std::u16string folded(name.size(), u'\0');
    for (size_t i = 0; i < name.size(); ++i) folded[i] = frame::nSortFormChar(nullptr, name[i]);
    return folded;
}

// Buckets by the sum of the folded units, made with the first value kept.
std::vector<SourcePosition::Entry>& SourcePosition::Bucket(const std::u16string& folded) {
    if (buckets_.empty()) buckets_.resize(kBucketCount);
    uint32_t sum = 0;
    for (char16_t c : folded) sum += c;
    return buckets_[sum % buckets_.size()];
}

const std::vector<SourcePosition::Entry>& SourcePosition::Bucket(const std::u16string& folded) const {
    return const_cast<SourcePosition*>(this)->Bucket(folded);
}

const CXValue* SourcePosition::FindValue(const char16_t* name) const {
    if (buckets_.empty()) return nullptr;
    const std::u16string folded = Folded(name ? name : u"");
    for (const Entry& entry : Bucket(folded))
        if (entry.kept && entry.folded == folded) return entry.value.get();
    return nullptr;
}

void SourcePosition::KeepValue(const char16_t* name, const CXValue& value) {
    std::u16string folded = Folded(name ? name : u"");
    std::vector<Entry>& bucket = Bucket(folded);
    for (Entry& entry : bucket) {
        if (entry.folded != folded) continue;
        CXValue::CopyTo(&value, entry.value.get());
        entry.kept = true;
        return;
    }
    bucket.push_back({std::move(folded), std::make_unique<CXValue>(value), true});
}

void SourcePosition::TakeCellsFrom(SourcePosition& other) {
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
