// The report service's life, its print device and parameter cells, and the
// operations that answer from the shared print job. Without a job they
// answer as the script functions expect.
#include <new>

#include "abi/call_record.h"
#include "abi/print_service.h"
#include "abi/vm_call_object.h"
#include "abi/vm_host.h"
#include "frame/component/module_state.h"
#include "frame/errors/xerror.h"
#include "frame/memory/script_string.h"
#include "report/component/pending_operations.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_substitution.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

// Answers the report script functions by steering one print job that all services share through a
// static pointer. Printing a report or starting its query finds or opens it on the job's stack of
// engines, runs it, then deletes the job once nothing is left to do. The page, block and control
// functions act on whatever that job has current, and most do nothing once it is stopping. The
// service also holds the print device and four parameter cells; the job must go before the device
// is released, and the cells are emptied when a job ends normally.
constexpr uint32_t kDeviceProxy = 30, kDeviceComponent = 9, kDeviceKind = 23;
constexpr uint32_t kThisComponent = 21;
constexpr uint32_t kCorrectReportItem = 27;
// Numbers handed to RaiseError, some with a report, block or control name as the inserted text.
// They are part of what scripts see, so a value must not be renumbered when an entry is added.
enum ServiceError : uint32_t {
    kBlockNotFound = 210011,
    kQueryPending = 210015,
    kNoCurrentReport = 210025,
    kBusyStack = 210038,
    kNoPageToEnd = 210040,
    kInPageHeader = 210046,
    kAlreadyRunning = 210055,
    kNoReportForControls = 210064,
    kNoSourceControl = 210065,
    kControlNameUsed = 210066,
    kNoControlToDelete = 210074,
};
constexpr uint32_t kOrientationParameter = 4;
constexpr int32_t kPortrait = 1, kLandscape = 2;
// Passed as a height by ForceBodyComplement. It takes the same path as a script's own height, so
// PrintBodyComplement(-1.0) acts exactly like the forced form.
constexpr double kWholeComplement = -1.0;
constexpr uint32_t kNoWord = 0xFFFFFFFFu;

// A job no service can reach, or whose service goes, is stopped and deleted
// while its device is still held.
void EndSharedPrintJob() {
    // Taken by reference, so that setting it to null below clears the shared pointer itself. A
    // copy would leave the other users with a pointer to a deleted job.
    PrintJob*& job = SharedPrintJob();
    if (!job) return;
    job->StopOnError();
    delete job;
    job = nullptr;
}

}  // namespace

PrintJob*& SharedPrintJob() {
    // A function static starts as null and lives for the whole module. Returning a reference lets
    // callers both test the job and replace it.
    static PrintJob* job = nullptr;
    return job;
}

// Starting a service ends whatever job an earlier one left behind, so two services never drive
// separate jobs at once.
ReportProxy::ReportProxy() { EndSharedPrintJob(); }

ReportProxy::~ReportProxy() {
    // Only the job's own service ends it. An older service destroyed late must not take down the
    // job that a newer one has started. This comes before the device is released because stopping
    // the job may still need the device.
    if (SharedPrintJob() && SharedPrintJob()->service == this) EndSharedPrintJob();
    ReleasePrintDevice();
}

void ReportProxy::DeleteThis(uint32_t flags) {
    // Destruction and freeing are separate steps: the members are torn down in any case, but the
    // memory is given back only when bit 0 of the flags is set. With flags 0 the storage stays
    // with the caller.
    this->~ReportProxy();
    if (flags & 1) ::operator delete(this);
}

// This and the two readers below take their answer from the call record of the moment. Without a
// record they give null or 0, so callers have to cope with an absent call object.
cabi::VMCallObject* ReportProxy::CallObject() const {
    auto* record = static_cast<cabi::CallRecord*>(callRecord_);
    return record ? static_cast<cabi::VMCallObject*>(record->callObject) : nullptr;
}

uint32_t ReportProxy::ArgumentCount() const {
    auto* record = static_cast<cabi::CallRecord*>(callRecord_);
    return record ? cabi::ArgumentCount(*record) : 0;
}

uint32_t ReportProxy::CallHandle() const {
    auto* record = static_cast<cabi::CallRecord*>(callRecord_);
    return record ? record->callHandle : 0;
}

void ReportProxy::RefuseJob() { RaiseError(kUnavailableOperationError); }

