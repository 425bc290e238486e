/*
 * Gives the record sources their shared base: default answers that a kind overrides, and the
 * helpers the overrides build on. An item name is parsed into steps once; the first step is read
 * from a file's current record, and each later step seeks another file with the value just read.
 * Expressions are compiled through the report's VM object and cached by text, while report events
 * hand back their answer through a result cell. Errors of the database context are merged into the
 * service's error object, and a failed event stops the job. A kept position holds captured control
 * values and is renewed by RefreshPosition.
 */
#include "report/run/data_source.h"

#include <string>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/decimal_text.h"
#include "report/run/item_names.h"
#include "report/run/source_position.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kErrorStatus = 1;
constexpr uint32_t kProgramFedKind = 6;
constexpr uint32_t kCompileError = 210047;
constexpr uint32_t kCompileErrorErr = 210048;

// Null counts as empty text, so a null and an empty name compare equal.
bool SameNoCase(const char16_t* a, const char16_t* b) {
    CXString left(a ? a : u"");
    return left.EqualsNoCaseText(b ? b : u"") != 0;
}

// A value as a 32-bit integer through the VM's conversions.
bool IntegerOf(const CXValue& value, int32_t& out) {
    // Converts a copy, so the caller's value keeps its type. A ConvertTo code of 100 or more is a
    // failure, while nGetInt32 must return exactly 0.
    CXValue copy(value);
    if (copy.Type() != 8 && CXValue::ConvertTo(&copy, 8) >= 100) return false;
    return CXValue::nGetInt32(&copy, &out) == 0;
}

}  // namespace

DataSource::DataSource(ReportObject* owner, ReportProxy* reportService, void* context)
    : databaseContext(context), service(reportService), report(owner) {
    if (report) name = report->sourceName.GetText();
}

DataSource::~DataSource() {
    if (keptPosition) keptPosition->Release();
}

void DataSource::DeleteThis(uint32_t flags) {
    if (flags & 1) delete this;
}

CXValue* DataSource::GetParameters() { return nullptr; }
uint32_t DataSource::GetParameterCount() { return 0; }
// PlainSource keeps this answer of 1 and returns 0 from its own ReadNext, which is how it yields a
// single record.
uint32_t DataSource::ReadFirst() { return 1; }
uint32_t DataSource::ReadNext(uint32_t) { return 1; }
uint32_t DataSource::ReadPrevious() { return 1; }
void DataSource::Close() {}
void DataSource::Finish() {}
uint32_t DataSource::GetItemValue(const char16_t*, CXValue*) { return 1; }
// Goes through the virtual GetItemValue, so a kind that overrides only that one serves controls by
// the same lookup.
uint32_t DataSource::GetControlValue(const char16_t* control, CXValue* out) { return GetItemValue(control, out); }
uint32_t DataSource::Open(const char16_t*, uint32_t) { return 1; }
void DataSource::SetParameters(CXValue*, uint32_t) {}
void DataSource::SetName(const char16_t*) {}
const char16_t* DataSource::GetName() { return name.GetText(); }
void* DataSource::FindItem(const char16_t*, int32_t*) { return nullptr; }
uint32_t DataSource::GetBinaryValue(const char16_t* item, CXValue* out) { return GetItemValue(item, out); }
uint32_t DataSource::IsAlreadyOpen() { return 0; }
void DataSource::Reset() {}
// Returning the very same pointer is the sign of "no mapping": ReadBareItem and NewItemObject
// compare addresses, not text. An override that returns an equal name from another buffer would
// switch off the keeping of item objects.
const char16_t* DataSource::MapFileName(const char16_t* fileName) { return fileName; }
uint32_t DataSource::IsUnordered() { return 0; }

CXError* DataSource::ServiceError() const { return service ? service->GetErrorObject() : nullptr; }

void DataSource::MergeContextError() {
    CXError* error = Context() ? Context()->LastError() : nullptr;
    CXError* target = ServiceError();
    if (!error || !target || error->GetStatus() == kErrorStatus) return;
    target->Merge(*error);
}

