// The report's own properties by source kind, its margins and scaling,
// block kind names, parameters and the source rename.
#include <gtest/gtest.h>

#include <functional>

#include "abi/element_adapter.h"
#include "frame/errors/xerror.h"
#include "report/elements/script_values.h"
#include "tests/report/elements/report_fixture.h"

namespace {

// The numbers handed to the adapter's SetPropertyByIndex and GetPropertyByIndex. They are part of
// what is tested, so they are written out here and have to match the adapter's numbering.
enum Property : uint32_t {
    kMinValue = 19, kMaxValue = 20, kMemZoneName = 21, kTotalNbRec = 22, kNbPrintedRec = 23, kNbRecRead = 24,
    kViewName = 25, kPageEndStick = 26, kTopMargin = 27, kLeftMargin = 29, kLabelHeight = 31, kVSpace = 33,
    kNbLabel = 35, kSourceName = 42, kNbCopy = 46, kNbLabelCopy = 47, kMsgSortSel = 48, kBrowsedItem = 49,
    kSelectionOnly = 54, kLabelNumberToStart = 55, kHTML = 68, kPageByPage = 77, kInterfaceModifiable = 78,
    kAllModifiable = 79,
};

// One read or write of a property through the adapter, on a new report of the given source kind,
// with the outcome it must have.
struct Case {
    const char* what;
    uint32_t sourceKind;
    bool write;
    uint32_t number;
    int input;  // written as an integer (a real for lengths); -1000 for an empty text, -2000 for "x"
    // What the adapter's call returns. In this table 1 goes with error 0, and 0 goes with a
    // nonzero error identifier.
    uint32_t result;
    uint32_t error;
    // A further check run after the call, on the report for what a write stored and on the cell
    // for what a read returned.
    std::function<bool(report::ReportObject&, CXValue&)> holds;
};

// For rows where the result and the error identifier say enough.
bool Any(report::ReportObject&, CXValue&) { return true; }

// Converts the cell itself to type 8 before reading it, so the cell no longer has the type the
// property gave it. Check the type first if a row needs both.
int32_t IntegerOf(CXValue& v) {
    int32_t n = -12345;
    CXValue::ConvertTo(&v, 8);
    CXValue::nGetInt32(&v, &n);
    return n;
}

// Several rows fix a stored value that differs from the one written: 0 copies are kept as -1, 0
// label copies as 1, and start label 5 as 4, while start label 0 stays 0. The modifiable rows
// depend on the starting flags set in the test loop: 0x2 gains 0x10 and gives 0x12, 0x16 loses
// 0x10 and gives 0x06, and 0x6 drops to 0.
const Case kCases[] = {
    {"BorneMin written on kind 5", 5, true, kMinValue, 7, 1, 0, [](auto& r, auto&) { return report::ReadIntegerValue(&r.lowerBound) == 7; }},
    {"BorneMin written on kind 1", 1, true, kMinValue, 7, 0, 210039, Any},
    {"BorneMax read on kind 2", 2, false, kMaxValue, 0, 0, 210027, Any},
    {"BorneMax read on kind 5", 5, false, kMaxValue, 0, 1, 0, Any},
    {"NomZoneMem on kind 4", 4, true, kMemZoneName, -2000, 0, 210028, Any},
    {"NomZoneMem empty on kind 3", 3, true, kMemZoneName, -1000, 0, 210034, Any},
    {"NomZoneMem on kind 3 before the run", 3, true, kMemZoneName, -2000, 1, 0, Any},
    {"NomVue read on kind 3", 3, false, kViewName, 0, 0, 210029, Any},
    {"NbEnrImprime written", 1, true, kNbPrintedRec, 3, 0, 210039, Any},
    {"NbEnrLu written", 1, true, kNbRecRead, 3, 0, 210039, Any},
    {"BasPageColle", 1, true, kPageEndStick, 1, 1, 0, [](auto& r, auto&) { return r.pageEndStick == 1; }},
    {"MargeHaute", 1, true, kTopMargin, 12, 1, 0, [](auto& r, auto&) { return r.topMargin == 12.0; }},
    {"EspaceV", 1, true, kVSpace, 3, 1, 0, [](auto& r, auto&) { return r.verticalSpacing == 3.0; }},
    {"NbEtiquette", 1, true, kNbLabel, 4, 1, 0, [](auto& r, auto&) { return r.labelCount == 4; }},
    {"NomSource on no source", 0, true, kSourceName, -2000, 0, 210033, Any},
    {"NomSource empty", 1, true, kSourceName, -1000, 0, 210034, Any},
    {"NomSource read on kind 6", 6, false, kSourceName, 0, 1, 0, [](auto&, auto& v) { return v.Type() == 18; }},
    {"NbCopie 0 stores -1", 1, true, kNbCopy, 0, 1, 0, [](auto& r, auto&) { return r.copies == -1; }},
    {"NbCopie -1 reads 1", 1, false, kNbCopy, 0, 1, 0, [](auto&, auto& v) { return IntegerOf(v) == 1; }},
    {"NbExemplaireEtiquette 0 stores 1", 1, true, kNbLabelCopy, 0, 1, 0, [](auto& r, auto&) { return r.labelCopies == 1; }},
    {"MsgTriSel", 1, true, kMsgSortSel, -2000, 1, 0, [](auto& r, auto&) { return r.sortMessage.EqualsNoCaseText(u"x"); }},
    {"RubriqueParcourue on kind 1", 1, true, kBrowsedItem, -2000, 0, 210049, Any},
    {"RubriqueParcourue kept on kind 5", 5, true, kBrowsedItem, -2000, 1, 0, [](auto& r, auto&) { return r.browsedItem.EqualsNoCaseText(u"x"); }},
    {"HTML on no job", 1, false, kHTML, 0, 0, 210068, Any},
    {"SelectionSeule on kind 1", 1, true, kSelectionOnly, 1, 0, 210050, Any},
    {"SelectionSeule on kind 2", 2, true, kSelectionOnly, 1, 1, 0, [](auto& r, auto&) { return r.selectionOnly == 1; }},
    {"NumEtiquetteDeDepart 0", 1, true, kLabelNumberToStart, 0, 1, 0, [](auto& r, auto&) { return r.firstLabelNumber == 0; }},
    {"NumEtiquetteDeDepart 5", 1, true, kLabelNumberToStart, 5, 1, 0, [](auto& r, auto&) { return r.firstLabelNumber == 4; }},
    {"ImpressionAChaquePage", 1, true, kPageByPage, 1, 1, 0, [](auto& r, auto&) { return r.pageByPage == 1; }},
    {"HauteurEtiquette without a label block", 1, false, kLabelHeight, 0, 0, 210039, Any},
    {"ModifiableSousEtats true sets bit 4", 1, true, kInterfaceModifiable, 1, 1, 0, [](auto& r, auto&) { return r.modifiableFlags == 0x12; }},
    {"ModifiableSousEtats false keeps bit 1 with bit 2", 1, true, kInterfaceModifiable, 0, 1, 0, [](auto& r, auto&) { return r.modifiableFlags == 0x06; }},
    {"ToutModifiable false clears bit 1 without bit 4", 1, true, kAllModifiable, 0, 1, 0, [](auto& r, auto&) { return r.modifiableFlags == 0; }},
};

class ReportObjectTest : public ReportFixture {};

TEST_F(ReportObjectTest, PropertiesBySourceKind) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp for this test, so each row first ends that report and then
        // makes its own. Nothing written by one row reaches the next, and gtest's final TearDown
        // pairs with the last row's SetUp.
        TearDown();
        SetUp();
        report->sourceKind = c.sourceKind;
        // Start flags for the modifiable rows: 0x16 (bits 1, 2 and 4) when the interface property
        // is written false, so there is a bit 4 to clear; 0x2 otherwise. The all-modifiable row
        // then replaces this with 0x6, which has bit 1 but not bit 4.
        report->modifiableFlags = c.number == kInterfaceModifiable && c.input == 0 ? 0x16 : 0x2;
        if (c.number == kAllModifiable) report->modifiableFlags = 0x6;
        report->SetName(u"R");
        // The cell is filled for reads too. A number goes in as type 8, except for the two length
        // properties the table writes, which take a real of type 12; the two negative markers
        // choose a text of type 18.
        CXValue cell;
        if (c.input == -1000) CXValue::SetType18(&cell, u"");
        else if (c.input == -2000) CXValue::SetType18(&cell, u"x");
        else if (c.number == kTopMargin || c.number == kVSpace) CXValue::SetType12(&cell, c.input);
        else CXValue::SetType8(&cell, c.input);
        // New for each row, so an expected 0 means that this call raised nothing.
        CXError error;
        cabi::ElementAdapter* adapter = report->Adapter();
        uint32_t result = c.write ? adapter->SetPropertyByIndex(c.number, &cell, &error)
                                  : adapter->GetPropertyByIndex(c.number, &cell, &error);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(error.GetErrorId(), c.error);
        EXPECT_TRUE(c.holds(*report, cell));
        // Released inside the loop, before the next row's TearDown lets go of the report the
        // adapter stands for.
        adapter->Release();
    }
}

