// The run engine's life, its factory and its record loop: Run, the body
// loop, one record's body block and the reads through the data source.
#include <new>
#include <string>

#include "abi/database_context.h"
#include "abi/layout_object.h"
#include "abi/print_service.h"
#include "abi/report_vm_object.h"
#include "frame/messages/message_text.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_flags.h"
#include "report/run/block_kinds.h"
#include "report/run/body_complement_engine.h"
#include "report/run/cross_table_engine.h"
#include "report/run/data_source.h"
#include "report/run/decimal_text.h"
#include "report/run/label_engine.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/table_engine.h"

namespace report {
namespace {

constexpr uint32_t kEmptyMessageCaption = 1154;
constexpr uint32_t kKeptRecord = 1;
constexpr uint32_t kEndOfRecords = 2;

// Does nothing without a text. The box is modal, so the run waits here until it is closed; without
// a device it has no owner window.
void ShowEmptyMessage(ReportObject& report, cabi::PrintService* device) {
    if (report.textD1.IsEmpty()) return;
    CXString caption;
    frame::bGetMessageString(kEmptyMessageCaption, caption);
    MessageBoxW(static_cast<HWND>(device ? device->GetDestinationWindow() : nullptr), report.textD1.GetText(),
                caption.GetText(), MB_OK);
}

}  // namespace

// Takes a reference on the report for the engine's whole life. A constructor cannot report
// failure, so a data source that could not be made stays null and CreateRunEngine checks for it.
RunEngine::RunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                     void* databaseContext, CXValue* parameters)
    : report(report), device(device), service(service), job(job) {
    report->AddRef();
    // The report holds a reference on the context it keeps.
    if (report->databaseContext != databaseContext) {
        // The new context is referenced before the old one is released; either may be null.
        if (databaseContext) static_cast<cabi::DatabaseContext*>(databaseContext)->AddRef();
        if (report->databaseContext) static_cast<cabi::DatabaseContext*>(report->databaseContext)->Release();
        report->databaseContext = databaseContext;
    }
    source = CreateDataSource(report->sourceKind, report, service, databaseContext, parameters);
}

// The report's reference goes last, because the steps before it still use the report and the
// source was built on it.
RunEngine::~RunEngine() {
    ReleaseLateControls();
    if (source) source->DeleteThis(1);
    // A report that outlives its run no longer reaches the job.
    if (report->runEngine == this) {
        report->runEngine = nullptr;
        report->printJob = nullptr;
    }
    if (cabi::ReportVMObject* execution = report->GetExecutionObject()) execution->PrintEnded();
    report->Release();
}

namespace {

// Gives the constructors of all engine classes one function type, so that the table below can hold
// them. Null when the engine's memory cannot be had.
template <class Engine>
RunEngine* Make(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                void* databaseContext, CXValue* parameters) {
    return new (std::nothrow) Engine(job, service, report, device, databaseContext, parameters);
}

using EngineMaker = RunEngine* (*)(PrintJob*, ReportProxy*, ReportObject*, cabi::PrintService*, void*, CXValue*);

bool HasComplementBlock(const ReportObject& report) { return report.FindBlockOfKind(kBodyComplementBlock); }

// A table report also takes its complement engine when the body block itself carries the
// complement flag, even without a complement block.
bool TableHasComplement(const ReportObject& report) {
    const BlockObject* body = report.FindBlockOfKind(kBodyBlock);
    return HasComplementBlock(report) || (body && ComplementFlag(*body));
}

bool LabelFirstRow(const ReportObject& report) { return LabelFirstRowWord(report) != 0; }

// One row per report kind: its engine, and the variant taken when the
// report asks for it.
struct EngineRow {
    uint32_t reportKind;
    EngineMaker engine;
    bool (*wantsVariant)(const ReportObject& report);
    EngineMaker variant;
};

// For example, kind 2 with the complement flag on its body gives TableComplementRunEngine, and
// without it or a complement block TableRunEngine. A null test, as for kind 6, means there is no
// variant.
const EngineRow kEngines[] = {
    {1, Make<RunEngine>, HasComplementBlock, Make<BodyComplementRunEngine>},
    {2, Make<TableRunEngine>, TableHasComplement, Make<TableComplementRunEngine>},
    {3, Make<RunEngine>, HasComplementBlock, Make<BodyComplementRunEngine>},
    {4, Make<LabelRunEngine>, LabelFirstRow, Make<LabelRunEngineFirstRow>},
    {5, Make<RunEngine>, HasComplementBlock, Make<BodyComplementRunEngine>},
    {6, Make<CrossTableRunEngine>, nullptr, nullptr},
};

}  // namespace

// A report kind without a row, or one whose data source cannot be made,
// gets none.
RunEngine* CreateRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                           void* databaseContext, CXValue* parameters) {
    if (!report) return nullptr;
    for (const EngineRow& row : kEngines) {
        if (row.reportKind != report->reportKind) continue;
        const EngineMaker make = row.wantsVariant && row.wantsVariant(*report) ? row.variant : row.engine;
        RunEngine* engine = make(job, service, report, device, databaseContext, parameters);
        // Deleting the engine also gives back the references and links its constructor took, so
        // the caller has nothing to undo.
        if (engine && !engine->source) {
            delete engine;
            return nullptr;
        }
        return engine;
    }
    return nullptr;
}