// The filter and read-data events.
uint32_t DataSource::RunReportEvent(uint32_t event, int32_t none, int32_t& answer) {
    cabi::ReportVMObject* execution = report ? report->GetExecutionObject() : nullptr;
    if (!execution) return 0;
    execution->PushCallContext();
    CXValue result;
    execution->SetResultCell(&result);
    const uint64_t id = report->UniqueId();
    const bool ran = execution->RunEvent(uint32_t(id), uint32_t(id >> 32), event, 0, 0, ServiceError()) != 0;
    // The cell is a local of this method, so the VM has to let go of it before either return.
    execution->SetResultCell(nullptr);
    // A value that is no integer fails the event as a failed run does.
    if (ran && (!result.Type() || IntegerOf(result, answer))) {
        if (!result.Type()) answer = none;
        return 1;
    }
    StopJobNow(report);
    return 0;
}

uint32_t DataSource::RunFilterEvent(ReportObject*) {
    // The answer 2 stands for a job already stopping and for a failed event alike; otherwise the
    // event's own integer is passed on, 1 when it gave nothing.
    if (JobStopping(report)) return 2;
    int32_t answer = 1;
    return RunReportEvent(kFilterEvent, 1, answer) ? uint32_t(answer) : 2;
}

int32_t DataSource::RunReadDataEvent() {
    // Here a stopping job or a failed event reads as 0, unlike the 2 of the filter event, and an
    // event that gives nothing counts as 1.
    if (JobStopping(report)) return 0;
    int32_t answer = 1;
    return RunReportEvent(kReadDataEvent, 1, answer) ? answer : 0;
}

// Hands the VM's compile function a procedure name and a one-line body, then looks the handle up
// by that name. The expression A+B, for example, is compiled as "RENVOYER A+B".
uint32_t DataSource::CompileExpression(const std::u16string& procedureName, const char16_t* expression,
                                       uint32_t reportNumber) {
    cabi::ReportVMObject* execution = report ? report->GetExecutionObject() : nullptr;
    if (!execution) return 0;
    CXValue nameCell, textCell, result;
    CXValue::SetType18(&nameCell, procedureName.c_str());
    CXValue::SetType18(&textCell, (u"RENVOYER " + std::u16string(expression ? expression : u"")).c_str());
    execution->AddCallArgument(&nameCell);
    execution->AddCallArgument(&textCell);
    if (!execution->CallBuiltinFunction(kCompileFunction, &result, ServiceError())) return 0;
    const char16_t* answer = nullptr;
    // Compiling answers with text only when it fails: no value or an empty text means success.
    // With reportNumber 0 the failure shows only in the returned 0, which is how
    // EvaluateExpression calls it.
    if (result.Type() && CXValue::nGetString(&result, &answer) == 0 && answer && *answer) {
        CXError* error = ServiceError();
        if (reportNumber && error) {
            if (std::u16string(answer) == u"ERR") error->SetError(kCompileErrorErr);
            else error->SetError(kCompileError, reportNumber);
        }
        return 0;
    }
    return execution->GetProcedureHandle(procedureName.c_str());
}

// An expression compiles once per source and text (compared ignoring case).
uint32_t DataSource::EvaluateExpression(const char16_t* expression, CXValue* out) {
    cabi::ReportVMObject* execution = report ? report->GetExecutionObject() : nullptr;
    if (!execution || !expression) return 0;
    // Handle 0 doubles as "not found", which works because a failed compile returns before
    // anything is cached; the same bad expression is therefore compiled again on each call.
    uint32_t handle = 0;
    for (const ParsingProcedure& entry : procedureCache)
        if (SameNoCase(entry.text.c_str(), expression)) handle = entry.handle;
    if (!handle) {
        // The cache size numbers the procedure: with two entries cached, report R gets
        // R._PARSING_PROC_2. Entries are added one at a time and dropped all together, so a number
        // is not reused while its procedure is still cached.
        const std::u16string procedureName = std::u16string(report->GetName() ? report->GetName() : u"") +
                                             u"._PARSING_PROC_" + DecimalText(int32_t(procedureCache.size()));
        handle = CompileExpression(procedureName, expression, 0);
        if (!handle) return 0;
        procedureCache.push_back({handle, expression});
    }
    execution->PushCallContext();
    return execution->RunProcedure(handle, out, ServiceError()) ? 1 : 0;
}

