// The label engines over the seven clients of the SQLite fixture, on a
// device that keeps the page flow's measures: a label goes at the flow's
// current height and the label's own left; the last of a row moves the
// flow down by its height and the top offset handed with it. Each case's
// positions are predicted from the sheet alone (row, column, rows a page
// holds): skipped positions, copies, fill-the-page, a page break between
// rows, a sheet wider than the page, labels the device refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "abi/layout_object.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/element_layouts.h"
#include "report/run/label_engine.h"
#include "report/run/print_job.h"
#include "report/run/sorted_element_list.h"
#include "tests/report/run/program_fed_fixture.h"
#include "tests/support/recording_print_service.h"

namespace {

constexpr uint32_t kReadDataEvent = 0x5000F, kStart = 0x50000;
constexpr int32_t kPageDescription = 5;

class SheetDevice : public RecordingPrintService {
public:
    struct Label {
        int page;
        double left, top;
        std::u16string text;
        bool blank;  // an empty position: no controls
    };
    std::vector<Label> labels;
    int page = 1;
    double space = 0;
    std::vector<int> refused;  // the indexes of the placements answered 0
    int calls = 0;
    int32_t code = 10;  // the destination's: PDF; 5 (HTML) is a page description, without pages

    int32_t GetDestinationCode() override { return code; }

    uint32_t PlacePageFlowItem(void* item, uint32_t advance, double extra, double* outPosition) override {
        auto* layout = static_cast<cabi::LayoutObject*>(item);
        const double height = layout->GetHeight();
        if (std::find(refused.begin(), refused.end(), calls++) != refused.end()) return 0;
        if (code != kPageDescription && (space < 0.1 || height >= space + 0.1)) return 0;
        std::u16string text;
        report::SortedElementList* children = report::ChildrenOf(layout);
        if (children && children->Count() && children->At(0)->GetControlText())
            text = children->At(0)->GetControlText()->GetText();
        labels.push_back({page, layout->GetLeft(), pageHeight - space, text, !children || !children->Count()});
        if (advance) space -= height + extra;
        *outPosition = space;
        return 1;
    }
    uint32_t EndPageFlowPage() override {
        ++page;
        space = pageHeight;
        return 1;
    }
};

class LabelEngineTest : public ProgramFedFixture {
protected:
    void SetUp() override {
        ProgramFedFixture::SetUp();
        report->reportKind = report::kLabelReport;
        report->labelCount = 3;
        report->horizontalSpacing = 5;
        report->verticalSpacing = 4;
        body = AddBlock(u"ETIQUETTE", report::kBodyBlock);
        body->SetUniqueId(0x2001);
        body->rect = {0, kHeight, 0, kWidth};
        report::ControlObject* name = AddControl(body, u"NOM", 15);
        name->SetUniqueId(0x2002);
        name->rect = {0, 6, 0, kWidth};
        name->displayedItem = u"CLIENT.NOM";
        device.space = device.pageHeight;
    }
    void TearDown() override {
        delete job;
        service->DeleteThis(1);
        ProgramFedFixture::TearDown();
    }
    report::RunEngine* Run() {
        UseProcedures({{kReportId, kStart, u"premier = Vrai"}, {kReportId, kReadDataEvent, kReadData}});
        job = new report::PrintJob(service, &device);
        if (!job->PushReport(report, nullptr)) return nullptr;
        report::RunEngine* engine = report->runEngine;
        engine->Run(0);
        return engine;
    }
    // A fresh job, device and error for the next case of a table.
    void NextCase() {
        delete job;
        job = nullptr;
        ForgetProcedures();
        service->GetErrorObject()->Clear();
        device.labels.clear();
        device.calls = 0;
        device.page = 1;
        device.space = device.pageHeight;
    }
    // Where the n-th position of the sheet lies: its page, left and top.
    struct Position {
        int page;
        double left, top;
    };
    Position Expected(int n) const {
        const int across = int(report->labelCount);
        const double pitch = kHeight + report->verticalSpacing;
        int rows = 0;  // rows a page holds: the flow's fit rule
        while (device.pageHeight - rows * pitch >= 0.1 && kHeight < device.pageHeight - rows * pitch + 0.1) ++rows;
        const int row = n / across, column = n % across;
        return {1 + row / rows, column * (kWidth + report->horizontalSpacing), (row % rows) * pitch};
    }
    void ExpectSheet(const std::vector<std::u16string>& texts, int firstPosition) {
        ASSERT_EQ(device.labels.size(), texts.size() + size_t(firstPosition));
        for (size_t i = 0; i < device.labels.size(); ++i) {
            const Position at = Expected(int(i));
            const SheetDevice::Label& label = device.labels[i];
            EXPECT_EQ(label.page, at.page) << i;
            EXPECT_NEAR(label.left, at.left, 0.1) << i;
            EXPECT_NEAR(label.top, at.top, 0.1) << i;
            const std::u16string want = i < size_t(firstPosition) ? u"" : texts[i - size_t(firstPosition)];
            EXPECT_EQ(label.text, want) << i;
        }
    }

