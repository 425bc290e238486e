// OutputDestination: an output of the print component, on which the print
// thread replays recorded pages. Called by slot, in table order; slot 1 is
// the deleting destructor. Positions and sizes are millimetres from the top
// left corner inside the margins; -1.0 keeps the current value. Texts come
// as CXString objects. The operations after slot 86 are those the print job
// calls that the first table leaves unnamed or keeps outside the table.
//
// Other names of these operations: GetSettings GetPrinterSettings,
// PrepareCanvas EnsureCanvas, ApplySettings ApplySettingsText, ResetDocument
// ResetDestination, ClearCanvasOffsets ClearPhysicalOffsets, SetHPos
// SetHorizontalPosition, SetVPos SetVerticalPosition, CreateFont
// CreateFontByFamily, CreateNamedFont CreateFontByName,
// CreateFontFromDescription CreateDeviceFont, StartDocument OpenDocument,
// StartPage BeginDocument, DrawZoneItem DrawFlowElement, PrintRtfZone
// PrintZoneRtf, DrawSegment DrawLine (five reals), DrawLine DrawNewLine,
// DrawHLineAtVPos DrawHorizontalLine, DrawVLineAtHPos DrawVerticalLine,
// DrawFrame DrawBorder, DrawRoundFrame DrawRoundBorder, FillArea
// DrawBorderLine, PrintLink SetLink, PrintImageFile PrintImage,
// SetDestinationValue (slot 76), SetPageValue SetPageMode, ChoosePrinter
// EditParameters, MeasureTextBlock MeasureTextBoxHeight, LayoutText
// AdvanceText, LineAdvanceStep AdvanceLines.
#pragma once
#include <cstdint>

class CXArray;
class CXMemoryStream;
class CXString;

