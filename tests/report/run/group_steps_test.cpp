// Groups and running totals in the record loop, over an embedded query on
// the table VENTE that tests/report/run/group_judge.py adds to the data
// file: two groups (region, town) with their headers and footers, sums,
// averages, counts, minimums, maximums and shares, judged line by line by
// Python's sqlite3; breaks decided by an event; a repeated group header
// cut to the next page; page numbers; bad groups and operands.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "abi/layout_object.h"
#include "frame/errors/xerror.h"
#include "report/component/report_proxy.h"
#include "report/run/break_key.h"
#include "report/run/element_layouts.h"
#include "report/run/print_job.h"
#include "report/run/run_engine.h"
#include "report/run/running_calculation.h"
#include "report/run/value_formatting.h"
#include "tests/report/run/program_fed_fixture.h"
#include "tests/support/recording_print_service.h"
#include "vm/reports/project_reports.h"

namespace {

const char kJudge[] = "tests/report/run/group_judge.py";
const char kQuery[] = "SELECT REGION, VILLE, MONTANT FROM VENTE ORDER BY REGION, VILLE, rowid";

// A shown text in ASCII, its no-break spaces as spaces.
void AppendPlain(const char16_t* text, std::string& out) {
    for (const char16_t* p = text ? text : u""; *p; ++p) out += *p == 0xA0 ? ' ' : char(*p);
}

// Records each layout it is handed: its page, its kind and its children's
// texts, left to right; each page's header before its first layout and
// its footer at its end, taken from the job as the page flow takes them.
class GroupDevice : public RecordingPrintService {
public:
    struct Placed {
        int page;
        uint16_t kind;
        std::string texts;
    };
    std::vector<Placed> placed;
    int page = 1;
    // A control whose display text each cancel poll reads as a script
    // does, through its caption property: each text it showed, in order.
    report::ControlObject* watched = nullptr;
    std::vector<std::string> watchedTexts;

    uint32_t StartPageFlow(void* caller, void* context, const char16_t* name, double footer, void* header,
                           void* footerCall, uint32_t flags, uint32_t a, uint32_t b, double x, double y,
                           uint32_t c) override {
        context_ = context;
        header_ = reinterpret_cast<HeaderCall>(header);
        footer_ = reinterpret_cast<FooterCall>(footerCall);
        return RecordingPrintService::StartPageFlow(caller, context, name, footer, header, footerCall, flags, a, b,
                                                    x, y, c);
    }
    uint32_t PlacePageFlowItem(void* item, uint32_t, double, double* outPosition) override {
        if (!headerTaken_ && header_) {
            headerTaken_ = true;
            cabi::LayoutObject* top = nullptr;
            header_(context_, &top);
            Keep(top);
        }
        auto* layout = static_cast<cabi::LayoutObject*>(item);
        layout->AddRef();
        Keep(layout);
        *outPosition -= layout->GetHeight();
        return 1;
    }
    uint32_t IsStoppedWithCode(uint32_t* code) override {
        if (watched) ReadWatched();
        return RecordingPrintService::IsStoppedWithCode(code);
    }
    uint32_t EndPageFlowPage() override {
        CloseLastPage();
        ++page;
        return 1;
    }
    // The page's footer (the last page's, at the end).
    void CloseLastPage() {
        if (!footer_) return;
        cabi::LayoutObject *bottom = nullptr, *before1 = nullptr, *before2 = nullptr;
        uint32_t sticks = 0;
        footer_(context_, 0, &bottom, &before1, &before2, &sticks);
        Keep(bottom);
        headerTaken_ = false;
    }

private:
    void ReadWatched() {
        CXValue text;
        CXError error;
        watched->GetPropCaption(&text, &error);
        const char16_t* units = nullptr;
        CXValue::nGetString(&text, &units);
        std::string read;
        AppendPlain(units, read);
        if (watchedTexts.empty() || watchedTexts.back() != read) watchedTexts.push_back(read);
    }

