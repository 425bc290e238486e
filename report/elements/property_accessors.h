// The accessor pairs of report elements, in the order of their slots: each
// name gives SetPropNAME and GetPropNAME. Spare pairs are reached by no
// property number.
#pragma once

// Applies the macro given as PAIR to one accessor name after another, so that a single list can
// generate code for them all. Position here sets the slot and not the property number: Height is
// second in the list but has number 3 in the dispatch table. A new name needs a row in that table
// before a number reaches it. Name has a row there but no entry here, so its pair has to be
// declared separately.
#define REPORT_PROPERTY_ACCESSORS(PAIR)                                                                    \
    PAIR(Value) PAIR(Height) PAIR(FutureHeight) PAIR(HorizontalAlignment) PAIR(VerticalAlignment) PAIR(Width) PAIR(BrushColor) \
    PAIR(X) PAIR(Y) PAIR(Multiline) PAIR(Image) PAIR(ZOrder) PAIR(Visible) PAIR(YAlias) PAIR(XAlias) PAIR(Color) PAIR(State)          \
    PAIR(Caption) PAIR(InputMask) PAIR(Size) PAIR(Empty) PAIR(Group) PAIR(URL) PAIR(MinValue) PAIR(MaxValue)            \
    PAIR(MemZoneName) PAIR(TotalNbRec) PAIR(NbPrintedRec) PAIR(NbRecRead) PAIR(ViewName) PAIR(PageEndStick) PAIR(TopMargin)  \
    PAIR(BottomMargin) PAIR(LeftMargin) PAIR(RightMargin) PAIR(LabelHeight) PAIR(LabelWidth) PAIR(VSpace) PAIR(HSpace)       \
    PAIR(NbLabel) PAIR(FontSize) PAIR(FontName) PAIR(FontBold) PAIR(FontItalic) PAIR(FontUnderlined) PAIR(FontStrikeOut)     \
    PAIR(SourceName) PAIR(Font) PAIR(DisplayCurrency) PAIR(MemoryCurrency) PAIR(NbCopy) PAIR(NbLabelCopy) PAIR(MsgSortSel)   \
    PAIR(BrowsedItem) PAIR(XInitial) PAIR(YInitial) PAIR(InitialWidth) PAIR(InitialHeight) PAIR(SelectionOnly)            \
    PAIR(LabelNumberToStart) PAIR(WidthInPixel) PAIR(HeightInPixel) PAIR(InternalReportName) PAIR(DisplayedItem)       \
    PAIR(HTML) PAIR(Spare1) PAIR(Spare2) PAIR(Spare3) PAIR(Spare4) PAIR(Spare5) PAIR(Spare6) PAIR(Spare7) PAIR(Spare8)             \
    PAIR(FontCharset) PAIR(PageByPagePrint) PAIR(Unsupported) PAIR(InterfaceModifiableWithReportsAndQueries)        \
    PAIR(AllModifiableWithReportsAndQueries)
