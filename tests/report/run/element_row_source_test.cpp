// Element-row sources: the rows of the VM's table elements read through the
// record cursor and the object library's gate, every row or the selected
// ones, found by "window.element" or by the element's own name; the VM
// held around each move while reprints run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abi/table_element.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/element_row_source.h"
#include "report/run/print_job.h"
#include "report/run/column_texts.h"
#include "report/run/record_cursor.h"
#include "report/run/source_position.h"
#include "tests/report/run/data_source_fixture.h"
#include "tests/support/python_judge.h"
#include "vm/binding/vm_host.h"
#include "vm/reports/table_elements.h"

namespace {

using vm::procedures::Value;

Value N(int64_t n) { return Value{n}; }
Value T(const char16_t* text) { return Value{std::u16string(text)}; }

// Rows numbered from 1: "row n" and the number n * 10.
vm::TableData Rows(int count, std::vector<int32_t> selected = {}, uint32_t type = 0) {
    vm::TableData data;
    data.columns = {{u"LIBELLE", 0, 0, true}, {u"MONTANT", 0, 0, true}, {u"CACHE", 0, 0, false},
                    {u"COMPTEUR", 10001, 0, true}, {u"ATTENTE", 20002, 0, true}};
    for (int n = 1; n <= count; ++n) {
        const std::string label = "row " + std::to_string(n);
        data.rows.push_back({T(std::u16string(label.begin(), label.end()).c_str()), N(n * 10), T(u"x"), N(n), N(n)});
    }
    data.selected = std::move(selected);
    data.elementType = type;
    return data;
}

class ElementRowSourceTest : public DataSourceTest {
protected:
    void SetUp() override {
        DataSourceTest::SetUp();
        vm::RemoveTableElements();
        report->vmHost = &vm::TheVMHost();
        report->sourceKind = 2;
        service_ = new report::ReportProxy();
    }
    void TearDown() override {
        EndCase();
        report->printJob = nullptr;
        vm::RemoveTableElements();
        service_->DeleteThis(1);
        DataSourceTest::TearDown();
        EXPECT_EQ(vm::LiveTableElements(), 0);
    }
    report::DataSource& Rows(const char16_t* sourceName) {
        EndCase();
        report->sourceName = sourceName;
        Source({});
        source_->DeleteThis(1);
        source_ = report::CreateDataSource(2, report, service_, database_, nullptr);
        return *source_;
    }
    // "count: row/item ..." in reading order.
    std::string Read(report::DataSource& source) {
        auto& rows = static_cast<report::ElementRowSource&>(source);
        std::string read = std::to_string(source.RecordCount()) + ":";
        for (uint32_t found = source.ReadFirst(); found; found = source.ReadNext(1))
            read += " " + std::to_string(rows.CurrentRow()) + "/" + Item(u"MONTANT");
        return read;
    }
    CXError& Error() { return *service_->GetErrorObject(); }
    static std::string Shown(const CXValue& value) {
        CXValue text(value);
        return CXValue::ConvertTo(&text, 18) < 100 ? Text(text) : "<no text>";
    }

