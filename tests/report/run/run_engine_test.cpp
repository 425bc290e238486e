// The run engine's record loop over a program-fed report whose read-data
// event steps through the SQLite fixture: which reports get an engine, the
// filter's three answers and the record limit, the events in their order,
// an empty source with its message box, a failed event, a cancel and a
// restart between records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abi/report_vm_object.h"
#include "platform/window/message_box_script.h"
#include "report/elements/report_object.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "tests/report/run/program_fed_fixture.h"
#include "tests/support/recording_print_service.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"

namespace {

// The low half of the code is the event's number: 0x5000F is event 15, and the 0x5000E and 0x50002
// used below are events 14 and 2.
constexpr uint32_t kStart = 0x50000, kReadDataEvent = 0x5000F, kFilter = 0x50010;

// Puts five blocks with one control each on the program-fed report. Engine builds a job for a set
// of procedures, a test runs it and reads the outcome from the engine, the job, the event list and
// the recorded device calls.
class RunEngineTest : public ProgramFedFixture {
protected:
    void SetUp() override {
        ProgramFedFixture::SetUp();
        platform::window::ResetMessageBoxScript();
        // Ids are given in turn to a block and its control: 2001 is the first block, 2002 its
        // control, up to 200A for the last control. The event tests rely on this numbering.
        uint64_t id = 0x2001;
        for (const uint16_t kind : {1, 2, 4, 11, 12}) {
            report::BlockObject* block = AddBlock(u"B", kind);
            block->SetUniqueId(id++);
            AddControl(block, u"C", 1)->SetUniqueId(id++);
        }
    }
    void TearDown() override {
        // The job goes before the base fixture takes down the report it works on; deleting a null
        // job does nothing.
        delete job_;
        platform::window::ResetMessageBoxScript();
        ProgramFedFixture::TearDown();
    }
    // The report's procedures beside the read-data steps, then its job and
    // engine.
    report::RunEngine* Engine(std::vector<vm::ReportProcedure> procedures) {
        procedures.push_back({kReportId, kStart, u"premier = Vrai"});
        // A read-data procedure from the caller takes the place of the default, which would
        // otherwise step through all the records.
        bool stepped = false;
        for (const auto& procedure : procedures) stepped |= procedure.event == kReadDataEvent;
        if (!stepped) procedures.push_back({kReportId, kReadDataEvent, kReadData});
        UseProcedures(std::move(procedures));
        // Overwrites job_, so a test that calls Engine twice has to call Again in between.
        job_ = new report::PrintJob(nullptr, &device_);
        if (!job_->PushReport(report, nullptr)) return nullptr;
        // Pushing the report is what gives it its engine; a refused report returns null here.
        return report->runEngine;
    }
    // The next case's job and procedures.
    void Again() {
        delete job_;
        job_ = nullptr;
        ForgetProcedures();
    }
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        // Keeps the event lines, the "done" lines and the end of the print, each cut at its first
        // colon. A line without a colon is kept whole, because find then gives npos.
        for (const std::string& line : vm::ExecutionRequestsOf(report->executionObject))
            if (line.rfind("event", 0) == 0 || line.find("done") != std::string::npos || line == "print ended")
                out.push_back(line.substr(0, line.find(':')));
        return out;
    }
    // Searches everything recorded so far, so lines of an earlier run have to be cleared before
    // asking about a new one.
    bool Sent(const char16_t* operation) {
        for (const auto& line : device_.lines)
            if (line.operation == operation) return true;
        return false;
    }

    RecordingPrintService device_;
    report::PrintJob* job_ = nullptr;
};

TEST_F(RunEngineTest, EveryReportKindWithAnEngineGetsOneAndOthersNone) {
    const struct {
        uint32_t kind;
        bool engine;
    } cases[] = {{1, true}, {3, true}, {5, true}, {2, true}, {4, true}, {6, true}, {0, false}, {7, false}};
    for (const auto& c : cases) {
        report->reportKind = c.kind;
        // A job per kind, so the counts start at zero. A refused report must leave no entry in
        // either list.
        report::PrintJob job(nullptr, &device_);
        EXPECT_EQ(job.PushReport(report, nullptr), c.engine ? 1u : 0u) << c.kind;
        EXPECT_EQ(job.engines.Count(), c.engine ? 1 : 0) << c.kind;
        EXPECT_EQ(job.reportNames.Count(), c.engine ? 1 : 0) << c.kind;
    }
}

