// A destination that records every operation the print job and the print
// thread call on it, as one line of text each ("DrawSegment(1,2,3,4,0.5,255,1)"),
// registered in the destination factory for the kinds a test uses. Tests
// steer what it answers and can make one operation raise a print exception
// or block until released.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "abi/output_destination.h"
#include "frame/text/xstring.h"
#include "platform/win_types.h"

namespace print {
class PrintController;
}

namespace printtest {

// What every recording destination answers; reset by Use().
struct RecordingSettings {
    uintptr_t ready = 1;
    uintptr_t canvas = 1;
    uint32_t startDocument = 1;
    double pageWidth = 190.0;
    double pageHeight = 277.0;
    // PrintText reports this many pages printed on.
    int32_t textPages = 1;
    uint32_t skipLinesNewPage = 0;
    // What GetAverageCharWidth answers.
    int32_t averageCharWidth = 0;
    // What GetMode55 answers: nonzero asks for line-piece text.
    uint32_t mode55 = 0;
    // The operation (by name) that raises, and the exception it raises.
    std::string raiseOn;
    int32_t raiseCode = 1;
    bool raiseContinuable = true;
    // The operation (by name) that waits for `release` to be signalled.
    std::string blockOn;
    HANDLE release = nullptr;
    HANDLE blocked = nullptr;  // signalled when the operation starts waiting
};

RecordingSettings& Settings();

// Registers the recording constructor for `kinds` and clears the journal;
// the other kinds make no destination, or the built-in ones.
void Use(std::initializer_list<int32_t> kinds = {1, 3, 4, 6, 9, 10}, bool overBuiltIns = false);
// Removes the constructor of `kind`.
void Unregister(int32_t kind);

// Every line recorded, in order, by every recording destination, each
// prefixed by its destination's name and a colon.
std::vector<std::string> Journal();
// The journal lines of one destination, without the prefix.
std::vector<std::string> JournalOf(const std::u16string& name);
void ClearJournal();
int32_t LiveDestinations();
// Destinations made since the last Use().
int32_t DestinationsMade();

class RecordingDestination : public cabi::OutputDestination {
public:
    RecordingDestination(int32_t kind, const char16_t* name);
    virtual ~RecordingDestination();

