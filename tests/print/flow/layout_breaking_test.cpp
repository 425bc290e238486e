// Layouts that are not breakable, broken over pages by the page flow: the
// layouts are the report component's (made through its print-job interface,
// reached through the VM as the page flow reaches it), the texts are
// measured on the job's real measuring destination, and the output is a
// recording destination that notes each element's page, rectangle, kind,
// frame flags and text.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "abi/layout_object.h"
#include "abi/output_destination.h"
#include "abi/report_builder.h"
#include "frame/containers/xarray.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "platform/window/message_box_script.h"
#include "print/engine/flow/page_flow_engine.h"
#include "print/engine/print_thread.h"
#include "print/engine/print_vm_objects.h"
#include "tests/print/print_job_fixture.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/vm_host.h"

namespace {

using namespace printtest;

constexpr int32_t kPdfCode = 10;
constexpr char16_t kPdf[] = u"DEF_PDF_VX7";
constexpr uint16_t kFrames = 1 | 2 | 4 | 8;

struct Zone {
    int page;
    double top;
    double bottom;
    uint32_t kind = 0;
    uint32_t flags = 0;
    std::string text;
    bool hasText = false;
};

class LayoutBreakingTest : public PrintJobTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        report_ = vm::ComponentBinding::Load(u"Tabulon.DLL", vm::BindOptions{}, &error).release();
        ASSERT_NE(report_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete report_;
        report_ = nullptr;
    }

    // The generic printers are real: the measuring destination measures.
    void SetUp() override {
        Use({9}, true);
        platform::window::ResetMessageBoxScript();
        job = new print::PrintController(nullptr, nullptr);
        print::SetVmInterface(&vm::TheVMHost());
        factory = static_cast<cabi::PrintJobInterface*>(print::GetReportJobInterface(nullptr));
        ASSERT_NE(factory, nullptr);
        job->SetDestinationCode(kPdfCode);
        const print::PageFlowSetup setup{nullptr, nullptr, this, 0.0, nullptr, nullptr, reportFlags, 0, 0, 0};
        ASSERT_EQ(job->PageFlowStart(setup, u"report", margin, margin), 1u);
        page = job->MeasuringDestination()->GetPageHeight(-1);
        ASSERT_GT(page, 100.0);
    }
    void TearDown() override {
        for (cabi::LayoutObject* layout : made) EXPECT_EQ(layout->Release(), 0) << "held by nothing else";
        made.clear();
        PrintJobTest::TearDown();
        print::SetVmInterface(nullptr);
    }
    void NewJob() {
        TearDown();
        SetUp();
    }

    // A layout kept alive by the test until the end (it checks that the flow
    // leaves no reference behind).
    cabi::LayoutObject* Block(double height, uint16_t kind = 4, uint32_t breakable = 0) {
        cabi::LayoutObject* layout = factory->NewStandaloneLayout();
        layout->CreateContentPart();
        const cabi::LayoutRect rect{0.0, height, 10.0, 110.0};
        layout->SetRect(&rect);
        layout->SetTypeCode(kind);
        layout->SetLayoutWordA(breakable);
        layout->SetTransparent(1);
        made.push_back(layout);
        return layout;
    }
    cabi::LayoutObject* Child(cabi::LayoutObject* block, double top, double height, uint32_t breakable,
                              const char16_t* text = nullptr) {
        cabi::LayoutObject* child = text ? factory->NewControlLayout() : factory->NewStandaloneLayout();
        child->CreateContentPart();
        const cabi::LayoutRect rect{top, top + height, 0.0, 80.0};
        child->SetRect(&rect);
        child->SetTypeCode(15);
        child->SetLayoutWordA(breakable);
        child->SetTransparent(1);
        if (text) {
            const CXString value(text);
            child->SetControlText(&value);
            child->SetMultiline(1);
        }
        block->GetItems()->Append(&child);
        return child;
    }
    // Fills the page so that `space` is left.
    void Leave(double space) {
        if (space >= page) return;
        ASSERT_EQ(Place(Block(page - space, 4, 1)), 1u);
    }
public:
    uint32_t Place(cabi::LayoutObject* layout) {
        double spaceLeft = 0.0;
        return job->PlacePageFlowItem(layout, 1, 0.0, &spaceLeft);
    }
protected:
    void End() { ASSERT_EQ(job->EndPageFlow(nullptr), 1u); }

