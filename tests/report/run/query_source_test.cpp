// Query, distinct-value and view sources over the VM's database manager:
// named and embedded queries with their parameters, the query file, a
// query the program ran itself, the modes, kind 9's "query.item", the
// distinct values of an ordered and an unordered source, and views by name
// or by the report's view value. Python's sqlite3 runs the same SQL with
// the same parameters and says what each source must read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "abi/database_context.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/distinct_value_source.h"
#include "report/run/memory_zone_source.h"
#include "report/run/query_source.h"
#include "report/run/run_engine.h"
#include "report/run/source_position.h"
#include "report/run/view_source.h"
#include "tests/report/run/data_source_fixture.h"
#include "tests/support/tree_paths.h"
#include "vm/binding/vm_host.h"
#include "vm/reports/memory_zones.h"
#include "values/vm_binding.h"

namespace {

using vm::procedures::Value;

// The first argument names what the judge does: "make" builds a data file, "dump" prints one for a
// before and after comparison, and "query" runs a SQL text with a JSON list of parameters.
const char kJudge[] = "tests/vm/reports/data_file_judge.py";

// The fixture owns the report proxy and at most one source. A test sets up the report, calls Make,
// opens the source, then compares Rows with the text Expected gets from Python for equivalent SQL.
class QuerySourceTest : public DataSourceTest {
protected:
    void SetUp() override {
        DataSourceTest::SetUp();
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
        service_ = new report::ReportProxy();
    }
    // The source was created with service_, the report and the database context, so it goes first,
    // then the proxy, and the base fixture comes last.
    void TearDown() override {
        if (made_) made_->DeleteThis(1);
        service_->DeleteThis(1);
        DataSourceTest::TearDown();
    }
    // Deletes the source of the previous call, so a reference kept from an earlier Make is dead
    // once this returns. A null context stands for database_; a test that wants a source with no
    // context has to call CreateDataSource itself.
    report::DataSource& Make(uint32_t kind, CXValue* parameters = nullptr, void* context = nullptr) {
        if (made_) made_->DeleteThis(1);
        report->sourceKind = kind;
        made_ = report::CreateDataSource(kind, report, service_, context ? context : database_, parameters);
        return *made_;
    }
    // Sources are built with this proxy and report their failures in its error object, so a test
    // clears it between cases to know which one set the id.
    CXError& Error() { return *service_->GetErrorObject(); }
    // The engine reads through the test's source instead of the one it made.
    static void ReplaceSource(report::RunEngine& engine, report::DataSource* source) {
        // The engine gives up its own source and then points at one that made_ still owns. Tests
        // set engine.source back to null before the engine goes out of scope, which leaves the
        // fixture to delete the source.
        if (engine.source) engine.source->DeleteThis(1);
        engine.source = source;
    }
    std::string Expected(const std::vector<std::string>& arguments) {
        judge::Run run = judge::RunPythonFile(kJudge, arguments);
        // An ASSERT cannot be used in a function that returns a value, so a failed judge is
        // recorded here and the caller still goes on with whatever was printed.
        EXPECT_EQ(run.status, 0);
        return run.out;
    }
    static std::string Cell(report::DataSource& source, const char16_t* item) {
        CXValue value;
        if (!source.GetItemValue(item, &value)) return "<none>";
        if (!value.Type()) return "NULL";
        CXValue text(value);
        const char16_t* units = nullptr;
        // Type 18 is the text type, and a ConvertTo result of 100 or more is taken as failure. The
        // units are fetched after a conversion that worked, and the loop below accepts a null
        // pointer as empty text.
        if (CXValue::ConvertTo(&text, 18) >= 100 || CXValue::nGetString(&text, &units) != 0) return "<no text>";
        std::string out;
        for (; units && *units; ++units) {
            const uint32_t c = *units;
            if (c < 0x80) {
                out += char(c);
            } else if (c < 0x800) {
                // Shifts bind tighter than the bitwise or, so this is 0xC0 | (c >> 6). For U+00E9
                // it gives C3, and the next line gives A9.
                out += char(0xC0 | c >> 6);
                out += char(0x80 | (c & 0x3F));
            } else {
                // Three bytes from 0x800 up: U+20AC becomes E2, 82, AC.
                out += char(0xE0 | c >> 12);
                out += char(0x80 | (c >> 6 & 0x3F));
                out += char(0x80 | (c & 0x3F));
            }
        }
        return out;
    }
    // Every record as data_file_judge.py's "query" writes them.
    static std::string Rows(report::DataSource& source, const std::vector<std::u16string>& items) {
        // Starts over with ReadFirst, so the position the source had is lost and the source ends
        // past its last record. The numbers are counted here, not asked of the source, and a
        // source with no record gives an empty string.
        std::string rows;
        int n = 0;
        for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) {
            rows += std::to_string(++n);
            for (const std::u16string& item : items) rows += "|" + Cell(source, item.c_str());
            rows += "\n";
        }
        return rows;
    }

