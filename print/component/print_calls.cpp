#include "print/component/print_calls.h"

#include <algorithm>
#include <vector>

#include "abi/font_value.h"
#include "abi/vm_window_object.h"
#include "frame/drawing/font_desc.h"
#include "frame/errors/xerror.h"
#include "platform/core/last_error.h"
#include "print/component/print_proxy.h"
#include "print/engine/destinations/output_destination_base.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "print/engine/print_vm_objects.h"

namespace print::calls {
namespace {

enum ErrorId : uint32_t {
    kTooManyArguments = 90001,
    kNotAvailable = 90002,
    kWrongArguments = 90003,
    kUnknownDestination = 90004,
};

// The codes iDestination takes without a file name, and those it takes
// with one. Codes no destination of this platform serves are left out:
// they answer error 90004 instead of printing elsewhere.
constexpr int32_t kCodesWithoutFile[] = {-1, 0, 4, 5, 10, 10000, 10001, 10002, 10006, 11};
constexpr int32_t kCodesWithFile[] = {-1, 0, 4, 5, 10, 10000, 10001, 10002, 10006, 11, 12353};
constexpr int32_t kFaxCode = 9;
constexpr int32_t kZoomCode = 12351;
constexpr uint32_t kPrinterInfoCapacity = 501;
constexpr int32_t kNoValue = 0;

template <size_t N>
bool Listed(const int32_t (&codes)[N], int32_t code) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

PrintServiceBase& Service(P& p) { return *p.Service(); }

// The binding step: the calling window owns the job's message boxes and
// the VM's caller object becomes the job's caller window.
PrintServiceBase& Bound(P& p) {
    PrintServiceBase& service = Service(p);
    PrintController* job = service.CurrentJob();
    if (!job) return service;
    cabi::VMWindowObject* caller = RequestVmWindowObject(p.GetErrorObject());
    void* window = caller ? caller->GetWindowHandle() : nullptr;
    job->BindCaller(static_cast<HWND>(window), caller, 0);
    if (caller) caller->Release();
    return service;
}

CXValue Integer(int32_t value) {
    CXValue cell;
    CXValue::SetType8(&cell, value);
    return cell;
}

// The job's font description of a font value.
void Describe(const cabi::FontValue& value, frame::CXFontDesc& font) {
    char16_t face[frame::CXFontDesc::kFaceUnits] = {};
    for (uint32_t i = 0; i + 1 < frame::CXFontDesc::kFaceUnits && value.faceName[i]; ++i) face[i] = value.faceName[i];
    font.SetFaceName(face);
    font.styleFlags = value.attributes;
    font.size = value.size;
    font.angle = value.angle;
    font.colour = value.colour;
    font.further[0] = value.characterSet;
}

// A page size for the font a value matches or creates; -1.0 without a
// usable destination.
double PageSizeForFont(P& p, Font font, double (PrintController::*size)(const frame::CXFontDesc&)) {
    PrintServiceBase& service = Bound(p);
    PrintController* job = service.CurrentJob();
    if (!font || !job || service.GetPageWidth(-1) == -1.0) return -1.0;
    frame::CXFontDesc described;
    Describe(*font, described);
    return (job->*size)(described);
}

// The job's error relayed after the call (iFinImprime, iParamètre).
template <typename T>
T Relayed(P& p, T result) {
    p.RelayJobError();
    return result;
}

void SetError(P& p, uint32_t id) {
    if (CXError* error = p.GetErrorObject()) error->SetError(id);
}

}  // namespace

// Positions, pages and measures.

double HorizontalPosition(P& p) { return Bound(p).GetHorizontalPosition(); }

CXString SetHorizontalPosition(P& p, double x, bool now) {
    PrintServiceBase& service = Bound(p);
    if (now) service.SetHorizontalPosition(x);
    return OutputDestinationBase::HPosEscape(x);
}

double VerticalPosition(P& p) { return Bound(p).GetVerticalPosition(); }

CXString SetVerticalPosition(P& p, double y, bool now) {
    PrintServiceBase& service = Bound(p);
    if (now) service.SetVerticalPosition(y);
    return OutputDestinationBase::VPosEscape(y);
}

int32_t PageNumber(P& p, int32_t number) { return Bound(p).GetPageNumber(number); }

double PageWidth(P& p, int32_t font) { return Bound(p).GetPageWidth(font); }

double PageWidthForFont(P& p, Font font) { return PageSizeForFont(p, font, &PrintController::GetPageWidthForFont); }

double PageHeight(P& p, int32_t font) { return Bound(p).GetPageHeight(font); }

double PageHeightForFont(P& p, Font font) {
    return PageSizeForFont(p, font, &PrintController::GetPageHeightForFont);
}

bool Margins(P& p, double top, double bottom, double left, double right) {
    return Bound(p).SetMargins(top, bottom, left, right);
}

double PicaToMM(P& p, int32_t pixels, int32_t flag) { return Bound(p).PicaToMM(pixels, uint32_t(flag)); }

int32_t MMToPica(P& p, double mm, int32_t flag) { return Bound(p).MMToPica(mm, uint32_t(flag)); }

bool SkipLines(P& p, int32_t count) { return Bound(p).SkipLines(count); }

bool SkipPage(P& p) { return Bound(p).SkipPage(); }

double TextWidth(P& p, const char16_t* text) { return Bound(p).GetTextWidth(text); }

double TextHeight(P& p, const char16_t* text) { return Bound(p).GetTextHeight(text); }

double ZoneHeight(P& p, const char16_t* text, double width, int32_t stream, int32_t first, int32_t count) {
    return Bound(p).GetZoneHeight(text, width, uint32_t(stream), first, count);
}

bool Reset(P& p) { return Bound(p).ResetSettings(); }

// Fonts, text, zones and links.

bool CreateFont(P& p, int32_t number, int32_t size, int32_t attributes, const char16_t* face, int32_t colour,
                int32_t angle) {
    return Bound(p).CreateFont(number, size, uint32_t(attributes), face, uint32_t(colour), angle);
}

bool CreateFontByFamily(P& p, int32_t number, int32_t size, int32_t attributes, int32_t family, int32_t colour,
                        int32_t angle) {
    return Bound(p).CreateFontByFamily(number, size, uint32_t(attributes), uint32_t(family), uint32_t(colour),
                                       angle);
}

CXString SelectFont(P& p, int32_t number, bool now) {
    PrintServiceBase& service = Bound(p);
    if (now) service.SelectFont(number);
    return OutputDestinationBase::FontEscape(number);
}

CXString SelectFontByValue(P& p, Font font, bool now) {
    PrintServiceBase& service = Bound(p);
    PrintController* job = service.CurrentJob();
    if (!font || !job || service.GetPageWidth(-1) == -1.0) return CXString();
    frame::CXFontDesc described;
    Describe(*font, described);
    if (now) job->SelectFontByValue(described);
    return job->GetFontSequence(described);
}

int32_t SelectDeviceFont(P& p, int32_t number, int32_t a, const char16_t* text, int32_t b, int32_t c, int32_t d) {
    return Bound(p).CreateDeviceFont(number, a, text, b, c, d);
}

void DidotFont(P& p, int32_t value) { Bound(p).SetDidotFont(uint32_t(value)); }

bool Print(P& p, const char16_t* text, int32_t breakFlag, int32_t lineEnd) {
    return Bound(p).PrintText(text, breakFlag, lineEnd);
}

int32_t PrintZone(P& p, const char16_t* text, double a, double b, double c, double d, int32_t format,
                  int32_t first, int32_t count) {
    return Bound(p).PrintZone(text, a, b, c, d, uint32_t(format), first, count);
}

int32_t PrintZoneRtf(P& p) {
    Bound(p);
    return 0;
}

bool Link(P& p, const char16_t* text, const char16_t* target, bool flag) {
    return Bound(p).SetLink(text, target, flag ? 1 : 0, nullptr);
}

// Lines, frames, images and bar codes.

bool Line(P& p, double x1, double y1, double x2, double y2, double thickness, int32_t colour, int32_t style) {
    return Bound(p).DrawLine(x1, y1, x2, y2, thickness, uint32_t(colour), style);
}

bool LineWithText(P& p) {
    Bound(p);
    return true;
}

bool HorizontalLine(P& p, double x1, double x2, double thickness, int32_t colour) {
    return Bound(p).DrawHorizontalLine(x1, x2, thickness, uint32_t(colour), 1);
}

bool VerticalLine(P& p, double y1, double y2, double thickness, int32_t colour) {
    return Bound(p).DrawVerticalLine(y1, y2, thickness, uint32_t(colour), 1);
}

bool NewLine(P& p, double x1, double y1, double x2, double y2, int32_t style, double thickness, int32_t colour) {
    return Bound(p).DrawNewLine(x1, y1, x2, y2, style, thickness, uint32_t(colour));
}

bool Frame(P& p, double x1, double y1, double x2, double y2, double thickness, int32_t shade, int32_t colour) {
    return Bound(p).DrawFrame(x1, y1, x2, y2, thickness, shade, uint32_t(colour), 1, 1);
}

bool Ellipse(P& p, double x1, double y1, double x2, double y2, double thickness, int32_t a, int32_t colour,
             int32_t b, int32_t c) {
    return Bound(p).DrawEllipse(x1, y1, x2, y2, thickness, a, uint32_t(colour), b, c);
}

bool RoundFrame(P& p, const double (&r)[7], int32_t shade, int32_t colour, int32_t style, int32_t brush) {
    return Bound(p).DrawRoundFrame(r[0], r[1], r[2], r[3], r[4], r[5], r[6], shade, uint32_t(colour), style, brush);
}

// The binding step made the caller the job's caller window.
bool PrintImage(P& p, const char16_t* file, int32_t mode, const double (&reals)[8]) {
    return Bound(p).PrintImage(nullptr, file, mode, reals);
}

bool PrintImageData(P& p, ImageValue image, int32_t mode, const double (&reals)[8]) {
    return Bound(p).PrintImageData(image.handle, mode, reals);
}

double ImageWidth(P& p, const char16_t* file) { return Bound(p).GetImageWidth(nullptr, file); }

double ImageWidthFromData(P& p, ImageValue image) { return Bound(p).GetImageWidthFromData(image.handle); }

double ImageHeight(P& p, const char16_t* file) { return Bound(p).GetImageHeight(nullptr, file); }

double ImageHeightFromData(P& p, ImageValue image) { return Bound(p).GetImageHeightFromData(image.handle); }

bool TransparentMagenta(P& p, int32_t flag) { return Bound(p).SetTransparentMagenta(uint32_t(flag)); }

void PrintBarCode(P& p, const char16_t* text, int32_t kind, double a, double b, double c, double d,
                  uint32_t value) {
    Bound(p).PrintBarCode(text, kind, a, b, c, d, value);
}

// Destinations, preview, parameters and printers.

int32_t Destination(P& p, int32_t code, const char16_t* file) {
    PrintServiceBase& service = Bound(p);
    if (!(file ? Listed(kCodesWithFile, code) : Listed(kCodesWithoutFile, code))) {
        SetError(p, kUnknownDestination);
        return 0;
    }
    return int32_t(service.SetDestination(nullptr, code, file, 1, -1, -1, -1, -1));
}

// The fax is declared but not available: the thread's system error says
// why; other codes with these arguments are refused.
int32_t DestinationFax(P& p, int32_t code, uint32_t otherError) {
    Bound(p);
    CXError* error = p.GetErrorObject();
    if (!error) return 0;
    if (code != kFaxCode) {
        error->SetError(otherError);
        return 0;
    }
    const uint32_t system = GetLastError();
    error->SetError(kNotAvailable);
    error->SetSystemError(system);
    return 0;
}

bool PreviewDefault(P& p) { return Preview(p, kZoomCode, nullptr, 1); }

bool Preview(P& p, int32_t code, const char16_t* name, int32_t flag) {
    return Bound(p).SetDestination(nullptr, code, name, uint32_t(flag), -1, -1, -1, -1);
}

void PreviewOnly(P&) {}

bool EndPrinting(P& p) { return Relayed(p, Bound(p).EndPrinting() != 0); }

bool EditParameters(P& p) { return Relayed(p, Bound(p).EditPrinterParameters() != 0); }

CXValue ParameterByCode(P& p, int32_t code) {
    PrintServiceBase& service = Bound(p);
    if (code == 0 || code == 1) {
        service.SetPrinterSetupMode(uint32_t(code));
        return Relayed(p, Integer(int32_t(service.EditPrinterParameters())));
    }
    CXValue cell = Integer(kNoValue);
    service.GetParameter(&cell, uint32_t(code));
    return Relayed(p, cell);
}

bool ParameterText(P& p, const char16_t* text) { return Relayed(p, Bound(p).ApplySettingsText(text) != 0); }

CXValue SetParameterInteger(P& p, int32_t code, int32_t value) {
    return Relayed(p, Integer(int32_t(Bound(p).SetParameterInteger(uint32_t(code), value))));
}

CXValue SetParameterText(P& p, int32_t code, const char16_t* text) {
    return Relayed(p, Integer(int32_t(Bound(p).SetParameterText(uint32_t(code), text))));
}

CXValue SetParameterBinary(P& p, int32_t code, const Bytes& bytes) {
    return Relayed(p, Integer(int32_t(Bound(p).SetParameterBinary(uint32_t(code), &bytes.buffer))));
}

bool Configure(P& p, int32_t mode) { return Bound(p).ConfigurePrinter(uint32_t(mode)); }

bool ConfigureByName(P& p, const char16_t* name, int32_t flag) {
    return Bound(p).ConfigurePrinterByName(name, uint32_t(flag));
}

void PdfParameters(P& p, const int32_t* integers, uint32_t integerCount, const char16_t* const* texts,
                   uint32_t textCount) {
    Bound(p).SetPrintParameters(integers, integerCount, texts, textCount);
}

void PreviewParameters(P& p, int32_t buttons, int32_t value, bool withValue) {
    PrintServiceBase& service = Bound(p);
    service.SetPreviewOptions(uint32_t(buttons), 0);
    if (withValue) service.SetPreviewValue(uint32_t(value));
}

void ExportParameter(P& p, int32_t code, const char16_t* text) {
    Bound(p).SetExportParameter(uint32_t(code), text);
}

void HtmlImageDirectory(P& p, int32_t mode, const char16_t* directory) {
    Bound(p).SetHtmlImageDirectory(uint32_t(mode), directory);
}

void Escape(P& p, const char16_t*) { Bound(p); }

CXString LastFile(P& p) { return CXString(Bound(p).GetLastFileName()); }

// The length first; no printers give the empty text.
CXString ListPrinters(P& p, bool flag) {
    PrintServiceBase& service = Service(p);
    uint32_t length = 0;
    service.ListPrinters(nullptr, &length, flag ? 1 : 0);
    if (length == 0) return CXString();
    std::vector<char16_t> buffer(size_t(length) + 1, 0);
    service.ListPrinters(buffer.data(), &length, flag ? 1 : 0);
    buffer.back() = 0;
    return CXString(buffer.data());
}

CXString PrinterInfo(P& p, bool printer, int32_t field, bool bind) {
    PrintServiceBase& service = bind ? Bound(p) : Service(p);
    char16_t buffer[kPrinterInfoCapacity] = {};
    if (!service.GetPrinterInfo(buffer, kPrinterInfoCapacity, printer ? 1 : 0, uint32_t(field), 1)) return CXString();
    return CXString(buffer);
}

bool CancelWindow(P& p, int32_t mode, const char16_t* caption, const char16_t* text) {
    return Bound(p).SetCancelWindow(uint32_t(mode), caption, text);
}

bool DocumentPrinted(P& p) { return Bound(p).IsDocumentPrinted(); }

bool DocumentCancelled(P& p) { return Bound(p).IsDocumentCancelled(); }

}  // namespace print::calls