    void Destroy() override;
    void* GetSettings() override { return nullptr; }
    void* GetCanvas() override { return nullptr; }
    uintptr_t PrepareCanvas() override { return Settings().canvas; }
    void JobModeChanged() override {}
    void* GetWaitWindowHandle() override { return nullptr; }
    uint32_t FocusWaitWindow() override { return 0; }
    uint32_t SelectPrinter(const CXString*, uint32_t) override { return 1; }
    uint32_t ChoosePrinterAgain(uint32_t) override { return 1; }
    uint32_t ApplySettings(const CXString* text, uint32_t keepExisting, uint32_t apply) override;
    uint32_t ChoosePrinter() override { return 1; }
    uint32_t SetPrinterInfo(void*, uint32_t, uint32_t) override { return 1; }
    uint32_t GetPrinterInfo(void*, uint32_t) override { return 1; }
    uint32_t GetSpoolerMode() override { return 0; }
    uint32_t GetMode55() override { return Settings().mode55; }
    uint32_t GetCopies() override { return 1; }
    void SetDeviceOption(uint32_t) override {}
    uint32_t SpareTwoValues(uint32_t, uint32_t) override { return 1; }
    uint32_t SpareOneValue(uint32_t) override { return 1; }
    void ResetDocument() override;
    void ClearPageSettings() override {}
    uint32_t ListPrinters(char16_t*, uint32_t*) override { return 0; }
    double GetHorizontalOffset() override { return 0.0; }
    double GetVerticalOffset() override { return 0.0; }
    double GetPaperHeight() override { return 0.0; }
    double GetPaperWidth() override { return 0.0; }
    int32_t GetRowCount(int32_t) override { return 0; }
    int32_t GetColumnCount(int32_t) override { return 0; }
    void SetMargins(double left, double top, double right, double bottom) override;
    void ClearCanvasOffsets() override;
    double SetHPos(double mm) override;
    double SetVPos(double mm) override;
    uint32_t SkipLines(int32_t count) override;
    double DeviceToMm(int32_t, uint32_t) override { return 0.0; }
    int32_t MmToDevice(double, uint32_t) override { return 0; }
    uint32_t CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family, uint32_t colour,
                        uint32_t value) override;
    uint32_t CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face, uint32_t colour,
                             uint32_t value, uint32_t flag) override;
    uint32_t CreateFontFromDescription(int32_t id, uint32_t zero, int32_t size, const char16_t* face, uint32_t a,
                                       uint32_t b, uint32_t c) override;
    // Measures of a fixed-pitch model: each character 2 mm wide, each line
    // 5 mm high.
    double MeasureTextBlock(int32_t, const CXString* text, int32_t, double, double, int32_t, int32_t*) override {
        return text && !text->IsEmpty() ? kModelLine : 0.0;
    }
    double GetTextWidth(const CXString* text, int32_t) override {
        return text ? kModelCharacter * text->GetLength() : 0.0;
    }
    double GetTextHeightInWidth(const CXString* text, int32_t, double) override {
        return text && !text->IsEmpty() ? kModelLine : 0.0;
    }
    void SetDidotPoints(uint32_t) override {}
    uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                           uint32_t* outWord) override;
    uint32_t EndDocument() override;
    uint32_t AbortDocument(uint32_t flag) override;
    uint32_t StartPage() override;
    uint32_t EndPage() override;
    void PrintZone(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags) override;
    void DrawTextItem(void*, const CXString*, int32_t) override {}
    uint32_t PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd, CXArray* overflow) override;
    void DrawZoneItem(void* command, void* hostModule, void* item, uint32_t itemValue, void* companion) override;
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
    void DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness, int32_t shade,
                     uint32_t colour, int32_t style, int32_t brushValue) override;
    void DrawRoundFrame(void* brushSource, double x1, double y1, double x2, double y2, double cornerWidth,
                        double cornerHeight, double thickness, int32_t shade, uint32_t colour, int32_t style,
                        int32_t brushValue) override;
    void PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                      uint32_t options, const uint32_t* optionValues) override;
    uint32_t Operation61() override { return 0; }
    uint32_t Operation62() override { return 0; }
    double GetFontAscent(int32_t) override { return 0.0; }
    void FillArea(void* command, double x1, double y1, double x2, double y2, uint32_t colour) override;
    void PrintRtfZone(void* command, CXMemoryStream* text, double x1, double y1, double x2, double y2, int32_t a,
                      int32_t b) override;
    double MeasureWrappedHeight(int32_t, const CXString*, double) override { return 0.0; }
    uint32_t Operation67() override { return 0; }
    // Every character fits.
    int32_t GetFittingLength(int32_t, const CXString* text, double, double, double, double) override {
        return text ? text->GetLength() : 0;
    }
    uint32_t Operation69() override { return 0; }
    void PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* a,
                   const CXString* b) override;
    double GetImageWidth(const CXString*) override { return 0.0; }
    double GetImageHeight(const CXString*) override { return 0.0; }
    double GetImageWidthFromValue(void*) override { return 0.0; }
    double GetImageHeightFromValue(void*) override { return 0.0; }
    void PrintImageFile(void* picture, const uint32_t reserved[6]) override;
    void SetDestinationValue(void* command, int32_t value) override;
    void* LoadImage(const CXString*, int32_t, const cabi::ImagePlacement*) override { return nullptr; }
    // The picture given, with a reference for the caller.
    void* LoadImageFromObject(void* picture, int32_t quality, const cabi::ImagePlacement* place) override;
    void* LoadImageFromData(CXMemoryStream*, int32_t, const cabi::ImagePlacement*) override { return nullptr; }
    uint32_t BarCodeStep80() override { return 0; }
    uint32_t BarCodeStep81() override { return 0; }
    // The model's layout: a text moves x by its width, a line end goes to
    // the next line's start.
    uint32_t LayoutText(const CXString* text, int32_t, int32_t lineEnd, int32_t, double, double, double* x,
                        double* y, int32_t*, uint32_t, uint32_t) override {
        if (lineEnd) {
            *x = 0.0;
            *y += kModelLine;
        } else {
            *x += GetTextWidth(text, 0);
        }
        return 1;
    }
    void LineAdvanceStep(int32_t count, int32_t, double, double, double* x, double* y, int32_t*) override {
        *x = 0.0;
        *y += kModelLine * count;
    }
    static constexpr double kModelCharacter = 2.0;
    static constexpr double kModelLine = 5.0;
    uintptr_t IsReady() override { return Settings().ready; }
    int32_t GetAverageCharWidth(void*) override { return Settings().averageCharWidth; }
    const char16_t* GetPrinterName() override { return nullptr; }
    void SetPageValue(uint32_t value) override;
    double GetPageWidth(int32_t) override { return Settings().pageWidth; }
    double GetPageHeight(int32_t) override { return Settings().pageHeight; }
    const CXString* GetName() override { return &name_; }
    int32_t GetKind() override { return kind_; }
    uint32_t SelectFont(int32_t id) override;
    uint32_t CopyFontsTo(cabi::OutputDestination*) override { return 1; }
    void DropDeviceFonts() override {}
    void SetWaitWindowPage(int32_t page) override;
    void CloseWaitWindow() override {}
    void DeleteWaitWindow() override {}
    uint32_t CopySettingsFrom(cabi::OutputDestination*, uint32_t, uint32_t) override { return 1; }
    void ClearDocument() override {}
    void DropPendingSettings() override {}
    void SetBackgroundColour(uint32_t colour) override;

private:
    // Records the line, then raises or blocks when the settings say so.
    void Note(const std::string& operation, const std::string& arguments = "");

    int32_t kind_;
    CXString name_;
    HANDLE openedEvent_ = nullptr;
};

std::string Utf8(const CXString* text);

}  // namespace printtest
