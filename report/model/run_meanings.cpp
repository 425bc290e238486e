// Block words A and C to G hold, in this order, the page-break-after flag,
// the adjust-height flag, the line-mode word, the fill-the-page flag, the
// repeat-header flag and the complement flag; layout word C marks a table's
// column header. Option bit 1 is the reset-after-print flag, layout word P
// the table-column mode, the layout pair the size value a fitted
// cross-table scales. Of the
// report's kept words, H1 holds the flag word, H2 the page-flow flags, H3
// the adjust-margins flag, T1 the open-document word, the tail's further
// word the reset-destinations flag, the second text the body image and
// the two further words the keep-position and keep-blanks flags. A table
// report's options are in its description code (bit 0 keep the column header
// with its row, bit 1 repeat it on each page); a label report, which never
// fits to width, keeps its first-row word in the fixed-width word.
#include "report/model/run_meanings.h"

#include <cstring>

#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"

namespace report {
namespace {

// The cast is unchecked: it holds only when the element really is a block. A row that uses B must
// therefore be marked kBlock, and a caller must compare the row's element with the object it has
// before calling read. The compiler cannot catch a mismatch, because every such reader takes the
// common base PositionedElement.
const BlockObject& B(const PositionedElement& e) { return static_cast<const BlockObject&>(e); }
// The same unchecked cast for controls, for rows marked kControl. Rows whose field is in the base
// class, such as typeCode or visible, read it from e directly and need no cast; that is why some
// block and control rows have identical readers.
const ControlObject& C(const PositionedElement& e) { return static_cast<const ControlObject&>(e); }
// Turns an address into a word, which the caller must cast back to the type the field has. Nothing
// is copied and no ownership passes, so the word is usable only while the object lives. Where a
// row passes the address of a member, such as displayedValue or font, the word is nonzero for
// every control and says nothing about the content. Where it passes a stored pointer, such as
// runningCalculation or bindingObject, the word can show that there is none.
uintptr_t P(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }
// Carries a real through the word-sized result without converting it to an integer: 1.0 comes out
// as 0x3FF0000000000000, not as 1. A caller gets the number back by copying the word's bits into a
// double. Testing the word against zero is not the same as testing the number, since negative zero
// has its sign bit set.
uintptr_t Bits(double value) {
    uint64_t bits = 0;
    // Copying the bytes is the well-defined way to see a double's bits; reading it through an
    // integer pointer would break the aliasing rules. The full pattern survives the final cast
    // only where uintptr_t has 64 bits.
    std::memcpy(&bits, &value, sizeof bits);
    return uintptr_t(bits);
}

}  // namespace

// The first column is the key and must match the text callers pass, letter for letter; a renamed
// row still compiles but is no longer found. Some keys occur twice: "kind", "visibility word" and
// "can-grow" have a block row and a control row, and the block row must stay first because the
// search returns the first match. Two keys may share a field, as "display text" and "nested report
// name" share caption. Report rows put null in read and use readReport; the others leave
// readReport at its null default. The lambdas capture nothing, which lets them convert to plain
// function pointers.
const RunMeaning kRunMeanings[] = {
    {"kind", MeaningOf::kBlock, "typeCode", [](const PositionedElement& e) -> uintptr_t { return e.typeCode; }},
    {"visibility word", MeaningOf::kBlock, "visible", [](const PositionedElement& e) -> uintptr_t { return e.visible; }},
    {"page-break-after", MeaningOf::kBlock, "wordA", [](const PositionedElement& e) -> uintptr_t { return B(e).wordA; }},
    {"adjust-height", MeaningOf::kBlock, "wordC", [](const PositionedElement& e) -> uintptr_t { return B(e).wordC; }},
    {"line-mode word", MeaningOf::kBlock, "wordD", [](const PositionedElement& e) -> uintptr_t { return B(e).wordD; }},
    {"fill-the-page", MeaningOf::kBlock, "wordE", [](const PositionedElement& e) -> uintptr_t { return B(e).wordE; }},
    {"repeat-header", MeaningOf::kBlock, "wordF", [](const PositionedElement& e) -> uintptr_t { return B(e).wordF; }},
    {"complement flag", MeaningOf::kBlock, "wordG", [](const PositionedElement& e) -> uintptr_t { return B(e).wordG; }},
    {"column-header flag", MeaningOf::kBlock, "layoutWordC", [](const PositionedElement& e) -> uintptr_t { return e.layoutWordC; }},
    {"substitute block", MeaningOf::kBlock, "runTime[kSubstituteWord]",
     [](const PositionedElement& e) -> uintptr_t { return P(B(e).Substitute()); }},
    {"break expression", MeaningOf::kBlock, "breakKey", [](const PositionedElement& e) -> uintptr_t { return B(e).breakKey; }},
    {"break link", MeaningOf::kBlock, "runTime[kBreakLinkWord]",
     [](const PositionedElement& e) -> uintptr_t { return P(B(e).BreakLink()); }},
    {"can-grow", MeaningOf::kBlock, "extensible", [](const PositionedElement& e) -> uintptr_t { return e.extensible; }},
    {"kind", MeaningOf::kControl, "typeCode", [](const PositionedElement& e) -> uintptr_t { return e.typeCode; }},
    {"can-grow", MeaningOf::kControl, "extensible", [](const PositionedElement& e) -> uintptr_t { return e.extensible; }},
    {"visibility word", MeaningOf::kControl, "visible", [](const PositionedElement& e) -> uintptr_t { return e.visible; }},
    {"bound item name", MeaningOf::kControl, "displayedItem",
     [](const PositionedElement& e) -> uintptr_t { return P(e.displayedItem.GetText()); }},
    {"value cell", MeaningOf::kControl, "displayedValue", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).displayedValue); }},
    {"second text", MeaningOf::kControl, "secondText", [](const PositionedElement& e) -> uintptr_t { return P(C(e).secondText.GetText()); }},
    {"file-name text", MeaningOf::kControl, "image", [](const PositionedElement& e) -> uintptr_t { return P(e.image.GetText()); }},
    {"value stream", MeaningOf::kControl, "textStore", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).textStore); }},
    {"running calculation", MeaningOf::kControl, "runningCalculation",
     [](const PositionedElement& e) -> uintptr_t { return P(C(e).runningCalculation); }},
    {"calculation kind", MeaningOf::kControl, "subKind", [](const PositionedElement& e) -> uintptr_t { return C(e).subKind; }},
    {"value type code", MeaningOf::kControl, "valueKind", [](const PositionedElement& e) -> uintptr_t { return uintptr_t(C(e).valueKind); }},
    {"mask value", MeaningOf::kControl, "inputMask", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).inputMask); }},
    {"currency flag", MeaningOf::kControl, "currencyEnabled", [](const PositionedElement& e) -> uintptr_t { return C(e).currencyEnabled; }},
    {"currency number", MeaningOf::kControl, "displayCurrency", [](const PositionedElement& e) -> uintptr_t { return C(e).displayCurrency; }},
    {"blank-if-zero", MeaningOf::kControl, "blankWhenZero", [](const PositionedElement& e) -> uintptr_t { return C(e).blankWhenZero; }},
    {"hide repeated values", MeaningOf::kControl, "optionFlags[0]", [](const PositionedElement& e) -> uintptr_t { return C(e).optionFlags[0]; }},
    {"reset-after-print", MeaningOf::kControl, "optionFlags[1]", [](const PositionedElement& e) -> uintptr_t { return C(e).optionFlags[1]; }},
    {"print repeated values after a break", MeaningOf::kControl, "optionFlags[2]",
     [](const PositionedElement& e) -> uintptr_t { return C(e).optionFlags[2]; }},
    {"print-again flag", MeaningOf::kControl, "printAgain", [](const PositionedElement& e) -> uintptr_t { return C(e).printAgain; }},
    {"display text", MeaningOf::kControl, "caption", [](const PositionedElement& e) -> uintptr_t { return P(C(e).caption.GetText()); }},
    {"alternate-line transparency", MeaningOf::kControl, "controlTransparent",
     [](const PositionedElement& e) -> uintptr_t { return C(e).controlTransparent; }},
    {"alternate-line colour", MeaningOf::kControl, "controlBackground",
     [](const PositionedElement& e) -> uintptr_t { return C(e).controlBackground; }},
    {"previous value", MeaningOf::kControl, "previousValue", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).previousValue); }},
    {"refresh flag", MeaningOf::kControl, "valueChanged", [](const PositionedElement& e) -> uintptr_t { return C(e).valueChanged; }},
    {"external value reader", MeaningOf::kControl, "bindingObject", [](const PositionedElement& e) -> uintptr_t { return P(C(e).bindingObject); }},
    {"external reader index", MeaningOf::kControl, "bindingIndex", [](const PositionedElement& e) -> uintptr_t { return uintptr_t(C(e).bindingIndex); }},
    {"mode word", MeaningOf::kControl, "layoutWordQ", [](const PositionedElement& e) -> uintptr_t { return C(e).layoutWordQ; }},
    {"table-column mode", MeaningOf::kControl, "layoutWordP", [](const PositionedElement& e) -> uintptr_t { return C(e).layoutWordP; }},
    {"size value", MeaningOf::kControl, "layoutPair", [](const PositionedElement& e) -> uintptr_t { return Bits(e.layoutPair); }},
    {"font", MeaningOf::kControl, "font", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).font); }},
    {"colour word", MeaningOf::kControl, "textColour", [](const PositionedElement& e) -> uintptr_t { return C(e).textColour; }},
    {"extra style word", MeaningOf::kControl, "extraStyle", [](const PositionedElement& e) -> uintptr_t { return C(e).extraStyle; }},
    {"font identifier", MeaningOf::kControl, "fontNumber", [](const PositionedElement& e) -> uintptr_t { return uintptr_t(C(e).fontNumber); }},
    {"nested report name", MeaningOf::kControl, "caption", [](const PositionedElement& e) -> uintptr_t { return P(C(e).caption.GetText()); }},
    {"multiline", MeaningOf::kControl, "multiline", [](const PositionedElement& e) -> uintptr_t { return C(e).multiline; }},
    {"cloned at run time", MeaningOf::kControl, "cloned", [](const PositionedElement& e) -> uintptr_t { return C(e).cloned; }},
    {"preview-buttons word", MeaningOf::kReport, "descriptionLimit", nullptr, [](const ReportObject& r) -> uintptr_t { return r.descriptionLimit; }},
    {"fixed-footer flag", MeaningOf::kReport, "reserveHiddenFooter", nullptr, [](const ReportObject& r) -> uintptr_t { return r.reserveHiddenFooter; }},
    {"empty-message text", MeaningOf::kReport, "textD1", nullptr, [](const ReportObject& r) -> uintptr_t { return P(r.textD1.GetText()); }},
    {"empty-message flag", MeaningOf::kReport, "textD1Flag", nullptr, [](const ReportObject& r) -> uintptr_t { return r.textD1Flag; }},
    {"horizontal text margin", MeaningOf::kReport, "furtherLengthX", nullptr, [](const ReportObject& r) -> uintptr_t { return Bits(r.furtherLengthX); }},
    {"vertical text margin", MeaningOf::kReport, "furtherLengthY", nullptr, [](const ReportObject& r) -> uintptr_t { return Bits(r.furtherLengthY); }},
    {"wait text", MeaningOf::kReport, "sortMessage", nullptr, [](const ReportObject& r) -> uintptr_t { return P(r.sortMessage.GetText()); }},
    {"percentage flag", MeaningOf::kReport, "recordCountFlag", nullptr, [](const ReportObject& r) -> uintptr_t { return r.recordCountFlag; }},
    {"nested flag", MeaningOf::kReport, "nestedRun", nullptr, [](const ReportObject& r) -> uintptr_t { return r.nestedRun; }},
    {"currency table", MeaningOf::kReport, "exchangeRates", nullptr, [](const ReportObject& r) -> uintptr_t { return P(r.exchangeRates); }},
    {"report VM object", MeaningOf::kReport, "executionObject", nullptr, [](const ReportObject& r) -> uintptr_t { return P(r.executionObject); }},
    {"defer value", MeaningOf::kReport, "pageDataFlag", nullptr, [](const ReportObject& r) -> uintptr_t { return r.pageDataFlag; }},
    {"flag word", MeaningOf::kReport, "wordH1", nullptr, [](const ReportObject& r) -> uintptr_t { return r.wordH1; }},
    {"page-flow flags", MeaningOf::kReport, "wordH2", nullptr, [](const ReportObject& r) -> uintptr_t { return r.wordH2; }},
    {"adjust-margins", MeaningOf::kReport, "wordH3", nullptr, [](const ReportObject& r) -> uintptr_t { return r.wordH3; }},
    {"reset-destinations", MeaningOf::kReport, "tailWord1", nullptr, [](const ReportObject& r) -> uintptr_t { return r.tailWord1; }},
    {"body image", MeaningOf::kReport, "secondText", nullptr, [](const ReportObject& r) -> uintptr_t { return P(r.secondText.GetText()); }},
    {"open-document word", MeaningOf::kReport, "wordT1", nullptr, [](const ReportObject& r) -> uintptr_t { return r.wordT1; }},
    {"keep-position", MeaningOf::kReport, "furtherWord1", nullptr, [](const ReportObject& r) -> uintptr_t { return r.furtherWord1; }},
    {"table option word", MeaningOf::kReport, "descriptionCode", nullptr, [](const ReportObject& r) -> uintptr_t { return r.descriptionCode; }},
    {"label first-row word", MeaningOf::kReport, "fixedWidthWord", nullptr, [](const ReportObject& r) -> uintptr_t { return r.fixedWidthWord; }},
    {"labels across", MeaningOf::kReport, "labelCount", nullptr, [](const ReportObject& r) -> uintptr_t { return r.labelCount; }},
    {"label copies", MeaningOf::kReport, "labelCopies", nullptr, [](const ReportObject& r) -> uintptr_t { return r.labelCopies; }},
    {"label positions to skip", MeaningOf::kReport, "firstLabelNumber", nullptr, [](const ReportObject& r) -> uintptr_t { return r.firstLabelNumber; }},
    {"label gap", MeaningOf::kReport, "horizontalSpacing", nullptr, [](const ReportObject& r) -> uintptr_t { return Bits(r.horizontalSpacing); }},
    {"label top offset", MeaningOf::kReport, "verticalSpacing", nullptr, [](const ReportObject& r) -> uintptr_t { return Bits(r.verticalSpacing); }},
    {"keep-blanks", MeaningOf::kReport, "furtherWord2", nullptr, [](const ReportObject& r) -> uintptr_t { return r.furtherWord2; }},
};

// The count is worked out here because only this definition gives the array its size; the header
// declares it without one, so sizeof would not compile there. It follows the table when rows are
// added or removed. Both constants are visible to other sources only because the included header
// declares them extern, as a const at namespace scope is otherwise local to its source.
const uint32_t kRunMeaningCount = sizeof kRunMeanings / sizeof kRunMeanings[0];

// Searches from the top and compares whole strings, case included, so "kind" does not match
// "calculation kind". The element is not part of the search: "can-grow" gives the block row even
// if the caller has a control, so callers must check the row's element before using a reader. The
// argument must not be null, since strcmp reads it. The returned row lies in the static table, so
// a caller may keep the pointer for the whole run, as the block flag functions do, and must not
// free it.
const RunMeaning* FindRunMeaning(const char* meaning) {
    // The loop variable is a reference, so the address returned is that of the table's own row;
    // with a copy it would point to a local that is gone after the return.
    for (const RunMeaning& row : kRunMeanings)
        if (std::strcmp(row.meaning, meaning) == 0) return &row;
    // An unknown meaning is reported by null alone, with no error raised. The block flag functions
    // turn it into false or 0, so a misspelt key there looks like a flag that is not set.
    return nullptr;
}

}  // namespace report