void ReportProxy::AddReportLine(const char16_t* name) {
    // Status 1 counts as no error here, so the item is added only when the operation just run has
    // left one. Callers must therefore call this after the work, not before.
    if (error_ && error_->GetStatus() != 1) error_->AddItem(kCorrectReportItem, name ? name : u"");
}

void ReportProxy::EmptyParameterCells() {
    for (CXValue& cell : parameterCells_) CXValue::Clear(&cell);
}

uint32_t ReportProxy::GetPrintDevice() {
    // Repeated calls are harmless: a device already held answers 1 and is not fetched again.
    // Without a host there is nobody to ask, and the answer is 0.
    if (printDevice_ || !host_) return printDevice_ ? 1 : 0;
    void* object = host_->GetComponentObject(kDeviceProxy, kDeviceComponent, kDeviceKind, 1, u"Impression",
                                             kThisComponent, error_);
    if (!object) return 0;
    // The untyped pointer is first taken as the object header and then cast down to the print
    // service. Casting straight from void* would skip any pointer adjustment between the base and
    // the derived type.
    printDevice_ = static_cast<cabi::PrintService*>(static_cast<cabi::VMObjectHeader*>(object));
    printDevice_->Initialise(frame::ComponentModule(), host_);
    return 1;
}

uint32_t ReportProxy::ReleasePrintDevice() {
    // The result is 0 whether or not a device was held, and clearing the pointer makes a second
    // release do nothing. OnStop and the destructor can thus both come here.
    if (!printDevice_) return 0;
    printDevice_->Release();
    printDevice_ = nullptr;
    return 0;
}

CXValue* ReportProxy::GetParameterCell(uintptr_t number) {
    // Cells are numbered from 1: number 1 gives parameterCells_[0], 4 gives the last, and 0 or 5
    // gives null. The pointer leads into the service itself, so it must not outlive it, and
    // EndJobIfDone clears the contents.
    return number >= 1 && number <= 4 ? &parameterCells_[number - 1] : nullptr;
}

void ReportProxy::PrintReport(const char16_t* name) {
    StartReport(name);
    AddReportLine(name);
}

// A report already on the stack prints again only as the outermost one
// of a job that is printing; one whose query failed or that is running is
// refused and the job asked to end.
bool ReportProxy::CanRunStacked(PrintJob& job, const char16_t* name, RunEngine*& engine) {
    // True lets StartReport go on, with engine null when the report still has to be opened. It
    // stays 0 unless the lookup reports the named engine as the outermost.
    uint32_t outermost = 0;
    engine = job.FindEngineByName(name, &outermost);
    // While the stacked reports are not yet printing, only the outermost may be started. With A
    // stacked and waiting, a request for B leaves outermost at 0 and raises 210038 with B's name.
    // Here the job is left alone, whereas the two refusals below also ask it to end.
    if (!outermost && job.engines.Count() && !job.Printing()) {
        RaiseError(kBusyStack, name ? name : u"");
        return false;
    }
    if (!engine) return true;
    if (engine->sourceNeedsOpen) {
        RaiseError(kQueryPending);
        job.RequestEnd(1);
        return false;
    }
    if (engine->running) {
        RaiseError(kAlreadyRunning, name ? name : u"");
        job.RequestEnd(1);
        return false;
    }
    return true;
}

