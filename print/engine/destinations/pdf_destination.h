// PdfDestination: the destination of kind 9 ("DEF_PDF_VX7"). An HTML
// destination whose page object writes PDF: page units are micrometres, the
// page format goes to the page object, vertical and horizontal lines are
// line elements, and frames with some borders are drawn as lines. The PCL
// destination derives from it.
#pragma once
#include <cstdint>

#include "print/engine/destinations/html_destination.h"
#include "print/engine/print_controller.h"

namespace print {

class PdfDestination : public HtmlDestination {
public:
    PdfDestination(const char16_t* name, PrintController* job, PrinterSettings* settings);

    int32_t GetRowCount(int32_t fontId) override { return GenericPrinterDestination::GetRowCount(fontId); }
    int32_t GetColumnCount(int32_t fontId) override { return GenericPrinterDestination::GetColumnCount(fontId); }
    void SetMargins(double left, double top, double right, double bottom) override;
    uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                           uint32_t* outWord) override;
    void DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour, int32_t style) override;
    void DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour, int32_t style) override;
    void DrawFrame(void* brushSource, double x1, double y1, double x2, double y2, double thickness, int32_t shade,
                   uint32_t colour, int32_t style, int32_t brushValue, uint32_t borders) override;
    void PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                      uint32_t options, const uint32_t* optionValues) override;
    uint32_t Operation61() override { return 0xFFFFFFFF; }
    void PrintRtfZone(void*, CXMemoryStream*, double, double, double, double, int32_t, int32_t) override {}
    void PrintImageFile(void* picture, const uint32_t reserved[6]) override;
    void FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject& layout, void* picture) override;
    void DrawZoneBorders(const ZoneItem& zone) override;

    cabi::PageObject* CreatePageObject() override;
    const char16_t* FileExtension() override { return u".PDF"; }
    int32_t MmToPageUnits(double mm, int32_t axis, int32_t position) override;
    double MeasureHeightLimit(double mm) override { return MmToDevice(mm, 0); }
    void CompleteDocumentRecord(cabi::PageDocumentRecord& record) override;
    // The settings take the KEY=VALUE text, then the page format is sent.
    virtual uint32_t ApplySettingsAndPageFormat(const CXString* text);

protected:
    int32_t LineThickness(double points) override;
    // The page format record from the printer settings.
    cabi::PageFormatRecord PageFormat();
    uint32_t SendPageFormat();
    // A line element of type 24 or 25 between two positions.
    // A type-20 element of the drawn bitmap, handed by pointer.
    void SendPictureElement(cabi::PageElementRecord& element, ElementBitmap& bitmap);
    void SendLine(uint32_t type, double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                  int32_t style);

    PrintController::PdfParameters pdfParameters_{};
};

}  // namespace print