    using HeaderCall = void (*)(void*, cabi::LayoutObject**);
    using FooterCall = void (*)(void*, double, cabi::LayoutObject**, cabi::LayoutObject**, cabi::LayoutObject**,
                                uint32_t*);
    // Takes over the reference it is given.
    void Keep(cabi::LayoutObject* layout) {
        if (!layout) return;
        std::string texts;
        report::SortedElementList* children = report::ChildrenOf(layout);
        for (int32_t i = 0; children && i < children->Count(); ++i) {
            const CXString* text = children->At(i)->GetControlText();
            if (!text || text->IsEmpty()) continue;
            AppendPlain(text->GetText(), texts);
            texts += ' ';
        }
        if (!texts.empty()) texts.pop_back();
        placed.push_back({page, layout->GetTypeCode(), texts});
        layout->Release();
    }

    void* context_ = nullptr;
    HeaderCall header_ = nullptr;
    FooterCall footer_ = nullptr;
    bool headerTaken_ = false;
};

class GroupStepsTest : public ProgramFedFixture {
protected:
    void SetUp() override {
        ProgramFedFixture::SetUp();
        ASSERT_EQ(values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2), 1u);
        ASSERT_EQ(judge::RunPythonFile(kJudge, {"make", dataFile_}).status, 0);
        SalesQuery();
        service = new report::ReportProxy();
    }
    void SalesQuery() {
        report->SetName(u"ESSAI");
        report->SetUniqueId(kReportId);
        report->sourceKind = 9;
        report->sourceName = u"VENTE";
        report->descriptionBlob.assign(kQuery, kQuery + sizeof kQuery - 1);
        report->reportKind = 1;
        database_->AddRef();
        report->databaseContext = database_;
    }
    // The next case's report, without blocks.
    void FreshReport() {
        report->Release();
        report = new report::ReportObject();
        report->descriptionVersion = report::kDescriptionVersion;
        SalesQuery();
    }
    void TearDown() override {
        delete job;
        service->DeleteThis(1);
        ProgramFedFixture::TearDown();
    }
    report::BlockObject* Block(const char16_t* name, uint16_t kind, double height, uint32_t key = 0xFFFFFFFFu,
                               const char16_t* item = nullptr) {
        report::BlockObject* block = AddBlock(name, kind);
        block->SetUniqueId(nextId++);
        block->rect = {0, height, 0, 190};
        block->breakKey = key;
        if (item) block->displayedItem = item;
        if (kind == 6 || kind == 7) Link(block, key);
        return block;
    }
    // The group of the key, as a loaded description links it: a header
    // makes it, a footer joins it.
    void Link(report::BlockObject* block, uint32_t key) {
        report::BreakKey* link = nullptr;
        for (int32_t i = 0; i < report->BreakLinkCount(); ++i)
            if (report->BreakLinkAt(i)->expression == key) link = report->BreakLinkAt(i);
        if (!link) {
            link = new report::BreakKey(block->displayedItem.GetText(), key);
            report->AddBreakLink(link);
        }
        (block->typeCode == 6 ? link->headerBlock : link->footerBlock) = block;
        block->runTime[report::kBreakLinkWord] = reinterpret_cast<uintptr_t>(link);
    }
    // A control left of the ones added after it in its block: a data
    // item (kind 15), or a calculation (kind 16) of `calculation`.
    report::ControlObject* Control(report::BlockObject* block, const char16_t* name, const char16_t* item,
                                   uint16_t calculation = 0, const char16_t* mask = u"999 999,99") {
        report::ControlObject* control = AddControl(block, name, calculation ? 16 : 15);
        control->SetUniqueId(nextId++);
        const double left = 20.0 * block->ControlCount();
        control->rect = {0, block->Height(), left, left + 18};
        control->displayedItem = item;
        if (mask) {
            control->valueKind = report::kNumericNoCurrencyKind;
            CXValue::SetType18(&control->inputMask, mask);
        }
        control->runTime[report::kBreakLinkWord] = block->runTime[report::kBreakLinkWord];
        control->subKind = calculation;
        if (calculation) control->CreateRunningCalculation();
        return control;
    }
    // The sales report: regions, towns within them, their totals.
    void SalesReport(uint32_t repeatTowns = 0) {
        report::BlockObject* region = Block(u"G_REGION", 6, 6, 1, u"REGION");
        Control(region, u"REGION", u"REGION", 0, nullptr);
        report::BlockObject* town = Block(u"G_VILLE", 6, 6, 2, u"VILLE");
        town->wordF = repeatTowns;
        Control(town, u"VILLE", u"VILLE", 0, nullptr);
        report::BlockObject* body = Block(u"CORPS", 4, 5);
        Control(body, u"VILLE", u"VILLE", 0, nullptr);
        Control(body, u"MONTANT", u"MONTANT");
        Control(body, u"PART", u"MONTANT", 3);
        report::BlockObject* townEnd = Block(u"P_VILLE", 7, 6, 2);
        Control(townEnd, u"VILLE", u"VILLE", 0, nullptr);
        for (uint16_t kind : {4, 5, 9, 10, 11})
            Control(townEnd, (u"C" + std::u16string(1, char16_t('0' + kind))).c_str(), u"MONTANT", kind,
                    kind == 9 ? nullptr : u"999 999,99");
        report::BlockObject* regionEnd = Block(u"P_REGION", 7, 6, 1);
        Control(regionEnd, u"REGION", u"REGION", 0, nullptr);
        Control(regionEnd, u"SOMME", u"MONTANT", 4);
        Control(regionEnd, u"NB", u"MONTANT", 9, nullptr);
        report::BlockObject* end = Block(u"FIN", 12, 6);
        Control(end, u"TOTAL", u"MONTANT", 1);
        Control(end, u"NB", u"", 6, nullptr);
    }
    // The job and its engine; the report's execution object without
    // procedures unless the test gave some.
    report::RunEngine* Engine() {
        if (!report->executionObject) UseProcedures({});
        job = new report::PrintJob(service, &device);
        if (!job->PushReport(report, nullptr)) return nullptr;
        return report->runEngine;
    }
    // The group, body and end layouts as the judge writes them.
    std::string Printed() {
        std::string out;
        for (const auto& placed : device.placed) {
            const char* word = nullptr;
            switch (placed.kind) {
                case 4: word = "B"; break;
                case 12: word = "E"; break;
                case 6: word = "G"; break;
                case 7: word = "F"; break;
                default: continue;
            }
            std::string level;
            if (placed.kind == 6 || placed.kind == 7) level = IsRegion(placed.texts) ? "1" : "2";
            out += std::string(word) + level + (placed.texts.empty() ? "" : " " + placed.texts) + "\n";
        }
        return out;
    }
    // The body layouts' texts, each in brackets.
    std::string Bodies() const {
        std::string bodies;
        for (const auto& placed : device.placed)
            if (placed.kind == 4) bodies += "[" + placed.texts + "]";
        return bodies;
    }
    static bool IsRegion(const std::string& texts) { return texts.rfind("Nord", 0) == 0 || texts.rfind("Sud", 0) == 0; }
    std::string Expected() {
        const judge::Run run = judge::RunPythonFile(kJudge, {"expect", dataFile_});
        EXPECT_EQ(run.status, 0);
        return run.out;
    }

