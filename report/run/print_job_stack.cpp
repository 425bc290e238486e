// The print job's report stack: pushing a report with its engine, running
// a stacked report and popping it, finding reports by name, and resetting
// the job to its outermost report for a restart.
#include <new>

#include "abi/print_service.h"
#include "abi/report_vm_object.h"
#include "frame/text/xstring.h"
#include "report/component/report_proxy.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/data_source.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"

namespace report {
namespace {

RunEngine* EngineAt(const CXArray& engines, int32_t index) { return *static_cast<RunEngine**>(engines.At(index)); }

// Case is ignored and a null text counts as empty.
bool SameText(const char16_t* a, const char16_t* b) {
    CXString left(a ? a : u"");
    return left.EqualsNoCaseText(b ? b : u"") != 0;
}

// Case matters here, and a null text equals only another null.
bool ExactlySame(const CXString& a, const char16_t* b) {
    const char16_t* left = a.GetText();
    if (!left || !b) return !left == !b;
    for (; *left == *b; ++left, ++b)
        if (!*left) return true;
    return false;
}

// The list keeps each spelling once, so pushing the same report again adds nothing. A name that
// cannot be stored is left out.
void ListName(CXArray& names, const char16_t* name) {
    for (int32_t i = 0; i < names.Count(); ++i)
        if (ExactlySame(**static_cast<CXString**>(names.At(i)), name ? name : u"")) return;
    auto* copy = new (std::nothrow) CXString(name ? name : u"");
    if (copy && names.Append(&copy) < 0) delete copy;
}

// The outermost report forgets what the run did to it: its clones, its
// block substitutes.
void ClearRunChanges(ReportObject& report) {
    for (int32_t b = 0; b < report.BlockCount(); ++b) {
        BlockObject* block = report.BlockAt(b);
        block->SetSubstitute(nullptr);
        // Counting down keeps the indexes still to be visited valid when a cloned control is
        // deleted.
        for (int32_t c = block->ControlCount() - 1; c >= 0; --c)
            if (block->ControlAt(c)->cloned) report.DeleteControl(block->ControlAt(c));
    }
}

}  // namespace

// The new engine goes on top of the stack, which then owns it. The report's links to the job and
// the engine are set only once the push has succeeded.
uint32_t PrintJob::PushReport(ReportObject* report, void* parameters) {
    if (!report) return 0;
    RunEngine* engine = CreateRunEngine(this, service, report, device, report->GetDatabaseManager(),
                                        static_cast<CXValue*>(parameters));
    if (!engine) return 0;
    if (engines.Append(&engine) < 0) {
        delete engine;
        return 0;
    }
    report->printJob = this;
    report->runEngine = engine;
    ListName(reportNames, report->GetName());
    return 1;
}

// The search runs from the outermost report inwards and the first match wins. A name also matches
// a report's descriptionPath, but an empty one does not.
RunEngine* PrintJob::FindEngineByName(const char16_t* name, uint32_t* outermost) {
    if (outermost) *outermost = 0;
    for (int32_t i = 0; i < engines.Count(); ++i) {
        RunEngine* engine = EngineAt(engines, i);
        ReportObject* report = engine->GetReport();
        const bool named = SameText(report->GetName(), name) ||
                           (name && *name && SameText(report->descriptionPath.GetText(), name));
        if (!named) continue;
        if (outermost) *outermost = i == 0 ? 1 : 0;
        return engine;
    }
    return nullptr;
}

uint32_t PrintJob::FindReportByName(const char16_t* name) { return FindEngineByName(name, nullptr) ? 1 : 0; }

// Answers 1 also when the job is stopping or the name is not on the stack; 0 comes from a page
// flow that failed to end, here or in a restarted run.
uint32_t PrintJob::RunReport(const char16_t* name) {
    if (stopping) return 1;
    if (device) device->SetPageFlowMode();
    uint32_t first = 0;
    RunEngine* engine = FindEngineByName(name, &first);
    if (!engine) return 1;
    newPageByNested = 0;
    engine->Run(first ? 0 : 1);
    // A restart deletes the stacked engines, possibly this one, so the engine must not be touched
    // afterwards.
    if (restartRequested) return RestartJob(-1);

    bool pageBroken = false;
    if (!stopping) {
        if (printingFromFooter) {
            // On the last page, or once the report's blocks turned the page
            // (the footer is out), they stay where they stand.
            if (lastPage || !pageFooterReady) {
                engine->PageBreakNested();
                headerPending = 0;
                newPageByNested = lastPage ? 0 : 1;
            } else {
                // The footer is still waiting, so the report begins on a fresh page: orientation,
                // full space and position are set before PageBreak.
                if (service) service->SetPageOrientationFromDevice(CurrentReport());
                spaceLeft = PageSpace(nullptr);
                if (device) device->SetReportVerticalPosition(0);
                engine->PageBreak();
                newPageByNested = 1;
                pageBroken = true;
            }
        }
        if (first) {
            // The outermost report ends the document. The device may ask for another run, and the
            // source is closed only when it does not.
            engine->FinishSource();
            documentEnded = 1;
            uint32_t again = 0;
            if (device && !device->EndPageFlowWithCode(&again)) return 0;
            if (again) return RestartJob(-1);
            engine->CloseSource();
            status = -1;
        } else {
            engine->CloseSource();
        }
    } else {
        engine->CloseSource();
    }

    // The count is taken before the engine goes: 2 or more means that an outer report remains and
    // needs its own footer reserve back.
    const int32_t stacked = engines.Count();
    DeleteEngine(engine);

    if (!stopping && stacked >= 2 && !outerHeaders) {
        const double reserve = PageFooterHeight(nullptr);
        if (device) device->SetPageFlowTop(reserve);
        // The difference between the two reserves returns to the page: 30 held and 90 left, with
        // an outer reserve of 20, gives 100. After a page break spaceLeft was set anew and is not
        // adjusted.
        if (!pageBroken) spaceLeft = footerReserve + spaceLeft - reserve;
        footerReserve = reserve;
    }
    return 1;
}

// The entry leaves the stack before the engine is deleted, so no dangling pointer stays there. The
// engine is deleted even if it was not found.
void PrintJob::DeleteEngine(RunEngine* engine) {
    for (int32_t i = engines.Count() - 1; i >= 0; --i) {
        if (EngineAt(engines, i) != engine) continue;
        engines.RemoveAt(i);
        break;
    }
    delete engine;
}

void PrintJob::ResetJob(int32_t newStatus) {
    runningEngine = nullptr;
    // Nested engines are deleted from the top down; the outermost one stays because RestartJob
    // runs it again.
    while (engines.Count() > 1) {
        RunEngine* engine = EngineAt(engines, engines.Count() - 1);
        engines.RemoveAt(engines.Count() - 1);
        delete engine;
    }
    ReleasePageObjects();
    pageFooterReady = pageHeaderReady = 0;
    nestedInControl = nestedHeaderDone = nestedFooterDone = 0;
    pageNumber = 1;
    lastPage = afterLastFooter = 0;
    printingFromFooter = 0;
    footerEngine = nullptr;
    if (engines.Count()) {
        RunEngine* outer = EngineAt(engines, 0);
        ClearRunChanges(*outer->GetReport());
        outer->ResetCalculations();
        if (service) service->MakeExecutionObject(*outer->GetReport());
        if (outer->source) outer->source->ForgetProcedures();
    }
    lastPageToPrint = device ? device->GetLastPageToPrint() : 0;
    // The stop and restart flags must be cleared before the new run, since RunReport returns at
    // once while stopping is set.
    stopping = 0;
    restartRequested = 0;
    status = newStatus;
}

// RunReport and RestartJob call each other: each restart requested during a run begins another
// full run of the outermost report. Without such a report the answer is 1.
uint32_t PrintJob::RestartJob(int32_t newStatus) {
    ResetJob(newStatus);
    ReportObject* outer = OuterReport();
    if (!outer) return 1;
    // After the reset only the outermost engine is left, so its name leads RunReport back to it.
    CXString name(outer->GetName() ? outer->GetName() : u"");
    if (device) device->SetDestinationForReport(nullptr, nullptr, 0, name.GetText());
    return RunReport(name.GetText());
}

}  // namespace report
