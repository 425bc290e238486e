// Series sources of kinds 1, 3, 4 and 5 over the VM stand-in's window
// object: procedures the test registers, arrays it declares and list and
// table controls with rows; binding with its errors, each refresh, and
// what is gone at refresh time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "chart/component/chart_manager.h"
#include "chart/sources/array_source.h"
#include "chart/text/chart_text.h"
#include "values/masks/numeric_mask.h"
#include "frame/errors/xerror.h"
#include "tests/chart/component/call_lines.h"
#include "tests/support/python_judge.h"
#include "vm/reports/database_manager_object.h"
#include "vm/windows/data_files.h"
#include "vm/windows/nx_data_files.h"
#include "vm/windows/source_objects.h"

namespace {

using vm::ProcedureAnswer;

// Connects a chart to data held by a window object and follows it in two steps: Bind checks names
// and reports an error number, Refresh fetches the data and answers 1 or 0. The fixture creates
// chart c and gives it the window as context; the tests then register procedures, arrays, controls
// or data files there. Values and Labels write the outcome as text, so one comparison covers
// order, gaps and count. Many tests also check reference counts, because sources have to let go of
// what they borrowed. Real wraps a number as the answer of a procedure.
ProcedureAnswer Real(double value) { return {ProcedureAnswer::Real, value, u""}; }

class ChartSources : public ::testing::Test {
protected:
    void SetUp() override {
        manager = chart_test::NewManager();
        chart_test::RunLine(*manager, R"(grCrée("c", 1))");
        chart = *manager->Charts().Find(u"c");
        // Sources look up their names through this context, so it has to be set before the first
        // Bind.
        chart->SetContext(&window, nullptr);
    }
    // Runs before the fixture's members are destroyed, so the window is still alive while the
    // manager takes the chart down.
    void TearDown() override { manager->Destroy(); }

    // Binds series n; the error the manager reported, 0 for none.
    uint32_t Bind(int32_t n, int32_t kind, const char16_t* t1, const char16_t* t2 = nullptr,
                  const char16_t* t3 = nullptr) {
        // Cleared first, or a successful Bind would report the error of an earlier one.
        manager->GetErrorObject()->Clear();
        const char16_t* texts[3] = {t1, t2, t3};
        manager->SetSource(u"c", n, kind, texts);
        return manager->GetErrorObject()->GetErrorId();
    }
    // The values of series n by category, "-" for a missing one.
    std::string Values(int32_t n) {
        std::string out;
        chart::ValueSeries* series = chart->Series().GetSeries(n, false);
        // Tells a series that doesn't exist from one without values, which gives an empty string.
        if (!series) return "none";
        // Starts at 1, so values at category 0 or below wouldn't show.
        for (int32_t c = 1; c <= series->LastCategory(); ++c) {
            double v = 0;
            if (!out.empty()) out += ';';
            // The fraction is cut off; the values used with this helper are whole numbers.
            out += series->GetValue(c, &v) ? std::to_string(int(v)) : "-";
        }
        return out;
    }
    std::string Labels() {
        std::string out;
        chart::LabelSeries* labels = chart->Series().Labels();
        // Count is in array positions, and category c sits at position 2c.
        for (int32_t c = 1; size_t(2 * c) < labels->Count(); ++c) {
            const std::u16string label = labels->GetLabel(c);
            if (!out.empty()) out += ';';
            // Keeps one byte for each UTF-16 unit, which is why an accented letter is expected as
            // \xE9 and not as UTF-8.
            out += std::string(label.begin(), label.end());
        }
        return out;
    }
    uint32_t Refresh() { return chart->Series().Refresh(chart); }