    GroupDevice device;
    report::ReportProxy* service = nullptr;
    report::PrintJob* job = nullptr;
    uint64_t nextId = 0x3001;
};

TEST_F(GroupStepsTest, GroupsPrintTheirHeadersFootersAndTotalsAsSqliteComputesThem) {
    SalesReport();
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u) << service->GetErrorObject()->GetErrorId();
    EXPECT_EQ(job->stopping, 0u);
    EXPECT_EQ(Printed(), Expected());
    EXPECT_EQ(engine->recordsPrinted, 8);
}

// A device cancel asking for a restart in the middle of the run: the report
// prints again from its first record, every total started again.
TEST_F(GroupStepsTest, ARestartPrintsTheTotalsAgainFromZero) {
    SalesReport();
    device.pollsBeforeStop = 12;
    device.stopCode = 5;
    ASSERT_NE(Engine(), nullptr);
    ASSERT_EQ(job->RunReport(u"ESSAI"), 1u);
    int flushes = 0;
    for (const auto& line : device.lines) flushes += line.operation == u"Flush";
    EXPECT_EQ(flushes, 1) << "the first run stopped for the restart";
    EXPECT_EQ(Printed(), Expected());
}

// Three pages of 70 mm: each page header and footer shows its page number
// and the footer the running total; a town whose group does not end on
// its page begins the next one, and the footer before it shows the total
// saved at the town's header. The Python page model predicts every page.
TEST_F(GroupStepsTest, ARepeatedGroupHeaderBeginsTheNextPageWithItsGroup) {
    device.pageHeight = 70;
    report::BlockObject* top = Block(u"HAUT", 2, 6);
    Control(top, u"PAGE", u"", 17, nullptr);
    SalesReport(1);
    Control(report->FindBlockOfKind(12), u"PAGE_FIN", u"", 17, nullptr);
    report::BlockObject* bottom = Block(u"BAS", 11, 6);
    Control(bottom, u"PAGE", u"", 17, nullptr);
    Control(bottom, u"CUMUL", u"MONTANT", 1);
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u);
    device.CloseLastPage();
    std::string pages;
    for (const auto& placed : device.placed)
        pages += std::to_string(placed.page) + " " + std::to_string(placed.kind) + " " + placed.texts + "\n";
    const judge::Run run = judge::RunPythonFile(kJudge, {"pages", dataFile_, "70"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(pages, run.out);
}

// An invisible body prints no line but still feeds every total; a page
// footer's reset-after-print sum starts again on each page.
TEST_F(GroupStepsTest, AnInvisibleBodyStillFeedsTheTotals) {
    device.pageHeight = 70;
    SalesReport();
    report->FindBlockOfKind(4)->visible = 0;
    report::BlockObject* bottom = Block(u"BAS", 11, 6);
    Control(bottom, u"PAGE_SOMME", u"MONTANT", 1)->optionFlags[1] = 1;
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u);
    device.CloseLastPage();
    std::string expected;
    std::istringstream lines(Expected());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("B ", 0) != 0) expected += line + "\n";
    EXPECT_EQ(Printed(), expected);
    std::string pageSums;
    for (const auto& placed : device.placed)
        if (placed.kind == 11) pageSums += std::to_string(placed.page) + ": " + placed.texts + "\n";
    EXPECT_EQ(pageSums, "1: 1 793,49\n2: -20,00\n") << "Nord, Marseille and Nice, whose footer begins page 2; then Toulon";
}

