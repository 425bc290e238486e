// The VM's text form of a report against the report-building interface:
// every kind of field reaches the report, the sample reports build, and
// malformed lines are errors with their line numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "abi/report_builder.h"
#include "report/component/report_objects.h"
#include "report/elements/report_description.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/tree_paths.h"
#include "vm/procedures/compiled_form.h"
#include "vm/reports/report_text_form.h"

namespace {

// Carries a text through the whole chain: ParseReportText, BuildDescription on the builder
// interface, a memory stream, and ReadReportDescription into a fresh ReportObject. Tests call
// Build and then read the fixture's report member, which by then is the loaded object. The builder
// comes from the attached report objects, so SetUp must attach before it queries, and TearDown
// detaches before the base fixture cleans up. The malformed-line test calls the parser directly
// and builds nothing.
class TextFormTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        ASSERT_TRUE(report::kReportObjects.attach());
        builder = static_cast<cabi::ReportBuilderInterface*>(
            static_cast<cabi::VMObjectHeader*>(report::kReportObjects.queryProxy(80)));
    }
    void TearDown() override {
        report::kReportObjects.detach();
        ReportFixture::TearDown();
    }
    // A fatal assertion in here returns from Build alone, so the calling test still runs its own
    // checks. Build replaces the report object, so block or control pointers taken before the call
    // must not be used after it.
    void Build(const std::string& source) {
        const vm::ParsedReport parsed = vm::ParseReportText(source);
        ASSERT_TRUE(parsed.text) << (parsed.errors.empty() ? "" : parsed.errors[0].message);
        const std::vector<uint8_t> bytes = vm::BuildDescription(*parsed.text, *builder);
        ASSERT_FALSE(bytes.empty());
        CXMemoryStream stream(1, 0, 64);
        stream.WriteEncoded(bytes.data(), uint32_t(bytes.size()));
        report->Release();
        report = new report::ReportObject();
        ASSERT_EQ(report::ReadReportDescription(*report, nullptr, stream), 1u);
    }
    cabi::ReportBuilderInterface* builder = nullptr;
};

TEST_F(TextFormTest, EveryKindOfFieldReachesTheReport) {
    // Backslashes are escaped twice: \\\\d in the literal is \\d in the text form, which the
    // parser reads as \d.
    Build("report R  # the report\n"
          "uniqueId 0x10\nsourceKind 6\nbrowsedItem \"\\\\d\\\\c.txt\"\ntextFileWord 3\nleftMargin 10.5\n"
          "modifiableFlags 1\ndescriptionLimit 127\n"
          "block B\ntype 4\nrect 0 40 0 190\nrecordK 1 2 3 4 5 6 7 8\nrecordJ 8 7 6 5 4 3 2 1\nwordF 9\n"
          "control C\ntype 28\nrect 1 2 3 4\ncaption \"Libell\xC3\xA9 \\\"x\\\"\"\nfont \"Courier New\" -13 400\n"
          "type28Selector 14\ntype28Text \"12,5\"\nvisible 0\n");
    EXPECT_EQ(report->UniqueId(), 16u);
    EXPECT_TRUE(report->textFileName.EqualsNoCaseText(u"\\d\\c.txt"));
    EXPECT_EQ(report->textFileWord, 3u);
    EXPECT_DOUBLE_EQ(report->leftMargin, 10.5);
    // The text gives 1 but the loaded report holds 6, so this key is not carried over as the same
    // number.
    EXPECT_EQ(report->modifiableFlags, 6u);
    EXPECT_EQ(report->descriptionLimit, 127u);
    EXPECT_EQ(report->portrait, 1u) << "keys left out keep the model's defaults";
    ASSERT_EQ(report->BlockCount(), 1);
    report::BlockObject* block = report->BlockAt(0);
    EXPECT_EQ(block->recordK.words[0], 1u);
    EXPECT_EQ(block->recordJ.words[0], 8u);
    EXPECT_EQ(block->wordF, 9u);
    // The rect line runs top, bottom, left, right, so 190, its fourth number, is the right edge.
    EXPECT_DOUBLE_EQ(block->rect.right, 190);
    ASSERT_EQ(block->ControlCount(), 1);
    report::ControlObject* control = block->ControlAt(0);
    // The two bytes C3 A9 are the UTF-8 form of U+00E9, so this also checks that the text is
    // decoded to UTF-16.
    EXPECT_TRUE(control->caption.EqualsNoCaseText(u"Libell\u00e9 \"x\""));
    EXPECT_EQ(control->font.lfHeight, -13);
    EXPECT_EQ(std::u16string(control->font.lfFaceName), u"Courier New");
    EXPECT_TRUE(control->type28Text.EqualsNoCaseText(u"12,5"));
    EXPECT_EQ(control->visible, 0u);
    // The text has no key for the alignment, so this 1 is a default.
    EXPECT_EQ(control->horizontalAlignment, 1u);
}