    chart::ChartManager* manager = nullptr;
    chart::ChartObject* chart = nullptr;
    vm::WindowObject window;
};

TEST_F(ChartSources, ProceduresCalledUntilTheyReturnNothingOrABoolean) {
    // The index starts at 1, and the empty answer at 4 ends the series without becoming a value.
    window.AddProcedure(u"Trois", [](const std::u16string&, int32_t, int32_t i) {
        return i <= 3 ? Real(i * 10) : ProcedureAnswer{};
    });
    // A boolean stops the series even on the first call, so this one stays empty although its
    // refresh counts as a success.
    window.AddProcedure(u"Faux", [](const std::u16string&, int32_t, int32_t) {
        return ProcedureAnswer{ProcedureAnswer::Truth, 0, u""};
    });
    window.AddProcedure(u"Noms", [](const std::u16string&, int32_t, int32_t i) {
        return i <= 2 ? ProcedureAnswer{ProcedureAnswer::Text, 0, i == 1 ? u"janvier" : u"f\u00e9vrier"}
                      : ProcedureAnswer{};
    });
    EXPECT_EQ(Bind(1, 1, u"Trois"), 0u);
    EXPECT_EQ(Bind(2, 1, u"Faux"), 0u);
    EXPECT_EQ(Bind(-1, 1, u"Noms"), 0u);
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(Values(1), "10;20;30");
    EXPECT_EQ(Values(2), "");
    EXPECT_EQ(Labels(), "janvier;f\xE9vrier");
    // Each entry holds the chart name, the series number and the index. Series 1 takes four calls,
    // the last one being the empty answer, series 2 takes one, and the labels come after the
    // series.
    const std::vector<std::u16string> first = {u"c,1,1", u"c,1,2", u"c,1,3", u"c,1,4", u"c,2,1", u"c,-1,1"};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(window.calls[i], first[i]) << i;

    EXPECT_EQ(Bind(3, 1, u"Absente"), 60016u);
    EXPECT_EQ(Bind(3, 1, nullptr), 60016u);
    EXPECT_FALSE(chart->Series().HasSeries(3)) << "a failed bind leaves no series";
}

// Dates and times returned for the category labels are shown with the
// window's default masks; the settings object is released after each
// refresh.
TEST_F(ChartSources, DateAndTimeLabelsTakeTheDefaultMasks) {
    // Mixes a date, a time and a text, since the type of each answer is looked at separately:
    // 20261231 becomes 31/12/2026 and 134500 becomes 13:45.
    window.AddProcedure(u"Jours", [](const std::u16string&, int32_t, int32_t i) {
        if (i == 1) return ProcedureAnswer{ProcedureAnswer::Date, 0, u"20261231"};
        if (i == 2) return ProcedureAnswer{ProcedureAnswer::Time, 0, u"134500"};
        if (i == 3) return ProcedureAnswer{ProcedureAnswer::Text, 0, u"fin"};
        return ProcedureAnswer{};
    });
    EXPECT_EQ(Bind(-1, 1, u"Jours"), 0u);
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(Labels(), "31/12/2026;13:45;fin") << "a text keeps its text";
    // The count goes back to 1 after the refresh; a higher number would mean that a source kept
    // the settings.
    EXPECT_EQ(window.settings->count, 1u) << "only the window's own";

    vm::SourceControl days(5, 3, {u"20260101", u"20260214"}, cabi::kDateRow);
    // Same row type as the control above but of kind 7, so its digits have to come through without
    // a mask.
    vm::SourceControl untyped(6, 7, {u"20260101"}, cabi::kDateRow);
    window.AddControl(u"jours", &days);
    window.AddControl(u"brut", &untyped);
    EXPECT_EQ(Bind(-1, 4, u"jours"), 0u);
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(Labels(), "01/01/2026;14/02/2026");
    EXPECT_EQ(Bind(-1, 4, u"brut"), 0u);
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(Labels(), "20260101") << "kind 7 rows are never typed";
    EXPECT_EQ(window.settings->count, 1u) << "only the window's own";
}

// Value masks take the number settings of the window the chart is drawn in.
TEST_F(ChartSources, ValueMasksTakeTheWindowsNumberSettings) {
    chart->Current().texts[chart::kValueMask] = u"9 999,99";
    // Taken before the settings change: the mask's own space and comma apply. The second call
    // builds a new mask, which picks up the settings in force by then.
    const std::u16string plain = chart::FormatValue(1234.5, chart::MakeMask(*chart, chart::kValueMask).get(), -1);
    window.settings->SetNumber(2, u".", u"'", 1);
    const std::u16string windowed = chart::FormatValue(1234.5, chart::MakeMask(*chart, chart::kValueMask).get(), -1);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "1 234,50");
    EXPECT_EQ(std::string(windowed.begin(), windowed.end()), "1'234.50");
    // Both masks were temporaries and ended with the statements that made them.
    EXPECT_EQ(window.settings->count, 1u) << "the masks released the settings";
}