    report::ReportProxy* service_ = nullptr;
    // Null or owned. A test that deletes the source itself must set this back to null, or Make or
    // TearDown would delete it a second time.
    report::DataSource* made_ = nullptr;
};

// One report setup and the judge's counterpart. An embedded text goes into descriptionBlob and the
// query file into sourceText2; sql and json are what Python runs to say which rows the items must
// show.
struct QueryCase {
    const char* what;
    uint32_t kind;
    const char16_t* sourceName;
    const char16_t* queryFile;
    const char* embedded;
    std::vector<const char16_t*> parameters;
    const char16_t* queryName;  // null: the report's name and a number
    std::vector<std::u16string> items;
    const char* sql;
    const char* json;
};

// Each case fills the report, opens the source with its default mode, compares the rows with
// Python's, then checks how item names resolve and that closing gives the query up.
TEST_F(QuerySourceTest, QueriesRunNamedEmbeddedOrFromTheQueryFileWithTheirParameters) {
    // The query file's name loses its folders and its extension: "\Razora\Requetes\Villes.wdr"
    // runs Villes. It is used when the source name is empty and also when that name, such as
    // INCONNUE, is not a known query.
    const QueryCase cases[] = {
        {"named", 1, u"clients_ville", u"", nullptr, {u"Paris"}, u"clients_ville", {u"NUMCLI", u"NOM"},
         "SELECT NUMCLI, NOM FROM CLIENT WHERE VILLE = ? ORDER BY NUMCLI", "[\"Paris\"]"},
        {"query file", 1, u"", u"\\Razora\\Requetes\\Villes.wdr", nullptr, {}, u"Villes", {u"VILLE", u"NUMCLI"},
         "SELECT VILLE, NUMCLI FROM CLIENT ORDER BY rowid", "[]"},
        {"query file after a failure", 1, u"INCONNUE", u"CLIENTS_VILLE.wdr", nullptr, {u"Lyon"}, u"CLIENTS_VILLE",
         {u"NOM"}, "SELECT NOM FROM CLIENT WHERE VILLE = ? ORDER BY NUMCLI", "[\"Lyon\"]"},
        {"embedded", 9, u"CLIENT", u"", "SELECT NOM, VILLE FROM CLIENT WHERE VILLE <> ?1 ORDER BY NOM", {u"Paris"},
         nullptr, {u"NOM", u"VILLE"}, "SELECT NOM, VILLE FROM CLIENT WHERE VILLE <> ?1 ORDER BY NOM", "[\"Paris\"]"},
        {"embedded, quotes in a parameter", 1, u"CLIENT", u"", "SELECT NOM FROM CLIENT WHERE VILLE = ?1",
         {u"x' OR '1'='1'; DROP TABLE CLIENT; --"}, nullptr, {u"NOM"}, "SELECT 1 WHERE 0", "[]"},
        {"named, kind 9", 9, u"VILLES", u"", nullptr, {}, u"VILLES", {u"VILLE"},
         "SELECT VILLE FROM CLIENT ORDER BY rowid", "[]"},
    };
    // Compared with a second dump after the loop. The parameter that contains DROP TABLE has to be
    // bound as a plain value, so it matches no town and leaves the tables as they were.
    const std::string before = Expected({"dump", dataFile_});
    for (const QueryCase& c : cases) {
        report->sourceName = c.sourceName;
        report->sourceText2 = c.queryFile;
        report->descriptionBlob.clear();
        // Copies the characters without the closing zero, so the blob holds just the SQL text.
        if (c.embedded) report->descriptionBlob.assign(c.embedded, c.embedded + std::char_traits<char>::length(c.embedded));
        std::vector<CXValue> values(c.parameters.size());
        for (size_t n = 0; n < values.size(); ++n) CXValue::SetType18(&values[n], c.parameters[n]);
        // The source gets a bare pointer to the values, which carries no length, so the count is
        // put in the report before Make.
        report->queryParameterCount = uint32_t(values.size());
        report::DataSource& source = Make(c.kind, values.empty() ? nullptr : values.data());
        EXPECT_EQ(source.GetParameterCount(), values.size()) << c.what;
        EXPECT_EQ(source.IsAlreadyOpen(), 0u) << c.what;
        ASSERT_EQ(source.Open(nullptr, uint32_t(-1)), 1u) << c.what;
        // Read after Open, because an embedded query gets its name while opening, and copied,
        // because it is used again after Close.
        const std::u16string name = source.GetName();
        if (c.queryName) {
            EXPECT_EQ(name, c.queryName) << c.what;
        } else {
            EXPECT_EQ(name.substr(0, 5), u"ESSAI") << c.what;
            EXPECT_GT(name.size(), 5u) << c.what;
            // The case set the source name to CLIENT; opening an embedded query replaces it with
            // the generated name.
            EXPECT_EQ(std::u16string(report->sourceName.GetText()), name) << c.what << ": kept as source name";
        }
        const std::string expected = Expected({"query", dataFile_, c.sql, c.json});
        EXPECT_EQ(Rows(source, c.items), expected) << c.what;
        // The judge ends each row with a newline, so counting newlines counts rows, and an empty
        // result gives 0.
        EXPECT_EQ(source.RecordCount(), int32_t(std::count(expected.begin(), expected.end(), '\n'))) << c.what;
        EXPECT_EQ(source.IsUnordered(), c.kind == 9 ? 1u : 0u) << c.what << ": -1 is mode 0 for kind 1, 4 for kind 9";
        if (c.kind == 9) {
            // Rows left the source past its end, so it is put back on a record before single items
            // are read.
            EXPECT_EQ(source.ReadFirst(), expected.empty() ? 0u : 1u);
            const std::u16string dotted = name + u"." + c.items[0];
            EXPECT_EQ(Cell(source, dotted.c_str()), Cell(source, c.items[0].c_str())) << c.what;
            // Kind 9 accepts the query's own name as a prefix and refuses another one, even though
            // the item after the dot exists.
            EXPECT_EQ(Cell(source, (u"AUTRE." + c.items[0]).c_str()), "<none>") << c.what;
        } else {
            EXPECT_EQ(Cell(source, (name + u"." + c.items[0]).c_str()), "<none>") << c.what << ": kind 1 reads plain names";
        }
        auto* found = static_cast<cabi::DatabaseItem*>(source.FindItem(c.items[0].c_str(), nullptr));
        ASSERT_NE(found, nullptr) << c.what;
        // FindItem hands back a reference that the caller has to release.
        found->Release();
        // AGE is not among the columns the cases select, so the lookup gives null, and the check
        // on the error id below shows that this leaves no error.
        EXPECT_EQ(source.FindItem(u"AGE", nullptr), nullptr) << c.what;
        source.Close();
        EXPECT_EQ(database_->QueryExecuted(name.c_str()), 0u) << c.what << ": closed";
        EXPECT_EQ(Error().GetErrorId(), 0u) << c.what;
    }
    EXPECT_EQ(Expected({"dump", dataFile_}), before);
}

