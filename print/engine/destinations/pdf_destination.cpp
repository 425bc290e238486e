/*
 * Turns lines, frames, margins and paper settings into records for a page object, measured in
 * thousandths of a millimetre. StartDocument lets the HTML destination open the document, then
 * sends the margins and the page format, both of which need the page object to exist. Lines and
 * partial frames go through SendLine, while a full or borderless frame becomes one rectangle
 * element. MmToPageUnits and kind_ are what a derived destination changes to reuse this code.
 */
#include "print/engine/destinations/pdf_destination.h"

#include <cmath>

#include "print/engine/canvas/canvas.h"
#include "print/engine/print_controller.h"
#include "print/engine/settings/printer_settings.h"

namespace print {
namespace {

enum Message : uint32_t {
    kNoPdfPageObject = 3344,
    kPdfCaption = 3345,
};
constexpr PageObjectKind kPdfPageObject{cabi::kPageObjectPdf, kNoPdfPageObject, kPdfCaption};
// A point is 1/72 inch, and 25.4 / 72 is 0.35277 when cut to five places.
constexpr double kMmPerPoint = 0.35277;
// Record versions from which the document record carries these words.
constexpr uint32_t kVersionWithNumber = 10;
constexpr uint32_t kVersionWithSecondText = 27;

enum BorderFlag : uint32_t { kLeftBorder = 1, kRightBorder = 2, kTopBorder = 4, kBottomBorder = 8, kAllBorders = 15 };

}  // namespace

PdfDestination::PdfDestination(const char16_t* name, PrintController* job, PrinterSettings* settings)
    : HtmlDestination(name, job, settings, 0, 1) {
    kind_ = kPdfKind;
}

cabi::PageObject* PdfDestination::CreatePageObject() { return page_.Create(job_, kPdfPageObject); }

// Axis and position play no part here; an override may use them. Rounding goes down, also below
// zero: 4.2336 mm gives 4233 and -0.0005 mm gives -1.
int32_t PdfDestination::MmToPageUnits(double mm, int32_t, int32_t) {
    return static_cast<int32_t>(std::floor(mm * 1000.0));
}

// For the PDF kind a thickness of zero or less counts as one point, which gives 352 units. Other
// kinds keep the value, so zero stays zero. Position 0 keeps an override from adding a margin to a
// thickness.
int32_t PdfDestination::LineThickness(double points) {
    if (kind_ == kPdfKind && points <= 0.0) points = 1.0;
    return MmToPageUnits(points * kMmPerPoint, kVerticalAxis, 0);
}

void PdfDestination::CompleteDocumentRecord(cabi::PageDocumentRecord& record) {
    if (!job_) return;
    // The record points to the texts while the document opens.
    PrintController::PdfParameters& parameters = pdfParameters_;
    // The parameters are copied into a member because pointers to the texts of a local copy would
    // dangle after the return. The copy comes before the GetText calls, as a later assignment
    // could replace the buffers they point to.
    parameters = job_->GetPdfParameters();
    record.flags = parameters.options;
    record.pdfText1 = parameters.firstText.GetText();
    // Fields newer than the record's version stay untouched: version 10 gets the number but not
    // the second text.
    if (record.version >= kVersionWithNumber) record.pdfNumber = uint32_t(parameters.number);
    if (record.version >= kVersionWithSecondText) {
        record.pdfWord308 = 1;
        record.pdfText2 = parameters.secondText.GetText();
    }
}

// Each value counts only when its flag is set, so without settings the record carries just size
// and version. Margins are not filled in here.
cabi::PageFormatRecord PdfDestination::PageFormat() {
    cabi::PageFormatRecord format{};
    format.size = sizeof(format);
    format.version = 3;
    PrinterSettings* settings = Settings();
    if (!settings) return format;
    if (settings->OrientationSet()) {
        format.hasOrientation = 1;
        // The settings' 1 becomes 0 and any other orientation becomes 1.
        format.orientation = settings->Orientation() == 1 ? 0 : 1;
    }
    if (settings->PaperSet()) {
        format.hasPaperCode = 1;
        format.paperCode = uint32_t(settings->PaperCode()) & 0xFFFF;
    }
    // An explicit width or height outranks the paper code, whose flag is cleared again. The factor
    // brings 2100 to 210000, the figure MmToPageUnits gives for 210 mm.
    if (settings->PageWidth() > 0) {
        format.hasWidth = 1;
        format.width = uint32_t(settings->PageWidth()) * 100;
        format.hasPaperCode = 0;
    }
    if (settings->PageHeight() > 0) {
        format.hasHeight = 1;
        format.height = uint32_t(settings->PageHeight()) * 100;
        format.hasPaperCode = 0;
    }
    return format;
}

uint32_t PdfDestination::SendPageFormat() {
    if (!page_) return 0;
    cabi::PageFormatRecord format = PageFormat();
    return page_.get()->SetPageFormat(&format);
}

void PdfDestination::SetMargins(double left, double top, double right, double bottom) {
    if (!page_) return;
    Canvas* canvas = EnsureCanvas();
    // In the settings' order: top, bottom (vertical), left, right.
    double margins[4] = {top, bottom, left, right};
    for (int i = 0; i < 4; ++i) {
        if (margins[i] != 0.0 || !canvas) continue;
        margins[i] = i < 2 ? canvas->DeviceToMm(canvas->GetHorizontalOffsetDevice(), kVerticalAxis)
                           : canvas->DeviceToMm(canvas->GetVerticalOffsetDevice(), kHorizontalAxis);
    }
    if (PrinterSettings* settings = Settings()) settings->SetMargins(margins[0], margins[1], margins[2], margins[3]);
    // This record starts empty and carries margins only, so its orientation and paper flags are
    // unset.
    cabi::PageFormatRecord format{};
    format.size = sizeof(format);
    format.version = 3;
    for (int i = 0; i < 4; ++i) {
        // A margin of exactly -1 keeps its flag at 0 and is left out; 12.5 mm is sent as 12500.
        if (margins[i] == -1.0) continue;
        format.hasMargin[i][0] = 1;
        format.hasMargin[i][1] = uint32_t(MmToPageUnits(margins[i], i < 2 ? kVerticalAxis : kHorizontalAxis, 0));
    }
    page_.get()->SetPageFormat(&format);
}

uint32_t PdfDestination::StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                                       uint32_t* outWord) {
    const uint32_t started = HtmlDestination::StartDocument(name, parameter, openedEvent, outFile, outWord);
    if (!started) return 0;
    if (PrinterSettings* settings = Settings()) {
        const double* margins = settings->Margins();
        // The settings hold top, bottom, left, right, while SetMargins takes left, top, right,
        // bottom, hence the indices 2, 0, 3, 1.
        SetMargins(margins[2], margins[0], margins[3], margins[1]);
    }
    SendPageFormat();
    return started;
}