void ReportProxy::StartReport(const char16_t* name) {
    // The report is reused from the stack or opened, given its parameters, run, and the job ended
    // if nothing remains. The function can be entered again while a report prints, which is why
    // the footer marks and the job pointer are handled with care.
    PrintJob* job = SharedPrintJob();
    ReportObject* report = nullptr;
    uint32_t fromFooter = 0;
    // The engine whose page footer prints the report, found before the
    // report is pushed over it.
    RunEngine* footerEngine = nullptr;
    if (job) {
        if (job->stopping) return;
        if (job->inPageHeader) {
            RaiseError(kInPageHeader);
            return job->RequestEnd(1);
        }
        RunEngine* engine = nullptr;
        if (!CanRunStacked(*job, name, engine)) return;
        // Only the first report started from a page footer sets the mark. One started while
        // printingFromFooter is already 1 keeps fromFooter at 0 and so does not clear the outer
        // call's state on its way out.
        if (job->CurrentEngine() && job->inPageFooter && !job->printingFromFooter) fromFooter = 1;
        if (fromFooter) footerEngine = job->PageBlockEngine();
        report = engine ? engine->GetReport() : nullptr;
    }
    if (!report) {
        if (!OpenReportForPrinting(name, nullptr, 0, 0, &report)) return;
        // A report a page footer opens takes the device's orientation.
        if (fromFooter) SetPageOrientationFromDevice(report);
    }
    // Opening a report can create the shared job, so the pointer read at the top may still be null
    // here and has to be read again.
    job = SharedPrintJob();
    if (!SetReportParameters(*report)) return EndJobIfDone();
    if (fromFooter) job->footerEngine = footerEngine;
    // The mark is combined, not assigned, since a nested start with fromFooter 0 would otherwise
    // wipe the 1 set by the start around it.
    job->printingFromFooter |= fromFooter;
    // A failed run may have its cause only in the device's error object, so that error is merged
    // into the service's own, where the script can find it.
    if (!job->RunReport(report->GetName())) {
        CXError* deviceError = printDevice_ ? printDevice_->GetErrorObject() : nullptr;
        if (deviceError && deviceError->GetStatus() != 1) MergeError(*deviceError);
    }
    // The job is looked up afresh because it may be gone after the run, and only the call that set
    // the footer marks takes them off again.
    if (fromFooter && SharedPrintJob()) {
        SharedPrintJob()->printingFromFooter = 0;
        SharedPrintJob()->footerEngine = nullptr;
    }
    EndJobIfDone();
}

// A device that does not tell its orientation is left as it is.
void ReportProxy::SetPageOrientationFromDevice(ReportObject* report) {
    // Sends the report's orientation to the device and turns the job's page when that changes it.
    // The old setting has to be read before the new one is written, as the comparison below
    // depends on it.
    PrintJob* job = SharedPrintJob();
    if (!report || !job || !printDevice_) return;
    CXValue cell;
    printDevice_->GetParameter(&cell, kOrientationParameter);
    int32_t current = 0;
    CXValue::nGetInt32(&cell, &current);
    const int32_t wanted = report->portrait ? kPortrait : kLandscape;
    printDevice_->SetParameterInteger(kOrientationParameter, wanted);
    // A reading other than 1 or 2 gives nothing to compare with, so the page size is kept.
    if (current != kPortrait && current != kLandscape) return;
    if (current == wanted) return;
    // The sizes are stored for portrait and swapped for landscape. With a portrait width of 210
    // and height of 297, a landscape report gets a page 297 wide and 210 high.
    job->pageWidth = report->portrait ? job->portraitWidth : job->portraitHeight;
    job->pageHeight = report->portrait ? job->portraitHeight : job->portraitWidth;
    job->outerHeaders = 0;
}

// The job ends once its stack is empty or its status is idle again.
void ReportProxy::EndJobIfDone() {
    // A job with engines left survives unless its status is -1, the same value GetPrintStatus
    // gives when there is no job. Callers must not use a job pointer they held before this call.
    PrintJob*& job = SharedPrintJob();
    if (!job || (job->engines.Count() && job->status != -1)) return;
    delete job;
    job = nullptr;
    EmptyParameterCells();
}

void ReportProxy::EndPage() {
    PrintJob* job = SharedPrintJob();
    // A job that exists but is not printing counts as having no page to end and raises 210040. In
    // a page footer, or once the job is stopping, the request is dropped without an error.
    RunEngine* engine = job && job->Printing() ? job->CurrentEngine() : nullptr;
    if (!engine) return RaiseError(kNoPageToEnd);
    if (job->stopping || job->inPageFooter) return;
    engine->PageBreak();
}

void ReportProxy::EndReport() {
    if (PrintJob* job = SharedPrintJob(); job && !job->stopping) job->RequestEnd(1);
}

// The call consumes the caller's reference to the name: it is released on every path, including
// the refused ones, and only after its text has been used. A null name is looked up as empty text.
void ReportProxy::PrintBlock(frame::CXScriptString* name) {
    PrintJob* job = SharedPrintJob();
    if (job && !job->stopping) {
        if (job->inPageHeader) {
            RaiseError(kInPageHeader);
            job->RequestEnd(1);
        } else if (RunEngine* engine = job->CurrentEngine()) {
            engine->PrintBlockByName(name ? name->Text() : u"", 0);
        }
    }
    if (name) name->Release();
}