// Items of data files: binding with its checks by file status, one pass
// per data file for the sources without a key item of their own, records
// in the key's order, null values missing, dates with the window's mask.
TEST_F(ChartSources, DataFileItemsShareOnePassPerFile) {
    vm::DataFiles files;
    vm::DataFile sales;
    sales.items = {{u"jour", 14}, {u"montant", 0}, {u"reste", 0}, {u"rang", 0}};
    sales.defaultKey = u"jour";
    // Stored out of order on purpose: by jour the amounts read 10, 20, 30 and by rang 30, 20, 10,
    // so the order of the values tells which key was followed.
    sales.records = {{{u"jour", u"20260302"}, {u"montant", u"30"}, {u"reste", std::nullopt}, {u"rang", u"1"}},
                     {{u"jour", u"20260101"}, {u"montant", u"10"}, {u"reste", u"4"}, {u"rang", u"3"}},
                     {{u"jour", u"20260215"}, {u"montant", u"20"}, {u"reste", u"5"}, {u"rang", u"2"}}};
    files.files[u"ventes"] = sales;
    vm::DataFile described = sales;
    // The three copies differ in status alone, and that decides how an item name is checked at
    // binding.
    described.status = cabi::kDescribedFile;
    files.files[u"decrit"] = described;
    vm::DataFile unchecked = sales;
    unchecked.status = cabi::kUncheckedFile;
    files.files[u"libre"] = unchecked;
    window.dataFiles = &files;

    // Trouble with the file gives 60017 and with the item 60018. An item that doesn't exist passes
    // for the unchecked file. The last row must stay last: its series is the one examined after
    // the loop.
    const struct {
        const char16_t *file, *item, *key;
        uint32_t error;
    } binds[] = {
        {nullptr, u"montant", nullptr, 60017}, {u"", u"montant", nullptr, 60017},
        {u"absent", u"montant", nullptr, 60017}, {u"ventes", nullptr, nullptr, 60018},
        {u"ventes", u"poids", nullptr, 60018},   {u"decrit", u"poids", nullptr, 60018},
        {u"libre", u"poids", nullptr, 0},        {u"ventes", u"montant", u"inconnu", 0},
    };
    for (const auto& b : binds) {
        chart->DeleteAllSeries();
        EXPECT_EQ(Bind(1, 2, b.file, b.item, b.key), b.error) << (b.file ? "file" : "none");
    }
    EXPECT_EQ(std::u16string(chart->Series().GetSeries(1, false)->Source()->Text(2)), u"")
        << "a key item the file lacks is dropped";
    // Of all the rows, just the one for decrit went through the check by description.
    EXPECT_EQ(files.describedChecks, 1u);
    // Now the description itself is refused, so the same unknown item that failed above is let
    // through.
    files.acceptDescriptors = 0;
    EXPECT_EQ(Bind(2, 2, u"decrit", u"poids"), 0u) << "a refused description checks no item";

    chart->DeleteAllSeries();
    // Series 1 and 2 and the labels name no key and can share a pass; series 3 names rang and
    // needs its own.
    EXPECT_EQ(Bind(1, 2, u"ventes", u"montant"), 0u);
    EXPECT_EQ(Bind(2, 2, u"ventes", u"reste"), 0u);
    EXPECT_EQ(Bind(3, 2, u"ventes", u"montant", u"rang"), 0u);
    EXPECT_EQ(Bind(-1, 2, u"ventes", u"jour"), 0u);
    // Set to 0 after the binds so that the refresh alone is counted.
    files.passes = 0;
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(files.passes, 2u) << "one pass for the three without a key, one for the keyed one";
    EXPECT_EQ(Values(1), "10;20;30") << "in the order of the default key";
    EXPECT_EQ(Values(2), "4;5;-");
    EXPECT_EQ(Values(3), "30;20;10") << "in the order of its own key";
    EXPECT_EQ(Labels(), "01/01/2026;15/02/2026;02/03/2026");
    // Contexts and items opened for the passes must be closed again by the time the refresh
    // returns.
    EXPECT_EQ(files.openContexts, 0);
    EXPECT_EQ(files.liveItems, 0);

    // A read that fails keeps the records read before; the refresh answers 0.
    files.files[u"ventes"].failAfter = 2;
    EXPECT_EQ(Refresh(), 0u);
    // The third value of the earlier refresh is gone: a refresh starts the series anew and doesn't
    // write over the old one.
    EXPECT_EQ(Values(1), "10;20");
    EXPECT_EQ(Values(3), "30;20") << "its own key's order";
    // Lifted first, so that the next failure can come from the missing file alone.
    files.files[u"ventes"].failAfter.reset();

    // A file gone at refresh: nothing read, nothing left open.
    files.files.erase(u"ventes");
    EXPECT_EQ(Refresh(), 0u);
    EXPECT_EQ(Values(1), "") << "the shared pass found no item";
    EXPECT_EQ(files.openContexts, 0);
    EXPECT_EQ(files.liveItems, 0);
    // The data files are a local of this test and end before TearDown, so the chart has to let go
    // of them here.
    chart->SetContext(nullptr, nullptr);
    EXPECT_EQ(files.References(), 0);
}

