// The selection wait window: shown by the VM's window engine with the
// report's wait text while record-set, memory-zone and query sources select
// and sort, then closed; a filter event reads it during a sort of 10,000
// records; a window that does not open or close stops the print job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/run/memory_zone_source.h"
#include "report/run/print_job.h"
#include "tests/report/elements/report_vm_double.h"
#include "tests/report/run/data_source_fixture.h"
#include "tests/support/recording_print_service.h"
#include "vm/binding/vm_host.h"
#include "vm/reports/memory_zones.h"
#include "vm/windows/window_engine.h"

namespace {

using vm::procedures::Value;

class SelectionWaitWindowTest : public DataSourceTest {
protected:
    void SetUp() override {
        DataSourceTest::SetUp();
        vm::ResetWindowEngine();
        report->vmHost = &vm::TheVMHost();
    }
    void TearDown() override {
        vm::SetProcedureScriptCall({});
        vm::RemoveMemoryZones();
        vm::ResetWindowEngine();
        DataSourceTest::TearDown();
    }
    // The wait window's text as the window engine holds it; "<closed>"
    // when the window is not open.
    static std::string WindowText() {
        const uint32_t window = vm::FindEngineElement(u"Patience", 0);
        const uint32_t text = window ? vm::FindEngineElement(u"Action", window) : 0;
        if (!text) return "<closed>";
        CXValue value;
        vm::GetEngineElementValue(&value, text);
        return Text(value);
    }
    std::vector<std::string> WindowRequests() {
        std::vector<std::string> windows;
        for (const std::string& line : vm::ExecutionRequestsOf(report->executionObject))
            if (line.find("window") != std::string::npos) windows.push_back(line);
        return windows;
    }
};

struct WaitCase {
    const char* name;
    uint32_t kind;
    const char16_t* source;
    const char16_t* text;
    std::vector<std::string> requests;
};

// The filter event looks at the window while the records load.
TEST_F(SelectionWaitWindowTest, SelectingSourcesShowTheWaitTextThenCloseTheWindow) {
    const std::vector<std::string> shown = {"open window Patience: Tri en cours", "close window Patience"};
    const WaitCase cases[] = {
        {"record set", 5, u"CLIENT", u"Tri en cours", shown},
        {"memory zone", 3, u"CLIENT", u"Tri en cours", shown},
        {"query", 9, u"VILLES", u"Tri en cours", shown},
        {"no wait text", 5, u"CLIENT", u"", {}},
    };
    vm::SetMemoryZone(u"Z", {Value{int64_t(2)}, Value{int64_t(1)}});
    std::vector<std::string> seen;
    vm::SetProcedureScriptCall([&](const std::u16string&, const std::vector<Value>&, Value& result, std::string&) {
        seen.push_back(WindowText());
        result.data = int64_t(1);
        return true;
    });
    for (const WaitCase& c : cases) {
        report->sourceKind = c.kind;
        report->sourceName = c.source;
        report->sortMessage = c.text;
        report->sortList.clear();
        if (c.kind != 9) report->sortList = {{u"CLIENT.NOM", u"", 1}};
        seen.clear();
        report::DataSource& source = Source({{kReportId, 0x50010, u"RENVOYER Regarde()"}});
        if (c.kind == 3) static_cast<report::MemoryZoneSource&>(source).SetZoneName(u"Z");
        ASSERT_EQ(source.Open(nullptr, 0), 1u) << c.name;
        EXPECT_EQ(WindowRequests(), c.requests) << c.name;
        EXPECT_EQ(vm::OpenEngineWindowCount(), 0) << c.name;
        const std::string during = c.kind == 9 || !*c.text ? "<closed>" : "Tri en cours";
        if (c.kind != 9) {
            ASSERT_FALSE(seen.empty()) << c.name;
        }
        for (const std::string& text : seen) EXPECT_EQ(text, during) << c.name;
        source.Close();
        EndCase();
    }
}

// The VM refuses the window, or the filter event closes it while the
// records load so that closing it at the end fails: either way the job
// stops on its error, its device's page flow ended once.
TEST_F(SelectionWaitWindowTest, AWindowThatDoesNotOpenOrCloseStopsTheJob) {
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "close fails" : "open fails");
        RecordingPrintService device;
        report::PrintJob job(nullptr, &device);
        report->printJob = &job;
        report->sourceKind = 5;
        report->sortMessage = u"Tri en cours";
        report->sortList = {{u"CLIENT.NOM", u"", 1}};
        vm::SetProcedureScriptCall([&](const std::u16string&, const std::vector<Value>&, Value& result, std::string&) {
            vm::CloseEngineWindow(u"Patience");
            result.data = int64_t(1);
            return true;
        });
        report::DataSource& source = Source({{kReportId, 0x50010, u"RENVOYER Regarde()"}});
        ReportVMDouble refusing;
        cabi::ReportVMObject* execution = report->executionObject;
        if (!opens) report->executionObject = &refusing;
        source.Open(nullptr, 0);
        report->executionObject = execution;
        EXPECT_EQ(job.stopping, 1u);
        EXPECT_EQ(job.status, -1);
        size_t ends = 0;
        for (const auto& line : device.lines) ends += line.operation == u"EndPageFlow";
        EXPECT_EQ(ends, 1u);
        EXPECT_EQ(vm::OpenEngineWindowCount(), 0);
        source.Close();
        report->printJob = nullptr;
        EndCase();
    }
}

TEST_F(SelectionWaitWindowTest, AFilterReadsTheWindowDuringASortOfTenThousandRecords) {
    ASSERT_EQ(judge::RunPython("import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
                               "db.execute('WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9993) "
                               "INSERT INTO CLIENT (NUMCLI, NOM) SELECT 100 + i, printf(\"nom %05d\", (i * 7919) % 10007) FROM n')\n"
                               "db.commit()\n",
                               {dataFile_})
                  .status,
              0);
    report->sourceKind = 5;
    report->sortMessage = u"Selection des clients";
    report->sortList = {{u"CLIENT.NOM", u"", 0}};
    int32_t calls = 0, open = 0;
    vm::SetProcedureScriptCall([&](const std::u16string&, const std::vector<Value>&, Value& result, std::string&) {
        ++calls;
        if (WindowText() == "Selection des clients") ++open;
        result.data = int64_t(1);
        return true;
    });
    report::DataSource& source = Source({{kReportId, 0x50010, u"RENVOYER Regarde()"}});
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    EXPECT_EQ(source.RecordCount(), 10000);
    EXPECT_EQ(calls, 10000);
    EXPECT_EQ(open, 10000) << "the window showed the text for every record selected";
    EXPECT_EQ(WindowText(), "<closed>");
    ASSERT_EQ(source.ReadFirst(), 1u);
    EXPECT_EQ(Item(u"NOM"), "Zola") << "descending, case folded: ZOLA before NOM ...";
    source.Close();
}

}  // namespace