void ReportProxy::InitReportQuery(const char16_t* name) {
    // Connection 0 tells InitQuery that the script gave no connection argument, and -1 stands in
    // for the option.
    InitQuery(name, 0, -1);
    AddReportLine(name);
}

void ReportProxy::InitReportQueryConnection(const char16_t* name, uint32_t connection, int32_t option) {
    InitQuery(name, connection, option);
    AddReportLine(name);
}

// Binds the script's arguments to the report's query and opens it, stacking the report first if it
// is not there yet. There is one exit, so the argument array is freed even when the report cannot
// be opened.
void ReportProxy::InitQuery(const char16_t* name, uint32_t connection, int32_t option) {
    int32_t count = 0;
    CXValue* arguments = ReadQueryArguments(&count, connection == 0, option);
    PrintJob* job = SharedPrintJob();
    ReportObject* report = nullptr;
    // Remembered before anything is opened, because the failure branch below may remove only a
    // report that this call stacked itself.
    const bool stacked = job && job->FindReportByName(name);
    if (stacked) report = job->FindEngineByName(name, nullptr)->GetReport();
    else if (!OpenReportForPrinting(name, arguments, count, 0, &report)) report = nullptr;
    if (report) {
        // The count and bounds are set before the source is reopened, so that the query starts
        // with this call's arguments.
        report->queryParameterCount = uint32_t(count);
        report->runEngine->SetSourceBounds(arguments, uint32_t(count));
        // A query that does not start takes the report it stacked off the
        // job again, and a job left empty goes.
        if (!report->runEngine->ReopenSource(connection, uint32_t(option)) && !stacked) {
            SharedPrintJob()->DeleteEngine(report->runEngine);
            if (!SharedPrintJob()->engines.Count()) EndJobIfDone();
        }
    }
    FreeQueryArguments(arguments);
}

void ReportProxy::SubstituteBlock(const char16_t* block, const char16_t* replacement) {
    PrintJob* job = SharedPrintJob();
    ReportObject* report = job ? job->CurrentReport() : nullptr;
    if (!report) return RaiseError(kNoCurrentReport);
    if (job->stopping) return;
    // The result is the name of a block that could not be found, or null when the substitution was
    // made.
    if (const char16_t* missing = SubstituteBlockIn(report, block ? block : u"", replacement))
        RaiseError(kBlockNotFound, missing);
}

int32_t ReportProxy::GetPrintStatus() { return SharedPrintJob() ? SharedPrintJob()->status : -1; }

double ReportProxy::GetPageHeightLeft() {
    PrintJob* job = SharedPrintJob();
    return job && !job->stopping ? job->spaceLeft : 0.0;
}

void ReportProxy::CloseReport() {
    // Unlike EndReport, this asks for the end even when the job is already stopping.
    if (SharedPrintJob()) SharedPrintJob()->RequestEnd(1);
}

frame::CXScriptString* ReportProxy::ListNestedReports(frame::CXScriptString** out) {
    PrintJob* job = SharedPrintJob();
    // Without a job the caller's string comes back untouched, so it holds whatever was in it
    // before. Names are appended to the existing text, not written over it.
    if (!out || !*out || !job || job->stopping) return out ? *out : nullptr;
    for (int32_t i = 0; i < job->reportNames.Count(); ++i)
        (*out)->AppendWithSeparator(u"\t", (*static_cast<CXString**>(job->reportNames.At(i)))->GetText(), true);
    return *out;
}

void ReportProxy::ForceBodyComplement() { PrintComplement(kWholeComplement); }

void ReportProxy::PrintBodyComplement(double height) { PrintComplement(height); }

// The engine raises its own errors on its service.
void ReportProxy::PrintComplement(double height) {
    // Inside a page header the complement is refused and the job asked to end, as for a block. A
    // job with no current engine ignores the request.
    PrintJob* job = SharedPrintJob();
    if (!job || job->stopping) return;
    if (job->inPageHeader) {
        RaiseError(kInPageHeader);
        return job->RequestEnd(1);
    }
    if (RunEngine* engine = job->CurrentEngine()) engine->PrintBodyComplement(height);
}

void ReportProxy::SetNestedHeaderFooter(uint32_t on) {
    // The stored flag has the opposite sense: on gives outerHeaders 0, off gives 1. Without a job
    // the setting is not kept for a later one.
    if (SharedPrintJob()) SharedPrintJob()->outerHeaders = on ? 0 : 1;
}

