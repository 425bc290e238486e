#include "chart/sources/source_root.h"

#include <new>

#include "chart/messages/chart_errors.h"
#include "chart/series/series.h"
#include "chart/sources/programming_source.h"

namespace chart {

uint32_t SourceRoot::Refresh(ChartObject* chart, int32_t) {
    due_ = false;
    owner_->Clear();
    return chart != nullptr;
}

uint32_t SourceRoot::Bind(const SourceSpec* spec, uint32_t*) { return spec != nullptr; }

std::unique_ptr<SourceRoot> MakeSource(Series* owner, int32_t kind, uint32_t* error) {
    if (kind < kProgrammingSource || kind > kTableColumnSource) {
        if (error) *error = kBadParameter;
        return nullptr;
    }
    // The VM-reading kinds are pending (pending_operations.cpp).
    std::unique_ptr<SourceRoot> source;
    if (kind == kProgrammingSource) source.reset(new (std::nothrow) ProgrammingSource(owner));
    if (!source && error) *error = kInternalError;
    return source;
}

}  // namespace chart