TEST_F(TextFormTest, TheSampleReportBuilds) {
    // A file that does not open leaves the text empty, and a text without a report line does not
    // parse, so the failure appears inside Build.
    std::ifstream in(std::string(tree::Source()) + "/vm/samples/factures.report");
    std::stringstream all;
    all << in.rdbuf();
    Build(all.str());
    EXPECT_TRUE(report->Name().EqualsNoCaseText(u"FACTURES"));
    EXPECT_EQ(report->BlockCount(), 2);
    EXPECT_NE(report->FindControlByName(u"MONTANT"), nullptr);
    EXPECT_TRUE(report->HasGroup(u"montants"));
}

// Sort items become the report's sort list, each carrying the VM's
// compiled form of its text; the record-set sample keeps its bounds.
TEST_F(TextFormTest, SortItemsCarryTheirCompiledCode) {
    // The link path may be left out, as in the first item. An expression with spaces has to be
    // quoted to count as one value.
    Build("report R\nsourceKind 5\nsourceName CLIENT\nbrowsedItem NOM\nminimumBoundWord 1\nmaximumBoundWord 1\n"
          "sortItem CLIENT.VILLE 0\nsortItem \"CLIENT.NUMCLI * -1\" 1 \"CLIENT.NUMCLI\"\n");
    ASSERT_EQ(report->sortList.size(), 2u);
    EXPECT_EQ(report->sortList[0].text, u"CLIENT.VILLE");
    EXPECT_EQ(report->sortList[0].ascending, 0u);
    EXPECT_EQ(report->sortList[1].linkPath, u"CLIENT.NUMCLI");
    EXPECT_EQ(report->sortList[1].ascending, 1u);
    // The expected code is compiled from the item's text with RENVOYER put in front, not from the
    // bare expression.
    EXPECT_EQ(report->sortList[1].code, vm::procedures::CompiledForm(u"RENVOYER CLIENT.NUMCLI * -1"));
    EXPECT_EQ(report->minimumBoundWord + report->maximumBoundWord, 2u);
    EXPECT_EQ(report->descriptionVersion, report::kDescriptionVersion);
}

TEST_F(TextFormTest, MalformedLinesAreErrorsWithTheirLines) {
    const struct {
        const char* source;
        int line;
        const char* message;
    } cases[] = {
        {"sourceKind 1\n", 1, "\"sourceKind\" before \"report\""},
        {"report R\ncouleur 3\n", 2, "unknown key \"couleur\""},
        {"report R\n\nleftMargin dix\n", 3, "\"dix\" is not a real"},
        {"report R\nblock B\nrect 1 2 3\n", 3, "\"rect\" takes 4 values"},
        {"report R\ncontrol C\n", 2, "\"control\" before any block"},
        {"report R\ncaption \"open\n", 2, "a text is not closed"},
        {"report R\nblock B\nsourceKind 1\n", 3, "unknown key \"sourceKind\""},
        {"report R\nreport S\n", 2, "a second report"},
        {"# nothing\n", 1, "no \"report\" line"},
        {"report R\nblock B\nsortItem CLIENT.NOM 1\n", 3,
         "\"sortItem\" takes, in the report, an item or expression, 1 or 0 (ascending) and a link path"},
        {"report R\nsortItem CLIENT.NOM haut\n", 2,
         "\"sortItem\" takes, in the report, an item or expression, 1 or 0 (ascending) and a link path"},
    };
    for (const auto& c : cases) {
        const vm::ParsedReport parsed = vm::ParseReportText(c.source);
        EXPECT_FALSE(parsed.text) << c.source;
        // Must stay fatal, since the next checks index the first error.
        ASSERT_FALSE(parsed.errors.empty()) << c.source;
        EXPECT_EQ(parsed.errors[0].line, c.line) << c.source;
        EXPECT_EQ(parsed.errors[0].message, c.message) << c.source;
    }
}

}  // namespace
