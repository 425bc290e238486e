// A running report's source properties: the names its source takes while
// the query is pending (and only then), the bounds by kind, the read count
// while records load, the switch of source when the selection-only setting
// changes or a view is asked for, and the query run again with new
// parameters and a connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/element_row_source.h"
#include "report/run/memory_zone_source.h"
#include "report/run/print_job.h"
#include "report/run/query_source.h"
#include "report/run/record_set_source.h"
#include "report/run/run_engine.h"
#include "report/run/view_source.h"
#include "tests/report/run/data_source_fixture.h"
#include "vm/reports/database/query_executions.h"
#include "vm/reports/database_manager_object.h"
#include "values/vm_binding.h"
#include "vm/binding/vm_host.h"

namespace {

class RunningReportTest : public DataSourceTest {
protected:
    void SetUp() override {
        DataSourceTest::SetUp();
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
        service_ = new report::ReportProxy();
        report->databaseContext = database_;
        // The list of executions outlives a single test, and one test compares it whole, so
        // entries left by earlier tests must go.
        vm::database::ClearQueryExecutions();
    }
    // The engine was built on the service, the report and the database, so it goes first. The base
    // fixture is torn down last, since the report is still written to here.
    void TearDown() override {
        Stop();
        report->databaseContext = nullptr;
        service_->DeleteThis(1);
        DataSourceTest::TearDown();
    }
    // The report of that source kind runs on an engine whose query is pending.
    report::RunEngine& Run(uint32_t kind, const char16_t* sourceName) {
        // Only one engine exists at a time. A reference returned by an earlier Run is dangling
        // after the next one, so callers must not hold on to it.
        Stop();
        // Kind and name are written before the engine is constructed on the report. The report is
        // then pointed at the engine, which is how its property setters can reach the running
        // source.
        report->sourceKind = kind;
        report->sourceName = sourceName;
        engine_ = new report::RunEngine(&job_, service_, report, nullptr, database_, nullptr);
        report->runEngine = engine_;
        return *engine_;
    }
    // The report lets go of the engine before the engine is deleted. Clearing engine_ makes a
    // second call harmless, as when a test stops its engine and TearDown does so again.
    void Stop() {
        report->runEngine = nullptr;
        delete engine_;
        engine_ = nullptr;
    }
    static CXValue TextValue(const char16_t* text) {
        CXValue value;
        CXValue::SetType18(&value, text);
        return value;
    }
    // A refusal is returned as a text with its error number, such as "<refused 210027>", so that
    // one string comparison covers both the value and the failure.
    static std::string Read(uint32_t (report::ReportObject::*get)(CXValue*, CXError*), report::ReportObject& report) {
        CXValue value;
        CXError error;
        if (!(report.*get)(&value, &error)) return "<refused " + std::to_string(error.GetErrorId()) + ">";
        return Text(value);
    }
    // Reads the source from its first record to its last and gives one line per record. The line
    // end after each value matches what print writes on the Python side.
    std::string Rows(report::DataSource& source, const char16_t* item) {
        std::string rows;
        for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) {
            CXValue value;
            source.GetItemValue(item, &value);
            CXValue::ConvertTo(&value, 18);
            rows += Text(value) + "\n";
        }
        return rows;
    }

    report::ReportProxy* service_ = nullptr;
    report::PrintJob job_{nullptr, nullptr};
    report::RunEngine* engine_ = nullptr;
};

using Setter = uint32_t (report::ReportObject::*)(CXValue*, CXError*);

