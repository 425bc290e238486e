// Memory-zone sources: the records whose numbers the VM's zone holds, read
// from the data file Python's sqlite3 builds, in zone order or sorted on
// the report's criteria, with the filter event while loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/memory_zone_source.h"
#include "tests/report/run/data_source_fixture.h"
#include "vm/binding/vm_host.h"
#include "vm/reports/memory_zones.h"

namespace {

using vm::procedures::Value;

Value Number(int64_t n) { return Value{n}; }
Value Word(const char16_t* text) { return Value{std::u16string(text)}; }

// A test fills a named zone, builds a source over it with Zone, then compares what Open, Records
// and the proxy's error object give. The zones live outside the fixture, so they are cleared both
// before and after a test.
class MemoryZoneSourceTest : public DataSourceTest {
protected:
    void SetUp() override {
        DataSourceTest::SetUp();
        vm::RemoveMemoryZones();
        report->vmHost = &vm::TheVMHost();
        report->sourceKind = 3;
        service_ = new report::ReportProxy();
    }
    void TearDown() override {
        vm::RemoveMemoryZones();
        service_->DeleteThis(1);
        DataSourceTest::TearDown();
        // Counted last, once the zones, the proxy and the base fixture's objects are gone: a zone
        // object still alive here is one that something never released.
        EXPECT_EQ(vm::LiveMemoryZoneObjects(), 0);
    }
    report::MemoryZoneSource& Zone(std::vector<vm::ReportProcedure> procedures, const char16_t* zone) {
        vm::ProjectReport project;
        project.name = u"ESSAI";
        project.procedures = std::move(procedures);
        vm::ProjectReports().push_back(std::move(project));
        // The number passed is the 1-based position of the project just appended, so the push has
        // to come first: with a single project in the list it is 1.
        report->executionObject = vm::NewExecutionObject(uint32_t(vm::ProjectReports().size()), database_);
        source_ = report::CreateDataSource(3, report, service_, database_, nullptr);
        // The cast is unchecked and relies on kind 3 giving a MemoryZoneSource. The reference is
        // to the object source_ holds, so it must not be used after another Zone call replaces
        // that object.
        auto& source = static_cast<report::MemoryZoneSource&>(*source_);
        if (zone) source.SetZoneName(zone);
        return source;
    }
    // Gives the count, a colon, then the NUMCLI of the records in reading order, each after a
    // space. Three records read as "3: 7 3 4" and an empty source as "0:".
    std::string Records(report::DataSource& source) {
        std::string read = std::to_string(source.RecordCount()) + ":";
        for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) read += " " + Item(u"NUMCLI");
        return read;
    }
    CXError& Error() { return *service_->GetErrorObject(); }

    report::ReportProxy* service_ = nullptr;
};

struct ZoneCase {
    std::vector<Value> elements;
    bool sorted;
    const char16_t* filter;  // null: no filter event
    const char* expected;
    uint32_t error;          // 0: none
};

// Record numbers are row ids; an element whose record is not there (999, a
// deleted row, a text) is left out with an error, the others kept.
TEST_F(MemoryZoneSourceTest, ZonesLoadTheirRecordsInZoneOrderOrSorted) {
    // The elements are row ids but the expected text shows NUMCLI: rows 1 to 6 hold 3, 1, 7, 2, 5
    // and 4, so the zone 3, 1, 6 reads "7 3 4". A text that reads as a number counts as one: "5"
    // finds row 5.
    const ZoneCase cases[] = {
        {{Number(3), Number(1), Number(6)}, false, nullptr, "3: 7 3 4", 0},
        {{Number(1), Number(2), Number(3), Number(4), Number(5), Number(6)}, true, nullptr, "6: 5 2 3 4 1 7", 0},
        {{}, false, nullptr, "0:", 0},
        {{}, true, nullptr, "0:", 0},
        {{Number(1), Number(2), Number(3), Number(4), Number(5), Number(6), Number(7)}, false,
         u"n = n + 1\nSI n = 5 ALORS RENVOYER 2\nRENVOYER 1", "4: 3 1 7 2", 0},
        {{Number(1), Number(2), Number(3), Number(4), Number(5)}, true,
         u"n = n + 1\nSI n = 2 ALORS RENVOYER 0\nRENVOYER 1", "4: 5 2 3 7", 0},
        {{Number(2), Number(999), Word(u"abc"), Number(4)}, false, nullptr, "2: 1 2", 210010},
        {{Number(4), Number(999), Number(1)}, true, nullptr, "2: 2 3", 210010},
        {{Word(u"5")}, false, nullptr, "1: 5", 0},
    };
    for (const ZoneCase& c : cases) {
        vm::SetMemoryZone(u"SELECTION", c.elements);
        // The report outlives the case, so the criteria of the case before must go. The third
        // field is the direction: 1 ascends, 0 descends.
        report->sortList.clear();
        if (c.sorted) report->sortList = {{u"CLIENT.NOM", u"", 1}, {u"CLIENT.NUMCLI", u"", 1}};
        std::vector<vm::ReportProcedure> procedures;
        // The filter returns 1 to keep a record, 0 to skip it and 2 to end the loading. With 2 at
        // the fifth call only the first four rows stay, "3 1 7 2". With 0 at the second call the
        // sorted case loses NUMCLI 1, which is row 2, second in the zone but not in the sort: the
        // filter runs in zone order, before sorting.
        if (c.filter) procedures = {{kReportId, 0x50000, u"n = 0"}, {kReportId, 0x50010, c.filter}};
        // The zone was set as SELECTION and is asked for in lower case, so this also checks that
        // zone names match without case.
        report::MemoryZoneSource& source = Zone(procedures, u"selection");
        CXError ran;
        if (c.filter) {
            // Run by hand before Open, so that n is 0 when the filter first adds to it; the
            // returns at a given n depend on that.
            ASSERT_EQ(report->executionObject->RunEvent(uint32_t(kReportId), 0, 0x50000, 0, 0, &ran), 1u);
        }
        Error().Clear();
        ASSERT_EQ(source.Open(nullptr, 0), 1u) << c.expected;
        EXPECT_EQ(Records(source), c.expected);
        EXPECT_EQ(Error().GetErrorId(), c.error) << c.expected;
        source.Close();
        EXPECT_EQ(source.Open(nullptr, 0), 0u) << "Close released the zone object";
        EndCase();
    }
}