    static constexpr double kWidth = 60, kHeight = 100;
    report::BlockObject* body = nullptr;
    SheetDevice device;
    report::PrintJob* job = nullptr;
    report::ReportProxy* service = new report::ReportProxy();
};

TEST_F(LabelEngineTest, LabelReportsGetALabelEngineAndTheFirstRowWordItsVariant) {
    for (const uint32_t word : {0u, 1u}) {
        report->fixedWidthWord = word;
        report::PrintJob pushed(nullptr, &device);
        ASSERT_EQ(pushed.PushReport(report, nullptr), 1u);
        EXPECT_NE(dynamic_cast<report::LabelRunEngine*>(report->runEngine), nullptr);
        EXPECT_EQ(dynamic_cast<report::LabelRunEngineFirstRow*>(report->runEngine) != nullptr, word != 0);
    }
}

TEST_F(LabelEngineTest, EachRecordTakesTheNextPositionRowsDownThePages) {
    const struct {
        const char* name;
        uint32_t skip, copies;
    } cases[] = {{"plain", 0, 1}, {"two positions skipped", 2, 1}, {"two copies", 0, 2}, {"both", 2, 2}};
    std::vector<std::u16string> records;  // the plain case's texts, one a record
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report->firstLabelNumber = c.skip;
        report->labelCopies = c.copies;
        report::RunEngine* engine = Run();
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->recordsPrinted, 7);
        if (records.empty())
            for (const SheetDevice::Label& label : device.labels) records.push_back(label.text);
        ASSERT_EQ(records.size(), 7u);
        std::vector<std::u16string> texts;
        for (const std::u16string& text : records)
            for (uint32_t copy = 0; copy < c.copies; ++copy) texts.push_back(text);
        ExpectSheet(texts, int(c.skip));
        NextCase();
    }
}

// With 3 across and 2 rows a page, each record's label fills its own page.
TEST_F(LabelEngineTest, AFillThePageBodyRepeatsEachLabelToTheEndOfItsPage) {
    body->wordE = 1;
    ASSERT_NE(Run(), nullptr);
    ASSERT_EQ(device.labels.size(), 42u);
    std::vector<std::u16string> texts;
    for (size_t i = 0; i < 42; i += 6) texts.insert(texts.end(), 6, device.labels[i].text);
    ExpectSheet(texts, 0);
    EXPECT_EQ(device.page, 7);
}

TEST_F(LabelEngineTest, ASheetWiderThanThePageStopsBeforeTheFirstLabel) {
    report->labelCount = 4;
    report::RunEngine* engine = Run();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(device.labels.empty());
    EXPECT_EQ(job->stopping, 1u);
    EXPECT_EQ(engine->recordsPrinted, 0);
    EXPECT_EQ(service->GetErrorObject()->GetErrorId(), 210003u);
}

// A label the device refuses raises the error and the run goes on; when it
// was the last of its row the row still ends, below or on a new page as
// the flow says: no label ever lies over another.
TEST_F(LabelEngineTest, ALabelTheDeviceRefusesRaisesTheErrorAndNoRowPrintsOverAnother) {
    const struct {
        const char* name;
        std::vector<int> refused;
        Position fourth;  // where the fourth record's label goes
    } cases[] = {
        {"inside a row", {1}, Expected(3)},
        {"the last of a row", {2}, Expected(3)},
        {"the last of a row and the row's end", {2, 3}, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.refused = c.refused;
        report::RunEngine* engine = Run();
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(service->GetErrorObject()->GetErrorId(), 210003u);
        EXPECT_EQ(engine->recordsPrinted, 7);
        std::vector<SheetDevice::Label> records;
        std::set<std::tuple<int, long, long>> taken;
        for (const SheetDevice::Label& label : device.labels) {
            if (!label.blank) records.push_back(label);
            EXPECT_TRUE(taken.insert({label.page, std::lround(label.left), std::lround(label.top)}).second)
                << "two labels at page " << label.page << ", " << label.left << ", " << label.top;
        }
        ASSERT_EQ(records.size(), 6u);
        EXPECT_EQ(records[2].page, c.fourth.page);
        EXPECT_NEAR(records[2].left, c.fourth.left, 0.1);
        EXPECT_NEAR(records[2].top, c.fourth.top, 0.1);
        NextCase();
    }
}

// A page description has no pages: the rows follow each other on one.
TEST_F(LabelEngineTest, OnAPageDescriptionTheRowsNeverBreakThePage) {
    device.code = kPageDescription;
    report->firstLabelNumber = 6;
    ASSERT_NE(Run(), nullptr);
    ASSERT_EQ(device.labels.size(), 13u);
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(device.labels[i].page, 1) << i;
        EXPECT_NEAR(device.labels[i].top, double(i / 3) * (kHeight + report->verticalSpacing), 0.1) << i;
    }
    EXPECT_EQ(device.page, 1);
}

// The first-row variant prints the start and end blocks as labels too.
TEST_F(LabelEngineTest, TheFirstRowVariantPrintsTheReportsBlocksInLabelPositions) {
    report->fixedWidthWord = 1;
    for (const uint16_t kind : {report::kStartBlock, report::kEndBlock}) {
        report::BlockObject* block = AddBlock(kind == report::kStartBlock ? u"DEBUT" : u"FIN", kind);
        block->SetUniqueId(0x2100 + kind);
        block->rect = {0, kHeight, 0, kWidth};
    }
    ASSERT_NE(Run(), nullptr);
    ASSERT_EQ(device.labels.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(device.labels[size_t(i)].page, Expected(i).page) << i;
        EXPECT_NEAR(device.labels[size_t(i)].left, Expected(i).left, 0.1) << i;
        EXPECT_NEAR(device.labels[size_t(i)].top, Expected(i).top, 0.1) << i;
    }
}

}  // namespace