// Each name property: refused outside its kind, taken by the running
// source while the query is pending, ignored (success) once it ran, and
// read back from the source.
TEST_F(RunningReportTest, SourceNamesChangeOnlyWhileTheQueryIsPending) {
    // One name property: the source kind that accepts it, its accessors, and a different kind
    // under which setting it must fail with the refusal number.
    struct NameCase {
        const char* what;
        uint32_t kind;
        // Getters and setters have the same signature, so the one alias serves both.
        Setter set, get;
        uint32_t otherKind, refusal;
    };
    const NameCase cases[] = {
        {"NomZoneMem", 3, &report::ReportObject::SetPropMemZoneName, &report::ReportObject::GetPropMemZoneName, 4,
         210028},
        {"NomVue", 4, &report::ReportObject::SetPropViewName, &report::ReportObject::GetPropViewName, 3, 210029},
        {"RubriqueParcourue", 5, &report::ReportObject::SetPropBrowsedItem, &report::ReportObject::GetPropBrowsedItem,
         4, 210049},
        {"NomSource", 5, &report::ReportObject::SetPropSourceName, &report::ReportObject::GetPropSourceName, 0,
         210033},
    };
    for (const NameCase& c : cases) {
        report::RunEngine& engine = Run(c.kind, u"CLIENT");
        CXError error;
        CXValue first = TextValue(u"PREMIER");
        ASSERT_EQ((report->*c.set)(&first, &error), 1u) << c.what;
        EXPECT_EQ(Read(c.get, *report), "PREMIER") << c.what << ": taken while pending";
        // Marks the query as already run without opening anything, which is enough for the setter
        // to report success and leave the name alone.
        engine.sourceNeedsOpen = 0;
        CXValue second = TextValue(u"SECOND");
        EXPECT_EQ((report->*c.set)(&second, &error), 1u) << c.what;
        EXPECT_EQ(Read(c.get, *report), "PREMIER") << c.what << ": ignored once the query ran";
        // Back to pending, because a setter called after the query ran would succeed without
        // looking at the text, and the empty name could not be judged.
        engine.sourceNeedsOpen = 1;
        CXValue empty = TextValue(u"");
        // The std::string on the right makes this a comparison of contents; two char pointers
        // would be compared by address. The browsed item is the one name that may be empty.
        const bool browsed = c.what == std::string("RubriqueParcourue");
        EXPECT_EQ((report->*c.set)(&empty, &error), browsed ? 1u : 0u) << c.what << ": an empty text";
        EXPECT_EQ(error.GetErrorId(), browsed ? 0u : 210034u) << c.what;
        // The kind is changed on the report alone while the engine keeps running, so the refusal
        // depends on the report's kind.
        report->sourceKind = c.otherKind;
        // Three of the four cases still hold 210034 from the empty name, which would hide whether
        // the refusal set its own number.
        error.Clear();
        EXPECT_EQ((report->*c.set)(&first, &error), 0u) << c.what;
        EXPECT_EQ(error.GetErrorId(), c.refusal) << c.what;
    }
    // The source under its new name, and the controls showing its items.
    report::RunEngine& engine = Run(5, u"CLIENT");
    // The control refers to its item through the source's name. Renaming the source has to rewrite
    // that prefix, CLIENT.NOM to CLIENTS2.NOM, or the control would point at a source that is no
    // longer there.
    report::ControlObject* control = AddControl(AddBlock(u"CORPS", 3), u"NOM", 1);
    control->displayedItem = u"CLIENT.NOM";
    CXError error;
    CXValue renamed = TextValue(u"CLIENTS2");
    ASSERT_EQ(report->SetPropSourceName(&renamed, &error), 1u);
    EXPECT_EQ(std::u16string(engine.source->GetName()), u"CLIENTS2");
    EXPECT_EQ(std::u16string(control->displayedItem.GetText()), u"CLIENTS2.NOM");
}

// BorneMin and BorneMax: a record-set report's own bounds, a query
// report's running parameters, refused for other kinds.
TEST_F(RunningReportTest, BoundsAreReadByKind) {
    report::RunEngine& records = Run(5, u"CLIENT");
    (void)records;
    CXError error;
    CXValue low = TextValue(u"D"), high = TextValue(u"M");
    ASSERT_EQ(report->SetPropMinValue(&low, &error), 1u);
    ASSERT_EQ(report->SetPropMaxValue(&high, &error), 1u);
    // The two bounds are read and joined, so a swap of minimum and maximum would show as "MD".
    EXPECT_EQ(Read(&report::ReportObject::GetPropMinValue, *report) + Read(&report::ReportObject::GetPropMaxValue, *report),
              "DM");
    report::RunEngine& query = Run(1, u"CLIENTS_VILLE");
    CXValue parameters[2];
    CXValue::SetType18(&parameters[0], u"Lyon");
    CXValue::SetType18(&parameters[1], u"7");
    // For a query the first parameter reads back as the minimum and the second as the maximum.
    // They can be read this way but not set, as the 210039 below shows.
    query.SetSourceBounds(parameters, 2);
    EXPECT_EQ(Read(&report::ReportObject::GetPropMinValue, *report) + Read(&report::ReportObject::GetPropMaxValue, *report),
              "Lyon7");
    EXPECT_EQ(report->SetPropMinValue(&low, &error), 0u);
    EXPECT_EQ(error.GetErrorId(), 210039u);
    // A kind with neither bounds nor parameters refuses even the reading.
    Run(3, u"ZONE");
    EXPECT_EQ(Read(&report::ReportObject::GetPropMinValue, *report), "<refused 210027>");
}