// A body control that hides repeated values prints its value again on the
// first record after a break when it asks for it.
TEST_F(GroupStepsTest, AHiddenRepeatedValuePrintsAgainAfterABreak) {
    report::BlockObject* town = Block(u"G_VILLE", 6, 6, 1, u"VILLE");
    Control(town, u"VILLE", u"VILLE", 0, nullptr);
    report::BlockObject* body = Block(u"CORPS", 4, 5);
    const struct {
        const char16_t* name;
        uint32_t again;
    } columns[] = {{u"SEUL", 0}, {u"ENCORE", 1}};
    for (const auto& column : columns) {
        report::ControlObject* region = Control(body, column.name, u"REGION", 0, nullptr);
        region->optionFlags[0] = 1;
        region->optionFlags[2] = column.again;
    }
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u);
    EXPECT_EQ(Bodies(), "[Nord Nord][][][Nord][Sud Sud][][Sud][Sud]")
        << "Lille, Roubaix; Marseille, Nice, Toulon: the first hides repeats, the second prints again after a break";
}

// A town's running sum read between its footers, by a dynamic text in the
// body and through the caption property, shows the sum so far.
TEST_F(GroupStepsTest, ARunningTotalReadMidGroupShowsTheSumSoFar) {
    SalesReport();
    report::BlockObject* body = report->FindBlockOfKind(4);
    report::ControlObject* running = AddControl(body, u"CUMUL", 14);
    CXValue text;
    CXValue::SetType18(&text, u"[%C4%]");
    CXError error;
    running->SetPropCaption(&text, &error);
    running->SetUniqueId(nextId++);
    running->rect = {0, 5, 150, 170};
    device.watched = report->FindControlByName(u"C4");
    ASSERT_NE(device.watched, nullptr);
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u);
    EXPECT_EQ(Bodies(),
              "[Lille 120,50 6,79][Lille 80,00 4,51 120,50][Lille 0,00 0,00 200,50][Roubaix 42,25 2,38 200,50]"
              "[Marseille 1 300,00 73,30 42,25][Marseille 150,75 8,50 1 300,00][Nice 99,99 5,64 1 450,75]"
              "[Toulon -20,00 -1,13 99,99]")
        << "each body shows the town's sum up to the record before it; a new town the last footer's";
    const std::vector<std::string> sums = {"", "120,50", "200,50", "42,25", "1 300,00", "1 450,75", "99,99", "-20,00"};
    EXPECT_EQ(device.watchedTexts, sums);
}