// Widening the left margin by 10 mm scales every block and control by the
// ratio of the usable widths.
TEST_F(ReportObjectTest, HorizontalMarginsScaleToTheUsableWidth) {
    // The usable width is 210 - 10 - 10 = 190, exactly the block's right edge, so the block fills
    // the page before the margin moves.
    report->pageWidth = 210;
    report->leftMargin = 10;
    report->rightMargin = 10;
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    block->rect = {0, 40, 0, 190};
    block->layoutPair = 2;
    report::ControlObject* control = AddControl(block, u"C", 14);
    CXValue cell;
    CXValue::SetType12(&cell, 20.0);
    CXError error;
    ASSERT_EQ(report->SetPropLeftMargin(&cell, &error), 1u);
    // With a left margin of 20 the usable width is 210 - 20 - 10 = 180. Heights and the layout
    // pair shrink by this same width ratio, not only the horizontal sides: the block's height of
    // 40 becomes about 37.9.
    const double f = 180.0 / 190.0;
    EXPECT_DOUBLE_EQ(block->rect.right, 180.0);
    EXPECT_DOUBLE_EQ(block->Height(), 40 * f);
    EXPECT_DOUBLE_EQ(block->layoutPair, 2 * f);
    EXPECT_DOUBLE_EQ(control->rect.top, 10 * f);
    EXPECT_DOUBLE_EQ(control->rect.bottom, 20 * f);
    EXPECT_DOUBLE_EQ(control->rect.left, 5 * f);
    EXPECT_DOUBLE_EQ(control->rect.right, 45 * f);

    // While either word is 1, a new left margin must leave the block at 180; scaled to a margin of
    // 30 it would be 170 wide. Each word is put back to 0 so that the two are tried one at a time.
    for (auto prevent : {&report::ReportObject::fixedWidthWord, &report::ReportObject::nestedRun}) {
        report->*prevent = 1;
        CXValue::SetType12(&cell, 30.0);
        report->SetPropLeftMargin(&cell, &error);
        EXPECT_DOUBLE_EQ(block->rect.right, 180.0);
        report->*prevent = 0;
    }
}