uint32_t DataSource::ReadItemValue(const char16_t* file, const char16_t* item, CXValue* out) {
    std::u16string bare = item ? item : u"";
    int32_t index = -1;
    if (!SplitIndex(bare, index)) return 0;
    return ReadBareItem(file, bare, index, out);
}

// An item the file lacks is no error; a file that cannot be read is. The
// source's own file without a current record is read from the file the
// source maps it to, if any.
cabi::DatabaseItem* DataSource::NewItemObject(const char16_t* file, const std::u16string& item) {
    // Context is used unchecked here; ReadBareItem, which calls this, has already turned a null
    // one away.
    cabi::DatabaseContext* context = Context();
    if (!context->ItemExists(file, item.c_str())) {
        MergeContextError();
        return nullptr;
    }
    const char16_t* mapped = MapFileName(file);
    const char16_t* readFrom = file;
    // Three conditions must hold together: the name is mapped, the file has no current record
    // (-1), and it is the source's own file. Other files are read under the name given, even when
    // a mapping exists.
    if (mapped != file && context->CurrentRecordNumber(file) == -1 && SameNoCase(file, name.GetText()))
        readFrom = mapped;
    cabi::DatabaseItem* object = context->ItemObject(readFrom, item.c_str());
    if (!object) MergeContextError();
    return object;
}

// Without a mapping the item's object is found once and kept: it reads the
// current record whichever it is.
uint32_t DataSource::ReadBareItem(const char16_t* file, const std::u16string& item, int32_t index, CXValue* out) {
    if (!Context() || !out) return 0;
    // A mapped file may be read from one place now and another later, depending on its current
    // record, so its object is made for this read alone and not kept.
    const bool kept = MapFileName(file) == file;
    cabi::DatabaseItem* object = kept ? keptItems.Find(file, item) : nullptr;
    if (!object) {
        object = NewItemObject(file, item);
        if (!object) return 0;
        if (kept) keptItems.Keep(file, item, object);
    }
    uint32_t found = 1;
    // A null item is a successful read: out is cleared and 1 returned. A failed read clears out
    // too but returns 0, so callers must look at the result to tell them apart.
    if (object->Property(cabi::kItemNullState, uint32_t(index))) {
        CXValue::Clear(out);
    } else if (!object->ReadValue(uint32_t(index), out)) {
        // A value that is not of the item's type: the item is empty, its
        // error merged.
        CXValue::Clear(out);
        MergeContextError();
        found = 0;
    }
    // Pairs with the Keep above: an object handed to keptItems must not be released here, or the
    // next Find would return a dead one.
    if (!kept) object->Release();
    return found;
}

// The returned pointer goes into the map and survives later insertions, since an unordered_map
// does not move its elements when it rehashes. Names that fail to parse are not remembered and are
// parsed again.
const std::vector<ItemStep>* DataSource::ItemSteps(const char16_t* itemName) {
    const std::u16string_view name = itemName ? itemName : u"";
    if (auto known = itemSteps.find(name); known != itemSteps.end()) return &known->second;
    std::vector<ItemStep> steps;
    if (!ParseItemSteps(itemName, steps)) return nullptr;
    return &itemSteps.emplace(std::u16string(name), std::move(steps)).first->second;
}

DataSource::Reading::Reading(DataSource& source) {
    cabi::DatabaseContext* context = source.Context();
    // The context is stored only after BeginAccess succeeds, so the destructor ends exactly the
    // access this object began.
    if (context && context->BeginAccess(nullptr, 0)) context_ = context;
}

DataSource::Reading::~Reading() {
    if (context_) context_->EndAccess();
}