// The engine's read count (NbEnrLu) runs while a record set loads: every
// record read between the bounds, up to where the filter stops loading;
// a sorted loading sets it back to 0 once sorted.
TEST_F(RunningReportTest, TheReadCountRunsWhileRecordsLoad) {
    struct CountCase {
        const char* what;
        bool sorted, filter;
        int32_t read;
    };
    // The expected count is worked out by Python's sqlite3 on the same database, independent of
    // the code tested. Both bounds are included and case is ignored, as the record set is expected
    // to do with its lower-case "d" and "m".
    const std::string between = Judged(
        "import sqlite3, sys\ndb = sqlite3.connect(sys.stdin.read())\n"
        "print(db.execute(\"SELECT COUNT(*) FROM CLIENT WHERE NOM >= 'd' COLLATE NOCASE AND NOM <= 'm' COLLATE "
        "NOCASE\").fetchone()[0], end='')\n");
    const CountCase cases[] = {
        {"between the bounds", false, false, std::stoi(between)},
        {"the filter stops at the third", false, true, 3},
        {"sorted", true, false, 0},
        {"sorted, the filter stops at the third", true, true, 0},
    };
    for (const CountCase& c : cases) {
        EndCase();
        if (c.filter) {
            // The first procedure sets n to 0 and the second counts the records, returning 2 on
            // the third to stop the loading and 1 otherwise. The third record has been read by
            // then, so the count is 3.
            UseProcedures({{kReportId, 0x50000, u"n = 0"},
                           {kReportId, 0x50010, u"n = n + 1\nSI n = 3 ALORS RENVOYER 2\nRENVOYER 1"}});
            CXError error;
            // The procedure that sets n to 0 is run by hand, since the source is opened here
            // without a print run around it.
            ASSERT_EQ(report->executionObject->RunEvent(uint32_t(kReportId), 0, 0x50000, 0, 0, &error), 1u);
        }
        report->browsedItem = u"NOM";
        report->minimumBoundWord = report->maximumBoundWord = 1;
        CXValue::SetType18(&report->lowerBound, u"d");
        CXValue::SetType18(&report->upperBound, u"m");
        // The report is shared by all the cases, so the sort of an earlier one has to be removed
        // before this one adds its own or goes without.
        report->sortList.clear();
        if (c.sorted) report->sortList = {{u"CLIENT.NUMCLI", u"", 0}};
        report::RunEngine& engine = Run(5, u"CLIENT");
        // Starts from a value no case expects. The 0 of the sorted cases must therefore have been
        // written during the opening and cannot be a leftover.
        engine.recordsRead = -1;
        ASSERT_EQ(engine.source->Open(nullptr, 0), 1u) << c.what;
        EXPECT_EQ(engine.recordsRead, c.read) << c.what;
        engine.source->Close();
        Stop();
    }
}