    // Every element replayed, with the page it was drawn on.
    std::vector<Zone> Zones() {
        std::vector<Zone> out;
        int pageNumber = 1;
        for (const std::string& line : JournalOf(kPdf)) {
            if (line.rfind("Page(", 0) == 0) pageNumber = std::stoi(line.substr(5));
            if (line.rfind("ZoneAt(", 0) == 0) {
                Zone zone{pageNumber, 0.0, 0.0, 0, 0, {}, false};
                std::sscanf(line.c_str(), "ZoneAt(%lf,%lf)", &zone.top, &zone.bottom);
                out.push_back(zone);
            }
            if (line.rfind("ZoneKind(", 0) == 0)
                std::sscanf(line.c_str(), "ZoneKind(%u,%u)", &out.back().kind, &out.back().flags);
            if (line.rfind("ZoneText(\"", 0) == 0) {
                out.back().text = line.substr(10, line.size() - 12);
                out.back().hasText = true;
            }
        }
        return out;
    }
    std::vector<Zone> Texts() {
        std::vector<Zone> out;
        for (const Zone& zone : Zones())
            if (zone.hasText) out.push_back(zone);
        return out;
    }
    double Measure(const std::u16string& text, double height = 0.0, int32_t* count = nullptr) {
        const CXString value(text.c_str());
        return job->MeasuringDestination()->MeasureTextBlock(0, &value, 1, 80.0 - 2 * margin, height, 0, count);
    }

    static vm::ComponentBinding* report_;
    cabi::PrintJobInterface* factory = nullptr;
    std::vector<cabi::LayoutObject*> made;
    double page = 0.0;
    double margin = 0.0;
    uint32_t reportFlags = 0;
};

vm::ComponentBinding* LayoutBreakingTest::report_ = nullptr;

// Words of many short lines: "w0 w1 ... " each on its own line.
std::u16string Lines(int count, int from = 0) {
    std::u16string text;
    for (int i = from; i < from + count; ++i) {
        if (i > from) text += u"\n";
        for (char c : "w" + std::to_string(i)) text += char16_t(c);
    }
    return text;
}

TEST_F(LayoutBreakingTest, ABlockWithoutChildrenContinuesOverPagesUntilItFits) {
    ASSERT_EQ(Place(Block(2.5 * page)), 1u);
    End();
    const std::vector<Zone> zones = Zones();
    ASSERT_EQ(zones.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(zones[i].page, i + 1);
        EXPECT_NEAR(zones[i].top, 0.0, 1e-9);
    }
    EXPECT_NEAR(zones[0].bottom, page, 1e-3);
    EXPECT_NEAR(zones[1].bottom, page, 1e-3);
    EXPECT_NEAR(zones[2].bottom, 0.5 * page, 1e-3);
}