ReportObject* RunEngine::GetReport() { return report; }
cabi::LayoutObject* RunEngine::MergeWithColumnHeader(cabi::LayoutObject* layout) { return layout; }
void RunEngine::PrepareReport() {}
void RunEngine::Empty() {}
void RunEngine::BeforeReportStart() {}
// EndOfReport passes this answer on, so a plain report's end gives 0 even when it printed
// normally. Do not read that 0 as a failure.
uint32_t RunEngine::PrintBodyComplementAtEnd() { return 0; }
void RunEngine::BeforePlaceBody(cabi::LayoutObject*) {}
void RunEngine::NotifyStop() {}

// PrintBody calls this before each record but the first: starting from 0, the first three records
// print with 0, 1 and 0.
uint32_t RunEngine::ToggleParity() {
    alternateLine = alternateLine ? 0 : 1;
    return alternateLine;
}

void RunEngine::ExtendToPageWidth(cabi::LayoutRect* rect) { rect->right = rect->left + job->pageWidth; }

// The engine running before this one (none at the outermost run) runs
// again when this run ends, on every path.
uint32_t RunEngine::Run(uint32_t nested) {
    RunEngine* previous = job->runningEngine;
    job->runningEngine = this;
    // Every return after this point must go through here, or the job would keep pointing at an
    // engine whose run is over.
    const auto restore = [&](uint32_t result) {
        job->runningEngine = previous;
        running = 0;
        return result;
    };
    ResolveReportEvents();
    ShowCalculatedValues();
    FireReportEvent(0, nested);
    if (job->stopping) return restore(0);
    CollectDynamicControls();
    if (!nested) job->SendReportSettings(report);
    report->nestedRun = nested;
    if (sourceNeedsOpen) {
        // A source opened beforehand through ReopenSource has cleared the flag and is not opened
        // again. A failed open leaves the flag set, and stops the job only for the outermost run.
        if (!source->IsAlreadyOpen() && !source->Open(nullptr, 0)) {
            if (!nested) job->StopAfterEnd();
            return restore(0);
        }
        sourceNeedsOpen = 0;
    }
    // The end was asked for before any record was read: no body is printed and report event 2 does
    // not fire.
    if (job->endRequested) {
        job->StopAfterEnd();
        job->endRequested = 0;
        return restore(0);
    }
    PrepareCalculations();
    // A limit set before the run is kept. ReadNextRecord applies positive limits only, so a count
    // of 0 or below lets the source run to its end.
    if (recordLimit == 0) recordLimit = source->RecordCount();
    running = 1;
    recordsRead = recordsPrinted = 0;
    {
        // The block bounds the reading's lifetime: it ends before event 2 fires and the waiting
        // pages are sent.
        const DataSource::Reading reading(*source);
        PrintBody(nested);
    }
    FireReportEvent(2, nested);
    FlushPendingPages();
    // The body's own result is dropped: 1 means the run got as far as the body, not that records
    // were printed.
    return restore(1);
}

// The outermost run starts the document, while a nested one only sets up its fonts in the document
// already open. A 0 can come from a stop, a cancel, a page limit or an empty report.
uint32_t RunEngine::PrintBody(uint32_t nested) {
    if (job->stopping) return 0;
    PrepareReport();
    // A report that cannot be laid out opens no document.
    if (job->stopping) return 0;
    if (!nested) {
        if (!job->StartDocument(report)) return 0;
        device->SetReportVerticalPosition(0);
    } else {
        job->SetupReportFonts(report, 0);
    }
    // Read before the start block prints, so that the block finds the first record current and an
    // empty report can still end without output.
    const uint32_t found = ReadFirstRecord(&recordsRead);
    if (job->stopping) return 0;
    if (!found) {
        job->status = 1;
        if (!nested && report->textD1Flag) job->StopAfterEnd();
        else if (!nested) device->GetDestinationValue();
        // With the flag set, an empty report shows its message and prints nothing. Without it, the
        // start and end blocks are still printed, around no records.
        if (report->textD1Flag) {
            ShowEmptyMessage(*report, device);
            return 0;
        }
    } else if (!nested) {
        device->GetDestinationValue();
    }
    FireInitEvents();
    BeforeReportStart();
    StartOfReport(nested);
    if (job->stopping) return 0;
    // Groups open and close around records only.
    if (found) {
        OpenGroups();
        PrintRecord(1);
        // Captured after the record is printed and before the next read moves the source on.
        if (report->furtherWord1) source->CaptureControlValues(nullptr);
        while (!job->stopping && ReadNextRecord(&recordsRead, 1)) {
            if (job->stopping) return 0;
            // With a last page of 3, the loop leaves as soon as page 4 is reached, without group
            // footers or end block. Zero means no limit.
            if (job->lastPageToPrint && job->pageNumber > job->lastPageToPrint) return 0;
            ToggleParity();
            if (CheckDeviceCancel()) return 0;
            PrintRecord(0);
            if (report->furtherWord1) source->CaptureControlValues(nullptr);
        }
        PrintGroupFooters(-1);
    }
    return EndOfReport(nested);
}