// The row ids' order of the sorted cases, judged on the same file.
TEST_F(MemoryZoneSourceTest, TheSortedOrderIsTheFilesOrder) {
    // Row 6 comes first so that the zone's own order differs from the sorted one.
    vm::SetMemoryZone(u"Z", {Number(6), Number(1), Number(2), Number(3), Number(4), Number(5)});
    report->sortList = {{u"CLIENT.NOM", u"", 1}, {u"CLIENT.NUMCLI", u"", 0}};
    report::MemoryZoneSource& source = Zone({}, u"Z");
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    // Python sorts by number descending, then by name; its sort is stable, so equal names keep the
    // descending numbers. Names are compared without accents or case. The added newline matches
    // the one print writes.
    EXPECT_EQ(Records(source) + "\n", Judged(R"py(
import sqlite3, sys, unicodedata
db = sqlite3.connect(sys.stdin.read().strip())
rows = db.execute("SELECT NUMCLI, NOM FROM CLIENT WHERE rowid IN (6, 1, 2, 3, 4, 5)").fetchall()
def fold(text):
    return "".join(ch for ch in unicodedata.normalize("NFD", text or "") if not unicodedata.combining(ch)).upper()
rows.sort(key=lambda r: -r[0])
rows.sort(key=lambda r: fold(r[1]))
print("%d: %s" % (len(rows), " ".join(str(r[0]) for r in rows)))
)py"));
}

// Without a zone name the report's zone value names the zone; a value that
// is no text fails without error.
TEST_F(MemoryZoneSourceTest, TheZoneValueNamesTheZone) {
    vm::SetMemoryZone(u"CHOIX", {Number(2)});
    CXValue::SetType18(&report->firstParameter, u"choix");
    report::MemoryZoneSource& named = Zone({}, nullptr);
    EXPECT_EQ(named.Open(nullptr, 0), 1u);
    EXPECT_EQ(named.ZoneName(), u"choix");
    EXPECT_EQ(Records(named), "1: 1");
    EndCase();
    CXValue::SetType8(&report->firstParameter, 12);
    Error().Clear();
    EXPECT_EQ(Zone({}, nullptr).Open(nullptr, 0), 0u);
    EXPECT_EQ(Error().GetErrorId(), 0u);
}

struct ZoneFault {
    const char* name;
    const char* python;  // run on the data file first; null: none
    bool failCalls;
    const char16_t* zone;
    uint32_t error;
    // 1 when the source opens, 3 when it refuses; the expected result of Open is derived from it.
    uint32_t status;
};

TEST_F(MemoryZoneSourceTest, ZonesThatCannotOpenSayWhy) {
    const ZoneFault faults[] = {
        {"missing zone", nullptr, false, u"AUTRE", 210054, 3},
        {"the zone's calls fail", nullptr, true, u"Z", 0, 3},
        {"file kind 57", "db.execute(\"INSERT INTO nx_file VALUES ('CLIENT', 57)\")", false, u"Z", 210053, 3},
        {"file type 52", "db.execute(\"INSERT INTO nx_file VALUES ('CLIENT', 52)\")", false, u"Z", 210053, 3},
        {"type 79 opens", "db.execute(\"INSERT INTO nx_file VALUES ('CLIENT', 79)\")", false, u"Z", 0, 1},
    };
    for (const ZoneFault& f : faults) {
        vm::SetMemoryZone(u"Z", {Number(1)});
        if (f.python) {
            // The table is emptied before the case's own row goes in, so the kinds of earlier
            // cases do not add up. The cases without a program come first and meet the file as the
            // fixture made it.
            const std::string program =
                std::string("import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
                            "db.execute('CREATE TABLE IF NOT EXISTS nx_file (file TEXT PRIMARY KEY, object_type INTEGER)')\n"
                            "db.execute('DELETE FROM nx_file')\n") + f.python + "\ndb.commit()\n";
            ASSERT_EQ(judge::RunPython(program, {dataFile_}).status, 0) << f.name;
        }
        report::MemoryZoneSource& source = Zone({}, f.zone);
        // Turned on only after the zone and the source exist, so that the failure is met in Open.
        vm::FailMemoryZoneCalls(f.failCalls);
        Error().Clear();
        EXPECT_EQ(source.Open(nullptr, 0), f.status == 1 ? 1u : 0u) << f.name;
        EXPECT_EQ(Error().GetErrorId(), f.error) << f.name;
        EXPECT_EQ(Error().GetStatus(), f.status) << f.name;
        // This failure carries no error number, so only the status and the message text tell it
        // from a plain refusal.
        if (f.failCalls) {
            EXPECT_NE(std::u16string(Error().GetMessage()).find(u"memory zone unavailable"), std::u16string::npos);
        }
        // Turned off before EndCase, so that neither the clean-up nor the next case meets failing
        // calls.
        vm::FailMemoryZoneCalls(false);
        EndCase();
    }
}

}  // namespace