// The mode given to Open decides whether a source calls itself unordered, which in turn changes
// how DistinctValueSource collects its values.
TEST_F(QuerySourceTest, TheModesSayWhetherRecordsComeInOrder) {
    struct ModeCase {
        uint32_t kind;
        uint32_t mode;
        uint32_t unordered;
    };
    // Modes 0 and 4 mean ordered and unordered for both kinds. The two negative modes leave the
    // choice to the kind: kind 1 takes ordered, kind 9 unordered.
    const ModeCase cases[] = {{1, uint32_t(-1), 0}, {1, uint32_t(-2), 0}, {1, 0, 0}, {1, 4, 1},
                              {9, uint32_t(-1), 1}, {9, uint32_t(-2), 1}, {9, 0, 0}, {9, 4, 1}};
    report->sourceName = u"VILLES";
    for (const ModeCase& c : cases) {
        report::DataSource& source = Make(c.kind);
        ASSERT_EQ(source.Open(nullptr, c.mode), 1u);
        EXPECT_EQ(source.IsUnordered(), c.unordered) << c.kind << " " << int32_t(c.mode);
        source.Close();
    }
}

// The program executed the query: the source reads that result, does not
// run it again and leaves it open; Reset releases it.
TEST_F(QuerySourceTest, AQueryTheProgramRanBeforePrintingIsNeitherRunAgainNorClosed) {
    CXValue paris;
    CXValue::SetType18(&paris, u"Paris");
    // This has to come before Make: the source finds the query already executed, so the test reads
    // its rows without calling Open.
    ASSERT_EQ(database_->ExecuteQuery(u"CLIENTS_VILLE", nullptr, 0, 1, 1, &paris), 1u);
    report->sourceName = u"CLIENTS_VILLE";
    report::DataSource& source = Make(1);
    ASSERT_EQ(source.IsAlreadyOpen(), 1u);
    EXPECT_FALSE(static_cast<report::QuerySource&>(source).Owned());
    EXPECT_EQ(Rows(source, {u"NOM"}),
              Expected({"query", dataFile_, "SELECT NOM FROM CLIENT WHERE VILLE = ? ORDER BY NUMCLI", "[\"Paris\"]"}));
    // Close and Reset differ here. Close leaves a query the source does not own, while Reset gives
    // it up even so, which QueryExecuted shows by going from 1 to 0.
    source.Close();
    EXPECT_EQ(database_->QueryExecuted(u"CLIENTS_VILLE"), 1u) << "the program's query stays open";
    source.Reset();
    EXPECT_EQ(database_->QueryExecuted(u"CLIENTS_VILLE"), 0u);

    // Text in descriptionBlob makes the query an embedded one, although the source name still says
    // CLIENTS_VILLE.
    report->descriptionBlob = {'S', 'E', 'L', 'E', 'C', 'T', ' ', '1'};
    EXPECT_EQ(Make(1).IsAlreadyOpen(), 0u) << "an embedded query is the report's own";
}

