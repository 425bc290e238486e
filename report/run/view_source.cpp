#include "report/run/view_source.h"

#include "abi/database_context.h"
#include "frame/errors/xerror.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/item_names.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kNoError = 1;
constexpr uint32_t kCountOption = 1;

}  // namespace

void ViewSource::SetName(const char16_t* newName) { name = newName ? newName : u""; }
void ViewSource::SetViewName(const char16_t* view) { viewName_ = view ? view : u""; }
const char16_t* ViewSource::MapFileName(const char16_t*) { return viewName_.c_str(); }
void ViewSource::Close() {}

// Without a view name, the report's view value names the view.
uint32_t ViewSource::Open(const char16_t*, uint32_t) {
    cabi::DatabaseContext* context = Context();
    if (viewName_.empty() && report) {
        const CXValue& value = report->firstParameter;
        if (!value.Type() || value.IsNull()) return 0;
        CXValue text(value);
        const char16_t* view = nullptr;
        if (CXValue::ConvertTo(&text, 18) >= 100 || CXValue::nGetString(&text, &view) != 0) return 0;
        viewName_ = view ? view : u"";
    }
    if (viewName_.empty() || !context) return 0;
    if (!context->BeginAccess(nullptr, 0)) {
        MergeContextError();
        RequestJobStop(report);
        return 0;
    }
    const uint64_t count = context->RecordCount(viewName_.c_str(), kCountOption);
    CXError* error = context->LastError();
    const bool failed = error && error->GetStatus() != kNoError;
    if (failed) {
        MergeContextError();
        RequestJobStop(report);
    } else {
        recordCount = int32_t(count);
    }
    context->EndAccess();
    return failed ? 0 : 1;
}

uint32_t ViewSource::ReadFirst() {
    cabi::DatabaseContext* context = Context();
    if (!context) return 0;
    if (context->ReadFirst(viewName_.c_str(), nullptr, cabi::kReadNoLock)) return 1;
    MergeContextError();
    return 0;
}

uint32_t ViewSource::ReadNext(uint32_t) { return ReadNextOf(viewName_.c_str()); }
uint32_t ViewSource::ReadPrevious() { return ReadPreviousOf(viewName_.c_str()); }

uint32_t ViewSource::GetItemValue(const char16_t* item, CXValue* out) {
    return ReadLinkedItem(item, name.GetText(), out);
}

// The item is taken from the view whatever file the name gives.
void* ViewSource::FindItem(const char16_t* item, int32_t* index) {
    cabi::DatabaseContext* context = Context();
    std::vector<ItemStep> steps;
    if (!context || !ParseItemSteps(item, steps) || steps.size() > 1) return nullptr;
    if (index) *index = steps[0].index;
    if (!context->BeginAccess(nullptr, 0)) return nullptr;
    void* object = context->ItemExists(viewName_.c_str(), steps[0].item.c_str())
                       ? context->ItemObject(viewName_.c_str(), steps[0].item.c_str())
                       : nullptr;
    context->EndAccess();
    return object;
}

}  // namespace report