// Rows of breakable children at 0-20, 25-45 and 50-70 in a block of 80:
// the bands are 20-25, 45-50 and 70-80; the cut goes through the band where
// the space left ends, else the last band above it; with none the block moves.
TEST_F(LayoutBreakingTest, TheCutGoesThroughTheBandWhereTheSpaceEndsOrTheLastOneAbove) {
    const struct {
        double spaceLeft;
        double cut;           // 0: moved whole
        int childrenOnFirst;  // children recorded above the cut
    } cases[] = {
        {48.0, 48.0, 2},  // inside the band 45-50: cut at the space left
        {35.0, 25.0, 1},  // inside the second row: the band above, at its end
        {10.0, 0.0, 0},   // inside the first row: no band above
        {72.0, 72.0, 3},  // below the last row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spaceLeft);
        NewJob();
        Leave(c.spaceLeft);
        cabi::LayoutObject* block = Block(80.0);
        for (double top : {0.0, 25.0, 50.0}) Child(block, top, 20.0, 1);
        ASSERT_EQ(Place(block), 1u);
        End();
        std::vector<Zone> zones = Zones();
        zones.erase(zones.begin());  // the filler
        const double y = page - c.spaceLeft;
        if (c.cut == 0.0) {
            ASSERT_EQ(zones.size(), 4u);
            EXPECT_EQ(zones[0].page, 2);
            EXPECT_NEAR(zones[0].bottom, 80.0, 1e-3) << "moved whole";
            continue;
        }
        ASSERT_EQ(zones.size(), 5u) << "the part above, its children, the continuation and its children";
        EXPECT_EQ(zones[0].page, 1);
        EXPECT_NEAR(zones[0].top, y, 1e-3);
        EXPECT_NEAR(zones[0].bottom, y + c.cut, 1e-3);
        for (int i = 1; i <= c.childrenOnFirst; ++i) EXPECT_EQ(zones[i].page, 1);
        const Zone& rest = zones[size_t(c.childrenOnFirst) + 1];
        EXPECT_EQ(rest.page, 2);
        EXPECT_NEAR(rest.top, 0.0, 1e-3);
        EXPECT_NEAR(rest.bottom, 80.0 - c.cut, 1e-3);
        for (size_t i = size_t(c.childrenOnFirst) + 2; i < zones.size(); ++i) {
            const double oldTop = 25.0 * double(i - 2);
            EXPECT_EQ(zones[i].page, 2);
            EXPECT_NEAR(zones[i].top, oldTop - c.cut, 1e-3) << "moved up by the cut";
        }
    }
}

TEST_F(LayoutBreakingTest, GaplessRowsLeaveAZeroHeightBandBetweenThem) {
    Leave(30.0);
    cabi::LayoutObject* block = Block(40.0);
    Child(block, 20.0, 20.0, 1);
    Child(block, 0.0, 20.0, 1);  // sorted by top before the bands are found
    ASSERT_EQ(Place(block), 1u);
    End();
    const std::vector<Zone> zones = Zones();
    ASSERT_EQ(zones.size(), 5u);
    EXPECT_NEAR(zones[1].bottom - zones[1].top, 20.0, 1e-3) << "cut where the rows meet";
    EXPECT_EQ(zones[2].page, 1);
    EXPECT_EQ(zones[3].page, 2);
    EXPECT_NEAR(zones[3].bottom, 20.0, 1e-3);
    EXPECT_NEAR(zones[4].top, 0.0, 1e-3);
}

TEST_F(LayoutBreakingTest, ThePartAboveLosesItsBottomLineAndTheContinuationItsTopLine) {
    cabi::LayoutObject* block = Block(1.5 * page);
    block->SetFlags(kFrames);
    ASSERT_EQ(Place(block), 1u);
    End();
    const std::vector<Zone> zones = Zones();
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].flags, kFrames & ~2u);
    EXPECT_EQ(zones[1].flags, kFrames & ~1u);
}

TEST_F(LayoutBreakingTest, StartAndEndBlocksContinueAsOrdinaryBlocks) {
    for (uint16_t kind : {print::kFlowStartBlock, print::kFlowEndBlock}) {
        SCOPED_TRACE(kind);
        NewJob();
        ASSERT_EQ(Place(Block(1.5 * page, kind)), 1u);
        End();
        const std::vector<Zone> zones = Zones();
        ASSERT_EQ(zones.size(), 2u);
        EXPECT_EQ(zones[0].kind, kind);
        EXPECT_EQ(zones[1].kind, 0u);
        EXPECT_EQ(zones[1].page, 2);
        EXPECT_NEAR(zones[1].bottom, 0.5 * page, 1e-3);
    }
}

// A body block showing a PDF is cut at the end of its band, whatever the
// space left; other blocks and names at the space left.
TEST_F(LayoutBreakingTest, ABodyBlockShowingAPdfIsCutAtItsBandsEnd) {
    const struct {
        const char16_t* image;
        uint16_t kind;
        bool atBandEnd;
    } cases[] = {
        {u"plan.pdf", 4, true}, {u"PLAN.PdF", 4, true}, {u"plan.pdf", 0, false},
        {u"plan.pdf.png", 4, false}, {u"", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image, c.image + std::char_traits<char16_t>::length(c.image)));
        NewJob();
        Leave(50.0);
        cabi::LayoutObject* block = Block(80.0, c.kind);
        const CXString image(c.image);
        block->SetImageName(&image);
        Child(block, 60.0, 10.0, 1);  // bands 0-60 and 70-80
        ASSERT_EQ(Place(block), 1u);
        End();
        const std::vector<Zone> zones = Zones();
        ASSERT_GE(zones.size(), 2u);
        EXPECT_NEAR(zones[1].bottom - zones[1].top, c.atBandEnd ? 60.0 : 50.0, 1e-3);
    }
}

