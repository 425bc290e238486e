// The cross-table engine over a query of the SQLite fixture: the grid it
// prints (headings, rows, cells and the three totals) judged by a pivot
// that Python's sqlite3 makes of the same query, its fit to the page, the
// template errors, two records for one cell, headings the grid does not
// know, and a restart that prints the same grid.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "abi/layout_object.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/elements/report_object.h"
#include "report/run/cross_table_engine.h"
#include "report/run/data_source.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/sorted_element_list.h"
#include "tests/report/run/program_fed_fixture.h"
#include "tests/support/recording_print_service.h"

namespace {

constexpr uint16_t kCaption = 14, kData = 15, kCalculated = 16;
constexpr uint16_t kSum = 1;
constexpr uint32_t kTemplateMissing = 210067, kCellTaken = 210073;

// Placed layouts as text: each layout's children by left, "label: cells
// = total", an empty text as "."; a restart starts the list again.
class GridDevice : public RecordingPrintService {
public:
    std::vector<std::string> placed;
    int restarts = 0;

    uint32_t PlacePageFlowItem(void* item, uint32_t, double, double* position) override {
        auto* layout = static_cast<cabi::LayoutObject*>(item);
        *position -= layout->GetHeight();
        std::map<double, std::string> byLeft;
        report::SortedElementList* children = report::ChildrenOf(layout);
        for (int32_t i = 0; children && i < children->Count(); ++i) {
            CXString* text = children->At(i)->GetControlText();
            std::string shown;
            for (const char16_t* c = text ? text->GetText() : u""; *c; ++c) shown += char(*c);
            byLeft[children->At(i)->GetLeft()] = shown.empty() ? "." : shown;
        }
        std::string line;
        size_t n = 0;
        for (const auto& [left, text] : byLeft) {
            line += text;
            ++n;
            line += n == 1 ? ": " : n + 1 == byLeft.size() ? " = " : n == byLeft.size() ? "" : " ";
        }
        placed.push_back(line);
        return 1;
    }
    uint32_t EndPageFlowPage() override { return 1; }
    uint32_t SetDestinationForReport(void* a, void* b, int32_t c, const char16_t* name) override {
        placed.clear();
        ++restarts;
        return RecordingPrintService::SetDestinationForReport(a, b, c, name);
    }
    std::string Grid() const {
        std::string out;
        for (const std::string& line : placed) out += line + "\n";
        return out;
    }
};

// The report: the headings in the start block, a row in the body, the
// column totals in the end block; one template column 20 mm wide at 30 mm.
class CrossTableTest : public ProgramFedFixture {
protected:
    void SetUp() override {
        ProgramFedFixture::SetUp();
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
        service_ = new report::ReportProxy();
        Build();
    }
    // The next case's report, job and procedures.
    void Again() {
        delete job_;
        job_ = nullptr;
        ForgetProcedures();
        device_.placed.clear();
        report->Release();
        report = new report::ReportObject();
        report->descriptionVersion = report::kDescriptionVersion;
        report->SetName(u"ESSAI");
        report->SetUniqueId(kReportId);
        report->sourceName = u"CLIENT";
        Build();
    }
    void Build() {
        report->reportKind = 6;
        report->sourceKind = 1;
        database_->AddRef();
        report->databaseContext = database_;
        report->pageWidth = 210;
        report->leftMargin = report->rightMargin = 10;
        report->pageHeight = 297;
        header_ = Block(u"ENTETE", 1);
        body_ = Block(u"CORPS", 4);
        end_ = Block(u"FIN", 12);
        Control(header_, u"ENTETERUBV", kCaption, 0, 30)->caption = u"Region";
        Control(header_, u"RUBH1", kData, 30, 20)->displayedItem = u"COL";
        Control(header_, u"ENTETECALCULH", kCaption, 50, 20)->caption = u"Total";
        Control(body_, u"RUBV", kData, 0, 30)->displayedItem = u"LIGNE";
        Control(body_, u"RUBC1", kData, 30, 20)->displayedItem = u"VAL";
        Control(end_, u"LIBTOTAL", kCaption, 0, 30)->caption = u"Total";
        // Sums whose operand is the cell item: the grid alone feeds them.
        for (auto [block, name, left] : {std::tuple{body_, u"CALCULH", 50.0}, std::tuple{end_, u"CALCULV1", 30.0},
                                         std::tuple{end_, u"TOTAL", 50.0}}) {
            report::ControlObject* total = Control(block, name, kCalculated, left, 20);
            total->subKind = kSum;
            total->displayedItem = u"VAL";
        }
    }
    void TearDown() override {
        delete job_;
        service_->DeleteThis(1);
        ProgramFedFixture::TearDown();
    }
    report::BlockObject* Block(const char16_t* name, uint16_t kind) {
        report::BlockObject* block = AddBlock(name, kind);
        block->rect = {0, 8, 0, 190};
        block->SetUniqueId(id_++);
        return block;
    }
    report::ControlObject* Control(report::BlockObject* block, const char16_t* name, uint16_t kind, double left,
                                   double width) {
        report::ControlObject* control = AddControl(block, name, kind);
        control->rect = {1, 7, left, left + width};
        control->layoutWordQ = 1;
        control->font.lfHeight = -40;
        control->SetUniqueId(id_++);
        return control;
    }
    // The report's query, its job and its engine.
    report::CrossTableRunEngine* Engine(const std::string& sql) {
        report->descriptionBlob.assign(sql.begin(), sql.end());
        report->PreparePrint();
        UseProcedures({});
        job_ = new report::PrintJob(service_, &device_);
        if (!job_->PushReport(report, nullptr)) return nullptr;
        return dynamic_cast<report::CrossTableRunEngine*>(report->runEngine);
    }
    std::string Judged(const std::string& sql) {
        return judge::RunPythonFile("tests/report/run/cross_table_judge.py", {dataFile_, sql}).out;
    }
    static std::string Values(const std::string& rows) {
        return "SELECT column1 AS LIGNE, column2 AS COL, column3 AS VAL FROM (VALUES " + rows + ")";
    }
    bool Sent(const char16_t* operation) {
        for (const auto& line : device_.lines)
            if (line.operation == operation) return true;
        return false;
    }
    uint32_t ErrorId() { return service_->GetErrorObject()->GetErrorId(); }