// New parameters: read back as the report's bounds, and the query run
// again with them.
TEST_F(QuerySourceTest, NewParametersAreTheBoundsAndRunTheQueryAgain) {
    report->sourceName = u"CLIENTS_VILLE";
    report::DataSource& source = Make(1);
    // With two parameters the first reads back as the report's minimum, here the text "Lyon", and
    // the second as its maximum, here the integer 7.
    CXValue values[2];
    CXValue::SetType18(&values[0], u"Lyon");
    CXValue::SetType8(&values[1], 7);
    source.SetParameters(values, 2);
    report::RunEngine engine(nullptr, service_, report, nullptr, database_, nullptr);
    ReplaceSource(engine, &source);
    // The report's bound properties reach the source through its run engine, so both links must be
    // in place before they are read.
    report->runEngine = &engine;
    CXValue bound;
    CXError error;
    ASSERT_EQ(report->GetPropMinValue(&bound, &error), 1u);
    EXPECT_EQ(Text(bound), "Lyon");
    ASSERT_EQ(report->GetPropMaxValue(&bound, &error), 1u);
    EXPECT_EQ(Integer(bound), 7);
    // The engine lives until the end of the test, while the source belongs to the fixture, so both
    // links are cut as soon as the bounds are read.
    report->runEngine = nullptr;
    engine.source = nullptr;

    // CLIENTS_VILLE takes one parameter, so the second value, useful for the bounds alone, is
    // dropped before the query runs.
    source.SetParameters(values, 1);
    // The Reset between SetParameters and Open gives up the last result, so that Open runs the
    // query with the current values and mode.
    source.Reset();
    ASSERT_EQ(source.Open(nullptr, 4), 1u);
    EXPECT_EQ(source.IsUnordered(), 1u);
    source.Reset();
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    EXPECT_EQ(source.IsUnordered(), 0u) << "the flag follows the last execution";
    EXPECT_EQ(Rows(source, {u"NOM"}), "1|Dupont\n");
    // Changing the array is followed by a new SetParameters, so the test does not depend on
    // whether the source kept the pointer or the values.
    CXValue::SetType18(&values[0], u"Paris");
    source.SetParameters(values, 1);
    source.Reset();
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    EXPECT_EQ(Rows(source, {u"NOM"}),
              Expected({"query", dataFile_, "SELECT NOM FROM CLIENT WHERE VILLE = ? ORDER BY NUMCLI", "[\"Paris\"]"}));
    source.SetParameters(values, 2);
    source.Reset();
    EXPECT_EQ(source.Open(nullptr, 0), 0u) << "two values for one parameter";
    EXPECT_EQ(Error().GetErrorId(), 76007u);
}

// The setup of a source that must refuse to open. withContext false passes a null database
// context, and error is the id expected in the proxy, where 0 means that Open fails silently.
struct QueryFaultCase {
    const char* what;
    uint32_t kind;
    const char16_t* sourceName;
    const char16_t* queryFile;
    const char* embedded;
    bool withContext;
    uint32_t error;  // 0: none
};

TEST_F(QuerySourceTest, QueriesThatCannotOpenSayWhy) {
    // Kind 9 ignores the query file: VILLES is a known query, yet the unknown source name still
    // gives 76011. With neither a name nor a file there is nothing to run, which is a failure
    // without an error.
    const QueryFaultCase cases[] = {
        {"no database context", 1, u"VILLES", u"", nullptr, false, 210016},
        {"no database context, kind 9", 9, u"VILLES", u"", nullptr, false, 210016},
        {"unknown query", 1, u"INCONNUE", u"", nullptr, true, 76011},
        {"kind 9 has no query file", 9, u"INCONNUE", u"VILLES", nullptr, true, 76011},
        {"no name and no query file", 1, u"", u"", nullptr, true, 0},
        {"a table that is not there", 1, u"CLIENT", u"", "SELECT X FROM NOWHERE", true, 76009},
        {"a query that writes", 1, u"ECRIT", u"", nullptr, true, 76009},
        {"a hostile name", 1, u"VILLES\"; DROP TABLE CLIENT; --", u"", nullptr, true, 76011},
    };
    const std::string before = Expected({"dump", dataFile_});
    for (const QueryFaultCase& c : cases) {
        // Without this the silent case would find the id of the case before it.
        Error().Clear();
        report->sourceName = c.sourceName;
        report->sourceText2 = c.queryFile;
        report->descriptionBlob.clear();
        if (c.embedded) report->descriptionBlob.assign(c.embedded, c.embedded + std::char_traits<char>::length(c.embedded));
        report->sourceKind = c.kind;
        // Created directly, because Make would replace the null context with database_. The source
        // is therefore not in made_ and is deleted at the end of the pass.
        report::DataSource* source = report::CreateDataSource(c.kind, report, service_, c.withContext ? database_ : nullptr, nullptr);
        EXPECT_EQ(source->Open(nullptr, 0), 0u) << c.what;
        EXPECT_EQ(Error().GetErrorId(), c.error) << c.what;
        source->DeleteThis(1);
    }
    // Covers the query that writes and the name that carries DROP TABLE: both were refused without
    // changing the file.
    EXPECT_EQ(Expected({"dump", dataFile_}), before);
}