TEST(HasPdfImage, TheExtensionIsPdfInAnyCase) {
    const struct {
        const char16_t* name;
        bool pdf;
    } cases[] = {
        {u"a.pdf", true}, {u"\\Docs\\A.PDF", true}, {u"a.pdf.txt", false},
        {u"pdf", false},  {u"", false},            {u"\\x.pdf\\plan", false},
    };
    for (const auto& c : cases) EXPECT_EQ(print::HasPdfImage(CXString(c.name)), c.pdf) << int(c.pdf);
}

// A text control straddling the cut keeps the lines that fit above it and
// continues with the rest; a text that exactly fills the space moves whole.
TEST_F(LayoutBreakingTest, ATextControlKeepsTheLinesThatFitAndContinuesWithTheRest) {
    const std::u16string text = Lines(12);
    const double line = Measure(Lines(1));
    ASSERT_GT(line, 1.0);
    const double fourLines = Measure(Lines(4));
    const struct {
        double spaceLeft;
        size_t keptLines;
    } cases[] = {
        {fourLines + 0.5 * line, 4},
        {fourLines, 0},  // exactly filled: nothing stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keptLines);
        NewJob();
        Leave(c.spaceLeft);
        const double height = Measure(text);
        cabi::LayoutObject* block = Block(height);
        Child(block, 0.0, height, 0, text.c_str());
        ASSERT_EQ(Place(block), 1u);
        End();
        const std::vector<Zone> texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        std::string expectedFirst;  // the kept lines with their line ends
        for (char16_t unit : text.substr(0, c.keptLines ? Lines(int(c.keptLines)).size() + 1 : 0))
            expectedFirst += char(unit);
        EXPECT_EQ(texts[0].page, 1);
        EXPECT_EQ(texts[1].page, 2);
        EXPECT_EQ(texts[0].text, expectedFirst);
        EXPECT_EQ(texts[0].text + texts[1].text, std::string(text.begin(), text.end()));
        EXPECT_NEAR(texts[1].top, 0.0, 1e-3);
    }
}

// Rows of one-line texts in a block that is not breakable: the row the cut
// goes through continues on the next page, and the rows below it follow
// its continuation without overlapping it.
TEST_F(LayoutBreakingTest, RowsBelowACutTextFollowItsContinuation) {
    const double line = Measure(u"ligne");
    const double row = line + 1.5;
    Leave(2.5 * row);
    cabi::LayoutObject* block = Block(8 * row);
    std::vector<std::u16string> names;
    for (int i = 0; i < 8; ++i) names.push_back(u"ligne" + std::u16string(1, char16_t(u'0' + i)));
    for (int i = 0; i < 8; ++i) Child(block, i * row, row, 0, names[size_t(i)].c_str());
    ASSERT_EQ(Place(block), 1u);
    End();
    std::vector<Zone> second;
    std::string order;
    for (const Zone& zone : Texts()) {
        if (!zone.text.empty()) order += zone.text + " ";
        if (zone.page == 2 && !zone.text.empty()) second.push_back(zone);
    }
    EXPECT_EQ(order, "ligne0 ligne1 ligne2 ligne3 ligne4 ligne5 ligne6 ligne7 ");
    ASSERT_EQ(second.size(), 6u) << "the cut row and the five below it";
    for (size_t i = 1; i < second.size(); ++i)
        EXPECT_GE(second[i].top + 1e-3, second[i - 1].top + line) << second[i].text << " overlaps " << second[i - 1].text;
}

