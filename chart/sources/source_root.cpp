/*
 * Gives sources the common start of a refresh and creates the source object that belongs to a kind
 * number.
 */
#include "chart/sources/source_root.h"

#include <new>

#include "chart/messages/chart_errors.h"
#include "chart/series/series.h"
#include "chart/sources/array_source.h"
#include "chart/sources/callback_source.h"
#include "chart/sources/control_source.h"
#include "chart/sources/item_source.h"
#include "chart/sources/programming_source.h"

namespace chart {

// Derived refreshes call this before they add values, or the new ones would follow the old. The
// clearing happens even without a chart, though the answer is then 0.
uint32_t SourceRoot::Refresh(ChartObject* chart, int32_t) {
    due_ = false;
    owner_->Clear();
    return chart != nullptr;
}

uint32_t SourceRoot::Bind(const SourceSpec* spec, uint32_t*) { return spec != nullptr; }

std::unique_ptr<SourceRoot> MakeSource(Series* owner, int32_t kind, uint32_t* error) {
    // The test relies on the kinds being consecutive from the first to the last; a new kind needs
    // both this range and a case below.
    if (kind < kProgrammingSource || kind > kTableColumnSource) {
        if (error) *error = kBadParameter;
        return nullptr;
    }
    std::unique_ptr<SourceRoot> source;
    switch (kind) {
        case kProgrammingSource: source.reset(new (std::nothrow) ProgrammingSource(owner)); break;
        case kCallbackSource: source.reset(new (std::nothrow) CallbackSource(owner)); break;
        case kItemSource: source.reset(new (std::nothrow) ItemSource(owner)); break;
        case kArraySource: source.reset(new (std::nothrow) ArraySource(owner)); break;
        case kListSource: source.reset(new (std::nothrow) ControlSource(owner, false)); break;
        case kTableColumnSource: source.reset(new (std::nothrow) ControlSource(owner, true)); break;
    }
    // An allocation that fails leaves the pointer null instead of throwing, and is reported here.
    if (!source && error) *error = kInternalError;
    return source;
}

}  // namespace chart