// Without records there is no group to open or close: the end block
// prints alone.
TEST_F(GroupStepsTest, AReportWithoutRecordsPrintsNoGroup) {
    const char empty[] = "SELECT REGION, VILLE, MONTANT FROM VENTE WHERE 0";
    report->descriptionBlob.assign(empty, empty + sizeof empty - 1);
    SalesReport();
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    engine->Run(0);
    std::string kinds;
    for (const auto& placed : device.placed) kinds += std::to_string(placed.kind) + " ";
    EXPECT_EQ(kinds, "12 ");
    EXPECT_EQ(job->stopping, 0u);
}

// A group without a break item breaks when its event says so: a boolean
// as it stands, any other value when it changes. No event never breaks; a
// failing one stops the job.
TEST_F(GroupStepsTest, BreakEventsDecideTheGroupsWithoutAnItem) {
    const struct {
        const char* what;
        const char16_t* event;  // null: none
        const char* kinds;      // the group and body layouts printed
        uint32_t stopping;
    } cases[] = {
        {"a boolean", u"n = n + 1\nRENVOYER n = 3", "GBBFGBBBBBBF", 0},
        {"a value that changes", u"n = n + 1\nSI n < 4 ALORS RENVOYER \"A\"\nRENVOYER \"B\"", "GBBBFGBBBBBF", 0},
        {"an empty answer", u"n = n + 1", "GBBBBBBBBF", 0},
        {"no event", nullptr, "GBBBBBBBBF", 0},
        {"a failing event", u"RENVOYER n +", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        report::BlockObject* header = Block(u"G", 6, 6, 1);
        Block(u"CORPS", 4, 5);
        Block(u"P", 7, 6, 1);
        std::vector<vm::ReportProcedure> procedures{{kReportId, 0x50000, u"n = 0"}};
        if (c.event) procedures.push_back({header->UniqueId(), 0x50011, c.event});
        UseProcedures(procedures);
        report::RunEngine* engine = Engine();
        ASSERT_NE(engine, nullptr);
        engine->Run(0);
        std::string kinds;
        for (const auto& placed : device.placed)
            if (placed.kind == 4 || placed.kind == 6 || placed.kind == 7) kinds += placed.kind == 4 ? 'B' : placed.kind == 6 ? 'G' : 'F';
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(job->stopping, c.stopping);
        delete job;
        job = nullptr;
        device.placed.clear();
        ForgetProcedures();
        FreshReport();
    }
}

// Groups on items the source does not have never break, and calculations
// on operands that name nothing stay as they started: the report prints
// its records and ends.
TEST_F(GroupStepsTest, GroupsAndOperandsNamingNothingPrintWithoutBreaks) {
    report::BlockObject* header = Block(u"G", 6, 6, 1, u"INCONNU");
    Control(header, u"X", u"INCONNU", 0, nullptr);
    Block(u"CORPS", 4, 5);
    report::BlockObject* footer = Block(u"P", 7, 6, 1);
    Control(footer, u"SOMME", u"INCONNU", 4);
    Control(footer, u"NB", u"INCONNU", 9, nullptr);
    report::RunEngine* engine = Engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->Run(0), 1u);
    EXPECT_EQ(job->stopping, 0u);
    std::string printed;
    for (const auto& placed : device.placed)
        if (placed.kind == 7) printed += placed.texts;
    EXPECT_EQ(printed, "0,00 8") << "one footer, at the end: nothing summed, every record counted";
}

}  // namespace
