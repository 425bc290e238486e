// PclDestination: the destination of kind 10, the default of a registered
// printer ("DEF_PCL_VX8"). A PDF destination whose page object composes the
// printer's PCL stream: the target comes from the document name or the
// selected printer definition (serial port, infrared, URL, file) and goes
// in the document record, so that the page object delivers each page as it
// completes it; text is laid out by the generic printer's text runs, whose
// pieces become text elements.
#pragma once
#include <cstdint>
#include <string>

#include "print/engine/destinations/pdf_destination.h"

namespace print {

class PclDestination final : public PdfDestination {
public:
    PclDestination(const char16_t* name, PrintController* job, PrinterSettings* settings);

    int32_t GetRowCount(int32_t fontId) override { return GenericPrinterDestination::GetRowCount(fontId); }
    int32_t GetColumnCount(int32_t fontId) override { return GenericPrinterDestination::GetColumnCount(fontId); }
    void SetMargins(double left, double top, double right, double bottom) override;
    uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                           uint32_t* outWord) override;
    uint32_t StartPage() override;
    uint32_t EndPage() override;
    void PrintZone(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags) override {
        GenericPrinterDestination::PrintZone(text, x1, y1, x2, y2, flags);
    }
    uint32_t PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd, CXArray* overflow) override {
        return GenericPrinterDestination::PrintText(text, breakFlag, lineEnd, overflow);
    }
    void PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* target,
                   const CXString* address) override {
        GenericPrinterDestination::PrintLink(text, link, value, target, address);
    }
    void PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                      uint32_t options, const uint32_t* optionValues) override;
    void DrawTextItem(void* item, const CXString* text, int32_t start) override {
        GenericPrinterDestination::DrawTextItem(item, text, start);
    }
    void FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject& layout, void* picture) override {
        GenericPrinterDestination::FillZoneBackground(zone, layout, picture);
    }

    cabi::PageObject* CreatePageObject() override;
    const char16_t* FileExtension() override { return u".PCL"; }
    int32_t MmToPageUnits(double mm, int32_t axis, int32_t position) override;

    // The text element of a laid-out piece: device units from the paper's
    // printable origin.
    void SendTextPiece(HDC dc, int32_t x, int32_t y, const char16_t* text, int32_t count);
    const std::u16string& Target() const { return target_; }

protected:
    ~PclDestination() override = default;
    std::unique_ptr<TextRun> CreateTextRun(Canvas* target, const char16_t* text, HDC measuringDC, HFONT font,
                                           RECT* rect, int32_t wrap, int32_t hAlign, int32_t vAlign) override;

private:
    // The target of the selected printer definition; empty without one.
    std::u16string DefinitionTarget();
    // Raises the print exception 3931 with the page object's text.
    void RaiseOutputError();

    std::u16string target_;
};

}  // namespace print
