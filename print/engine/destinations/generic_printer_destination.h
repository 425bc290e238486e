// GenericPrinterDestination: prints on a printer through the canvas of its
// printer settings; also the job's measuring destination "CALCUL_OUTPUT"
// and the base of the text-file destination. Positions count in device
// units from the top left corner of the margin area.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/gdi/gdi.h"
#include "print/engine/destinations/output_destination_base.h"
#include "print/engine/settings/printer_settings.h"

class CXArray;

namespace cabi {
class LayoutObject;
class VMBarCodeObject;
class VMPicture;
}

namespace print {

struct ZoneItem;

class FontDescription;
class TextRun;

class GenericPrinterDestination : public OutputDestinationBase {
public:
    // With `borrowed` the caller stores settings after construction.
    GenericPrinterDestination(const char16_t* name, PrintController* job, uint32_t borrowed);

    void* GetSettings() override { return settings_; }
    int32_t GetRowCount(int32_t fontId) override;
    int32_t GetColumnCount(int32_t fontId) override;
    void SetMargins(double left, double top, double right, double bottom) override;
    double SetHPos(double mm) override;
    double SetVPos(double mm) override;
    uint32_t SkipLines(int32_t count) override;
    void ResetDocument() override;
    uint32_t CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family, uint32_t colour,
                        uint32_t value) override;
    uint32_t CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face, uint32_t colour,
                             uint32_t value, uint32_t flag) override;
    uint32_t CreateFontFromDescription(int32_t id, uint32_t zero, int32_t size, const char16_t* face, uint32_t a,
                                       uint32_t b, uint32_t c) override;
    double MeasureTextBlock(int32_t fontId, const CXString* text, int32_t wrap, double width, double height,
                            int32_t start, int32_t* count) override;
    double GetTextWidth(const CXString* text, int32_t fontId) override;
    double GetTextHeightInWidth(const CXString* text, int32_t fontId, double width) override;
    uint32_t StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                           uint32_t* outWord) override;
    uint32_t EndDocument() override;
    uint32_t AbortDocument(uint32_t flag) override;
    uint32_t StartPage() override;
    uint32_t EndPage() override;
    void PrintZone(const CXString* text, double x1, double y1, double x2, double y2, uint32_t flags) override;
    void DrawTextItem(void* item, const CXString* text, int32_t start) override;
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
    double GetFontAscent(int32_t fontId) override;
    void FillArea(void* command, double x1, double y1, double x2, double y2, uint32_t colour) override;
    void PrintRtfZone(void*, CXMemoryStream*, double, double, double, double, int32_t, int32_t) override {}
    double MeasureWrappedHeight(int32_t fontId, const CXString* text, double width) override;
    uint32_t Operation67() override { return 0; }
    int32_t GetFittingLength(int32_t fontId, const CXString* text, double x1, double y1, double x2,
                             double y2) override;
    uint32_t Operation69() override { return 0; }
    void PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* a,
                   const CXString* b) override;
    double GetImageWidth(const CXString* file) override;
    double GetImageHeight(const CXString* file) override;
    double GetImageWidthFromValue(void* value) override;
    double GetImageHeightFromValue(void* value) override;
    void PrintImageFile(void* picture, const uint32_t reserved[6]) override;
    void* LoadImage(const CXString* file, int32_t quality, const cabi::ImagePlacement* place) override;
    void* LoadImageFromObject(void* picture, int32_t quality, const cabi::ImagePlacement* place) override;
    void* LoadImageFromData(CXMemoryStream* data, int32_t quality, const cabi::ImagePlacement* place) override;
    uint32_t BarCodeStep80() override { return 0; }
    uint32_t BarCodeStep81() override { return 0; }
    uint32_t LayoutText(const CXString* text, int32_t breakFlag, int32_t lineEnd, int32_t fontId, double pageWidth,
                        double pageHeight, double* x, double* y, int32_t* pageIndex, uint32_t a, uint32_t b) override;
    void LineAdvanceStep(int32_t count, int32_t fontId, double pageWidth, double pageHeight, double* x, double* y,
                         int32_t* pageIndex) override;
    uintptr_t IsReady() override { return PrepareCanvas() ? 1 : 0; }
    int32_t GetAverageCharWidth(void* deviceFont) override;
    double GetPageWidth(int32_t fontId) override;
    double GetPageHeight(int32_t fontId) override;
    void DropPendingSettings() override;

    // A zone item's background (inside its borders; rounded with its
    // corners), then `picture` when given; its text from `start`; its
    // borders, top, bottom, left, right, each growing inward. `zone` is
    // what was read of `layout`.
    virtual void FillZoneBackground(const ZoneItem& zone, cabi::LayoutObject& layout, void* picture);
    virtual void DrawZoneText(const ZoneItem& zone, const CXString* text, int32_t start);
    virtual void DrawZoneBorders(const ZoneItem& zone);

    // A picture placed inside the margin area: a quality code of -1 to 999
    // gives the picture's mode (and for 2 to 998 without a right edge the
    // scale); drawn on the canvas. False without a canvas or picture.
    bool DrawImage(cabi::VMPicture* picture, int32_t quality, const cabi::ImagePlacement& place);
    // Once per destination: message 887 with the value, CR LF and the
    // bar-code object's error text, raised as a print exception.
    void ReportBarCodeError(const CXString& value, const char16_t* errorText);
    // The job's bar-code object given the value, its box (device units of
    // the context it draws on) and options; null for an empty value, no
    // object, or a refusal (reported).
    cabi::VMBarCodeObject* PrepareBarCode(const CXString* value, int32_t type, const int32_t box[4],
                                          uint32_t options, const uint32_t* optionValues);

    // 0 the full height, 1 the average character width, in mm; 1.0 for
    // font -1.
    virtual double GetFontMetric(int32_t fontId, int32_t which);

