// The property dispatch: row n holds the accessor pair that property number
// n reaches. Rows 11 and 12 (no record) alias Y and X, rows 75 and 76 the
// strike-out and underline pairs again.
#include "report/elements/report_element.h"

namespace report {
namespace {

using Accessor = uint32_t (ReportElement::*)(CXValue*, CXError*);

// Both members point to methods of the base class. Where such an accessor is virtual, as Height
// is, the call still reaches the override of the actual element, so one table serves all element
// classes.
struct DispatchRow {
    Accessor get;
    Accessor set;
};

// The getter comes first to match the fields of DispatchRow. Both have the same type, so a swapped
// pair would compile and turn reads into writes.
#define ROW(name) {&ReportElement::GetProp##name, &ReportElement::SetProp##name}

// The position of a row is its property number: Height is 3 and HeightInPixel 64. The Unsupported
// rows at 59 to 63 and 69 to 71 hold places, and removing one would shift every later number.
const DispatchRow kDispatch[kPropertyNumberCount] = {
    ROW(Value), ROW(BrushColor), ROW(Image), ROW(Height), ROW(Width),                       // 0
    ROW(InputMask), ROW(X), ROW(Y), ROW(Multiline), ROW(ZOrder),                            // 5
    ROW(Visible), ROW(YAlias), ROW(XAlias), ROW(Color), ROW(State),                         // 10
    ROW(Caption), ROW(Name), ROW(Size), ROW(Empty), ROW(MinValue),                          // 15
    ROW(MaxValue), ROW(MemZoneName), ROW(TotalNbRec), ROW(NbPrintedRec), ROW(NbRecRead),    // 20
    ROW(ViewName), ROW(PageEndStick), ROW(TopMargin), ROW(BottomMargin), ROW(LeftMargin),   // 25
    ROW(RightMargin), ROW(LabelHeight), ROW(LabelWidth), ROW(VSpace), ROW(HSpace),          // 30
    ROW(NbLabel), ROW(FontSize), ROW(FontName), ROW(FontBold), ROW(FontItalic),             // 35
    ROW(FontUnderlined), ROW(FontStrikeOut), ROW(SourceName), ROW(Font), ROW(DisplayCurrency),  // 40
    ROW(MemoryCurrency), ROW(NbCopy), ROW(NbLabelCopy), ROW(MsgSortSel), ROW(BrowsedItem),  // 45
    ROW(XInitial), ROW(YInitial), ROW(InitialWidth), ROW(InitialHeight), ROW(SelectionOnly),  // 50
    ROW(LabelNumberToStart), ROW(FutureHeight), ROW(HorizontalAlignment), ROW(VerticalAlignment),
    ROW(Unsupported),                                                                       // 55
    ROW(Unsupported), ROW(Unsupported), ROW(Unsupported), ROW(Unsupported), ROW(HeightInPixel),  // 60
    ROW(WidthInPixel), ROW(InternalReportName), ROW(DisplayedItem), ROW(HTML), ROW(Unsupported),  // 65
    ROW(Unsupported), ROW(Unsupported), ROW(Group), ROW(URL), ROW(FontCharset),             // 70
    ROW(FontStrikeOut), ROW(FontUnderlined), ROW(PageByPagePrint),
    ROW(InterfaceModifiableWithReportsAndQueries), ROW(AllModifiableWithReportsAndQueries),  // 75
};

#undef ROW

}  // namespace

// A number outside the table fails as an unsupported property.
uint32_t ReportElement::SetPropertyByIndex(uint32_t number, CXValue* value, CXError* error) {
    // The number is unsigned, so a caller's -1 arrives as 4294967295 and is refused here too.
    if (number >= kPropertyNumberCount) {
        ReportPropertyNotSupported(error);
        return 0;
    }
    return (this->*kDispatch[number].set)(value, error);
}

uint32_t ReportElement::GetPropertyByIndex(uint32_t number, CXValue* value, CXError* error) {
    // The value is left untouched when the number is refused.
    if (number >= kPropertyNumberCount) {
        ReportPropertyNotSupported(error);
        return 0;
    }
    return (this->*kDispatch[number].get)(value, error);
}

}  // namespace report