// expected is a space-separated list written by hand, or null where Python's answer alone decides.
struct DistinctCase {
    const char* sql;
    uint32_t mode;
    const char* expected;
};

// Distinct values: an ordered source keeps each run once (A, A, B, A gives
// A, B, A), an unordered one each value once, sorted (A, B); judged on the
// same SQL by Python.
TEST_F(QuerySourceTest, DistinctValuesKeepRunsOfAnOrderedSourceAndSortAnUnorderedOne) {
    // column1 is the name SQLite gives the first column of a VALUES list. Both queries rename
    // their column to V, so one Fill call serves them both.
    const char kValues[] = "SELECT column1 AS V FROM (VALUES ('A'), ('A'), ('B'), ('A'))";
    const char kActive[] = "SELECT ACTIF AS V FROM CLIENT ORDER BY rowid";
    const DistinctCase cases[] = {{kValues, 0, "A B A"}, {kValues, 4, "A B"}, {kActive, 0, nullptr}, {kActive, 4, nullptr}};
    for (const DistinctCase& c : cases) {
        // Set again on each pass, because opening the embedded query replaced the source name with
        // a generated one.
        report->sourceName = u"CLIENT";
        report->descriptionBlob.assign(c.sql, c.sql + std::char_traits<char>::length(c.sql));
        report::DataSource& main = Make(1);
        ASSERT_EQ(main.Open(nullptr, c.mode), 1u) << c.sql;
        report::DistinctValueSource distinct(report, service_, database_, nullptr);
        // Fill reads its values from main, which therefore has to be open and must have a name.
        // Afterwards the distinct source is browsed on its own.
        ASSERT_EQ(distinct.Fill(&main, u"V"), 1u) << c.sql;
        std::string read;
        // The source holds a single column, so the item name does not matter: "whatever" here and
        // "V" further down read the same value.
        for (uint32_t found = distinct.ReadFirst(); found; found = distinct.ReadNext(1))
            read += (read.empty() ? "" : " ") + Cell(distinct, u"whatever");
        // Python turns the values into text first. For mode 4 it sorts the set; otherwise groupby
        // joins equal neighbours, so A, A, B, A gives A, B, A and the later A is kept.
        const std::string judged = judge::RunPython(R"(
import itertools, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
values = [str(r[0]) for r in db.execute(sys.argv[2])]
kept = sorted(set(values)) if sys.argv[3] == "4" else [v for v, _ in itertools.groupby(values)]
sys.stdout.write(" ".join(kept))
)", {dataFile_, c.sql, std::to_string(c.mode)}).out;
        EXPECT_EQ(read, judged) << c.sql;
        if (c.expected) {
            EXPECT_EQ(read, c.expected);
        }
        EXPECT_EQ(distinct.ReadNext(1), 0u);
        // The source stands past its end, so one step back lands on the last value, which is the
        // position saved next.
        EXPECT_EQ(distinct.ReadPrevious(), 1u);
        report::SourcePosition* position = distinct.SavePosition();
        ASSERT_NE(position, nullptr);
        // Moves away before restoring. With the values A and B the source is now on A, so reading
        // B afterwards shows that the position was really restored.
        ASSERT_EQ(distinct.ReadFirst(), 1u);
        distinct.RestorePosition(position, 0);
        // The caller owns the saved position; restoring it does not use it up.
        position->Release();
        // Takes what follows the last space. If there is none, rfind gives npos, adding 1 wraps to
        // 0, and the whole text is the last value.
        EXPECT_EQ(Cell(distinct, u"V"), judged.substr(judged.rfind(' ') + 1)) << "back to the last value";
        main.Close();
    }
}

TEST_F(QuerySourceTest, DistinctValuesFailOnAValueWithoutTypeOrASourceWithoutName) {
    const char kNames[] = "SELECT NOM FROM CLIENT ORDER BY rowid";
    report->descriptionBlob.assign(kNames, kNames + sizeof kNames - 1);
    report::DataSource& main = Make(1);
    ASSERT_EQ(main.Open(nullptr, 0), 1u);
    report::DistinctValueSource distinct(report, service_, database_, nullptr);
    // A NULL has no type, and one such value makes the whole Fill fail, leaving the distinct
    // source empty rather than partly filled.
    EXPECT_EQ(distinct.Fill(&main, u"NOM"), 0u) << "client 5 has no name";
    EXPECT_EQ(distinct.ReadFirst(), 0u);
    main.SetName(u"");
    EXPECT_EQ(distinct.Fill(&main, u"NOM"), 0u);
    EXPECT_EQ(Error().GetErrorId(), 210077u);
    report::DistinctValueSource orphan(report, service_, nullptr, nullptr);
    // The main source still has no name at this point, yet the id is the one for the missing
    // context.
    EXPECT_EQ(orphan.Fill(&main, u"NOM"), 0u);
    EXPECT_EQ(Error().GetErrorId(), 210016u);
}