TEST_F(ReportObjectTest, UsableSizeAndScalingFromNoWidth) {
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    block->rect = {0, 40, 0, 190};
    // The factor is the new width over the old one: 0 gives none, and -5 would turn the sides
    // negative.
    report->ScaleToWidth(0, 100);
    report->ScaleToWidth(-5, 100);
    EXPECT_DOUBLE_EQ(block->rect.right, 190.0) << "an old width of 0 or less scales nothing";

    report->pageWidth = 210, report->pageHeight = 297;
    report->leftMargin = report->rightMargin = 10;
    report->topMargin = report->bottomMargin = 5;
    // The usable size is 210 - 20 = 190 by 297 - 10 = 287, so both requests are only 0.05 away.
    report->SetUsableSize(190.05, 287.05);
    EXPECT_DOUBLE_EQ(report->pageWidth, 210.0) << "within 0.1 nothing changes";
    // The margins are added back to the size asked for: 95 + 10 + 10 = 115 wide and 200 + 5 + 5 =
    // 210 high. The block follows the width, from 190 to 95.
    report->SetUsableSize(95, 200);
    EXPECT_DOUBLE_EQ(report->pageWidth, 115.0);
    EXPECT_DOUBLE_EQ(report->pageHeight, 210.0);
    EXPECT_DOUBLE_EQ(block->rect.right, 95.0);
    report->reportKind = 4;
    // On another kind of report this would give a page width of 50 + 20 = 70.
    report->SetUsableSize(50, 50);
    EXPECT_DOUBLE_EQ(report->pageWidth, 115.0) << "label reports keep their size";
}

