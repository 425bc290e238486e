/*
 * Feeds a report with records from a database query, which is executed by name, from a query file
 * or from a description embedded in the report. Both Open variants choose a default mode and lead
 * through OpenQuery to OpenWithAccess, which settles the name that later reads, item lookups and
 * closing use. Parameters must be set before opening, since they are passed on execution. Item
 * objects are cached by name and released whenever the query is renamed, reset, reopened or
 * closed. Failures are merged into the service's error, and the non-strict source also asks the
 * job to stop.
 */
#include "report/run/query_source.h"

#include <atomic>
#include <new>
#include <string>
#include <string_view>

#include "abi/database_context.h"
#include "frame/errors/xerror.h"
#include "frame/files/file_system.h"
#include "report/component/report_proxy.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/decimal_text.h"
#include "report/run/wait_window.h"

namespace report {
namespace {

constexpr uint32_t kNoError = 1;
constexpr uint32_t kCountOption = 1;
// Either value lets the source choose: QuerySource takes the ordered mode, NamedQuerySource the
// unordered one.
constexpr uint32_t kDefaultMode = 0xFFFFFFFFu, kDefaultModeToo = 0xFFFFFFFEu;

// Numbers that make an embedded query's name unique to its report.
std::atomic<uint32_t> gEmbeddedQueries{0};

bool SameNoCase(const std::u16string& a, const char16_t* b) {
    CXString left(a.c_str());
    return left.EqualsNoCaseText(b ? b : u"") != 0;
}

// A query file's path without directory and extension.
CXString BaseName(const std::u16string& path) {
    CXString base;
    frame::SplitPath(path.c_str(), nullptr, nullptr, &base, nullptr);
    return base;
}

}  // namespace

QuerySource::QuerySource(ReportObject* owner, ReportProxy* reportService, void* context, CXValue* parameters)
    : DataSource(owner, reportService, context) {
    // The number of values comes from the report, so the array must hold at least
    // queryParameterCount of them.
    if (report && parameters) SetParameters(parameters, report->queryParameterCount);
}

QuerySource::~QuerySource() { ReleaseItems(); }

// Each cached object is released exactly once, as the list is cleared straight after.
void QuerySource::ReleaseItems() {
    for (auto& [item, object] : items_) object->Release();
    items_.clear();
}

CXValue* QuerySource::GetParameters() { return parameters_.get(); }
uint32_t QuerySource::GetParameterCount() { return parameterCount_; }
uint32_t QuerySource::IsUnordered() { return unordered_ ? 1 : 0; }
void QuerySource::SetName(const char16_t* newName) {
    // The cached items were looked up under the old name and must not serve the new one.
    ReleaseItems();
    name = newName ? newName : u"";
}

// The count is the values': without values there is none.
void QuerySource::SetParameters(CXValue* values, uint32_t count) {
    // The old copies are freed first, so values must not point into the array that GetParameters
    // returned.
    parameters_.reset();
    parameterCount_ = 0;
    if (!values || !count) return;
    parameters_.reset(new (std::nothrow) CXValue[count]);
    // If memory runs out the count stays 0, so the count never promises values that are not there.
    if (!parameters_) return;
    for (uint32_t n = 0; n < count; ++n) CXValue::CopyTo(&values[n], &parameters_[n]);
    parameterCount_ = count;
    if (count >= 1) CXValue::CopyTo(&values[0], &firstParameter_);
    if (count >= 2) CXValue::CopyTo(&values[1], &secondParameter_);
}

void QuerySource::SetServiceError(uint32_t id) {
    if (CXError* error = ServiceError()) error->SetError(id);
}

// The query file name and the embedded query's SQL text are the report's
// second source text and description blob.
bool QuerySource::HasEmbeddedQuery() const { return report && !report->descriptionBlob.empty(); }

// Tells a failed call from one that merely found nothing. The context must not be null here.
bool QuerySource::RealError() const {
    CXError* error = Context()->LastError();
    return error && error->GetStatus() != kNoError;
}

uint32_t QuerySource::IsAlreadyOpen() {
    // An embedded query gets its name only when it is opened, so it never counts as already open.
    if (HasEmbeddedQuery()) return 0;
    cabi::DatabaseContext* context = Context();
    if (!context) {
        SetServiceError(kNoDatabaseContext);
        return 0;
    }
    if (!context->QueryExecuted(name.GetText())) return 0;
    // The query was executed elsewhere, so Close must leave it open.
    owned_ = false;
    return 1;
}

void QuerySource::Reset() {
    ReleaseItems();
    cabi::DatabaseContext* context = Context();
    if (!context) return SetServiceError(kNoDatabaseContext);
    if (context->QueryExecuted(name.GetText())) context->ReleaseQuery(name.GetText());
}

uint32_t QuerySource::Open(const char16_t* text, uint32_t mode) {
    if (mode == kDefaultMode || mode == kDefaultModeToo) mode = cabi::kQueryOrdered;
    return OpenQuery(text, mode, false);
}

uint32_t NamedQuerySource::Open(const char16_t* text, uint32_t mode) {
    if (mode == kDefaultMode || mode == kDefaultModeToo) mode = cabi::kQueryUnordered;
    return OpenQuery(text, mode, true);
}

uint32_t QuerySource::OpenQuery(const char16_t* text, uint32_t mode, bool strict) {
    // The flag follows the last execution's mode.
    unordered_ = mode == cabi::kQueryUnordered;
    ReleaseItems();
    mode_ = mode;
    text_ = text ? text : u"";
    cabi::DatabaseContext* context = Context();
    if (!context || !report) {
        SetServiceError(kNoDatabaseContext);
        // Without strict the job is asked to stop; a strict source only reports the error and
        // answers 0.
        if (!strict) RequestJobStop(report);
        return 0;
    }
    // A refused access returns before EndAccess; past this point, each path goes through
    // EndAccess.
    if (!context->BeginAccess(nullptr, 0)) {
        MergeContextError();
        if (!strict) RequestJobStop(report);
        return 0;
    }
    SelectionWaitWindow wait(report);
    const uint32_t opened = OpenWithAccess(strict);
    // An answer of 0 without a real error, such as a source with no query to run, is passed on
    // without stopping the job.
    if (!opened && RealError()) {
        MergeContextError();
        if (!strict) RequestJobStop(report);
    }
    context->EndAccess();
    return opened;
}

uint32_t QuerySource::ExecuteNamed(const std::u16string& queryName) {
    // Relies on text_ and mode_, which OpenQuery stores before it gets here.
    return Context()->ExecuteQuery(queryName.c_str(), text_.c_str(), mode_, 1, GetParameterCount(), GetParameters());
}

uint32_t QuerySource::OpenWithAccess(bool strict) {
    cabi::DatabaseContext* context = Context();
    const std::u16string queryFile = report->sourceText2.GetText() ? report->sourceText2.GetText() : u"";
    uint32_t executed = 0;
    if (HasEmbeddedQuery()) {
        // The number is drawn once per report and kept, so reopening uses the same name: a report
        // Sales with number 3 runs its query as Sales3. The atomic counter keeps numbers distinct
        // across threads.
        if (!report->embeddedQueryNumber) report->embeddedQueryNumber = ++gEmbeddedQueries;
        name = (std::u16string(report->GetName() ? report->GetName() : u"") + DecimalText(report->embeddedQueryNumber)).c_str();
        report->sourceName = name.GetText();
        const cabi::QueryDescription description{report->descriptionBlob.data(),
                                                 uint32_t(report->descriptionBlob.size())};
        executed = context->ExecuteEmbeddedQuery(name.GetText(), &description, text_.c_str(), mode_, 1,
                                                 GetParameterCount(), GetParameters());
    } else if (name.IsEmpty()) {
        // Only a non-strict source falls back on the report's query file; a strict one needs a
        // name.
        if (queryFile.empty() || strict) return 0;
        executed = ExecuteNamed(queryFile);
        // Later calls address the query by the file's base name, not by the path used to execute
        // it.
        name = BaseName(queryFile);
    } else {
        executed = ExecuteNamed(name.GetText());
        // The named query failed, so the query file is tried in its place; the name changes only
        // if that works.
        if (!executed && RealError() && !strict && !queryFile.empty()) {
            executed = ExecuteNamed(queryFile);
            if (executed) name = BaseName(queryFile);
        }
    }
    // An execution that answers 0 without a real error still goes on, and the file object then
    // decides.
    if (!executed && RealError()) return 0;
    cabi::DatabaseFile* file = context->FileObject(name.GetText());
    if (!file) return 0;
    // The kind must be read before the file object is released.
    recordNumberAddressing = file->Kind() == cabi::kFileByRecordNumber ? 1 : 0;
    file->Release();
    recordCount = int32_t(context->RecordCount(name.GetText(), kCountOption));
    return 1;
}

uint32_t QuerySource::ReadFirst() {
    cabi::DatabaseContext* context = Context();
    if (!context) return 0;
    if (context->ReadFirst(name.GetText(), nullptr, cabi::kReadNoLock)) return 1;
    // No first record and no error means an empty result: the answer is 0 and the job goes on.
    if (!RealError()) return 0;
    MergeContextError();
    RequestJobStop(report);
    return 0;
}

uint32_t QuerySource::ReadNext(uint32_t) { return ReadNextOf(name.GetText()); }
uint32_t QuerySource::ReadPrevious() { return ReadPreviousOf(name.GetText()); }

void QuerySource::Close() {
    ReleaseItems();
    cabi::DatabaseContext* context = Context();
    if (!context) return;
    // A query found already open by IsAlreadyOpen is not closed, but an embedded one is released
    // in any case.
    if (owned_) context->CloseQuery(name.GetText());
    if (HasEmbeddedQuery()) context->ReleaseQuery(name.GetText());
}

// The answer stays owned by items_, so callers must not release it. The context must not be null,
// which ReadQueryItem checks first.
cabi::DatabaseItem* QuerySource::KnownItem(const char16_t* item) {
    const std::u16string_view text(item);
    for (const auto& [name, object] : items_)
        if (name == text) return object;
    cabi::DatabaseContext* context = Context();
    // An unknown item gives null without an error; only an existing item whose object cannot be
    // had merges one.
    if (!context->ItemExists(name.GetText(), item)) return nullptr;
    cabi::DatabaseItem* object = context->ItemObject(name.GetText(), item);
    if (!object) {
        MergeContextError();
        return nullptr;
    }
    items_.emplace_back(item, object);
    return object;
}

uint32_t QuerySource::ReadQueryItem(const char16_t* item, CXValue* out) {
    if (!Context() || !item || !out) return 0;
    cabi::DatabaseItem* object = KnownItem(item);
    if (!object) return 0;
    // A null item counts as read: the value is cleared and the answer is 1, unlike the failed read
    // below, which clears it but answers 0.
    if (object->Property(cabi::kItemNullState, uint32_t(-1))) {
        CXValue::Clear(out);
        return 1;
    }
    if (object->ReadValue(uint32_t(-1), out)) return 1;
    CXValue::Clear(out);
    MergeContextError();
    return 0;
}

uint32_t QuerySource::GetItemValue(const char16_t* item, CXValue* out) { return ReadQueryItem(item, out); }

// "query.item" names an item of this query only.
uint32_t NamedQuerySource::GetItemValue(const char16_t* item, CXValue* out) {
    const std::u16string text = item ? item : u"";
    const size_t dot = text.find(u'.');
    if (dot == std::u16string::npos) return ReadQueryItem(item, out);
    // For a query named Orders, "orders.total" reads total, while "clients.total" answers 0. Only
    // the first dot splits, so "orders.a.b" asks for "a.b".
    if (!SameNoCase(text.substr(0, dot), name.GetText())) return 0;
    return ReadQueryItem(text.substr(dot + 1).c_str(), out);
}

void* QuerySource::FindItem(const char16_t* item, int32_t* index) {
    cabi::DatabaseContext* context = Context();
    // The index is set to -1 whether or not the item is found.
    if (index) *index = -1;
    if (!context || !item || !context->ItemExists(name.GetText(), item)) return nullptr;
    // This object does not enter items_, so ReleaseItems leaves it alone.
    return context->ItemObject(name.GetText(), item);
}

}  // namespace report