// Items of the project's SQLite data files, written by Python's sqlite3
// and read through NXManager's database context.
TEST_F(ChartSources, ItemsOfSQLiteDataFilesThroughNXManager) {
    const std::string root = ::testing::TempDir() + "chart-sources-sqlite";
    // Clears what an earlier run may have left, since the script's CREATE TABLE fails on an
    // existing table.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // Paths such as \\ventes.db are resolved below this directory.
    setenv("RAZORA_ROOT", root.c_str(), 1);
    // The description table lists the items that binding checks against. The last number in each
    // of its tuples goes to the key column, so JOUR is the one key item. Rows are inserted out of
    // date order, and one NOTE is NULL. The text file gives the test a path that exists but is no
    // database.
    const judge::Run made = judge::RunPython(R"(
import sqlite3, sys
db = sqlite3.connect(sys.argv[1] + '/ventes.db')
db.execute('CREATE TABLE nx_description (file TEXT, item TEXT, type INTEGER, size INTEGER, kind INTEGER, '
           'db_type INTEGER, elements INTEGER, key INTEGER, key_options INTEGER, PRIMARY KEY (file, item))')
db.executemany('INSERT INTO nx_description VALUES (?,?,?,?,0,0,1,?,0)',
               [('VENTES', 'JOUR', 24, 8, 1), ('VENTES', 'MONTANT', 12, 8, 0), ('VENTES', 'NOTE', 12, 8, 0)])
db.execute('CREATE TABLE VENTES (JOUR TEXT, MONTANT REAL, NOTE REAL)')
db.execute('CREATE INDEX ventes_jour ON VENTES (JOUR)')
db.executemany('INSERT INTO VENTES VALUES (?,?,?)',
               [('20260302', 30, None), ('20260101', 10, 4), ('20260215', 20, 5)])
db.commit()
open(sys.argv[1] + '/pas-une-base.db', 'w').write('ceci n est pas une base')
print('ok')
)",
                                             {root});
    ASSERT_EQ(made.out, "ok\n");
    // A missing file and a file that isn't a database are both reported as an unknown data file.
    const struct {
        const char16_t* path;
        uint32_t error;
    } bases[] = {{u"\\absente.db", 60017}, {u"\\pas-une-base.db", 60017}};
    for (const auto& b : bases) {
        vm::SetDataFilePath(b.path);
        vm::NXDataFiles files;
        window.dataFiles = &files;
        EXPECT_EQ(Bind(1, 2, u"VENTES", u"MONTANT"), b.error);
        chart->SetContext(&window, nullptr);
    }
    vm::SetDataFilePath(u"\\ventes.db");
    {
        // Lives in a block of its own, so the chart's reference has to be dropped before the
        // closing brace.
        vm::NXDataFiles files;
        window.dataFiles = &files;
        chart->SetContext(&window, nullptr);
        EXPECT_EQ(Bind(1, 2, u"VENTES", u"MONTANT", u"JOUR"), 0u);
        // Without a key the rows come in the order of insertion, 30, 10, 20 by amount, so the NULL
        // note comes first.
        EXPECT_EQ(Bind(2, 2, u"VENTES", u"NOTE"), 0u);
        EXPECT_EQ(Bind(-1, 2, u"ventes", u"jour"), 0u) << "names as the description has them, any case";
        EXPECT_EQ(Bind(3, 2, u"ABSENT", u"X"), 60017u);
        EXPECT_EQ(Bind(3, 2, u"VENTES", u"POIDS"), 60018u);
        // The failed binds above left no series, so just the two unkeyed sources and the keyed one
        // are counted.
        files.passes = 0;
        EXPECT_EQ(Refresh(), 1u);
        EXPECT_EQ(Values(1), "10;20;30") << "by its key";
        EXPECT_EQ(Values(2), "-;4;5") << "record order, a NULL missing";
        EXPECT_EQ(Labels(), "02/03/2026;01/01/2026;15/02/2026");
        EXPECT_EQ(files.passes, 3u) << "VENTES and ventes (file names compared exactly), then the keyed source";
        chart->SetContext(nullptr, nullptr);
        EXPECT_EQ(files.References(), 0);
    }
    // The variable belongs to the process, and later tests would otherwise see this root.
    unsetenv("RAZORA_ROOT");
}

