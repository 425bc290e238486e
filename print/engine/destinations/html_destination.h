// HtmlDestination: the destination of kinds 3 (inline styles) and 4 (style
// sheets). It keeps the generic printer's settings and canvas for measuring
// and converting, and hands every element of every page to its page object
// "PageHTML", which writes the file. The PDF and PCL destinations derive
// from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/page_object.h"
#include "print/engine/destination_factory.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/destinations/page_object_link.h"

namespace print {

class ElementBitmap;

class HtmlDestination : public GenericPrinterDestination {
public:
    // `settings`: the printer settings used (borrowed); null makes its own.
    HtmlDestination(const char16_t* name, PrintController* job, PrinterSettings* settings, uint32_t styleSheets,
                    uint32_t constructionFlag);

    int32_t GetRowCount(int32_t fontId) override;
    int32_t GetColumnCount(int32_t fontId) override;
    uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                           uint32_t* outWord) override;
    uint32_t EndDocument() override;
    uint32_t AbortDocument(uint32_t flag) override;
    uint32_t StartPage() override;
    uint32_t EndPage() override;
    void PrintZone(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags) override;
    void DrawZoneText(const ZoneItem& zone, const CXString* text, int32_t start) override;
    uint32_t PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd, CXArray* overflow) override;
    void DrawSegment(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                     int32_t style) override;
    void DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour, int32_t style) override;
    void DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour, int32_t style) override;
    void DrawLine(double x1, double y1, double x2, double y2, int32_t style, double thickness,
                  uint32_t colour) override;
    void DrawFrame(void* brushSource, double x1, double y1, double x2, double y2, double thickness, int32_t shade,
                   uint32_t colour, int32_t style, int32_t brushValue, uint32_t borders) override;
    void DrawEllipse(double x1, double y1, double x2, double y2, double thickness, int32_t shade, uint32_t colour,
                     int32_t style, int32_t brushValue) override;
    void DrawPolygon(const cabi::PolygonPoint*, int32_t, double, int32_t, uint32_t, int32_t, int32_t) override {}
    void DrawRoundFrame(void* brushSource, double x1, double y1, double x2, double y2, double cornerWidth,
                        double cornerHeight, double thickness, int32_t shade, uint32_t colour, int32_t style,
                        int32_t brushValue) override;
    void FillArea(void* command, double x1, double y1, double x2, double y2, uint32_t colour) override;
    void PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* target,
                   const CXString* address) override;
    void SetBackgroundColour(uint32_t colour) override { background_ = colour; }
    void PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                      uint32_t options, const uint32_t* optionValues) override;
    void PrintImageFile(void* picture, const uint32_t reserved[6]) override;
    void FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject& layout, void* picture) override;
    void DrawZoneBorders(const ZoneItem& zone) override;

    // After the generic printer's operations.
    virtual cabi::PageObject* CreatePageObject();
    virtual const char16_t* FileExtension() { return u".HTM"; }
    virtual int32_t MmToPageUnits(double mm, int32_t axis, int32_t position);
    virtual double MeasureHeightLimit(double mm);
    virtual uint32_t UsesStyleSheets() { return kind_ == kHtmlCssKind ? 1 : 0; }
    virtual void CompleteDocumentRecord(cabi::PageDocumentRecord&) {}

    // The path of the next image file of the document.
    CXString NewImageFileName();
    // A box of text: the common part of PrintZone and DrawZoneText.
    void PrintBoxText(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags,
                      uint32_t newLine, uint32_t transparent, uint32_t background, const CXString* link,
                      const CXString* target, int32_t valueA, int32_t valueB, uint32_t lastWord);

    static bool IsHtmlKind(int32_t kind);
    cabi::PageObject* PageObject() const { return page_.get(); }
    // The document's output: the last file the job wrote.
    const CXString& OutputFile() const { return outputFile_; }

protected:
    ~HtmlDestination() override;

    // A record for the page object with the canvas words (468, 472) set;
    // false without a page object or canvas.
    bool PrepareElement(cabi::PageElementRecord& element, uint32_t type);
    void SendElement(cabi::PageElementRecord& element);
    // The element's rectangle, width and height from a picture's target
    // (device units on the canvas); false when it is empty.
    bool PlacePicture(cabi::PageElementRecord& element, const int32_t target[4]);
    // The bitmap saved as the document's next image file and the element
    // sent naming it; false (no element) when it cannot be saved.
    bool SaveImageElement(cabi::PageElementRecord& element, ElementBitmap& bitmap);
    // The current font's style words into the element.
    void SetFontStyle(cabi::PageElementRecord& element, bool link);
    // A thickness in points by the kind's rule, as page units.
    virtual int32_t LineThickness(double points);
    // Left, top, right, bottom as positions; device rectangle from x1, y1.
    void SetRectangle(cabi::PageElementRecord& element, double x1, double y1, double x2, double y2);
    // A line of one colour: its thickness and style set, then sent.
    void SendLine(cabi::PageElementRecord& element, double thickness, uint32_t colour, int32_t style);
    void FillShape(cabi::PageElementRecord& element, void* brushSource, int32_t shade, uint32_t colour,
                   int32_t brushValue);
    // The document record filled as StartPage hands it to OpenDocument.
    cabi::PageDocumentRecord DocumentRecord();
    // The document event signalled, and for the PDF kind the canvas made
    // ready.
    void PageStarted();
    // A text element at the current position, moving it on; false when
    // the text does not fit and may not break.
    bool PrintTextElement(const CXString* text, int32_t breakFlag, uint32_t type, const CXString* link,
                          const CXString* target, const CXString* address, uint32_t newLine);
    void DeleteFiles(std::vector<std::u16string>& files);
    static CXString WithoutTrailingSeparators(const CXString& folder);
    // The temporary folder without its trailing separators.
    static std::u16string TemporaryFolder();

    PageObjectLink page_;
    CXString outputFolder_;
    uint32_t background_ = 0xFFFFFF;
    std::vector<std::u16string> temporaryFiles_;
    std::vector<std::u16string> imageFiles_;
    uint32_t constructionFlag_;
    std::u16string temporaryFolder_;
    // The output name StartDocument was given; the file written.
    CXString outputName_;
    CXString outputFile_;
    // Texts the document record points to while the document is open.
    std::u16string imagePrefix_;
};

}  // namespace print