// Views: by name, or by the report's view value; the report's file items
// read from the view; an item of another file's name found in the view.
TEST_F(QuerySourceTest, ViewsReadTheRecordsTheProgramSelected) {
    CXValue low, high;
    CXValue::SetType18(&low, u"d");
    CXValue::SetType18(&high, u"m");
    ASSERT_EQ(vm::BuildView(database_, u"VUE_NOMS", u"CLIENT", u"NOM", &low, &high), 1u);
    // A second view, named by digits, so that a numeric view value can select it later. Its bounds
    // are texts although NUMCLI is a number.
    ASSERT_EQ(vm::BuildView(database_, u"42", u"CLIENT", u"NUMCLI", &low, &high), 1u);
    report->sourceName = u"CLIENT";
    auto& named = static_cast<report::ViewSource&>(Make(4));
    // Lower case on purpose: the view was built as VUE_NOMS and is found whatever the case.
    named.SetViewName(u"vue_noms");
    ASSERT_EQ(named.Open(nullptr, 0), 1u);
    // Reads an item by plain name, by file and name, and by index. The bounds are inclusive and
    // ignore case: Dupont lies between "d" and "m", whereas a longer name starting with "m" sorts
    // after "m" and stays out.
    EXPECT_EQ(Rows(named, {u"NUMCLI", u"CLIENT.NOM", u"NOTE[1]"}),
              Expected({"query", dataFile_,
                        "SELECT NUMCLI, NOM, \"NOTE[1]\" FROM CLIENT WHERE NOM >= 'd' COLLATE NOCASE AND "
                        "NOM <= 'm' COLLATE NOCASE ORDER BY NOM COLLATE NOCASE, rowid"}));
    EXPECT_EQ(named.RecordCount(), 3);
    ASSERT_EQ(named.ReadFirst(), 1u);
    int32_t index = 0;
    auto* item = static_cast<cabi::DatabaseItem*>(named.FindItem(u"PRODUIT.NOTE[2]", &index));
    ASSERT_NE(item, nullptr) << "taken from the view whatever the file";
    // The number in brackets comes back through the second argument, while the item itself is the
    // return value.
    EXPECT_EQ(index, 2);
    item->Release();
    // CODE is not in this view, so the lookup gives null both for a tab-separated pair that
    // contains it and for the name alone.
    EXPECT_EQ(named.FindItem(u"NOM\tPRODUIT.CODE", &index), nullptr);
    EXPECT_EQ(named.FindItem(u"CODE", &index), nullptr);

    // NomVue on the running report: taken while the query is pending, read back.
    report::RunEngine engine(nullptr, service_, report, nullptr, database_, nullptr);
    ReplaceSource(engine, &named);
    report->runEngine = &engine;
    CXValue text;
    CXError error;
    CXValue::SetType18(&text, u"42");
    ASSERT_EQ(report->SetPropViewName(&text, &error), 1u);
    EXPECT_EQ(named.ViewName(), u"42");
    // Marks the query as already run. Setting the name then still returns 1, but the source keeps
    // "42".
    engine.sourceNeedsOpen = 0;
    CXValue::SetType18(&text, u"VUE_NOMS");
    ASSERT_EQ(report->SetPropViewName(&text, &error), 1u);
    EXPECT_EQ(named.ViewName(), u"42") << "ignored once the query ran";
    ASSERT_EQ(report->GetPropViewName(&text, &error), 1u);
    EXPECT_EQ(Text(text), "42");
    // Pending again, so the empty name is examined and refused. The id lands in the error passed
    // to the call, not in the proxy's.
    engine.sourceNeedsOpen = 1;
    CXValue::SetType18(&text, u"");
    EXPECT_EQ(report->SetPropViewName(&text, &error), 0u);
    EXPECT_EQ(error.GetErrorId(), 210034u);
    // The next Make deletes the source that the engine points at, so the links are cut first; from
    // there on named must not be used.
    report->runEngine = nullptr;
    engine.source = nullptr;

    auto& byValue = static_cast<report::ViewSource&>(Make(4));
    // With no view name set, the source turns the report's view value into text: the integer 42
    // opens the view "42".
    CXValue::SetType8(&report->firstParameter, 42);
    ASSERT_EQ(byValue.Open(nullptr, 0), 1u);
    EXPECT_EQ(byValue.ViewName(), u"42");
    // SQLite sorts numbers before texts, so no NUMCLI reaches the lower bound "d" and the view is
    // open but empty.
    EXPECT_EQ(byValue.RecordCount(), 0) << "no number lies between two texts";

    CXValue::Clear(&report->firstParameter);
    EXPECT_EQ(Make(4).Open(nullptr, 0), 0u);
    EXPECT_EQ(Error().GetErrorId(), 0u) << "no view: no error";

    auto& missing = static_cast<report::ViewSource&>(Make(4));
    missing.SetViewName(u"INCONNUE\"; --");
    EXPECT_EQ(missing.Open(nullptr, 0), 0u);
    EXPECT_EQ(Error().GetErrorId(), 76004u);
}