namespace cabi {

// A point of DrawPolygon, in millimetres.
struct PolygonPoint {
    double x;
    double y;
};
static_assert(sizeof(PolygonPoint) == 16);

// Where an image goes, in millimetres: the target rectangle (-1 right or
// bottom: the image's own size, scaled) and the part of the image drawn
// (-1 left: all of it).
struct ImagePlacement {
    double x1, y1, x2, y2;
    double sourceLeft, sourceTop, sourceRight, sourceBottom;
};
static_assert(sizeof(ImagePlacement) == 64);

class OutputDestination {
public:
    virtual void Destroy() = 0;                                    // 1
    virtual void* GetSettings() = 0;                               // 2
    virtual void* GetCanvas() = 0;                                 // 3
    virtual uintptr_t PrepareCanvas() = 0;                         // 4
    virtual void JobModeChanged() = 0;                             // 5
    virtual void* GetWaitWindowHandle() = 0;                       // 6
    virtual uint32_t FocusWaitWindow() = 0;                        // 7
    virtual uint32_t SelectPrinter(const CXString* name, uint32_t keep) = 0;  // 8
    virtual uint32_t ChoosePrinterAgain(uint32_t value) = 0;       // 9
    virtual uint32_t ApplySettings(const CXString* text, uint32_t keepExisting, uint32_t apply) = 0;  // 10
    virtual uint32_t ChoosePrinter() = 0;                          // 11
    virtual uint32_t SetPrinterInfo(void* record, uint32_t mask, uint32_t keep) = 0;  // 12
    virtual uint32_t GetPrinterInfo(void* record, uint32_t mask) = 0;               // 13
    virtual uint32_t GetSpoolerMode() = 0;                         // 14
    virtual uint32_t GetMode55() = 0;                              // 15
    virtual uint32_t GetCopies() = 0;                              // 16
    virtual void SetDeviceOption(uint32_t value) = 0;              // 17
    virtual uint32_t SpareTwoValues(uint32_t a, uint32_t b) = 0;   // 18
    virtual uint32_t SpareOneValue(uint32_t a) = 0;                // 19
    virtual void ResetDocument() = 0;                              // 20
    virtual void ClearPageSettings() = 0;                          // 21
    virtual uint32_t ListPrinters(char16_t* buffer, uint32_t* size) = 0;  // 22
    virtual double GetHorizontalOffset() = 0;                      // 23
    virtual double GetVerticalOffset() = 0;                        // 24
    virtual double GetPaperHeight() = 0;                           // 25
    virtual double GetPaperWidth() = 0;                            // 26
    virtual int32_t GetRowCount(int32_t fontId) = 0;               // 27
    virtual int32_t GetColumnCount(int32_t fontId) = 0;            // 28
    virtual void SetMargins(double left, double top, double right, double bottom) = 0;  // 29
    virtual void ClearCanvasOffsets() = 0;                         // 30
    virtual double SetHPos(double mm) = 0;                         // 31
    virtual double SetVPos(double mm) = 0;                         // 32
    virtual uint32_t SkipLines(int32_t count) = 0;                 // 33
    virtual double DeviceToMm(int32_t units, uint32_t axis) = 0;   // 34
    virtual int32_t MmToDevice(double mm, uint32_t axis) = 0;      // 35
    virtual uint32_t CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family, uint32_t colour,
                                uint32_t value) = 0;               // 36
    virtual uint32_t CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face,
                                     uint32_t colour, uint32_t value, uint32_t flag) = 0;  // 37
    virtual uint32_t CreateFontFromDescription(int32_t id, uint32_t zero, int32_t size, const char16_t* face,
                                               uint32_t a, uint32_t b, uint32_t c) = 0;  // 38
    // The height in mm of `text` from `start` laid out in `width` mm (a
    // height of 0: five page heights); with `count`, the characters that
    // fit in `height`. 0 for a font the table lacks.
    virtual double MeasureTextBlock(int32_t fontId, const CXString* text, int32_t wrap, double width, double height,
                                    int32_t start, int32_t* count) = 0;  // 39
    virtual double GetTextWidth(const CXString* text, int32_t fontId) = 0;  // 40
    virtual double GetTextHeightInWidth(const CXString* text, int32_t fontId, double width) = 0;  // 41
    virtual void SetDidotPoints(uint32_t flag) = 0;                // 42
    // The document name, the open parameter, the event to signal when the
    // device document has begun, and two values the job does not read.
    virtual uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                                   uint32_t* outWord) = 0;         // 43
    virtual uint32_t EndDocument() = 0;                            // 44
    virtual uint32_t AbortDocument(uint32_t flag) = 0;             // 45
    virtual uint32_t StartPage() = 0;                              // 46
    virtual uint32_t EndPage() = 0;                                // 47
    virtual void PrintZone(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags) = 0;  // 48
    virtual void DrawTextItem(void* item, const CXString* text, int32_t start) = 0;  // 49
    // Prints at the current position; appends to `overflow` (a CXArray of
    // CXString pointers, taken over by the caller) one part per page printed.
    virtual uint32_t PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd, CXArray* overflow) = 0;  // 50
    virtual void DrawZoneItem(void* command, void* hostModule, void* item, uint32_t itemValue, void* companion) = 0;  // 51
    virtual void DrawSegment(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                             int32_t style) = 0;                   // 52
    virtual void DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour, int32_t style) = 0;  // 53
    virtual void DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour, int32_t style) = 0;  // 54
    virtual void DrawLine(double x1, double y1, double x2, double y2, int32_t style, double thickness,
                          uint32_t colour) = 0;                    // 55
    virtual void DrawFrame(void* brushSource, double x1, double y1, double x2, double y2, double thickness,
                           int32_t shade, uint32_t colour, int32_t style, int32_t brushValue,
                           uint32_t borders) = 0;                  // 56
    virtual void DrawEllipse(double x1, double y1, double x2, double y2, double thickness, int32_t shade,
                             uint32_t colour, int32_t style, int32_t brushValue) = 0;  // 57
    virtual void DrawPolygon(const PolygonPoint* points, int32_t count, double thickness, int32_t shade,
                             uint32_t colour, int32_t style, int32_t brushValue) = 0;  // 58
    virtual void DrawRoundFrame(void* brushSource, double x1, double y1, double x2, double y2, double cornerWidth,
                                double cornerHeight, double thickness, int32_t shade, uint32_t colour,
                                int32_t style, int32_t brushValue) = 0;  // 59
    virtual void PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                              uint32_t options, const uint32_t* optionValues) = 0;  // 60
    virtual uint32_t Operation61() = 0;                            // 61
    virtual uint32_t Operation62() = 0;                            // 62
    virtual double GetFontAscent(int32_t fontId) = 0;              // 63
    virtual void FillArea(void* command, double x1, double y1, double x2, double y2, uint32_t colour) = 0;  // 64
    virtual void PrintRtfZone(void* command, CXMemoryStream* text, double x1, double y1, double x2, double y2,
                              int32_t a, int32_t b) = 0;           // 65
    virtual double MeasureWrappedHeight(int32_t fontId, const CXString* text, double width) = 0;  // 66
    virtual uint32_t Operation67() = 0;                            // 67
    virtual int32_t GetFittingLength(int32_t fontId, const CXString* text, double x1, double y1, double x2,
                                     double y2) = 0;               // 68
    virtual uint32_t Operation69() = 0;                            // 69
    virtual void PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* a,
                           const CXString* b) = 0;                 // 70
    virtual double GetImageWidth(const CXString* file) = 0;        // 71
    virtual double GetImageHeight(const CXString* file) = 0;       // 72
    // A value is a CXMemoryStream holding an image file's bytes.
    virtual double GetImageWidthFromValue(void* value) = 0;        // 73
    virtual double GetImageHeightFromValue(void* value) = 0;       // 74
    // Draws a picture (a cabi::VMPicture) where it was last placed.
    virtual void PrintImageFile(void* picture, const uint32_t reserved[6]) = 0;  // 75
    virtual void SetDestinationValue(void* command, int32_t value) = 0;  // 76
    // The image loaders: a picture (a cabi::VMPicture) read from a file
    // (77), taken from a picture (78) or read from image bytes (79), then
    // drawn with `quality` where `place` says; the picture, with a
    // reference for the caller, or null.
    virtual void* LoadImage(const CXString* file, int32_t quality, const ImagePlacement* place) = 0;  // 77
    virtual void* LoadImageFromObject(void* picture, int32_t quality, const ImagePlacement* place) = 0;  // 78
    virtual void* LoadImageFromData(CXMemoryStream* data, int32_t quality, const ImagePlacement* place) = 0;  // 79
    virtual uint32_t BarCodeStep80() = 0;                          // 80
    virtual uint32_t BarCodeStep81() = 0;                          // 81
    // Moves the position (mm from the margins) and page index over `text`
    // in font `fontId` as PrintText moves the destination's own; the page
    // size is the job's copy of the destination's. The last two values are
    // not read.
    virtual uint32_t LayoutText(const CXString* text, int32_t breakFlag, int32_t lineEnd, int32_t fontId,
                                double pageWidth, double pageHeight, double* x, double* y, int32_t* pageIndex,
                                uint32_t a, uint32_t b) = 0;       // 82
    // `count` line feeds in font `fontId`: x to 0, y down one line each;
    // past `pageHeight` a page is counted and y restarts one line down.
    virtual void LineAdvanceStep(int32_t count, int32_t fontId, double pageWidth, double pageHeight, double* x,
                                 double* y, int32_t* pageIndex) = 0;  // 83
    virtual uintptr_t IsReady() = 0;                               // 84
    virtual int32_t GetAverageCharWidth(void* deviceFont) = 0;     // 85
    virtual const char16_t* GetPrinterName() = 0;                  // 86

    // What the print job calls besides the table above.
    virtual void SetPageValue(uint32_t value) = 0;                 // 87
    // The usable page size; font -1 for the page itself.
    virtual double GetPageWidth(int32_t fontId) = 0;               // 88
    virtual double GetPageHeight(int32_t fontId) = 0;              // 89
    virtual const CXString* GetName() = 0;                         // 90
    virtual int32_t GetKind() = 0;                                 // 91
    // Font `id` becomes current, else font 0; 0 only when font 0 is missing.
    virtual uint32_t SelectFont(int32_t id) = 0;                   // 92
    // Copies of every font into `target`'s table, the copy of the current
    // font current there (CopyFontsOut then ReplaceFonts).
    virtual uint32_t CopyFontsTo(OutputDestination* target) = 0;   // 93
    virtual void DropDeviceFonts() = 0;                            // 94
    virtual void SetWaitWindowPage(int32_t page) = 0;              // 95
    virtual void CloseWaitWindow() = 0;                            // 96
    virtual void DeleteWaitWindow() = 0;                           // 97
    // The printer settings of `source` copied into this one's (the two copy
    // flags) and applied; 0 when either has no canvas.
    virtual uint32_t CopySettingsFrom(OutputDestination* source, uint32_t flagA, uint32_t flagB) = 0;  // 98
    virtual void ClearDocument() = 0;                              // 99
    // The printer settings drop their pending state.
    virtual void DropPendingSettings() = 0;                        // 100
    // HTML destinations: the background colour of their pages.
    virtual void SetBackgroundColour(uint32_t colour) = 0;         // 101
};

}  // namespace cabi