protected:
    ~GenericPrinterDestination() override;

    // The text run that draws laid-out text onto `target`: the canvas's
    // text output here.
    virtual std::unique_ptr<TextRun> CreateTextRun(Canvas* target, const char16_t* text, HDC measuringDC, HFONT font,
                                                   RECT* rect, int32_t wrap, int32_t hAlign, int32_t vAlign);
    // Where text output is drawn: the settings' canvas here.
    virtual Canvas* DrawingCanvas() { return settings_ ? settings_->GetCanvas() : nullptr; }
    // The settings a derived destination passes in (borrowed destinations).
    void AdoptSettings(PrinterSettings* settings) { settings_ = settings; }
    // A font bound to this destination's canvas.
    FontDescription* CopyFont(const FontDescription& font) override;
    // Registered printer settings for destination code 11, else device
    // settings (generic for "DEF_GENERIQUE_VX7").
    PrinterSettings* MakeSettings();
    // Font 0: "Arial" 12, style 1, current.
    void CreateDefaultFont();
    void BindFont(FontDescription* font);
    HFONT DeviceFont(FontDescription* font);
    // The metrics of font `fontId` (font 0 when missing) on the measuring
    // context.
    TEXTMETRICW FontMetrics(Canvas& canvas, int32_t fontId);
    // Whether vertical positions may pass the bottom margin.
    bool AllowsPastMargin();
    // The text output of PrintText and LayoutText from a position in device
    // units from the margins; `draw` false lays out on a scratch context.
    // Font kCurrentFont is the current font.
    static constexpr int32_t kCurrentFont = INT32_MIN;
    uint32_t RunText(const char16_t* text, int32_t fontId, int32_t wrap, int32_t lineFeed, int32_t* x, int32_t* y,
                     bool draw, int32_t* pageBreaks, CXArray* overflow);

    // A context like the screen's, kept for measures on a canvas without a
    // measuring context; made on first use.
    HDC ScratchDC();
    // The canvas's measuring context, else the kept scratch one: the
    // context a text run would make without a measuring one.
    HDC MeasuringOrScratchDC(Canvas& canvas);

    PrinterSettings* settings_ = nullptr;
    HDC scratchDC_ = nullptr;
    uint32_t borrowed_;
    uint32_t barCodeErrorReported_ = 0;
    uint32_t rebuildSettings_ = 0;
};

}  // namespace print
