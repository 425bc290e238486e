// Loading a report's compiled description through the VM and opening it
// for printing.
#include <cstdlib>
#include <new>

#include "abi/call_record.h"
#include "abi/currency_table.h"
#include "abi/database_context.h"
#include "abi/database_manager.h"
#include "abi/description_request.h"
#include "abi/element_adapter.h"
#include "abi/report_vm_object.h"
#include "abi/vm_call_object.h"
#include "abi/vm_host.h"
#include "abi/vm_project_object.h"
#include "frame/component/execution_link.h"
#include "frame/errors/xerror.h"
#include "frame/files/file_system.h"
#include "frame/files/platform_file.h"
#include "frame/streams/memory_stream.h"
#include "platform/system/modules.h"
#include "report/component/pending_operations.h"
#include "report/component/report_proxy.h"
#include "values/decimal/currency_table.h"
#include "report/elements/report_description.h"
#include "report/elements/report_object.h"
#include "report/run/print_job.h"

namespace report {
namespace {

constexpr uint32_t kThisComponent = 21;
// Each triple is passed together to GetComponentObject to find one object.
constexpr uint32_t kManagerProxy = 76, kManagerComponent = 7, kManagerKind = 11;
constexpr uint32_t kProjectProxy = 3, kProjectComponent = 0, kProjectKind = 12;
constexpr uint32_t kContextMode = 31;
constexpr uint32_t kExecutionKind = 3;
constexpr uint32_t kImagePathSetting = 4;
constexpr uint32_t kOriginKept = 21, kOriginOther = 22;
constexpr uint32_t kForeignProduct = 20;

// One request record with its path buffer, zeroed.
struct Request {
    // The record points to this object's own path array and to the caller's buffer, context and
    // key. A Request must therefore stay where it was built, and those three must outlive it.
    Request(cabi::VMCallObject& call, cabi::DescriptionBuffer& buffer, void** context, uint32_t* key) {
        record.size = sizeof record;
        record.kind = cabi::kDescriptionRequestKind;
        record.buffer = &buffer;
        record.requestContext = call.GetRequestContext();
        record.executionKey = key;
        record.pathOut = path;
        record.databaseContext = context;
    }
    // Callers give either a name or a path and pass null for the other. When the answer sets
    // ignorePath to 1 the returned path is wiped, so an empty path means there is none to use.
    CXError* Ask(cabi::VMCallObject& call, const char16_t* name, const char16_t* byPath) {
        record.name = name;
        record.path = byPath;
        CXError* answer = call.GetReportDescription(&record);
        if (path[0] && record.ignorePath == 1) path[0] = 0;
        return answer;
    }
    // Zeroed first, so fields the VM leaves alone, such as origin, read as 0.
    cabi::DescriptionRequest record{};
    char16_t path[cabi::kDescriptionPathUnits] = {};
};

// The data is released with std::free, so it must come from the matching malloc. Clearing the
// record makes a second call harmless.
void FreeBuffer(cabi::DescriptionBuffer& buffer) {
    std::free(buffer.data);
    buffer = {};
}

}  // namespace

// The error object the VM answers is merged, then released: the caller
// holds it from then on.
ReportObject* ReportProxy::LoadReportDescription(CXString& name, void** databaseContext, uint32_t* executionKey) {
    cabi::VMCallObject* call = CallObject();
    if (!call) return nullptr;
    cabi::DescriptionBuffer buffer{};
    Request request(*call, buffer, databaseContext, executionKey);
    CXString path;
    uint32_t loadedByPath = 0;
    CXError* answer = request.Ask(*call, name.GetText(), nullptr);
    // The name is tried as a report name first; only if that fails and a file of that name exists
    // is it tried as a path.
    if (answer && !name.IsEmpty() && frame::bIsExistingFile(name.GetText())) {
        answer->Release();
        answer = request.Ask(*call, nullptr, name.GetText());
        if (!answer) loadedByPath = 1;
    }
    // Covers a name that is neither a known report nor a file found on disk: the VM still gets a
    // chance to resolve it as a path. If it does, the name itself becomes the description path.
    if (answer && answer->GetErrorId() == cabi::kUnknownDescriptionError) {
        answer->Release();
        answer = request.Ask(*call, nullptr, name.GetText());
        path = name;
        loadedByPath = 1;
    }
    // From here on every early return must free the buffer, along with whatever has been created
    // by then.
    if (answer) {
        if (error_) error_->Merge(*answer);
        answer->Release();
        FreeBuffer(buffer);
        return nullptr;
    }
    // Still empty unless the last retry ran, so the path the VM wrote is used.
    if (path.IsEmpty()) path = request.path;

    CXMemoryStream* stream = NewDescriptionStream();
    auto* report = new (std::nothrow) ReportObject();
    // Both are created before the check, so either may be the missing one and only the other needs
    // releasing.
    if (!stream || !report) {
        if (stream) stream->Release();
        if (report) report->Release();
        FreeBuffer(buffer);
        return nullptr;
    }
    stream->WriteEncoded(buffer.data, buffer.length);
    if (!ReadReportDescription(*report, error_, *stream)) {
        stream->Release();
        report->Release();
        FreeBuffer(buffer);
        return nullptr;
    }

    // Origin 21 with a file of product code 20 gives the words 0, 0, 1; origin 22 with another
    // product code gives 0, 1, 0. Any other origin gives 0, 1, 1 without looking at the file.
    const uint32_t origin = request.record.origin;
    if (origin == kOriginKept || origin == kOriginOther) {
        report->originWords[0] = 0;
        report->originWords[1] = CXPlatformFile::nGetValidFileProductCode(path.GetText()) == kForeignProduct ? 0 : 1;
        report->originWords[2] = origin == kOriginKept ? 1 : 0;
    } else {
        report->originWords[0] = 0;
        report->originWords[1] = 1;
        report->originWords[2] = 1;
    }

    // The name stored in the description wins over the one asked for. Since name is a reference,
    // the caller sees the change.
    if (!report->Name().IsEmpty()) {
        name = report->Name();
    } else {
        Request second(*call, buffer, databaseContext, executionKey);
        *executionKey = 0;
        // The second request is made only for the path it returns. Its data goes to a separate
        // buffer, so the one already loaded is neither overwritten nor leaked.
        cabi::DescriptionBuffer ignored{};
        second.record.buffer = &ignored;
        if (CXError* again = second.Ask(*call, nullptr, name.GetText())) again->Release();
        FreeBuffer(ignored);
        // Must come before name is replaced by the project name below, or the path would be lost.
        path = name;
        auto* project = host_ ? static_cast<cabi::VMProjectObject*>(host_->GetComponentObject(
                                    kProjectProxy, kProjectComponent, kProjectKind, 1, u"VMProjet", kThisComponent, error_))
                              : nullptr;
        if (project) {
            // Without a project or a project name, the report keeps the name it was asked for.
            if (const char16_t* projectName = project->GetProjectName(second.path)) name = projectName;
            project->Release();
        }
    }
    report->SetName(name.GetText());
    report->descriptionPath = path;
    report->loadedByPath = loadedByPath;
    // Only the lowest bit counts: a setting of 3 resolves the paths, 2 does not.
    if (frame::VMSetting(kImagePathSetting) & 1) report->ResolveImagePaths();
    stream->Release();
    FreeBuffer(buffer);
    return report;
}

ReportObject* ReportProxy::PrepareReportForPrinting(const char16_t* name, int32_t count, uint32_t database) {
    void* context = nullptr;
    uint32_t key = 0;
    CXString reportName(name ? name : u"");
    ReportObject* report = LoadReportDescription(reportName, &context, &key);
    if (!report) return nullptr;

    // Without a library the table is null, and preparation goes on without exchange rates.
    void* library = host_ ? host_->GetObjectLibrary(0, error_) : nullptr;
    exchangeRates_ = library ? nGetCurrencyTable(static_cast<HMODULE>(library)) : nullptr;
    report->exchangeRates = exchangeRates_;
    report->queryParameterCount = uint32_t(count);
    report->PreparePrint();

    cabi::VMCallObject* call = CallObject();
    auto* given = static_cast<cabi::DatabaseContext*>(context);
    // A context is opened through the manager when the caller or the report asks for a database,
    // but not for sourceKind 0, which takes the other branch whatever database says.
    if ((database || report->databaseManagerWord) && report->sourceKind != 0) {
        cabi::DatabaseContext* base = given ? given : call->GetDefaultDatabaseContext(error_);
        auto* manager = host_ ? static_cast<cabi::DatabaseManager*>(host_->GetComponentObject(
                                    kManagerProxy, kManagerComponent, kManagerKind, 1, u"NXManager", kThisComponent, error_))
                              : nullptr;
        if (manager) {
            // The manager is needed only for this call and is released at once; the opened context
            // stays with the report.
            report->databaseContext = manager->OpenContext(base, kContextMode, 0);
            manager->Release();
        }
    } else {
        cabi::DatabaseContext* chosen = given;
        // A report may go on with no context at all, so an error from looking up the default is
        // cleared rather than left for the caller.
        if (!chosen) {
            chosen = call->GetDefaultDatabaseContext(error_);
            if (error_) error_->Clear();
        }
        // This context came from elsewhere, so the report takes a reference of its own.
        if (chosen) chosen->AddRef();
        report->databaseContext = chosen;
    }

    // Must be set before MakeExecutionObject, which reads the key from the report.
    report->executionKey = key;
    MakeExecutionObject(*report);
    openContext_ = call->GetOpenContext();
    return report;
}

void ReportProxy::MakeExecutionObject(ReportObject& report) {
    cabi::VMCallObject* call = CallObject();
    if (!call) return;
    cabi::ReportVMObject* made = call->CreateExecutionObject(0, kExecutionKind, report.executionKey);
    // The new object is made before the old one is released. If creation fails, the report ends up
    // with null, not with the old object.
    if (report.executionObject) report.executionObject->Release();
    report.executionObject = made;
    if (made) made->BindElement(report.GetSelfAdapter());
}

// The report goes on the shared print job, made for the first report.
uint32_t ReportProxy::OpenReportForPrinting(const char16_t* name, CXValue* parameters, int32_t count, uint32_t database,
                                            ReportObject** out) {
    // Cleared first, so each failure below leaves the caller with null.
    if (out) *out = nullptr;
    ReportObject* report = PrepareReportForPrinting(name, count, database);
    if (!report) return 0;
    // GetPrintDevice is called only while no device is known, so later reports reuse the first
    // one.
    if (!printDevice_ && !GetPrintDevice()) {
        if (!error_ || error_->GetStatus() == 1) RefuseJob();
        report->Release();
        return 0;
    }
    // A reference to the shared pointer, so a job created here is stored for the reports that
    // follow.
    PrintJob*& job = SharedPrintJob();
    if (!job) job = new (std::nothrow) PrintJob(this, printDevice_);
    // A job that could not be allocated counts as a failed push and takes the same way out.
    const uint32_t pushed = job ? job->PushReport(report, parameters) : 0;
    // Drops this function's own reference whether or not the push worked; from here the job's hold
    // keeps the report alive.
    report->Release();
    if (!pushed) {
        // A kind outside 1 to 6 gets no engine.
        RefuseJob();
        EndJobIfDone();
        return 0;
    }
    // The caller gets a borrowed pointer with no added reference, good only as long as the job
    // keeps the report.
    if (out) *out = report;
    return 1;
}

}  // namespace report