TEST_F(ChartSources, AProcedureThatNeverStopsEndsAtTheSeriesCap) {
    window.AddProcedure(u"Toujours", [](const std::u16string&, int32_t, int32_t) { return Real(1); });
    EXPECT_EQ(Bind(1, 1, u"Toujours"), 0u);
    // Reaching the cap ends the series but isn't an error.
    EXPECT_EQ(Refresh(), 1u);
    const size_t calls = window.calls.size();
    // Values go to categories from 1 up, which use every second position, so the number of calls
    // stays near half of kMaxPositions.
    EXPECT_GT(calls, 1000000u);
    EXPECT_LT(calls, size_t(chart::kMaxPositions)) << "one call past the last value taken";
}

TEST_F(ChartSources, AWindowObjectThatIsNotReady) {
    window.AddProcedure(u"Trois", [](const std::u16string&, int32_t, int32_t i) { return Real(i); });
    window.ready = 0;
    EXPECT_EQ(Bind(1, 1, u"Trois"), 60015u);
    window.ready = 1;
    EXPECT_EQ(Bind(1, 1, u"Trois"), 0u);
    // The bind succeeded while the window was ready, so this refresh shows that readiness is asked
    // again each time.
    window.ready = 0;
    EXPECT_EQ(Refresh(), 0u);
    chart->SetContext(nullptr, nullptr);
    EXPECT_EQ(Refresh(), 0u) << "no window object";
}