TEST_F(ReportObjectTest, BlocksByKindName) {
    report::BlockObject* header = AddBlock(u"H", 2);
    report::BlockObject* body = AddBlock(u"B", 4);
    // Type 6 and type 7 blocks are added as nested pairs, O1 O2 ... C2 C1. HR counts type 6 from
    // the first added and BR counts type 7 from the last, so HR1 and BR1 name the outer pair and
    // HR2 and BR2 the inner one.
    report::BlockObject* open1 = AddBlock(u"O1", 6);
    report::BlockObject* open2 = AddBlock(u"O2", 6);
    report::BlockObject* close2 = AddBlock(u"C2", 7);
    report::BlockObject* close1 = AddBlock(u"C1", 7);
    report::BlockObject* end = AddBlock(u"E", 12);
    const struct {
        const char16_t* name;
        report::BlockObject* block;
    } cases[] = {
        {u"haut de PAGE", header}, {u"Corps", body}, {u"Fin de document", end}, {u"HR1", open1},
        {u"hr2", open2}, {u"BR2", close2}, {u"BR1", close1}, {u"HR3", nullptr}, {u"Bas de page", nullptr},
        {u"XX1", nullptr}, {u"HR", nullptr}, {u"HRx", nullptr},
    };
    // Names match without regard to case. The answer is null for a number past the last block
    // (HR3), for HR with no number or with a letter after it, for an unknown prefix, and for a
    // page footer this report does not have.
    for (const auto& c : cases) EXPECT_EQ(report->FindBlockByKindName(c.name), c.block);
    // 268 is 256 + 12, and the block it finds is the one added with type 12.
    EXPECT_EQ(report->FindBlockOfKind(268), end);
}

TEST_F(ReportObjectTest, ParameterCountsBySourceKind) {
    const struct {
        uint32_t kind, view, lower, upper, count;
    } cases[] = {
        {1, 0, 0, 0, 0}, {2, 0, 1, 1, 0}, {3, 0, 0, 0, 1}, {4, 0, 0, 0, 1}, {5, 1, 1, 1, 3}, {5, 1, 0, 0, 1},
        {5, 1, 1, 0, 2}, {5, 0, 1, 1, 2}, {5, 0, 0, 1, 1}, {5, 0, 0, 0, 0}, {7, 1, 1, 1, 0},
    };
    // On kind 5 the count is the sum of the three words, so view, lower and upper all set give 3.
    // Kinds 3 and 4 count 1 with no word set, and kinds 1, 2 and 7 count 0 here, even where the
    // bound words are set.
    for (const auto& c : cases) {
        report->sourceKind = c.kind;
        report->viewParameterWord = c.view;
        report->minimumBoundWord = c.lower;
        report->maximumBoundWord = c.upper;
        EXPECT_EQ(report->GetParameterCount(), c.count) << c.kind << c.view << c.lower << c.upper;
    }
    CXValue value(5);
    report->SetParameter(0, &value);
    // Index 6 lies past the end after the first call, so the array has to grow: 6 + 7 / 2 + 1 = 6
    // + 3 + 1 = 10 places with whole division. Index 3 is then within the capacity but was never
    // set, and must read as null.
    report->SetParameter(6, &value);
    EXPECT_EQ(report->ParameterCapacity(), 6u + 7u / 2 + 1);
    EXPECT_EQ(report::ReadIntegerValue(const_cast<CXValue*>(report->ParameterAt(6))), 5);
    EXPECT_EQ(report->ParameterAt(3), nullptr);
    report->ResetParameters();
    EXPECT_EQ(report->ParameterAt(0), nullptr);
}

TEST_F(ReportObjectTest, SourceRenameMovesDisplayedItems) {
    report->sourceKind = 1;
    report->sourceName = u"CLIENT";
    // Nonzero beforehand, so that the rename can be seen to clear it.
    report->sourceWord = 9;
    report::BlockObject* block = AddBlock(u"CORPS", 4);
    report::ControlObject* moved = AddControl(block, u"A", 14);
    // Only the part before the dot is the source's name; NOM has to survive the rename.
    moved->displayedItem = u"CLIENT.NOM";
    report::ControlObject* kept = AddControl(block, u"B", 14);
    kept->displayedItem = u"client.NOM";
    CXValue cell;
    CXValue::SetType18(&cell, u"FOURNISSEUR");
    CXError error;
    ASSERT_EQ(report->SetPropSourceName(&cell, &error), 1u);
    EXPECT_TRUE(moved->displayedItem.EqualsNoCaseText(u"FOURNISSEUR.NOM"));
    // EqualsNoCaseText ignores case, yet the check still tells the outcomes apart: a renamed item
    // would begin with FOURNISSEUR.
    EXPECT_TRUE(kept->displayedItem.EqualsNoCaseText(u"client.NOM")) << "the prefix is compared with case";
    EXPECT_EQ(report->sourceWord, 0u);
    EXPECT_TRUE(report->sourceName.EqualsNoCaseText(u"FOURNISSEUR"));
}

}  // namespace