// Follows the steps with out as the carrier: each value read becomes the key of the next seek.
// With a first step reading item A and a second of file F and key K, A's value is sought in F by
// K, then F's item is read into out. Since out is overwritten along the way, it can hold an
// intermediate value after a failure.
uint32_t DataSource::ReadLinkedItem(const char16_t* itemName, const char16_t* defaultFile, CXValue* out) {
    const std::vector<ItemStep>* parsed = ItemSteps(itemName);
    if (!parsed) return 0;
    const std::vector<ItemStep>& steps = *parsed;
    const ItemStep& first = steps[0];
    const char16_t* firstFile = first.file.empty() ? (defaultFile ? defaultFile : u"") : first.file.c_str();
    if (!ReadBareItem(firstFile, first.item, first.index, out)) return 0;
    for (size_t n = 1; n < steps.size(); ++n) {
        const ItemStep& step = steps[n];
        cabi::DatabaseContext* context = Context();
        // The seek moves the file's current record, and the read below depends on that. No null
        // check is needed, as the first ReadBareItem already fails without a context.
        if (!context->Seek(step.file.c_str(), step.key.c_str(), out, cabi::kReadNoLock)) {
            MergeContextError();
            return 0;
        }
        // A step that names no item reads back the key item itself from the record found.
        const std::u16string& read = step.item.empty() ? step.key : step.item;
        if (!ReadBareItem(step.file.c_str(), read, step.index, out)) return 0;
    }
    return 1;
}

uint32_t DataSource::ReadNextOf(const char16_t* file) {
    cabi::DatabaseContext* context = Context();
    if (!context) return 0;
    context->ReadNext(file, nullptr, cabi::kReadNoLock);
    // The result of ReadNext is not used; whether a record is there is decided by IsOut after the
    // move.
    return context->IsOut(file) ? 0 : 1;
}

uint32_t DataSource::ReadPreviousOf(const char16_t* file) {
    cabi::DatabaseContext* context = Context();
    return context && context->ReadPrevious(file, nullptr, cabi::kReadNoLock) ? 1 : 0;
}

// Positions of the database-backed kinds: the context's saved position of
// the source's file.
SourcePosition* DataSource::SavePosition() {
    cabi::DatabaseContext* context = Context();
    if (!context) return nullptr;
    const uintptr_t handle = context->SavePosition(name.GetText(), nullptr);
    // Handle 0 means the context saved nothing, so null goes back and callers must expect it.
    if (!handle) return nullptr;
    return new SourcePosition(context, intptr_t(handle));
}

void DataSource::RestorePosition(SourcePosition* position, uint32_t) {
    // Positions without a context are ignored here; DistinctValueSource makes such positions and
    // has its own restore.
    if (!position || !position->context() || position->handle() == -1) return;
    position->context()->UsePosition(uintptr_t(position->handle()), cabi::kPositionRestoreKeep);
}

SourcePosition* DataSource::GetKeptPosition() {
    if (!keptPosition) keptPosition = SavePosition();
    return keptPosition;
}

void DataSource::CaptureControlValues(SourcePosition* position) {
    // A null argument selects the kept position, which is saved on first use. If that cannot be
    // saved either, no values are captured.
    if (!position) position = GetKeptPosition();
    if (!position || !report) return;
    const bool programFed = report->sourceKind == kProgramFedKind;
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        const bool everyControl = programFed && block->typeCode >= 3 && block->typeCode <= 8;
        for (int32_t c = 0; c < block->ControlCount(); ++c) {
            ControlObject* control = block->ControlAt(c);
            if (everyControl || control->runTime[kRefreshWord]) position->KeepValue(control->GetName(), control->displayedValue);
        }
    }
}

void ClearRefreshFlags(ReportObject& report) {
    for (int32_t b = 0; b < report.BlockCount(); ++b) {
        BlockObject* block = report.BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c) block->ControlAt(c)->runTime[kRefreshWord] = 0;
    }
}

// A position only the source holds lends its value cells to the next.
void DataSource::RefreshPosition() {
    SourcePosition* previous = keptPosition;
    // Another holder still needs a shared position's handle and values, so only this source's
    // reference is dropped and the new position starts without its cells.
    if (previous && previous->Shared()) {
        previous->Release();
        previous = nullptr;
    }
    // The old handle is freed before the new position is saved, but the object itself must live on
    // until its cells are taken below.
    if (previous) previous->FreeHandle();
    keptPosition = SavePosition();
    if (!previous) return;
    // When saving fails, keptPosition stays null and the old cells go with their position;
    // GetKeptPosition will then try to save again.
    if (keptPosition) keptPosition->TakeCellsFrom(*previous);
    previous->Release();
}

}  // namespace report