    report::ReportProxy* service_ = nullptr;
    GridDevice device_;
    report::PrintJob* job_ = nullptr;
    report::BlockObject* header_ = nullptr;
    report::BlockObject* body_ = nullptr;
    report::BlockObject* end_ = nullptr;
    uint64_t id_ = 0x3001;
};

TEST_F(CrossTableTest, TheGridIsThePivotOfItsRecords) {
    const struct {
        const char* what;
        const char* rows;
        int32_t columns;
    } cases[] = {
        {"two rows, two columns", "('A', 'x', 1), ('A', 'y', 2), ('B', 'x', 3)", 2},
        {"rows follow the records: A, B, A", "('A', 'x', 1), ('B', 'y', 2), ('A', 'y', 4)", 2},
        {"a heading met again makes no column", "('A', 'x', 1), ('A', 'y', 2), ('B', 'x', 3), ('B', 'z', 5)", 3},
        {"one record", "('A', 'x', 7)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sql = Values(c.rows);
        report::CrossTableRunEngine* engine = Engine(sql);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->Run(0), 1u) << ErrorId();
        EXPECT_EQ(job_->stopping, 0u);
        EXPECT_EQ(engine->columnCount, c.columns);
        EXPECT_EQ(device_.Grid(), Judged(sql));
        Again();
    }
}

// A missing template stops the job with 210067 before the document opens;
// two records for one row and column stop it with 210073.
TEST_F(CrossTableTest, MissingTemplatesAndTakenCellsStopTheJob) {
    const char kGrid[] = "('A', 'x', 1), ('B', 'x', 3)";
    const struct {
        const char* what;
        const char16_t* removed;
        const char* records;
        uint32_t error;
        int32_t rows;
    } cases[] = {
        {"no heading", u"RUBH1", kGrid, kTemplateMissing, 0},
        {"no cell", u"RUBC1", kGrid, kTemplateMissing, 0},
        {"no row heading", u"RUBV", kGrid, kTemplateMissing, 0},
        {"two records in one cell", nullptr, "('A', 'x', 1), ('A', 'x', 2)", kCellTaken, 0},
        {"a later row's cell taken twice", nullptr, "('A', 'x', 1), ('B', 'x', 2), ('B', 'x', 3)", kCellTaken, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.removed) report->DeleteControl(report->FindControlByName(c.removed));
        report::CrossTableRunEngine* engine = Engine(Values(c.records));
        ASSERT_NE(engine, nullptr);
        engine->Run(0);
        EXPECT_EQ(ErrorId(), c.error);
        EXPECT_EQ(job_->stopping, 1u);
        EXPECT_EQ(engine->recordsPrinted, c.rows);
        EXPECT_EQ(Sent(u"StartPageFlow"), c.error == kCellTaken);
        Again();
    }
}

// A record whose heading is no column fills no cell and raises nothing.
TEST_F(CrossTableTest, ARecordOfAnUnknownHeadingIsIgnored) {
    report::CrossTableRunEngine* engine = Engine(Values("('A', 'x', 1), ('A', 'y', 2)"));
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->source->Open(nullptr, 0), 1u);
    engine->sourceNeedsOpen = 0;
    engine->PrepareReport();
    ASSERT_EQ(engine->columnCount, 2);
    CXValue other;
    CXValue::SetType18(&other, u"z");
    report->FindControlByName(u"RUBH2")->SetValue(&other);
    ASSERT_EQ(engine->ReadFirstRecord(nullptr), 1u);
    EXPECT_EQ(engine->PrintRecord(1), 1u);
    ASSERT_EQ(engine->ReadNextRecord(nullptr, 1), 1u);
    EXPECT_EQ(engine->PrintRecord(0), 1u);
    CXValue first, second;
    report->FindControlByName(u"RUBC1")->GetValue(&first);
    report->FindControlByName(u"RUBC2")->GetValue(&second);
    ASSERT_EQ(CXValue::ConvertTo(&first, 18), 0u);
    EXPECT_EQ(Text(first), "1");
    EXPECT_EQ(second.Type(), 0);
    EXPECT_EQ(ErrorId(), 0u);
    EXPECT_EQ(job_->stopping, 0u);
}