TEST_F(ChartSources, ArraysOfTheThreeKinds) {
    // The x isn't a number, so it becomes a missing value and the 3 keeps category 3.
    vm::SourceArray simple(cabi::kSimpleArray, {}, {{u"1"}, {u"x"}, {u"3"}});
    vm::SourceArray table(cabi::kTwoDimensionArray, {}, {{u"1", u"10"}, {u"2", u"20"}});
    vm::SourceArray objects(cabi::kObjectArray, {u"prix", u"nom"}, {{u"5", u"a"}, {u"7", u"b"}});
    vm::SourceArray other(0x301, {}, {{u"1"}});
    window.AddArray(u"simple", &simple);
    window.AddArray(u"table", &table);
    window.AddArray(u"objets", &objects);
    window.AddArray(u"autre", &other);
    // For a table the second text is a column counted from 1, while Column answers from 0: 2 gives
    // 1, none gives the first column, and 0 and 3 fall outside the two there are. For objects it
    // names a member and is required. An unknown array and one of an unsupported type give the
    // same error, 60022.
    const struct {
        const char16_t* name;
        const char16_t* second;
        uint32_t error;
        int32_t column;
        const char* values;
    } cases[] = {
        {u"simple", nullptr, 0, -1, "1;-;3"},  {u"table", u"2", 0, 1, "10;20"},
        {u"table", nullptr, 0, 0, "1;2"},      {u"table", u"0", 60021, -1, "none"},
        {u"table", u"3", 60021, -1, "none"},   {u"objets", u"prix", 0, -1, "5;7"},
        {u"objets", u"poids", 60020, -1, "none"}, {u"objets", nullptr, 60020, -1, "none"},
        {u"absent", u"2", 60022, 1, "none"},   {u"autre", nullptr, 60022, -1, "none"},
        {nullptr, nullptr, 60015, -1, "none"},
    };
    for (const auto& c : cases) {
        chart->DeleteAllSeries();
        EXPECT_EQ(Bind(1, 3, c.name, c.second), c.error) << std::string(c.name ? "named" : "none");
        // The result isn't checked, because failed rows leave nothing to refresh; Values then
        // answers none.
        Refresh();
        EXPECT_EQ(Values(1), c.values);
        // The cast is valid because the loop binds kind 3 alone. After a failed bind there is no
        // series, hence the null.
        auto* source = chart->Series().GetSeries(1, false)
                           ? static_cast<chart::ArraySource*>(chart->Series().GetSeries(1, false)->Source())
                           : nullptr;
        if (source && c.error == 0) {
            EXPECT_EQ(source->Column(), c.column);
        }
    }
    EXPECT_EQ(simple.References(), 0);
    EXPECT_EQ(table.References(), 0);

    chart->DeleteAllSeries();
    EXPECT_EQ(Bind(1, 3, u"simple"), 0u);
    EXPECT_EQ(Bind(-1, 3, u"objets", u"nom"), 0u);
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(Labels(), "a;b");
    // The source was bound while the array existed, yet the refresh fails: the window must still
    // have it at that time.
    window.RemoveArray(u"simple");
    EXPECT_EQ(Refresh(), 0u) << "the array is gone";
}

TEST_F(ChartSources, ListAndTableControls) {
    // Unlike an empty field in a value list, an empty row keeps its place, so 6 stays in category
    // 3.
    vm::SourceControl list(1, 3, {u"4", u"", u"6"});
    vm::SourceControl table(2, 3, {u"a", u"b"});
    vm::SourceControl column(3, 3, {u"7", u"8", u"9"});
    vm::SourceControl untyped(4, 7, {u"1", u"2"});
    window.AddControl(u"liste", &list);
    window.AddControl(u"t", &table);
    // The name is table, full stop, column. The column has three rows but the table two, so series
    // 2 stops after 8.
    window.AddControl(u"t.col", &column);
    // The same control under a plain name, which makes the difference in row count visible.
    window.AddControl(u"seule", &column);
    window.AddControl(u"brut", &untyped);
    EXPECT_EQ(Bind(1, 4, u"liste"), 0u);
    EXPECT_EQ(Bind(2, 5, u"t.col"), 0u);
    EXPECT_EQ(Bind(3, 5, u"seule"), 0u);
    EXPECT_EQ(Bind(4, 4, u"brut"), 0u);
    EXPECT_EQ(Bind(5, 4, u"absent"), 60019u);
    EXPECT_EQ(Refresh(), 1u);
    EXPECT_EQ(Values(1), "4;-;6");
    EXPECT_EQ(Values(2), "7;8") << "the row count is the table's";
    EXPECT_EQ(Values(3), "7;8;9") << "no full stop: the column control itself";
    EXPECT_EQ(Values(4), "1;2");
    // The controls are borrowed for the refresh and given back, although the series stay bound.
    for (const vm::SourceControl* control : {&list, &table, &column, &untyped}) EXPECT_EQ(control->References(), 0);

    window.propertyReader = false;
    EXPECT_EQ(Refresh(), 0u) << "no property reader";
    // Put back so that the next failure can be due to the removed list alone.
    window.propertyReader = true;
    window.RemoveControl(u"liste");
    EXPECT_EQ(Refresh(), 0u) << "the list is gone";
    EXPECT_EQ(window.References(), 1) << "only the chart's";
}

}  // namespace