    report::ReportProxy* service_ = nullptr;
};

struct RowCase {
    const char* name;
    int rows;
    std::vector<int32_t> selected;
    bool selectionOnly;
    const char16_t* sourceName;
    const char* expected;
};

TEST_F(ElementRowSourceTest, ReportsReadEveryRowOrTheSelectedOnes) {
    const RowCase cases[] = {
        {"five rows", 5, {}, false, u"FEN.TABLE", "5: 1/10 2/20 3/30 4/40 5/50"},
        {"no row", 0, {}, false, u"FEN.TABLE", "0:"},
        {"selected 7, 2, 9", 10, {7, 2, 9}, true, u"FEN.TABLE", "3: 7/70 2/20 9/90"},
        {"nothing selected", 4, {}, true, u"FEN.TABLE", "0:"},
        {"the element's own name", 2, {}, false, u"AUTRE.table", "2: 1/10 2/20"},
        {"names ignore case", 1, {}, false, u"fen.table", "1: 1/10"},
    };
    for (const RowCase& c : cases) {
        vm::SetTableElement(u"FEN.TABLE", ::Rows(c.rows, c.selected));
        report->selectionOnly = c.selectionOnly;
        report::DataSource& source = Rows(c.sourceName);
        Error().Clear();
        ASSERT_EQ(source.Open(nullptr, 0), 1u) << c.name;
        EXPECT_EQ(Read(source), c.expected) << c.name;
        EXPECT_EQ(Error().GetErrorId(), 0u) << c.name;
        if (c.rows > 1 && !c.selectionOnly) {
            EXPECT_EQ(source.ReadPrevious(), 1u) << c.name << ": back from past the end";
            EXPECT_EQ(Item(u"LIBELLE"), "row " + std::to_string(c.rows));
        }
        source.Close();
    }
}

// Unknown columns warn and read empty; columns of the types that are not
// read give an empty value; the alternative form is the value's text.
TEST_F(ElementRowSourceTest, ColumnsReadByTheirTypes) {
    vm::SetTableElement(u"FEN.TABLE", ::Rows(3));
    report::DataSource& source = Rows(u"FEN.TABLE");
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    ASSERT_EQ(source.ReadFirst(), 1u);
    ASSERT_EQ(source.ReadNext(1), 1u);
    Error().Clear();
    EXPECT_EQ(Item(u"LIBELLE") + "|" + Item(u"MONTANT") + "|" + Item(u"CACHE"), "row 2|20|x");
    EXPECT_EQ(Item(u"COMPTEUR") + "|" + Item(u"ATTENTE"), "<empty>|2") << "items keep the pending types";
    EXPECT_EQ(Error().GetErrorId(), 0u);
    EXPECT_EQ(Item(u"INCONNUE"), "<not found>");
    EXPECT_EQ(Error().GetErrorId(), 210005u);
    EXPECT_EQ(Error().GetStatus(), 2u) << "a warning";
    source.Close();
}

// The cursor over the element itself: moves, the selection's order, the
// read options and the two column forms.
TEST_F(ElementRowSourceTest, TheCursorMovesAndReadsColumns) {
    for (const uint32_t type : {0u, 30u}) {
        vm::SetTableElement(u"FEN.TABLE", ::Rows(5, {}, type));
        cabi::TableElement* element = vm::FindTableElement(u"FEN.TABLE");
        ASSERT_NE(element, nullptr);
        {
            report::CXRecordCursor cursor(element, false, false);
            CXError error;
            ASSERT_EQ(cursor.Open(&vm::TheVMHost(), &error), 1u);
            EXPECT_EQ(cursor.GetCount(), 5);
            EXPECT_EQ(cursor.First(false), 1u);
            for (int n = 0; n < 4; ++n) EXPECT_EQ(cursor.Next(), 1u) << n;
            EXPECT_EQ(cursor.Next(), 0u) << "the fifth Next";
            EXPECT_EQ(cursor.IsQuery(), type == 30 ? 1u : 0u);
            EXPECT_EQ(cursor.ColumnCount(true), type == 30 ? 5u : 4u) << "the hidden column counts in form 30";
            cabi::TablePart* third = cursor.GetColumnObject(2);
            ASSERT_NE(third, nullptr);
            CXValue value;
            ASSERT_EQ(cursor.ReadColumn(third, 0, &value, &error, 0), 1u);
            // Form 30 counts every column (the third is the hidden one); the
            // other the visible ones (the third is a counter, never read).
            EXPECT_EQ(value.Type() ? Shown(value) : "<empty>", type == 30 ? "x" : "<empty>");
            third->Release();
            cabi::TablePart* pending = cursor.FindColumn(u"attente");
            ASSERT_NE(pending, nullptr);
            ASSERT_EQ(cursor.ReadColumn(pending, 0, &value, &error, report::kReadOptionKeepPending), 1u);
            EXPECT_EQ(Shown(value), "5");
            ASSERT_EQ(cursor.ReadColumn(pending, 0, &value, &error, 0), 1u);
            EXPECT_EQ(value.Type(), 0u) << "not read without option 2";
            ASSERT_EQ(cursor.ReadColumn(pending, 0, &value, &error, report::kReadOptionAlternative), 1u);
            EXPECT_EQ(value.Type(), 18u);
            pending->Release();
            cursor.Close();
        }
        element->Release();
    }
    vm::SetTableElement(u"FEN.TABLE", ::Rows(10, {7, 2, 9}));
    cabi::TableElement* element = vm::FindTableElement(u"FEN.TABLE");
    {
        report::CXRecordCursor cursor(element, true, true);
        CXError error;
        ASSERT_EQ(cursor.Open(&vm::TheVMHost(), &error), 1u);
        std::string visited;
        for (uint32_t found = cursor.First(false); found; found = cursor.Next())
            visited += std::to_string(cursor.RowNumber()) + " ";
        EXPECT_EQ(visited, "7 2 9 ");
        EXPECT_EQ(cursor.Previous(), 1u);
        EXPECT_EQ(cursor.RowNumber(), 9) << "back from past the end: the last row";
        EXPECT_EQ(cursor.Previous(), 1u);
        EXPECT_EQ(cursor.RowNumber(), 2);
        ASSERT_EQ(cursor.First(false), 1u);
        EXPECT_EQ(cursor.Previous(), 0u) << "Previous right after First";
    }
    element->Release();
}

TEST_F(ElementRowSourceTest, SourcesWithoutTheirElementSayWhy) {
    vm::SetTableElement(u"FEN.TABLE", ::Rows(2));
    vm::TableData notTable = ::Rows(2);
    notTable.kind = 4;
    vm::SetTableElement(u"FEN.BOUTON", notTable);
    for (const char16_t* name : {u"FEN.ABSENT", u"AUTRE.BOUTON", u"TABLE", u""}) {
        report::DataSource& source = Rows(name);
        Error().Clear();
        EXPECT_EQ(source.Open(nullptr, 0), 0u);
        EXPECT_EQ(Error().GetErrorId(), 210010u);
        EXPECT_EQ(source.ReadFirst(), 0u);
        EXPECT_EQ(Item(u"MONTANT"), "<not found>");
    }
    report::DataSource& source = Rows(u"FEN.TABLE");
    Error().Clear();
    source.SetName(u"FEN.AILLEURS");
    EXPECT_EQ(Error().GetErrorId(), 210010u);
    EXPECT_EQ(source.Open(nullptr, 0), 0u);
    source.SetName(u"FEN.TABLE");
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    EXPECT_EQ(Read(source), "2: 1/10 2/20");
}

// While reprints run, each opening and move is bracketed by the VM's hold.
TEST_F(ElementRowSourceTest, ReprintsHoldTheVMAroundEachMove) {
    vm::SetTableElement(u"FEN.TABLE", ::Rows(2));
    report::PrintJob job(nullptr, nullptr);
    for (const int32_t reprints : {0, 1}) {
        job.reprintCount = reprints;
        report->printJob = &job;
        report::DataSource& source = Rows(u"FEN.TABLE");
        ASSERT_EQ(source.Open(nullptr, 0), 1u);
        EXPECT_EQ(Read(source), "2: 1/10 2/20");
        source.Close();
        report->printJob = nullptr;
    }
    const std::vector<std::string> expected = {
        "move 0: 1", "move 1: 1", "move 1: 0", "move 3: 1", "move 0: 1", "move 1: 1", "move 1: 0", "move 3: 1",
        "hold 1", "move 0: 1", "move 1: 1", "move 1: 0", "move 3: 1", "hold 0",
        "hold 1", "move 0: 1", "hold 0", "hold 1", "move 1: 1", "hold 0", "hold 1", "move 1: 0", "hold 0", "move 3: 1",
    };
    EXPECT_EQ(vm::TableRequests(), expected);
}

// Duration, date and time columns hold texts that the cursor turns into
// values; Python's datetime reads the same texts (a time alone on
// 1900-01-01) and writes what the values' texts must be.
TEST_F(ElementRowSourceTest, DurationAndDateColumnsReadAsPythonReadsThem) {
    struct Cell {
        int32_t type;
        const char16_t* text;
    };
    const Cell cells[] = {
        {report::kDurationColumnType, u"1020304005"},   {report::kDurationColumnType, u"0000000000"},
        {report::kDurationColumnType, u"123235959999"}, {report::kDurationColumnType, u"-2000000250"},
        {report::kDurationColumnType, u"12:30"},        {report::kDurationColumnType, u"102030400"},
        {report::kDateColumnType, u"25/12/2026 13:45:10"}, {report::kDateColumnType, u"29/02/2024 00:00:59"},
        {report::kDateColumnType, u"01/03/1900"},       {report::kDateColumnType, u"29/02/1900 10:00:00"},
        {report::kDateColumnType, u"31/04/2026 10:00:00"}, {report::kDateColumnType, u"12/13/2026 10:00:00"},
        {report::kDateColumnType, u"01/01/2026 24:00:00"}, {report::kDateColumnType, u"pas une date"},
        {report::kTimeColumnType, u"13:45:10"},         {report::kTimeColumnType, u"23:59:59"},
        {report::kTimeColumnType, u"07:60:00"},         {report::kTimeColumnType, u""},
    };
    vm::TableData data;
    data.rows.emplace_back();
    std::string input;
    for (size_t i = 0; i < std::size(cells); ++i) {
        const std::u16string name = u"C" + std::u16string(1, char16_t(u'A' + i));
        data.columns.push_back({name, uint32_t(cells[i].type), 0, true});
        data.rows[0].push_back(T(cells[i].text));
        const std::u16string text = cells[i].text;
        input += std::to_string(cells[i].type) + "\t" + std::string(text.begin(), text.end()) + "\n";
    }
    vm::SetTableElement(u"FEN.TABLE", data);
    report::DataSource& source = Rows(u"FEN.TABLE");
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    ASSERT_EQ(source.ReadFirst(), 1u);
    std::string read;
    for (size_t i = 0; i < std::size(cells); ++i) {
        CXValue value;
        ASSERT_EQ(source.GetItemValue((u"C" + std::u16string(1, char16_t(u'A' + i))).c_str(), &value), 1u);
        const uint8_t type = value.Type();
        read += (type == 0 ? std::string("empty") : std::to_string(type) + " " + Shown(value)) + "\n";
    }
    const std::string expected = RunPythonJudge(R"PY(
import datetime, re, sys
for line in sys.stdin.read().splitlines():
    kind, text = line.split("\t")
    if kind == "20006":
        m = re.fullmatch(r"(-?)(\d+)(\d\d)(\d\d)(\d\d)(\d\d\d)", text)
        if not m or len(text.lstrip("-")) < 10: print("empty"); continue
        d, h, mi, s, ms = (int(g) for g in m.groups()[1:])
        total = datetime.timedelta(days=d, hours=h, minutes=mi, seconds=s, milliseconds=ms)
        ms_all = total // datetime.timedelta(milliseconds=1)
        d, rest = divmod(ms_all, 86400000)
        h, rest = divmod(rest, 3600000)
        mi, rest = divmod(rest, 60000)
        s, ms = divmod(rest, 1000)
        print("27 %s%d%02d%02d%02d%03d" % (m.group(1), d, h, mi, s, ms))
        continue
    value = None
    forms = ["%d/%m/%Y %H:%M:%S", "%d/%m/%Y"] if kind == "20004" else ["%H:%M:%S"]
    for form in forms:
        try: value = datetime.datetime.strptime(text, form); break
        except ValueError: pass
    print("empty" if value is None else "26 " + value.strftime("%Y%m%d%H%M%S") + "000")
)PY", input);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(read, expected);
}

// Positions: a saved row is read again after the source moved on, and the
// source goes on from it; in selection mode the row is the selection's.
TEST_F(ElementRowSourceTest, PositionsReturnToTheirRow) {
    for (const bool selectionOnly : {false, true}) {
        vm::SetTableElement(u"FEN.TABLE", ::Rows(10, {7, 2, 9, 4}));
        report->selectionOnly = selectionOnly;
        auto& rows = static_cast<report::ElementRowSource&>(Rows(u"FEN.TABLE"));
        ASSERT_EQ(rows.Open(nullptr, 0), 1u);
        ASSERT_EQ(rows.ReadFirst(), 1u);
        ASSERT_EQ(rows.ReadNext(1), 1u);
        report::SourcePosition* kept = rows.SavePosition();
        ASSERT_NE(kept, nullptr);
        const std::string row = std::to_string(rows.CurrentRow()) + "/" + Item(u"MONTANT");
        EXPECT_EQ(row, "2/20");
        while (rows.ReadNext(1)) {}
        rows.RestorePosition(kept, 1);
        EXPECT_EQ(std::to_string(rows.CurrentRow()) + "/" + Item(u"MONTANT"), row) << selectionOnly;
        ASSERT_EQ(rows.ReadNext(1), 1u);
        EXPECT_EQ(std::to_string(rows.CurrentRow()) + "/" + Item(u"MONTANT"), selectionOnly ? "9/90" : "3/30");
        kept->Release();
        rows.Close();
        EXPECT_EQ(rows.SavePosition(), nullptr) << "no position without an open cursor";
    }
}

// The element's current row through the gate: the index from 0, and the
// three special indexes the element may report.
TEST_F(ElementRowSourceTest, TheCursorReportsTheElementsCurrentIndexAndState) {
    struct StateCase {
        int64_t reported;
        int32_t index, state;
    };
    const StateCase cases[] = {{0, 2, -1}, {0x7FFF0002, 0x7FFF0001, 0}, {0x7FFF0003, 0x7FFF0002, 1},
                               {0x7FFF0004, 0x7FFF0003, 2}, {0x7FFF0005, 0x7FFF0004, -1}};
    for (const StateCase& c : cases) {
        vm::TableData data = ::Rows(5);
        data.reportedRow = c.reported;
        vm::SetTableElement(u"FEN.TABLE", data);
        cabi::TableElement* element = vm::FindTableElement(u"FEN.TABLE");
        ASSERT_NE(element, nullptr);
        {
            report::CXRecordCursor cursor(element, true, false);
            CXError error;
            ASSERT_EQ(cursor.Open(&vm::TheVMHost(), &error), 1u);
            ASSERT_EQ(cursor.First(false), 1u);
            ASSERT_EQ(cursor.Next(), 1u);
            ASSERT_EQ(cursor.Next(), 1u);
            EXPECT_EQ(cursor.GetCurrentIndex(&error), c.index) << c.reported;
            EXPECT_EQ(cursor.GetState(&error), c.state) << c.reported;
            CXValue row;
            ASSERT_EQ(cursor.ReadCurrentInto(&row), 1u);
            EXPECT_EQ(Shown(row), "3");
        }
        element->Release();
    }
}

}  // namespace