// The page format is sent only after the settings have accepted the text. The result reports that
// acceptance, not whether the page object took the format.
uint32_t PdfDestination::ApplySettingsAndPageFormat(const CXString* text) {
    PrinterSettings* settings = Settings();
    if (!settings || !text || !settings->ApplySettingText(text->GetText(), 1, 1)) return 0;
    SendPageFormat();
    return 1;
}

// Both colour fields get the line's colour. Nothing is sent when PrepareElement refuses the
// element.
void PdfDestination::SendLine(uint32_t type, double x1, double y1, double x2, double y2, double thickness,
                              uint32_t colour, int32_t style) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, type)) return;
    SetRectangle(element, x1, y1, x2, y2);
    element.thickness = LineThickness(thickness);
    element.mode = 2;
    element.lineStyle = style;
    element.style.Colour = colour;
    element.style.BackColour = colour;
    SendElement(element);
}

void PdfDestination::DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour, int32_t style) {
    // The call with -1 serves to read the current position, as DrawFrame does to save it before
    // drawing.
    const double x = SetHPos(-1.0);
    SendLine(cabi::kElementVLine, x, y1, x, y2, thickness, colour, style);
}

void PdfDestination::DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour, int32_t style) {
    const double y = SetVPos(-1.0);
    SendLine(cabi::kElementHLine, x1, y, x2, y, thickness, colour, style);
}

void PdfDestination::DrawFrame(void* brushSource, double x1, double y1, double x2, double y2, double thickness,
                               int32_t shade, uint32_t colour, int32_t style, int32_t brushValue, uint32_t borders) {
    if (!page_) return;
    if (thickness < 0.0) thickness = 0.0;
    // Values 1 to 14 name some of the four sides, so 5 draws left and top as separate lines. Such
    // a frame consists of its lines alone; brush and shade are not used.
    if (borders >= 1 && borders <= 14 && thickness > 0.0) {
        // Half the thickness moves each line inwards, so its outer edge falls on the rectangle: 2
        // points give an inset of 0.35277 mm.
        const double h = thickness * kMmPerPoint * 0.5;
        const double savedX = SetHPos(-1.0), savedY = SetVPos(-1.0);
        if (borders & kTopBorder) SendLine(cabi::kElementHLine, x1 + h, y1 + h, x2 - h, y1 + h, thickness, colour, style);
        if (borders & kBottomBorder)
            SendLine(cabi::kElementHLine, x1 + h, y2 - h, x2 - h, y2 - h, thickness, colour, style);
        if (borders & kLeftBorder) SendLine(cabi::kElementVLine, x1 + h, y1 + h, x1 + h, y2 - h, thickness, colour, style);
        if (borders & kRightBorder)
            SendLine(cabi::kElementVLine, x2 - h, y1 + h, x2 - h, y2 - h, thickness, colour, style);
        // The position saved before the lines is put back, so the frame leaves the caller's print
        // position as it was.
        SetHPos(savedX);
        SetVPos(savedY);
        return;
    }
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementRectangle)) return;
    SetRectangle(element, x1, y1, x2, y2);
    // With no sides, or with zero thickness, the rectangle is still filled and sent, but its
    // border fields stay zero. The thickness test also keeps LineThickness from turning a zero
    // border into one point.
    if (borders == kAllBorders && thickness > 0.0) {
        element.thickness = element.borderThickness = LineThickness(thickness);
        element.borderColour = colour;
        element.lineStyle = style;
    }
    FillShape(element, brushSource, shade, colour, brushValue);
    SendElement(element);
}

}  // namespace print
