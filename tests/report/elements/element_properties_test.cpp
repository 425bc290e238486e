// The script properties of blocks, controls and groups, reached by number
// through the element adapter as the VM reaches them: one table of
// (element, property, value) with the answer, the error and what is stored.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "abi/element_adapter.h"
#include "frame/errors/xerror.h"
#include "report/elements/control_group.h"
#include "tests/report/elements/report_fixture.h"

namespace {

using report::BlockObject;
using report::ControlObject;

// The table names its elements by these values because it is built before any report exists;
// TargetOf turns them into pointers once Make has run.
enum Target { kReport, kBlock, kText, kInternal, kLink, kNamed, kPicture, kOrphan, kGroup, kEmptyGroup };

// Filled anew by Make for each row, so the pointers hold for that row only. The block's controls
// are reached through it, while the orphan belongs to no block and is released by the test.
struct Elements {
    report::ReportObject* report;
    BlockObject* block;
    ControlObject* text;      // type 14, groups "g1,G2"
    ControlObject* internal;  // type 25
    ControlObject* link;      // type 27, group "g1"
    ControlObject* named;     // type 21
    ControlObject* picture;   // type 18
    ControlObject* orphan;    // type 14 without a block
};

// One number field carries integers, reals and booleans alike; kind decides which cell type Fill
// makes of it. A row that reads uses None.
struct Input {
    enum Kind { kNone, kInt, kReal, kText, kBool } kind = kNone;
    double number = 0;
    const char16_t* text = nullptr;
};
Input None() { return {}; }
Input Int(int64_t v) { return {Input::kInt, double(v)}; }
Input Real(double v) { return {Input::kReal, v}; }
Input Str(const char16_t* v) { return {Input::kText, 0, v}; }
Input Bool(bool v) { return {Input::kBool, v ? 1.0 : 0.0}; }

// One call and what must follow from it. Result and error are separate expectations: reading the
// displayed item outside its types answers 1 and yet reports 210062. The holds check receives the
// elements and the cell after the call, so a write can be judged by the stored field and a read by
// the answer.
struct Case {
    const char* what;
    Target target;
    uint32_t number;
    bool write;
    Input input;
    uint32_t result;
    uint32_t error;
    std::function<bool(const Elements&, const CXValue&)> holds;
};

// The CXValue getters answer 0 on success. The text is compared by content, and a null pointer
// counts as a mismatch.
bool TextIs(const CXValue& v, const char16_t* text) {
    const char16_t* got = nullptr;
    return CXValue::nGetString(&v, &got) == 0 && got && std::u16string(got) == text;
}
// Exact comparison is sound for the values in the table, such as 12.5, 40 and 9, which a double
// holds without rounding. A new row with a value like 0.1 would need care.
bool RealIs(const CXValue& v, double want) {
    double got = 0;
    return CXValue::nGetDouble(&v, &got) == 0 && got == want;
}
bool IntIs(const CXValue& v, int32_t want) {
    int32_t got = 0;
    return CXValue::nGetInt32(&v, &got) == 0 && got == want;
}
// Starts at -1 and accepts any non-zero answer as true, so only truth is compared, not the number
// that stands for it.
bool BoolIs(const CXValue& v, bool want) {
    int32_t got = -1;
    return CXValue::nGetBoolean(&v, &got) == 0 && (got != 0) == want;
}
// For rows where the result and the error already say everything, mostly refused writes.
const auto kAny = [](const Elements&, const CXValue&) { return true; };
// For refused reads: the cell must still hold the 777 that Fill put there, so a failing getter may
// not clear or overwrite its output.
const auto kUntouched = [](const Elements&, const CXValue& v) { return IntIs(v, 777); };

// The numbers are the interface, so they are fixed by value and have gaps. Mind the order of the
// aliases: X and Y are 6 and 7, but Y comes first at 11 and X second at 12.
enum Number : uint32_t {
    kValue = 0, kBrushColour = 1, kImage = 2, kHeight = 3, kWidth = 4, kMask = 5, kX = 6, kY = 7, kMultiline = 8,
    kZOrder = 9, kVisible = 10, kYAlias = 11, kXAlias = 12, kColour = 13, kState = 14, kCaption = 15, kName = 16,
    kSize = 17, kEmpty = 18, kFontSize = 36, kFontName = 37, kFontBold = 38, kFontItalic = 39, kUnderlined = 40,
    kStrikeOut = 41, kXInitial = 50, kInitialHeight = 53, kHAlign = 57, kVAlign = 58, kInternalName = 66,
    kDisplayedItem = 67, kGroupNames = 72, kUrl = 73, kCharset = 74,
};

// Rows do not depend on one another, as the elements are rebuilt before each. Several properties
// translate between the script's numbers and the stored ones: horizontal alignment 2 is stored as
// 3 and vertical 8 as 5, while an unknown alignment such as 5 succeeds without changing anything.
// For the background, 0 is opaque black and 0xFF000000 sets the transparent flag, which reads back
// as -1. Groups apply a write to their members and read from the first one, but they support fewer
// numbers than a control does.
const Case kCases[] = {
    {"Nom of the report", kReport, kName, false, None(), 1, 0, [](auto&, auto& v) { return TextIs(v, u"ETAT"); }},
    {"Nom of a block", kBlock, kName, false, None(), 1, 0, [](auto&, auto& v) { return TextIs(v, u"CORPS"); }},
    {"Nom of a control", kText, kName, false, None(), 1, 0, [](auto&, auto& v) { return TextIs(v, u"TEXTE"); }},
    {"Nom of a group is the name looked up", kGroup, kName, false, None(), 1, 0, [](auto&, auto& v) { return TextIs(v, u"G1"); }},
    {"writing Nom", kText, kName, true, Str(u"X"), 0, 210039, [](auto& e, auto&) { return e.text->Name().EqualsNoCaseText(u"TEXTE"); }},
    {"writing Nom on a group", kGroup, kName, true, Str(u"X"), 0, 210039, kAny},
    {"number 11 is Y on a control", kText, kYAlias, false, None(), 1, 0, [](auto&, auto& v) { return RealIs(v, 10); }},
    {"number 12 writes X on a control", kText, kXAlias, true, Real(7), 1, 0, [](auto& e, auto&) { return e.text->rect.left == 7 && e.text->rect.right == 47; }},
    {"number 11 on a block", kBlock, kYAlias, false, None(), 0, 210039, kUntouched},
    {"number 12 on the report", kReport, kXAlias, true, Real(1), 0, 210039, kAny},
    {"number 11 on a group", kGroup, kYAlias, true, Real(30), 1, 0, [](auto& e, auto&) { return e.text->rect.top == 30 && e.link->rect.top == 30; }},
    {"an unsupported number", kText, 60, false, None(), 0, 210039, kUntouched},
    {"another unsupported number", kText, 70, true, Bool(true), 0, 210039, kAny},
    {"a number past the table", kText, 80, false, None(), 0, 210039, kUntouched},
    {"a number far past the table", kBlock, 100000, true, Int(1), 0, 210039, kAny},
    {"Hauteur keeps the top", kBlock, kHeight, true, Real(-5), 1, 0, [](auto& e, auto&) { return e.block->rect.top == 2 && e.block->rect.bottom == -3; }},
    {"Largeur of a control", kText, kWidth, false, None(), 1, 0, [](auto&, auto& v) { return RealIs(v, 40); }},
    {"CouleurFond opaque black", kBlock, kBrushColour, true, Int(0), 1, 0, [](auto& e, auto&) { return !e.block->transparent && e.block->backgroundColour == 0; }},
    {"CouleurFond 0xFF000000 is transparent", kBlock, kBrushColour, true, Int(int32_t(0xFF000000)), 1, 0, [](auto& e, auto&) { return e.block->transparent == 1; }},
    {"CouleurFond -3 restores the description's", kText, kBrushColour, true, Int(-3), 1, 0, [](auto& e, auto&) { return e.text->transparent == 0 && e.text->backgroundColour == 0x123456 && e.text->controlBackground == 0xABCDEF; }},
    {"CouleurFond of a transparent block reads -1", kBlock, kBrushColour, false, None(), 1, 0, [](auto&, auto& v) { return IntIs(v, -1); }},
    {"Etat 2 hides", kBlock, kState, true, Int(2), 1, 0, [](auto& e, auto&) { return e.block->visible == 0; }},
    {"Etat 0x4002 shows", kText, kState, true, Int(0x4002), 1, 0, [](auto& e, auto&) { return e.text->visible == 1; }},
    {"Etat 1 changes nothing", kPicture, kState, true, Int(1), 1, 0, [](auto& e, auto&) { return e.picture->visible == 0; }},
    {"Etat of a hidden control reads 2", kPicture, kState, false, None(), 1, 0, [](auto&, auto& v) { return IntIs(v, 2); }},
    {"Visible stores 0 or 1", kBlock, kVisible, true, Bool(true), 1, 0, [](auto& e, auto&) { return e.block->visible == 1; }},
    {"HauteurInitiale of a block", kBlock, kInitialHeight, false, None(), 1, 0, [](auto&, auto& v) { return RealIs(v, 8); }},
    {"CadrageHorizontal 5 changes nothing", kText, kHAlign, true, Int(5), 1, 0, [](auto& e, auto&) { return e.text->horizontalAlignment == 1; }},
    {"CadrageHorizontal 2 stores 3", kText, kHAlign, true, Int(2), 1, 0, [](auto& e, auto&) { return e.text->horizontalAlignment == 3; }},
    {"CadrageVertical 8 stores 5", kText, kVAlign, true, Int(8), 1, 0, [](auto& e, auto&) { return e.text->verticalAlignment == 5; }},
    {"CadrageVertical 6 reads 2", kLink, kVAlign, false, None(), 1, 0, [](auto&, auto& v) { return IntIs(v, 2); }},
    {"CadrageHorizontal on a group", kGroup, kHAlign, true, Int(1), 0, 210039, kAny},
    {"Libell\xc3\xa9 of a picture", kPicture, kCaption, true, Str(u"x"), 0, 210017, kAny},
    {"Libell\xc3\xa9 read on a named control", kNamed, kCaption, false, None(), 0, 210017, kUntouched},
    {"Libell\xc3\xa9 sets caption and value", kText, kCaption, true, Str(u"Total"), 1, 0, [](auto& e, auto&) { return TextIs(e.text->displayedValue, u"Total") && e.text->valueChanged; }},
    {"X without a block", kOrphan, kX, true, Real(3), 0, 210019, kAny},
    {"Y negative", kText, kY, true, Real(-0.5), 0, 210021, [](auto& e, auto&) { return e.text->rect.top == 10; }},
    {"Y keeps the height", kText, kY, true, Real(30), 1, 0, [](auto& e, auto&) { return e.text->rect.bottom == 40; }},
    {"NomEtatInterne outside type 25", kText, kInternalName, false, None(), 0, 210061, kUntouched},
    {"NomEtatInterne on type 25", kInternal, kInternalName, true, Str(u"SOUS"), 1, 0, [](auto& e, auto&) { return e.internal->caption.EqualsNoCaseText(u"SOUS"); }},
    {"RubriqueAffich\xc3\xa9" "e read outside its types", kText, kDisplayedItem, false, None(), 1, 210062, [](auto&, auto& v) { return TextIs(v, u""); }},
    {"RubriqueAffich\xc3\xa9" "e written outside its types", kText, kDisplayedItem, true, Str(u"A.B"), 0, 210062, kAny},
    {"RubriqueAffich\xc3\xa9" "e on a picture", kPicture, kDisplayedItem, true, Str(u"A.B"), 1, 0, [](auto& e, auto&) { return e.picture->displayedItem.EqualsNoCaseText(u"A.B"); }},
    {"Image on type 21", kNamed, kImage, true, Str(u"a.bmp"), 0, 210063, kAny},
    {"Image on type 18 is its value", kPicture, kImage, true, Str(u"b.bmp"), 1, 0, [](auto& e, auto&) { return TextIs(e.picture->displayedValue, u"b.bmp") && e.picture->imageFromScript; }},
    {"URL outside type 27", kText, kUrl, false, None(), 0, 210075, kUntouched},
    {"URL on type 27", kLink, kUrl, true, Str(u"http://a"), 1, 0, [](auto& e, auto&) { return e.link->url.EqualsNoCaseText(u"http://a"); }},
    {"PoliceGras", kText, kFontBold, true, Bool(true), 1, 0, [](auto& e, auto&) { return e.text->font.lfWeight == 700; }},
    {"PoliceGras false", kText, kFontBold, true, Bool(false), 1, 0, [](auto& e, auto&) { return e.text->font.lfWeight == 400; }},
    {"PoliceTaille 12 points", kText, kFontSize, true, Real(12), 1, 0, [](auto& e, auto&) { return e.text->font.lfHeight == -16; }},
    {"PoliceTaille reads points", kLink, kFontSize, false, None(), 1, 0, [](auto&, auto& v) { return RealIs(v, 9); }},
    {"PoliceNom keeps 31 characters", kText, kFontName, true, Str(u"0123456789012345678901234567890123"), 1, 0, [](auto& e, auto&) { return std::u16string(e.text->font.lfFaceName).size() == 31; }},
    {"PoliceBarre and PoliceBarr\xc3\xa9" "e", kText, kStrikeOut, true, Bool(true), 1, 0, [](auto& e, auto&) { return e.text->font.lfStrikeOut == 1; }},
    {"PoliceSoulign\xc3\xa9" "e", kText, kUnderlined, true, Bool(true), 1, 0, [](auto& e, auto&) { return e.text->font.lfUnderline == 1; }},
    {"PoliceAlphabet", kText, kCharset, true, Int(238), 1, 0, [](auto& e, auto&) { return e.text->font.lfCharSet == 238; }},
    {"Vide of an empty control", kText, kEmpty, false, None(), 1, 0, [](auto&, auto& v) { return BoolIs(v, true); }},
    {"writing Vide", kText, kEmpty, true, Bool(true), 0, 210039, kAny},
    {"Groupe", kText, kGroupNames, false, None(), 1, 0, [](auto&, auto& v) { return TextIs(v, u"g1,G2"); }},
    {"Altitude", kText, kZOrder, true, Int(4), 1, 0, [](auto& e, auto&) { return e.text->altitude == 4; }},
    {"Multiligne", kText, kMultiline, false, None(), 1, 0, [](auto&, auto& v) { return BoolIs(v, false); }},
    {"Couleur -3 restores the text colour", kText, kColour, true, Int(-3), 1, 0, [](auto& e, auto&) { return e.text->textColour == 0x0000FF; }},
    {"Taille", kText, kSize, true, Int(9), 1, 0, [](auto& e, auto&) { return e.text->size == 9; }},
    {"MasqueSaisie keeps a copy", kText, kMask, true, Str(u"99/99"), 1, 0, [](auto& e, auto&) { return TextIs(e.text->inputMask, u"99/99"); }},
    {"XInitial", kText, kXInitial, false, None(), 1, 0, [](auto&, auto& v) { return RealIs(v, 1); }},
    {"XInitial on a block", kBlock, kXInitial, false, None(), 0, 210039, kUntouched},
    {"Valeur 12,5 on value kind 1", kLink, kValue, true, Str(u"12,5"), 1, 0, [](auto& e, auto&) { return RealIs(e.link->displayedValue, 12.5); }},
    {"Valeur 12,5 on value kind 0", kText, kValue, true, Str(u"12,5"), 1, 0, [](auto& e, auto&) { return TextIs(e.text->displayedValue, u"12,5"); }},
    {"Valeur of type 21 is its name", kNamed, kValue, false, None(), 1, 0, [](auto&, auto& v) { return TextIs(v, u"NOM"); }},
    {"Valeur on a group writes every member", kGroup, kValue, true, Int(5), 1, 0, [](auto& e, auto&) { return TextIs(e.text->displayedValue, u"5") && IntIs(e.link->displayedValue, 5); }},
    {"a group reads its first member", kGroup, kSize, false, None(), 1, 0, [](auto&, auto& v) { return IntIs(v, 3); }},
    {"an empty group fails to read", kEmptyGroup, kSize, false, None(), 0, 210041, kUntouched},
    {"an empty group writes nothing", kEmptyGroup, kSize, true, Int(1), 1, 0, kAny},
    {"Vide on an empty group", kEmptyGroup, kEmpty, false, None(), 0, 210041, kUntouched},
    {"a member's failure stops a group write", kGroup, kY, true, Real(-1), 0, 210021, kAny},
    {"URL is not forwarded by groups", kGroup, kUrl, true, Str(u"x"), 0, 210039, kAny},
};

class ElementPropertiesTest : public ReportFixture {
protected:
    // Gives the elements the starting values the table's expectations are computed from; changing
    // one here means checking the rows that use it.
    Elements Make() {
        report->SetName(u"ETAT");
        // No control lists "vide", so the report knows that group but it has no members; it serves
        // the rows where reading fails with 210041 and writing does nothing yet succeeds.
        report->groupNames = u"g1,g2,vide";
        BlockObject* block = AddBlock(u"CORPS", 4);
        // The order is top, bottom, left, right. Writing a height of -5 keeps the top at 2 and
        // moves the bottom to 2 - 5 = -3, so a negative height is accepted.
        block->rect = {2, 10, 0, 100};
        // The initial height is read from this copy: 10 - 2 = 8.
        block->initialRect = block->rect;
        // The members are set in declaration order; the null ones are filled in below.
        Elements e{report, block, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        // The rows rely on the rectangle AddControl gives: top at 10, 10 high and 40 wide. Writing
        // X = 7 therefore moves the right edge to 47, and writing Y = 30 moves the bottom to 40.
        e.text = AddControl(block, u"TEXTE", 14);
        // The text is in two groups and is the first member of g1, so a read through that group
        // answers with its values.
        e.text->groupNames = u"g1,G2";
        // Kind 0 keeps a written value as text: "12,5" stays "12,5", and the integer 5 written
        // through the group becomes "5".
        e.text->valueKind = 0;
        // The value expected when the group is asked for its size.
        e.text->size = 3;
        // Left is the third number, so the initial X reads 1.
        e.text->initialRect = {0, 0, 1, 2};
        // The current state differs from the initial one on purpose: writing -3 has to clear this
        // flag and bring back both initial background colours, which would go unnoticed if they
        // already matched.
        e.text->transparent = 1;
        e.text->initialTransparent = 0;
        e.text->initialBackgroundColour = 0x123456;
        e.text->initialControlTransparent = 0;
        e.text->initialControlBackground = 0xABCDEF;
        // Restored by writing -3 to the text colour, which follows the same rule as the
        // background.
        e.text->initialTextColour = 0x0000FF;
        e.internal = AddControl(block, u"INTERNE", 25);
        e.link = AddControl(block, u"LIEN", 27);
        e.link->groupNames = u"g1";
        // Kind 1 converts a written text to a number and takes the comma as decimal sign, so
        // "12,5" is stored as 12.5.
        e.link->valueKind = 1;
        // A stored 6 must read as 2, so the stored code is not what a script sees.
        e.link->verticalAlignment = 6;
        // A negative lfHeight is a character height in pixels. With 96 pixels to 72 points, 12
        // pixels read as 9 points, and writing 12 points stores -16.
        e.link->font.lfHeight = -12;
        // Type 21 answers its name as its value and refuses both the caption and the image, each
        // with its own error.
        e.named = AddControl(block, u"NOM", 21);
        e.picture = AddControl(block, u"IMAGE", 18);
        // Starts hidden so that the state reads 2 and so that writing state 1 can be seen to leave
        // the control hidden.
        e.picture->visible = 0;
        // Without a block, writing X fails with 210019. Nothing else takes charge of this control,
        // hence the Release at the end of each row.
        e.orphan = new ControlObject(report, nullptr);
        return e;
    }

    report::ReportElement* TargetOf(const Elements& e, Target target) {
        switch (target) {
        case kReport: return e.report;
        case kBlock: return e.block;
        case kText: return e.text;
        case kInternal: return e.internal;
        case kLink: return e.link;
        case kNamed: return e.named;
        case kPicture: return e.picture;
        case kOrphan: return e.orphan;
        // Looked up in capitals although the report and the controls spell it "g1": the search
        // ignores case, and the group found answers the name as it was asked for.
        case kGroup: return report->FindGroup(u"G1");
        case kEmptyGroup: return report->FindGroup(u"vide");
        }
        // Reached only by a value outside the enumeration; the test then stops on the null
        // pointer.
        return nullptr;
    }

    // Loads the cell before the call. For a write it is the argument; for a read it is the content
    // that the answer replaces or, on failure, leaves alone.
    static void Fill(CXValue& cell, const Input& input) {
        switch (input.kind) {
        // 777 is the mark kUntouched looks for, so no row should expect it as a real answer.
        case Input::kNone: CXValue::SetType8(&cell, 777); break;
        // A double holds every 32-bit integer exactly, so the colour 0xFF000000, passed as
        // -16777216, arrives unchanged.
        case Input::kInt: CXValue::SetType8(&cell, int32_t(int64_t(input.number))); break;
        case Input::kReal: CXValue::SetType12(&cell, input.number); break;
        case Input::kText: CXValue::SetType18(&cell, input.text); break;
        case Input::kBool: CXValue::SetType1(&cell, input.number != 0); break;
        }
    }
};

TEST_F(ElementPropertiesTest, EveryAccessorAndError) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // gtest prepares the fixture once per test, not per row, so it is torn down and rebuilt
        // here. The pair stays balanced: the first TearDown undoes gtest's SetUp, and the last
        // SetUp is undone by gtest.
        TearDown();
        SetUp();
        Elements e = Make();
        // Must follow Make, since groups are looked up by name in the report just filled.
        report::ReportElement* element = TargetOf(e, c.target);
        ASSERT_NE(element, nullptr);
        cabi::ElementAdapter* adapter = element->Adapter();
        ASSERT_NE(adapter, nullptr);
        CXValue cell;
        // The same cell serves as input and output, so it is filled even when the row only reads.
        Fill(cell, c.input);
        CXError error;
        uint32_t result = c.write ? adapter->SetPropertyByIndex(c.number, &cell, &error)
                                  : adapter->GetPropertyByIndex(c.number, &cell, &error);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(error.GetErrorId(), c.error);
        // Has to run before the releases below, because the check may look into the elements.
        EXPECT_TRUE(c.holds(e, cell));
        adapter->Release();
        e.orphan->Release();
    }
}

}  // namespace