// A text held in the value stream is not measured: the part above the cut
// takes the space left and the continuation keeps the control's height.
TEST_F(LayoutBreakingTest, AStreamTextStaysWholeInItsContinuation) {
    Leave(40.0);
    cabi::LayoutObject* block = Block(60.0);
    cabi::LayoutObject* child = Child(block, 10.0, 50.0, 0, u"total");
    child->SetStreamWord(1);
    ASSERT_EQ(Place(block), 1u);
    End();
    const std::vector<Zone> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].bottom - texts[0].top, 30.0, 1e-3);
    EXPECT_NEAR(texts[1].bottom - texts[1].top, 50.0, 1e-3);
    EXPECT_EQ(texts[1].text, "total");
}

// Given up, the placement is refused (the report ends with its error) and
// the flow ends: no band at all; a block that moved whole and still finds
// no band on the fresh page; a cut on a fresh page that gains nothing.
TEST_F(LayoutBreakingTest, ALayoutThatCannotBeBrokenIsRefusedWithoutEndlessPages) {
    const struct {
        const char* what;
        double childTop, childHeight;
        uint32_t breakable, stream;
    } cases[] = {
        {"a breakable child below the bottom", 10.0, 2.0, 1, 0},
        {"a breakable row higher than the page", 0.0, 1.2, 1, 0},
        {"a stream text higher than the page", 0.0, 1.5, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewJob();
        Leave(page / 2);
        cabi::LayoutObject* block = Block(1.5 * page);
        cabi::LayoutObject* child = Child(block, c.childTop, c.childHeight * page, c.breakable, c.stream ? u"x" : nullptr);
        if (c.stream) child->SetStreamWord(1);
        EXPECT_EQ(Place(block), 0u);
        End();
        EXPECT_LE(job->PageFlowPagesEnded(), 3);
    }
}

// Words across the pages of a text three pages long equal its text, in
// order, as Python reads them.
TEST_F(LayoutBreakingTest, AThreePageTextShowsItsWordsInOrderAcrossThePages) {
    margin = 1.0;
    NewJob();
    std::u16string text;
    for (int i = 0; text.size() < 4000; ++i) {
        for (char c : "mot" + std::to_string(i) + (i % 7 == 6 ? "\n" : " ")) text += char16_t(c);
    }
    const double height = Measure(text) + 2 * margin;
    ASSERT_GT(height, 2.2 * page);
    ASSERT_LT(height, 2.9 * page);
    cabi::LayoutObject* block = Block(height);
    Child(block, 0.0, height, 0, text.c_str());
    ASSERT_EQ(Place(block), 1u);
    End();
    const std::string dir = ::testing::TempDir() + "layout_breaking_" + std::to_string(getpid());
    const std::string pages = dir + "_pages.txt", whole = dir + "_text.txt";
    {
        std::ofstream out(pages);
        for (Zone zone : Texts()) {
            std::replace(zone.text.begin(), zone.text.end(), '\n', ' ');
            out << zone.page << '\t' << zone.text << '\n';
        }
        std::ofstream original(whole);
        original << std::string(text.begin(), text.end());
    }
    const std::string judge =
        "python3 -c \"import sys\n"
        "rows=[l.rstrip('\\n').split('\\t',1) for l in open(sys.argv[1])]\n"
        "assert [int(p) for p,_ in rows]==[1,2,3], rows\n"
        "words=[w for _,t in rows for w in t.split()]\n"
        "assert words==open(sys.argv[2]).read().split(), 'words differ'\" " +
        pages + " " + whole;
    EXPECT_EQ(std::system(judge.c_str()), 0);
    std::remove(pages.c_str());
    std::remove(whole.c_str());
}

// Placed by one loop, a block two thousand pages high breaks on a small
// stack.
TEST_F(LayoutBreakingTest, TwoThousandPagesBreakOnASmallStack) {
    cabi::LayoutObject* block = Block(2000.0 * page - 1.0);
    struct Run {
        LayoutBreakingTest* test;
        cabi::LayoutObject* block;
        uint32_t placed = 0;
    } run{this, block};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 128 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* argument) -> void* {
                      auto* r = static_cast<Run*>(argument);
                      r->placed = r->test->Place(r->block);
                      return nullptr;
                  },
                  &run),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(run.placed, 1u);
    End();
    EXPECT_EQ(job->PageFlowPagesEnded(), 1999);
}

}  // namespace