// Python holds the data file in an exclusive transaction until the lock is
// dropped.
class PythonLock {
public:
    // Writes a small script and starts it with its standard input tied to pipe_. The script takes
    // the lock and then blocks on reading that input, so the lock lasts as long as the pipe stays
    // open.
    PythonLock(const std::filesystem::path& folder, const std::string& dataFile) {
        const std::filesystem::path script = folder / "lock.py", marker = folder / "locked";
        // The temporary stream closes at the end of the statement, so the script is complete
        // before it is started. isolation_level=None stops Python from opening transactions of its
        // own, which leaves BEGIN EXCLUSIVE and ROLLBACK in charge.
        std::ofstream(script) << "import sqlite3, sys\n"
                                 "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                 "db.execute('BEGIN EXCLUSIVE')\n"
                                 "db.execute('DELETE FROM CLIENT')\n"
                                 "open(sys.argv[2], 'w').close()\n"
                                 "sys.stdin.read()\n"
                                 "db.execute('ROLLBACK')\n";
        pipe_ = popen(("'" + std::string(tree::Python()) + "' '" + script.string() + "' '" + dataFile + "' '" +
                       marker.string() + "'").c_str(), "w");
        for (int n = 0; pipe_ && n < 3000 && !std::filesystem::exists(marker); ++n)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        held_ = std::filesystem::exists(marker);
    }
    ~PythonLock() {
        // Closing the pipe ends the script's read, it rolls its DELETE back, and pclose waits for
        // it to exit. The file is free and unchanged once the destructor returns.
        if (pipe_) pclose(pipe_);
    }
    // A copy would close the same pipe twice.
    PythonLock(const PythonLock&) = delete;
    PythonLock& operator=(const PythonLock&) = delete;
    bool Held() const { return held_; }

private:
    FILE* pipe_ = nullptr;
    bool held_ = false;
};

struct SourceFaultCase {
    const char* what;
    uint32_t kind;
    const char* spoil;     // "lock", "damage", "remove" or Python's SQL on the file
    uint32_t openError;    // 0: opens
    uint32_t readError;    // merged while reading every record
};