// The grid is scaled to the usable width (190 mm) only when it is more
// than 0.1 mm wider: every control of mode word above 0, its left, width,
// font and size value.
TEST_F(CrossTableTest, AGridWiderThanThePageIsScaledToIt) {
    const struct {
        double excess;
        bool scaled;
    } cases[] = {{0.05, false}, {1.0, true}, {-20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.excess);
        // Two columns of 20 mm from 30 mm and a 20 mm row total: 110 mm.
        report->pageWidth = 20 + 90 - c.excess;
        report::ControlObject* plain = report->FindControlByName(u"LIBTOTAL");
        plain->layoutWordQ = 0;
        report->FindControlByName(u"RUBH1")->layoutPair = 4;
        report::CrossTableRunEngine* engine = Engine(Values("('A', 'x', 1), ('A', 'y', 2)"));
        ASSERT_NE(engine, nullptr);
        ASSERT_EQ(engine->source->Open(nullptr, 0), 1u);
        engine->PrepareReport();
        const double f = c.scaled ? (90 - c.excess) / 90 : 1.0;
        const report::ControlObject* second = report->FindControlByName(u"RUBH2");
        ASSERT_NE(second, nullptr);
        EXPECT_NEAR(second->rect.left, 50 * f, 1e-9);
        EXPECT_NEAR(second->Width(), 20 * f, 1e-9);
        const report::ControlObject* total = report->FindControlByName(u"CALCULH");
        EXPECT_NEAR(total->rect.left, 70 * f, 1e-9);
        EXPECT_NEAR(report->FindControlByName(u"RUBH1")->layoutPair, 4 * f, 1e-9);
        EXPECT_EQ(report->FindControlByName(u"RUBH1")->font.lfHeight, c.scaled ? LONG(std::trunc(-40 * f)) : -40);
        EXPECT_EQ(plain->Width(), 30) << "mode word 0 keeps its size";
        Again();
    }
}

// A device cancel with a code restarts the job: the clones go with the
// reset job and the same grid prints again, each column once.
TEST_F(CrossTableTest, ARestartPrintsTheSameGridWithEachColumnOnce) {
    const std::string sql = Values("('A', 'x', 1), ('A', 'y', 2), ('B', 'x', 3), ('C', 'y', 4)");
    device_.pollsBeforeStop = 2;
    device_.stopCode = 5;
    ASSERT_NE(Engine(sql), nullptr);
    EXPECT_EQ(job_->RunReport(u"ESSAI"), 1u);
    EXPECT_EQ(device_.restarts, 1);
    EXPECT_EQ(device_.Grid(), Judged(sql));
    EXPECT_EQ(report->FindControlByName(u"RUBH3"), nullptr);
    int32_t headings = 0;
    for (int32_t i = 0; i < header_->ControlCount(); ++i)
        headings += CXString(header_->ControlAt(i)->GetName()).StartsWith(u"RUBH") ? 1 : 0;
    EXPECT_EQ(headings, 2);
}

// No record: the start and end blocks print, no row.
TEST_F(CrossTableTest, AnEmptySourcePrintsNoRow) {
    report::CrossTableRunEngine* engine = Engine(Values("('A', 'x', 1)") + " WHERE 0");
    ASSERT_NE(engine, nullptr);
    engine->Run(0);
    EXPECT_EQ(engine->recordsPrinted, 0);
    for (const std::string& line : device_.placed) EXPECT_EQ(line.rfind("A:", 0), std::string::npos) << line;
}

}  // namespace