TEST_F(RunEngineTest, TheFilterAndTheRecordLimitDecideWhatIsReadAndPrinted) {
    // RENVOYER 2 ends the reading at once, so one record is read and none printed. RENVOYER 0
    // skips a record but goes on, giving 7 read and 0 printed. A limit of 0 means none, while 3
    // stops after the third.
    const struct {
        const char* name;
        const char16_t* filter;
        int32_t limit;
        int32_t read, printed;
    } cases[] = {
        {"no filter", nullptr, 0, 7, 7},
        {"end at the first", u"RENVOYER 2", 0, 1, 0},
        {"skip every record", u"RENVOYER 0", 0, 7, 0},
        {"keep Paris", u"SI CLIENT.VILLE = \"Paris\" ALORS RENVOYER 1\nRENVOYER 0", 0, 7, 2},
        {"three of seven", nullptr, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<vm::ReportProcedure> procedures;
        if (c.filter) procedures.push_back({kReportId, kFilter, c.filter});
        report::RunEngine* engine = Engine(procedures);
        ASSERT_NE(engine, nullptr);
        engine->recordLimit = c.limit;
        EXPECT_EQ(engine->Run(0), 1u);
        EXPECT_EQ(engine->recordsRead, c.read);
        EXPECT_EQ(engine->recordsPrinted, c.printed);
        // Reaching the limit or a filter's end is a normal finish, not a stop of the job.
        EXPECT_EQ(job_->stopping, 0u);
        Again();
    }
}

TEST_F(RunEngineTest, EventsRunInTheirOrderOnTheReportBlocksAndControls) {
    report::RunEngine* engine = Engine({});
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u);
    std::vector<std::string> events = Events();
    // front() and back() below need a list that is not empty.
    ASSERT_GE(events.size(), 13u);
    EXPECT_EQ(events.front(), "event 0x50000 on 0x1001");
    // Event 14 once on each block then its control, after the first read.
    std::string initOrder;
    for (const std::string& line : events)
        if (line.rfind("event 0x5000E", 0) == 0) initOrder += line.substr(line.size() - 4) + " ";
    EXPECT_EQ(initOrder, "2001 2002 2003 2004 2005 2006 2007 2008 2009 200A ");
    const auto done = std::find(events.begin(), events.end(), "init events done");
    ASSERT_NE(done, events.end());
    // If the event were absent, find would give end(), which is not before done, so the check
    // fails in that case too.
    EXPECT_LT(std::find(events.begin(), events.end(), "event 0x5000F on 0x1001"), done);
    EXPECT_EQ(events.back(), "event 0x50002 on 0x1001");
    EXPECT_TRUE(Sent(u"StartPageFlow"));
    EXPECT_EQ(job_->status, 0);
    EXPECT_EQ(engine->running, 0u);
}

TEST_F(RunEngineTest, AnEmptySourceShowsItsMessageAndStopsTheJob) {
    report->textD1 = u"Aucun client";
    report->textD1Flag = 1;
    // The read-data procedure answers 0 on its first call, so the source has no record at all.
    report::RunEngine* engine = Engine({{kReportId, kReadDataEvent, u"RENVOYER 0"}});
    ASSERT_NE(engine, nullptr);
    engine->Run(0);
    EXPECT_EQ(job_->status, -2);
    EXPECT_EQ(job_->stopping, 1u);
    EXPECT_EQ(engine->recordsPrinted, 0);
    const auto boxes = platform::window::MessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Aucun client");
    EXPECT_EQ(boxes[0].caption, u"Impression de l'\u00e9tat");
    EXPECT_EQ(boxes[0].flags, 0u);
    // Without the flag the report prints its ends with no body.
    Again();
    report->textD1Flag = 0;
    engine = Engine({{kReportId, kReadDataEvent, u"RENVOYER 0"}});
    engine->Run(0);
    EXPECT_EQ(job_->status, 1);
    EXPECT_EQ(job_->stopping, 0u);
    // The box records are not reset between the two runs, so a count still at 1 means the second
    // run showed none.
    EXPECT_EQ(platform::window::MessageBoxRecords().size(), 1u);
    EXPECT_EQ(Events().back(), "event 0x50002 on 0x1001");
}

TEST_F(RunEngineTest, AFailedEventStopsTheJob) {
    // endEvent tells whether event 2 still runs. A failure in the start event means the run never
    // began, so there is none; after a later failure it runs once.
    const struct {
        const char* name;
        uint64_t element;
        uint32_t event;
        bool endEvent;
    } cases[] = {
        {"start of the run", kReportId, kStart, false},
        {"event 14 of a control", 0x2004, 0x5000E, true},
        {"read data", kReportId, kReadDataEvent, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<vm::ReportProcedure> procedures{{c.element, c.event, u"Erreur(\"non\")"}};
        if (c.event == kStart) procedures.push_back({kReportId, kReadDataEvent, kReadData});
        report::RunEngine* engine = Engine(procedures);
        ASSERT_NE(engine, nullptr);
        engine->Run(0);
        EXPECT_EQ(job_->stopping, 1u);
        EXPECT_EQ(engine->recordsPrinted, 0);
        const std::vector<std::string> events = Events();
        EXPECT_EQ(std::count(events.begin(), events.end(), "event 0x50002 on 0x1001"), c.endEvent ? 1 : 0);
        Again();
    }
}

TEST_F(RunEngineTest, ACancelBetweenRecordsStopsOrAsksForARestart) {
    // The device is polled between records and before each layout placed.
    device_.pollsBeforeStop = 2;
    report::RunEngine* engine = Engine({});
    engine->Run(0);
    EXPECT_LT(engine->recordsPrinted, 7);
    EXPECT_EQ(job_->status, -2);
    EXPECT_EQ(job_->restartRequested, 0u);
    // The page flow is closed on a cancelled run as well.
    EXPECT_TRUE(Sent(u"EndPageFlow"));

    Again();
    // The first run's calls must not answer for the second.
    device_.lines.clear();
    device_.pollsBeforeStop = 1;
    // With this stop code the cancel asks for a restart, where the first run, which left it alone,
    // just stopped.
    device_.stopCode = 5;
    Engine({});
    // The restart prints the report again, whole, on the same job.
    EXPECT_EQ(job_->RunReport(u"essai"), 1u);
    EXPECT_TRUE(Sent(u"Flush"));
    EXPECT_TRUE(Sent(u"SetDestinationForReport"));
    // The list covers both the cancelled run and its restart, which is why the start and end
    // events are each counted twice.
    const std::vector<std::string> events = Events();
    // Event 2 ends the cancelled run as well.
    EXPECT_EQ(std::count(events.begin(), events.end(), "event 0x50000 on 0x1001"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "event 0x50002 on 0x1001"), 2);
    // RunReport removes the engine when it is finished, and the request for a restart has been
    // used up.
    EXPECT_EQ(job_->engines.Count(), 0);
    EXPECT_EQ(job_->status, -1);
    EXPECT_EQ(job_->restartRequested, 0u);
}

}  // namespace