// Faults of the files under query, view, record-set and memory-zone
// sources: the source's own error or the database's error merged, never a crash, a wait without end, a record
// twice or a record dropped; Python finds the file unchanged.
TEST_F(QuerySourceTest, FaultsOfTheFileEndTheSourceOrEmptyTheItemWithTheirError) {
    // A query or record set needs the file when it opens, so damage or absence stops it there. A
    // view was filled beforehand and needs nothing more. A bad date never prevents opening; it
    // shows when its item is read.
    const SourceFaultCase cases[] = {
        {"query on a locked file", 1, "lock", 76003, 0},
        {"query on a damaged file", 9, "damage", 76002, 0},
        {"query on a missing file", 1, "remove", 76001, 0},
        {"query, a date that is no date", 1, "UPDATE CLIENT SET NAISS = 'pas une date' WHERE rowid = 2", 0, 76007},
        {"view, a date that is no date", 4, "UPDATE CLIENT SET NAISS = 'pas une date' WHERE rowid = 2", 0, 76007},
        {"view on a locked file: it holds its records", 4, "lock", 0, 0},
        {"record set on a locked file: it reads through the lock", 5, "lock", 0, 0},
        {"record set on a damaged file", 5, "damage", 76002, 0},
        {"record set on a missing file", 5, "remove", 76001, 0},
        {"record set, a date that is no date", 5, "UPDATE CLIENT SET NAISS = 'pas une date' WHERE rowid = 2", 0, 76007},
        {"memory zone on a locked file: it reads through the lock", 3, "lock", 0, 0},
        {"memory zone on a damaged file", 3, "damage", 76002, 0},
        {"memory zone on a missing file", 3, "remove", 76001, 0},
        {"memory zone, a date that is no date", 3, "UPDATE CLIENT SET NAISS = 'pas une date' WHERE rowid = 2", 0, 76007},
    };
    // Record sets and zones sort on the number, as the view browses it.
    const auto byNumber = [](uint32_t kind) { return kind >= 3 && kind <= 5; };
    report->vmHost = &vm::TheVMHost();
    // The zone lists all seven client numbers, so a memory zone must give the same records as a
    // view or record set.
    vm::SetMemoryZone(u"TOUS", {Value{int64_t(1)}, Value{int64_t(2)}, Value{int64_t(3)}, Value{int64_t(4)},
                                Value{int64_t(5)}, Value{int64_t(6)}, Value{int64_t(7)}});
    const char kQuery[] = "SELECT NUMCLI, NAISS FROM CLIENT ORDER BY rowid";
    for (const SourceFaultCase& c : cases) {
        Error().Clear();
        // Built under another name and renamed over the old file, so each case starts from a fresh
        // one even if the last was damaged or removed.
        ASSERT_EQ(judge::RunPythonFile(kJudge, {"make", dataFile_ + ".new"}).status, 0);
        std::filesystem::rename(dataFile_ + ".new", dataFile_);
        const std::string spoil = c.spoil;
        // Any other text is SQL, run and committed before the dump below, so the bad date counts
        // as part of the file's expected state.
        if (spoil != "lock" && spoil != "damage" && spoil != "remove") {
            ASSERT_EQ(judge::RunPython("import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\ndb.execute(sys.argv[2])\n"
                                       "db.commit()\n", {dataFile_, spoil}).status, 0);
        }
        const std::string before = spoil == "remove" ? "" : Expected({"dump", dataFile_});
        // A context per case, so that nothing opened on the previous file is carried over to this
        // one.
        cabi::DatabaseContext* context = vm::NewDatabaseContext();
        if (c.kind == 4) {
            CXValue low, high;
            CXValue::SetType8(&low, 0);
            CXValue::SetType8(&high, 100);
            // The view is built while the file is still whole and free. Its range 0 to 100 takes
            // in all seven clients.
            ASSERT_EQ(vm::BuildView(context, u"VUE", u"CLIENT", u"NUMCLI", &low, &high), 1u) << c.what;
        }
        // Replaces the content with 4096 bytes that do not begin with SQLite's header, so the file
        // is no longer recognised as a database.
        if (spoil == "damage") std::ofstream(dataFile_, std::ios::binary | std::ios::trunc) << std::string(4096, 'Z');
        if (spoil == "remove") std::filesystem::remove(dataFile_);
        // Declared outside the branch so that the lock is held while the source opens, reads and
        // closes.
        std::unique_ptr<PythonLock> lock;
        if (spoil == "lock") {
            lock = std::make_unique<PythonLock>(Host("Razora"), dataFile_);
            ASSERT_TRUE(lock->Held()) << c.what;
        }
        report->sourceName = u"CLIENT";
        report->descriptionBlob.assign(kQuery, kQuery + sizeof kQuery - 1);
        report->sortList.clear();
        if (c.kind == 3 || c.kind == 5) report->sortList = {{u"CLIENT.NUMCLI", u"", 1}};
        report::DataSource& source = Make(c.kind, nullptr, context);
        if (c.kind == 4) static_cast<report::ViewSource&>(source).SetViewName(u"VUE");
        if (c.kind == 3) static_cast<report::MemoryZoneSource&>(source).SetZoneName(u"TOUS");
        EXPECT_EQ(source.Open(nullptr, 0), c.openError ? 0u : 1u) << c.what;
        EXPECT_EQ(Error().GetErrorId(), c.openError) << c.what;
        if (!c.openError) {
            // numbers records which clients came and in what order; dates gets one mark per
            // record, "." for a readable date and "x" for one that gave no value.
            std::string numbers, dates;
            for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1)) {
                numbers += Cell(source, u"NUMCLI") + " ";
                dates += Cell(source, u"NAISS") == "<none>" ? "x" : ".";
            }
            // In file order the client numbers are 3 1 7 2 5 4 6, so the record with rowid 2 is
            // client 1. The record with the bad date must still appear once in its place.
            EXPECT_EQ(numbers, byNumber(c.kind) ? "1 2 3 4 5 6 7 " : "3 1 7 2 5 4 6 ") << c.what << ": every record once";
            // Record 2 is the second in file order, the first in NUMCLI order.
            EXPECT_EQ(dates, !c.readError ? "......." : byNumber(c.kind) ? "x......" : ".x.....") << c.what;
            EXPECT_EQ(Error().GetErrorId(), c.readError) << c.what;
        }
        source.Close();
        // The source goes before the context it was built with, and made_ is cleared so that it is
        // not deleted again.
        made_->DeleteThis(1);
        made_ = nullptr;
        context->Release();
        // Python must be able to read the file for the dump below, so the exclusive lock is
        // dropped first.
        lock.reset();
        // A removed or overwritten file has nothing left to dump.
        if (spoil != "remove" && spoil != "damage") {
            EXPECT_EQ(Expected({"dump", dataFile_}), before) << c.what;
        }
    }
}

}  // namespace