// The current report of a job, or null with 210064 raised.
ReportObject* ReportProxy::ControlsReport() {
    // Callers may use SharedPrintJob() without a null test once this returns a report, since a
    // report can come only from an existing job.
    PrintJob* job = SharedPrintJob();
    ReportObject* report = job ? job->CurrentReport() : nullptr;
    if (!report) RaiseError(kNoReportForControls);
    return report;
}

void ReportProxy::CloneControl(const char16_t* source, const char16_t* name, double x, double y) {
    ReportObject* report = ControlsReport();
    if (!report || SharedPrintJob()->stopping) return;
    // The source is checked before the new name, so when both are wrong the script sees 210065 and
    // not 210066.
    ControlObject* control = report->FindControlByName(source);
    if (!control) return RaiseError(kNoSourceControl, source ? source : u"");
    if (report->FindControlByName(name)) return RaiseError(kControlNameUsed, name ? name : u"");
    control->Duplicate(name, x, y, kNoWord);
}

uint32_t ReportProxy::ControlExists(const char16_t* name) {
    ReportObject* report = ControlsReport();
    if (!report || SharedPrintJob()->stopping) return 0;
    // A group's name counts as existing too. DeleteReportControl looks among controls only, so a
    // name that answers 1 here can still raise 210074 there.
    return report->FindControlByName(name) || report->HasGroup(name) ? 1 : 0;
}

void ReportProxy::DeleteReportControl(const char16_t* name) {
    ReportObject* report = ControlsReport();
    if (!report || SharedPrintJob()->stopping) return;
    ControlObject* control = report->FindControlByName(name);
    if (!control) return RaiseError(kNoControlToDelete, name ? name : u"");
    report->DeleteControl(control);
}

// The n-th control of the report, or of the group the element names.
frame::CXScriptString* ReportProxy::EnumerateControl(frame::CXScriptString** out, const char16_t* element, int32_t n) {
    // Asked first, so a missing report raises its error even when the output string is missing as
    // well.
    ReportObject* report = ControlsReport();
    if (!out || !*out || !report || SharedPrintJob()->stopping) return out ? *out : nullptr;
    const char16_t* name = element ? element : u"";
    ControlObject* found = nullptr;
    // The report's own name, compared without regard to case, wins over a group of the same name.
    // In that case n goes to GetControlAt unchanged.
    if (CXString(report->GetName() ? report->GetName() : u"").EqualsNoCaseText(name)) {
        found = report->GetControlAt(n);
    } else {
        CXArray members(sizeof(ControlObject*), 1, 0);
        report->CollectGroupControls(name, members);
        // Group members count from 1: with three members, n from 1 to 3 finds one, while 0 or 4
        // finds none. The result is then empty text, which lets a script loop until nothing comes
        // back.
        if (n >= 1 && n <= members.Count()) found = *static_cast<ControlObject**>(members.At(n - 1));
    }
    (*out)->SetText(found && found->GetName() ? found->GetName() : u"");
    return *out;
}

// Both send the report's printer settings first, which the print job does.
// The report's orientation, paper and copies go to the device, which then
// opens its printer configuration or its print parameters.
uint32_t ReportProxy::SendSettingsThenConfigure(const char16_t* name, bool configure) {
    // Returns 0 if the report cannot be loaded, no device is held or the settings are not
    // accepted, and otherwise the device's own answer.
    void* context = nullptr;
    uint32_t key = 0;
    CXString reportName(name ? name : u"");
    ReportObject* report = LoadReportDescription(reportName, &context, &key);
    if (!report) return 0;
    const uint32_t sent = printDevice_ ? PrintJob::SendPrinterSettings(report, printDevice_) : 0;
    // The description is needed only for its settings, so it is released before the failure test
    // and before the device's dialog opens. This way no path keeps it.
    report->Release();
    if (!sent) return 0;
    // The device needs no further null test, because sent can be nonzero only when one was held.
    return configure ? printDevice_->ConfigurePrinter(1) : printDevice_->EditPrinterParameters();
}

uint32_t ReportProxy::ConfigureReport(const char16_t* name) { return SendSettingsThenConfigure(name, true); }

uint32_t ReportProxy::ParameterReport(const char16_t* name) { return SendSettingsThenConfigure(name, false); }

}  // namespace report
