/*
 * Collects the distinct values of one item of another source's file and then serves them as
 * records of its own. Fill reads the whole file under one database access and must come before the
 * reading methods, which merely move an index over the collected values. A failed fill leaves the
 * list empty, so ReadFirst then answers 0.
 */
#include "report/run/distinct_value_source.h"

#include <algorithm>

#include "abi/database_context.h"
#include "frame/errors/xerror.h"
#include "report/elements/job_requests.h"
#include "report/run/source_position.h"
#include "values/value_calc.h"

namespace report {
namespace {

// The VM's comparison of two values: below 0, 0 or above 0; values it
// cannot compare are unequal, neither before the other.
bool Equal(const CXValue& a, const CXValue& b) {
    // The starting order is not 0, and codes of 100 or more are refused, so a failed comparison
    // can never pass as equality.
    int32_t order = 1;
    return nValueCompare1(&a, &b, &order) < 100 && order == 0;
}

bool Before(const CXValue& a, const CXValue& b) {
    int32_t order = 0;
    return nValueCompare1(&a, &b, &order) < 100 && order < 0;
}

}  // namespace

uint32_t DistinctValueSource::Fill(DataSource* source, const char16_t* item) {
    cabi::DatabaseContext* context = Context();
    if (!context) {
        SetServiceError(kNoDatabaseContext);
        return 0;
    }
    values_.clear();
    index_ = 0;
    const char16_t* file = source ? source->GetName() : nullptr;
    if (!file || !*file) {
        SetServiceError(kDistinctWithoutName);
        RequestJobStop(report);
        return 0;
    }
    if (!context->BeginAccess(nullptr, 0)) {
        MergeContextError();
        return 0;
    }
    // The result is held until EndAccess has run, so the access is closed after a failed
    // collection as well.
    const uint32_t filled = Collect(source, file, item);
    context->EndAccess();
    if (!filled) values_.clear();
    return filled;
}

// An unordered source's values are sorted, then each kept once: what
// comparing each with every value kept before keeps, without its square.
uint32_t DistinctValueSource::Collect(DataSource* source, const char16_t* file, const char16_t* item) {
    cabi::DatabaseContext* context = Context();
    if (!context->ReadFirst(file, item, cabi::kReadNoLock)) {
        MergeContextError();
        return 0;
    }
    cabi::DatabaseItem* object = context->ItemObject(file, item);
    if (!object) {
        MergeContextError();
        return 0;
    }
    const bool unordered = source->IsUnordered() != 0;
    uint32_t collected = 1;
    for (; !context->IsOut(file); context->ReadNext(file, item, cabi::kReadNoLock)) {
        auto value = std::make_unique<CXValue>();
        // One unreadable or typeless value fails the whole fill; the break, rather than a return,
        // lets the item object be released first.
        if (!object->ReadValue(uint32_t(-1), value.get()) || !value->Type()) {
            MergeContextError();
            collected = 0;
            break;
        }
        // An ordered source has equal values side by side, so comparing with the last one is
        // enough: 1, 1, 2 keeps 1, 2.
        if (unordered || values_.empty() || !Equal(*values_.back(), *value)) values_.push_back(std::move(value));
    }
    object->Release();
    if (!collected) return 0;
    if (unordered) {
        // Values read as 5, 2, 5 become 2, 5, 5 and then 2, 5. The stable sort leaves the first
        // one read in front of its equals, and unique keeps that one.
        std::stable_sort(values_.begin(), values_.end(),
                         [](const auto& a, const auto& b) { return Before(*a, *b); });
        values_.erase(std::unique(values_.begin(), values_.end(),
                                  [](const auto& a, const auto& b) { return Equal(*a, *b); }),
                      values_.end());
    }
    return 1;
}

uint32_t DistinctValueSource::ReadFirst() {
    index_ = 0;
    return values_.empty() ? 0 : 1;
}

uint32_t DistinctValueSource::ReadNext(uint32_t) {
    // The index stops one past the last value, so ReadPrevious from the end lands on the last
    // value again.
    if (index_ < int32_t(values_.size())) ++index_;
    return index_ < int32_t(values_.size()) ? 1 : 0;
}

uint32_t DistinctValueSource::ReadPrevious() {
    if (index_ == 0) return 0;
    --index_;
    return 1;
}

// The values stay after closing, and ReadFirst can start over without another Fill.
void DistinctValueSource::Close() {}

uint32_t DistinctValueSource::GetItemValue(const char16_t*, CXValue* out) {
    if (!out || index_ < 0 || size_t(index_) >= values_.size()) return 0;
    CXValue::CopyTo(values_[size_t(index_)].get(), out);
    return 1;
}

SourcePosition* DistinctValueSource::SavePosition() {
    // Past the end, or with an empty list, there is no value to return to and so no position.
    // Otherwise the handle is simply the index, with no database context behind it.
    if (size_t(index_) >= values_.size()) return nullptr;
    return new SourcePosition(nullptr, intptr_t(index_));
}

void DistinctValueSource::RestorePosition(SourcePosition* position, uint32_t) {
    if (position) index_ = int32_t(position->handle());
}

}  // namespace report