// Prints the body for the record already read. The first record tests no breaks, since PrintBody
// has just opened the groups for it.
uint32_t RunEngine::PrintRecord(uint32_t first) {
    if (job->stopping) return 0;
    if (!first) TestBreaks();
    BlockObject* block = nullptr;
    if (cabi::LayoutObject* layout = CreateLayoutByKind(kBodyBlock, &block, -1)) {
        BeforePlaceBody(layout);
        PlaceLayout(layout, block, 1);
        layout->Release();
    } else {
        // A record whose body gives no layout still feeds the calculations, so totals include it.
        FeedControlOperands(block, nullptr);
    }
    if (block) AfterBlockPrinted(block);
    if (job->stopping) return 0;
    // Counted with or without a layout; this is the number ReadNextRecord holds against the limit.
    ++recordsPrinted;
    RunAfterPrintEvent(block);
    // An end asked for while this record printed, for instance by its after-print event, replaces
    // the footer blocks.
    if (job->endRequested) {
        EndOnRequest();
        return 1;
    }
    PrintFooterBlocks();
    return 1;
}

// The filter's answer for the current record: 1 kept, 2 end of the
// records, any other skipped. Without filter code every record is kept.
uint32_t RunEngine::ReadFirstRecord(int32_t* count) {
    ClearRefreshFlags(*report);
    if (!source->ReadFirst()) return 0;
    if (count) *count = 1;
    if (HasFilterCode()) {
        for (uint32_t answer; (answer = source->RunFilterEvent(report)) != kKeptRecord;) {
            if (answer == kEndOfRecords || job->stopping) return 0;
            if (!source->ReadNext(1)) return 0;
            if (count) ++*count;
        }
    }
    return KeepRead(count);
}

uint32_t RunEngine::ReadNextRecord(int32_t* count, uint32_t mode) {
    // Checked before the source moves. With a limit of 10, the read after the tenth printed record
    // answers 0 and leaves that record current; records the filter skipped do not use up the
    // limit.
    if (recordLimit > 0 && recordsPrinted >= recordLimit) return 0;
    ClearRefreshFlags(*report);
    if (!source->ReadNext(mode)) return 0;
    if (HasFilterCode()) {
        for (;;) {
            if (count) ++*count;
            const uint32_t answer = source->RunFilterEvent(report);
            if (answer == kKeptRecord) break;
            if (answer == kEndOfRecords || job->stopping) return 0;
            // Cleared again for each record tried, so that nothing marked while filtering a
            // skipped record carries over to the next.
            ClearRefreshFlags(*report);
            if (!source->ReadNext(mode)) return 0;
        }
    } else if (count) {
        ++*count;
    }
    return KeepRead(count);
}

// A filter answer of 2 reads on backwards: it does not end the reading.
uint32_t RunEngine::ReadPreviousRecord() {
    if (!HasFilterCode()) {
        const uint32_t read = source->ReadPrevious();
        PrepareControls();
        return read;
    }
    if (!source->ReadPrevious()) return 0;
    while (source->RunFilterEvent(report) != kKeptRecord) {
        if (job->stopping || !source->ReadPrevious()) return 0;
    }
    PrepareControls();
    return 1;
}

uint32_t RunEngine::HasFilterCode() const { return filterCode; }
uint32_t RunEngine::HasReadDataCode() const { return readDataCode; }

// The source's kept position is refreshed only for a record that AfterRead accepted, and only when
// the report's word asks for it.
uint32_t RunEngine::KeepRead(int32_t* count) {
    const uint32_t kept = AfterRead(count, 1);
    if (kept && report->furtherWord1) source->RefreshPosition();
    return kept;
}

uint32_t RunEngine::AfterRead(int32_t* count, uint32_t) {
    PrepareControls();
    // A read made without a count fires no read-data event. Any answer but 1 counts as no record,
    // which ends PrintBody's loop instead of skipping to the next one.
    if (count && HasReadDataCode()) return source->RunReadDataEvent() == 1 ? 1 : 0;
    return 1;
}

void RunEngine::SetSourceBounds(CXValue* values, uint32_t count) { source->SetParameters(values, count); }

// The option word is the query's mode (-1 its default); the connection,
// a word of the VM, reaches the query as its text (its decimal number).
uint32_t RunEngine::ReopenSource(uint32_t connection, uint32_t option) {
    source->Reset();
    const std::u16string text = DecimalText(connection);
    if (!source->Open(connection ? text.c_str() : nullptr, option)) return 0;
    sourceNeedsOpen = 0;
    return 1;
}

void RunEngine::CloseSource() { source->Close(); }
void RunEngine::FinishSource() { source->Finish(); }

}  // namespace report