// SélectionSeule replaces the running source by the other variant; a
// report whose view value is set reads the view instead of its file.
TEST_F(RunningReportTest, TheSourceIsReplacedForTheSelectionOrAView) {
    report::RunEngine& rows = Run(2, u"FEN.TABLE");
    CXError error;
    CXValue on;
    CXValue::SetType1(&on, 1);
    ASSERT_EQ(report->SetPropSelectionOnly(&on, &error), 1u);
    // The engine's source is looked up again after each change, because the property replaces the
    // object and an earlier pointer to it would be stale.
    EXPECT_NE(dynamic_cast<report::SelectedRowSource*>(rows.source), nullptr);
    CXValue off;
    CXValue::SetType1(&off, 0);
    ASSERT_EQ(report->SetPropSelectionOnly(&off, &error), 1u);
    // Both checks are needed: together they tell the plain variant from the selection one even if
    // one class derives from the other.
    EXPECT_EQ(dynamic_cast<report::SelectedRowSource*>(rows.source), nullptr);
    EXPECT_NE(dynamic_cast<report::ElementRowSource*>(rows.source), nullptr);

    CXValue low = TextValue(u"d"), high = TextValue(u"m");
    ASSERT_EQ(vm::BuildView(database_, u"VUE_NOMS", u"CLIENT", u"NOM", &low, &high), 1u);
    for (const char16_t* value : {u"0", u"VUE_NOMS"}) {
        report::RunEngine& records = Run(5, u"CLIENT");
        // The view is asked for by the flag together with the first parameter, and the switch
        // itself happens in SetReportParameters, so both must be in place before that call.
        report->viewParameterWord = 1;
        CXValue view = TextValue(value);
        report->SetFirstParameter(&view);
        ASSERT_EQ(service_->SetReportParameters(*report), 1u);
        auto* switched = dynamic_cast<report::ViewSource*>(records.source);
        if (value[0] == u'0') {
            EXPECT_EQ(switched, nullptr) << "the value 0 keeps the file";
            continue;
        }
        // Fatal, because the lines below go through the pointer.
        ASSERT_NE(switched, nullptr);
        ASSERT_EQ(switched->Open(nullptr, 0), 1u);
        // The view is expected in name order without regard to case, with equal names in record
        // order, which rowid settles in the query. Letters outside ASCII are printed as question
        // marks by the judge.
        EXPECT_EQ(Rows(*switched, u"NOM"),
                  Judged("import sqlite3, sys\n"
                         "db = sqlite3.connect(sys.stdin.read())\n"
                         "for (n,) in db.execute(\"SELECT NOM FROM CLIENT WHERE NOM >= 'd' COLLATE NOCASE AND NOM "
                         "<= 'm' COLLATE NOCASE ORDER BY NOM COLLATE NOCASE, rowid\"):\n"
                         "    print(n.encode('ascii', 'replace').decode())\n"));
    }
    report->viewParameterWord = 0;
}

// iInitRequêteEtatConnexion's work on the engine: the query runs again
// with the new parameters and the connection, each execution recorded.
TEST_F(RunningReportTest, TheQueryRunsAgainWithNewParametersAndConnection) {
    report::RunEngine& engine = Run(1, u"CLIENTS_VILLE");
    // The same engine serves all three runs. The last city contains quotes and an OR condition and
    // must still be treated as one value to compare with.
    for (const char16_t* city : {u"Lyon", u"Paris", u"x' OR '1'='1"}) {
        CXValue parameter = TextValue(city);
        engine.SetSourceBounds(&parameter, 1);
        // The new parameter has to be set before the source is reopened. The first run passes 0
        // for the connection and is recorded with empty brackets; the others pass 17 and are
        // recorded with it.
        ASSERT_EQ(engine.ReopenSource(city[0] == u'L' ? 0 : 17, uint32_t(-1)), 1u);
        EXPECT_EQ(engine.sourceNeedsOpen, 0u);
        const std::u16string wide(city);
        // Each unit is narrowed to a char, which loses nothing here because the cities are plain
        // ASCII.
        const std::string narrow(wide.begin(), wide.end());
        // The city is put into a double-quoted Python literal, so its single quotes do no harm
        // there, and it reaches SQLite as a bound parameter.
        EXPECT_EQ(Rows(*engine.source, u"NOM"),
                  Judged("import sqlite3, sys\n"
                         "db = sqlite3.connect(sys.stdin.read())\n"
                         "for (n,) in db.execute('SELECT NOM FROM CLIENT WHERE VILLE = ? ORDER BY NUMCLI', (\"" + narrow +
                         "\",)): print(n)\n"));
    }
    // One entry per run, in order. In the third, each quote of the city is doubled, which keeps
    // the whole text inside one SQL literal.
    const std::vector<std::string> expected = {
        "CLIENTS_VILLE []: SELECT NUMCLI, NOM, SOLDE FROM CLIENT WHERE VILLE = 'Lyon' ORDER BY NUMCLI",
        "CLIENTS_VILLE [17]: SELECT NUMCLI, NOM, SOLDE FROM CLIENT WHERE VILLE = 'Paris' ORDER BY NUMCLI",
        "CLIENTS_VILLE [17]: SELECT NUMCLI, NOM, SOLDE FROM CLIENT WHERE VILLE = 'x'' OR ''1''=''1' ORDER BY NUMCLI",
    };
    EXPECT_EQ(vm::database::QueryExecutions(), expected);
}

}  // namespace
