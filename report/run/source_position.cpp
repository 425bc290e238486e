#include "report/run/source_position.h"

#include <string_view>
#include <utility>

#include "abi/database_context.h"
#include "frame/text/text_mapping.h"

namespace report {

SourcePosition::SourcePosition(cabi::DatabaseContext* context, intptr_t handle) : context_(context), handle_(handle) {}

SourcePosition::~SourcePosition() {
    if (context_ && handle_ != -1) context_->UsePosition(uintptr_t(handle_), cabi::kPositionFree);
}

void SourcePosition::Release() {
    if (--references_ == 0) delete this;
}

std::u16string SourcePosition::Folded(const char16_t* name) {
    const std::u16string_view text = name ? name : u"";
    std::u16string folded(text.size(), u'\0');
    for (size_t i = 0; i < text.size(); ++i) folded[i] = frame::nSortFormChar(nullptr, text[i]);
    return folded;
}

std::vector<SourcePosition::Entry>& SourcePosition::Bucket(const std::u16string& folded) {
    uint32_t sum = 0;
    for (char16_t c : folded) sum += c;
    return buckets_[sum % buckets_.size()];
}

const std::vector<SourcePosition::Entry>& SourcePosition::Bucket(const std::u16string& folded) const {
    return const_cast<SourcePosition*>(this)->Bucket(folded);
}

const CXValue* SourcePosition::FindValue(const char16_t* name) const {
    const std::u16string folded = Folded(name);
    for (const Entry& entry : Bucket(folded))
        if (entry.folded == folded) return entry.value.get();
    return nullptr;
}

void SourcePosition::KeepValue(const char16_t* name, const CXValue& value) {
    std::u16string folded = Folded(name);
    std::vector<Entry>& bucket = Bucket(folded);
    for (Entry& entry : bucket) {
        if (entry.folded != folded) continue;
        CXValue::CopyTo(&value, entry.value.get());
        return;
    }
    bucket.push_back({std::move(folded), std::make_unique<CXValue>(value)});
}

size_t SourcePosition::ValueCount() const {
    size_t count = 0;
    for (const auto& bucket : buckets_) count += bucket.size();
    return count;
}

}  // namespace report
