/*
 * Passes print calls on to the current PrintController after checking them. Most calls go through
 * Guard, which needs a job whose destination passes its check, and those with reals often through
 * Finite as well; a refused call answers a fixed value. State queries and a number of settings
 * need only a job. The service object is shared by counted holders: GetPrintService makes it,
 * Initialise then gives it its job, and the last release or DestroyPrintService deletes it. Jobs
 * are asked to delete themselves, since a print thread may still be using them.
 */
#include "print/engine/print_service.h"

#include <cmath>
#include <initializer_list>
#include <new>

#include "abi/output_destination.h"
#include "abi/vm_image_service.h"
#include "abi/vm_picture.h"
#include "frame/errors/xerror.h"
#include "frame/component/execution_link.h"
#include "frame/memory/script_buffer.h"
#include "platform/window/window_types.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_thread.h"
#include "print/engine/print_vm_objects.h"
#include "print/engine/windows/window_engine_binding.h"

namespace print {
namespace {

constexpr uint32_t kPrintServiceId = 30;
constexpr uint32_t kProductCodeSetting = 1;
constexpr uintptr_t kRunTimeProduct = 30;
// The destination kinds for which IsHtmlDestination answers 1.
constexpr int32_t kPageDescriptionKinds[] = {3, 4, 5, 11};
// DestroyPrintService can spend this limit twice, once before and once after the service is
// deleted, so 20000 in all.
constexpr uint32_t kUnloadJoinMs = 10000;
// The mask DrawFrame hands on, as its caller names no sides; 15 sets the four lowest bits.
constexpr uint32_t kAllSides = 15;

// One NaN or infinity refuses the whole list; an empty list passes.
bool Finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// Counts the successful GetPrintService calls not yet released. The service object is deleted when
// the count falls back to 0.
uint32_t gServiceHolders = 0;
PrintServiceBase* gTheService = nullptr;

// For this product Initialise binds no window engine, and EditPrinterParameters and
// ConfigurePrinter answer 1 without doing anything.
bool RunTimeProduct() { return frame::VMSetting(kProductCodeSetting) == kRunTimeProduct; }

}  // namespace

// True implies that there is a job, so callers may use currentJob_ without testing it again.
// Without a job `refusesInput` is not written, so the caller must set it beforehand.
bool PrintServiceBase::Guard(uint32_t showMessage, bool* refusesInput) {
    return currentJob_ && currentJob_->CheckDestination(showMessage, refusesInput);
}

// The pointer leads into the job, so it must not be kept beyond the job's life.
CXError* PrintServiceBase::GetJobError() { return currentJob_ ? &currentJob_->ErrorInfo() : nullptr; }

uint32_t PrintServiceBase::Initialise(void* hostModule, void* vmContext) {
    // Only a first holder without a job gets one made. With two holders, or on a repeated call,
    // the answer is 1 and nothing changes. GetPrintService must have been called before, as it is
    // what counts the holder.
    if (gServiceHolders != 1 || currentJob_) return 1;
    currentJob_ = new (std::nothrow) PrintController(hostModule, static_cast<cabi::IXVMHost*>(vmContext));
    if (!currentJob_) return 0;
    // Append gets the address of the pointer, so the stack's entry is the job pointer itself;
    // PopJob reads it back as a PrintController**. The current job is the last entry.
    jobStack_.Append(&currentJob_);
    if (!RunTimeProduct()) BindWindowEngine(static_cast<cabi::IXVMHost*>(vmContext));
    return 1;
}

// When this was the last holder the object is deleted within the call, so the caller must not use
// it afterwards.
uint32_t PrintServiceBase::Release() { return ReleasePrintService(); }

PrintServiceBase::~PrintServiceBase() {
    // The job goes now, or when its print thread ends.
    if (currentJob_) currentJob_->RequestDelete();
    currentJob_ = nullptr;
}

// With bit 0 set the object is deleted and its destructor lets the job go; with it clear only the
// job goes and the object stays. Setting currentJob_ to null keeps a later destructor from asking
// the same job again.
void PrintServiceBase::DeletingDestructor(uint32_t flags) {
    if (flags & 1) delete this;
    else if (currentJob_) {
        currentJob_->RequestDelete();
        currentJob_ = nullptr;
    }
}

uint32_t PrintServiceBase::SetDestinationForReport(void* callerObject, void* window, int32_t code,
                                                   const char16_t* name) {
    // BindCaller takes the window first and the caller second, the reverse of the order here.
    // Guard is not asked, as this call is the one that sets the destination.
    BindCaller(window, callerObject);
    if (!currentJob_) return 0;
    currentJob_->SetReportOutput();
    return currentJob_->SetDestination(code, name, 0);
}

// Zones, shapes and bar codes. Each pair of the frame's, ellipse's and bar
// code's reals goes to the job vertical coordinate first; a real that is not
// finite records nothing and answers the failure value.

double PrintServiceBase::GetZoneHeight(const char16_t* text, double width, uint32_t flag, int32_t first,
                                       int32_t count) {
    if (!Guard() || !Finite({width})) return 0.0;
    return currentJob_->GetZoneHeight(text, width, flag, first, count);
}

int32_t PrintServiceBase::PrintZone(const char16_t* text, double a, double b, double c, double d, uint32_t format,
                                    int32_t first, int32_t count) {
    if (!Guard() || !Finite({a, b, c, d})) return 0;
    // Unlike a frame's or an ellipse's, these four reals reach the job in the order given.
    return currentJob_->PrintZone(text, a, b, c, d, format, first, count);
}

uint32_t PrintServiceBase::DrawLine(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                                    int32_t style) {
    if (!Guard() || !Finite({x1, y1, x2, y2, thickness})) return 0;
    // The job's own result is dropped: 1 says that the call was passed on, not that a line was
    // recorded. The other line and shape methods that end in a plain 1 do the same.
    currentJob_->DrawLine(x1, y1, x2, y2, thickness, colour, style);
    return 1;
}

uint32_t PrintServiceBase::DrawVerticalLine(double a, double b, double thickness, uint32_t colour, int32_t style) {
    if (!Guard() || !Finite({a, b, thickness})) return 0;
    currentJob_->DrawVerticalLine(a, b, thickness, colour, style);
    return 1;
}

uint32_t PrintServiceBase::DrawHorizontalLine(double a, double b, double thickness, uint32_t colour, int32_t style) {
    if (!Guard() || !Finite({a, b, thickness})) return 0;
    currentJob_->DrawHorizontalLine(a, b, thickness, colour, style);
    return 1;
}

uint32_t PrintServiceBase::DrawNewLine(double x1, double y1, double x2, double y2, int32_t value, double real,
                                       uint32_t colour) {
    if (!Guard() || !Finite({x1, y1, x2, y2, real})) return 0;
    currentJob_->DrawNewLine(x1, y1, x2, y2, value, real, colour);
    return 1;
}

uint32_t PrintServiceBase::DrawFrame(double a, double b, double c, double d, double thickness, int32_t shade,
                                     uint32_t colour, int32_t e, int32_t mode) {
    return DrawFrameWithSides(a, b, c, d, thickness, shade, colour, e, mode, kAllSides);
}

uint32_t PrintServiceBase::DrawFrameWithSides(double a, double b, double c, double d, double thickness,
                                              int32_t shade, uint32_t colour, int32_t e, int32_t mode,
                                              uint32_t sides) {
    if (!Guard() || !Finite({a, b, c, d, thickness})) return 0;
    // For a = 10, b = 20, c = 100 and d = 50 the job gets 20, 10, 50, 100.
    currentJob_->DrawFrame(b, a, d, c, thickness, shade, colour, e, mode, sides);
    return 1;
}

uint32_t PrintServiceBase::DrawEllipse(double a, double b, double c, double d, double thickness, int32_t e,
                                       uint32_t colour, int32_t f, int32_t g) {
    if (!Guard() || !Finite({a, b, c, d, thickness})) return 0;
    currentJob_->DrawEllipse(b, a, d, c, thickness, e, colour, f, g);
    return 1;
}

uint32_t PrintServiceBase::DrawRoundFrame(double a, double b, double c, double d, double cornerWidth,
                                          double cornerHeight, double thickness, int32_t shade, uint32_t colour,
                                          int32_t style, int32_t brush) {
    if (!Guard() || !Finite({a, b, c, d, cornerWidth, cornerHeight, thickness})) return 0;
    // Only the two coordinate pairs are swapped; the corner's width and height keep their order.
    currentJob_->DrawRoundFrame(b, a, d, c, cornerWidth, cornerHeight, thickness, shade, colour, style, brush);
    return 1;
}

uint32_t PrintServiceBase::PrintBarCode(const char16_t* text, int32_t kind, double a, double b, double c, double d,
                                        uint32_t value) {
    if (!Guard() || !Finite({a, b, c, d})) return 0;
    currentJob_->PrintBarCode(text, kind, b, a, d, c, value);
    return 1;
}

double PrintServiceBase::GetImageHeight(void* callerWindowObject, const char16_t* file) {
    if (!Guard()) return 0.0;
    // A null caller leaves the job's present binding alone. The binding comes before the job is
    // asked about the file.
    if (callerWindowObject) BindCaller(nullptr, callerWindowObject);
    return currentJob_->GetImageHeight(file);
}

double PrintServiceBase::GetImageWidth(void* callerWindowObject, const char16_t* file) {
    if (!Guard()) return 0.0;
    if (callerWindowObject) BindCaller(nullptr, callerWindowObject);
    return currentJob_->GetImageWidth(file);
}

// Images: the file's or the picture's, placed by the script's reals.
uint32_t PrintServiceBase::PrintImageFromObject(uint32_t, uint32_t, void* image, uint32_t word, const double reals[8]) {
    // The null test has to stand before Finite, whose list reads all eight elements.
    if (!Guard() || !reals || !Finite({reals[0], reals[1], reals[2], reals[3], reals[4], reals[5], reals[6], reals[7]}))
        return 0;
    // PrintImageData sends its signed mode through the unsigned `word`; the cast back restores it,
    // so -1 travels as 0xFFFFFFFF and arrives as -1.
    return currentJob_->PrintImageFromObject(image, int32_t(word), reals);
}

uint32_t PrintServiceBase::PrintImage(void* callerWindowObject, const char16_t* file, int32_t mode,
                                      const double reals[8]) {
    if (!Guard() || !reals || !Finite({reals[0], reals[1], reals[2], reals[3], reals[4], reals[5], reals[6], reals[7]}))
        return 0;
    // The caller is bound only after all checks have passed, so a refused image leaves the binding
    // as it was.
    if (callerWindowObject) BindCaller(nullptr, callerWindowObject);
    return currentJob_->PrintImage(file, mode, reals);
}

// Image data values: the picture "MainIMG" makes from the value's handle.
namespace {

// The caller must release the picture. The answer is null when the image service cannot be had or
// loads nothing; the error's details end with the local object.
cabi::VMPicture* PictureOfValue(uint32_t image) {
    CXError error;
    cabi::VMImageService* images = GetMainImageObject(&error);
    return images ? images->LoadValue(image) : nullptr;
}

// The member pointer chooses height or width. The size is read before the release, because the
// picture may be gone after it; without a picture the size is 0.0.
double SizeOfValue(uint32_t image, double (cabi::VMPicture::*size)()) {
    cabi::VMPicture* picture = PictureOfValue(image);
    if (!picture) return 0.0;
    const double mm = (picture->*size)();
    picture->Release();
    return mm;
}

}  // namespace

double PrintServiceBase::GetImageHeightFromData(uint32_t image) {
    // Guard comes first, so no picture is loaded for a job that cannot be used.
    return Guard() ? SizeOfValue(image, &cabi::VMPicture::GetHeightMm) : 0.0;
}

double PrintServiceBase::GetImageWidthFromData(uint32_t image) {
    return Guard() ? SizeOfValue(image, &cabi::VMPicture::GetWidthMm) : 0.0;
}

// Guard is asked here before the picture is loaded, and again in PrintImageFromObject, which also
// checks the reals.
uint32_t PrintServiceBase::PrintImageData(uint32_t image, int32_t mode, const double reals[8]) {
    if (!Guard()) return 0;
    cabi::VMPicture* picture = PictureOfValue(image);
    if (!picture) return 0;
    const uint32_t printed = PrintImageFromObject(0, 0, picture, uint32_t(mode), reals);
    // The picture is released whether or not it was printed. The job's command owns what the
    // measuring destination loaded from it, not this reference.
    picture->Release();
    return printed;
}

// The page flow.
uint32_t PrintServiceBase::StartPageFlow(void* callerWindowObject, void* callbackContext, const char16_t* name,
                                         double footerHeight, void* headerCallback, void* footerCallback,
                                         uint32_t reportFlags, uint32_t, uint32_t deferValue,
                                         double horizontalMargin, double verticalMargin, uint32_t) {
    if (!Guard() || !Finite({footerHeight, horizontalMargin, verticalMargin})) return 0;
    if (callerWindowObject) BindCaller(nullptr, callerWindowObject);
    // The fields are filled by position, so the order must match PageFlowSetup. The two null
    // destinations and the two last zeros, the page range, are replaced in PageFlowStart. The
    // callbacks arrive as plain pointers and must really have the signatures they are cast to.
    const PageFlowSetup start{nullptr,
                              nullptr,
                              callbackContext,
                              footerHeight,
                              reinterpret_cast<PageHeaderCallback>(headerCallback),
                              reinterpret_cast<PageFooterCallback>(footerCallback),
                              reportFlags,
                              deferValue,
                              0,
                              0};
    return currentJob_->PageFlowStart(start, name, horizontalMargin, verticalMargin);
}
uint32_t PrintServiceBase::PlacePageFlowItem(void* item, uint32_t advance, double extra, double* outPosition) {
    if (!Guard() || !Finite({extra})) return 0;
    // The item is cast without a check, so the caller must pass a LayoutObject. When the call is
    // refused, `outPosition` is not written.
    return currentJob_->PlacePageFlowItem(static_cast<cabi::LayoutObject*>(item), advance, extra, outPosition);
}
uint32_t PrintServiceBase::GetPageFlowState(void* layout) {
    // A refusal answers 1, the same as the job gives when it is stopped, closed for input or
    // handed no layout.
    return Guard() ? currentJob_->GetPageFlowState(static_cast<cabi::LayoutObject*>(layout)) : 1;
}
uint32_t PrintServiceBase::EndPageFlowPage() { return Guard() ? currentJob_->EndPageFlowPage() : 0; }
// The null is allowed: the job stores its end value only when given somewhere to put it.
uint32_t PrintServiceBase::EndPageFlow() { return Guard() ? currentJob_->EndPageFlow(nullptr) : 0; }
uint32_t PrintServiceBase::EndPageFlowWithCode(uint32_t* outCode) {
    // Cleared before Guard, so that the caller reads 0 and not an old value when the call is
    // refused.
    if (outCode) *outCode = 0;
    return Guard() ? currentJob_->EndPageFlow(outCode) : 0;
}
void PrintServiceBase::SetPageFlowTop(double height) {
    if (Guard() && Finite({height})) currentJob_->SetPageFlowTop(height);
}

// Built on the print job.

uint32_t PrintServiceBase::EndPrinting() {
    // Asks for the check with showMessage 0, where GetTextBoxHeight passes 1.
    if (!Guard(0)) return 0;
    return currentJob_->EndPrinting();
}

void PrintServiceBase::SetPageMargins(double left, double top, double right, double bottom, double* outWidth,
                                      double* outHeight) {
    // On a refusal `outWidth` and `outHeight` are not written, and there is no result to tell;
    // callers should set them beforehand.
    if (Guard()) currentJob_->SetPageMargins(left, top, right, bottom, outWidth, outHeight);
}

uint32_t PrintServiceBase::DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness,
                                       int32_t shade, uint32_t colour, int32_t style, int32_t brush) {
    if (!Guard() || !Finite({thickness})) return 0;
    // Null points are refused only when the count is positive; an empty polygon goes on to the
    // job, which decides about it.
    if (count > 0 && !points) return 0;
    // Bounds the scan: at most kMaxPolygonPoints + 1 points are read here, however large the
    // count. The count itself goes to the job unchanged.
    for (int32_t i = 0; i < count && i <= kMaxPolygonPoints; ++i)
        if (!Finite({points[i].x, points[i].y})) return 0;
    return currentJob_->DrawPolygon(points, count, thickness, shade, colour, style, brush);
}

uint32_t PrintServiceBase::SetVerticalPosition(double y) {
    if (!Guard() || !Finite({y})) return 0;
    currentJob_->SetVerticalPosition(y);
    return 1;
}

// -1.0 marks a refused call, which 0.0 could not do: a stopped or closed job answers 0.0 itself.
double PrintServiceBase::GetVerticalPosition() { return Guard() ? currentJob_->GetVerticalPosition() : -1.0; }

uint32_t PrintServiceBase::SetHorizontalPosition(double x) {
    if (!Guard() || !Finite({x})) return 0;
    currentJob_->SetHorizontalPosition(x);
    return 1;
}

double PrintServiceBase::GetHorizontalPosition() { return Guard() ? currentJob_->GetHorizontalPosition() : -1.0; }

uint32_t PrintServiceBase::SelectFont(int32_t font) {
    if (!Guard()) return 0;
    // The answer stays 1 even when the job records no selection and answers 0.
    currentJob_->SelectFont(font);
    return 1;
}

uint32_t PrintServiceBase::EndPage() {
    if (!Guard()) return 0;
    // With no document open the job closes itself here instead of recording a page end.
    currentJob_->EndPage();
    return 1;
}

// Settings and printers.

uint32_t PrintServiceBase::ApplySettingsText(const char16_t* text) {
    // The last argument is the one difference from ApplySettingsTextEx, which passes 1.
    return Guard() ? currentJob_->ApplySettingsText(text, 0) : 0;
}

uint32_t PrintServiceBase::ApplySettingsTextEx(const char16_t* text) {
    return Guard() ? currentJob_->ApplySettingsText(text, 1) : 0;
}

uint32_t PrintServiceBase::EditPrinterParameters() {
    // Answered before Guard, so this product gets 1 even when there is no job or no usable
    // destination.
    if (RunTimeProduct()) return 1;
    return Guard() ? currentJob_->EditPrinterParameters() : 0;
}

uint32_t PrintServiceBase::ConfigurePrinter(uint32_t mode) {
    if (RunTimeProduct()) return 1;
    return Guard() ? currentJob_->ConfigurePrinter(mode) : 0;
}

uint32_t PrintServiceBase::ConfigurePrinterByName(const char16_t* name, uint32_t flag) {
    return Guard() ? currentJob_->ConfigurePrinterByName(name, flag) : 0;
}

// The mode is ignored; the answer only says whether Guard passes.
uint32_t PrintServiceBase::SetPrinterSetupMode(uint32_t) { return Guard() ? 1 : 0; }

uint32_t PrintServiceBase::SetPrinterOption(uint32_t value) {
    cabi::OutputDestination* destination = nullptr;
    // The tests run from left to right and stop at the first failure. The wait comes before the
    // destination is fetched, because the option is set on it directly, and commands recorded
    // earlier should replay without it.
    if (!Guard() || !currentJob_->WaitPrintThread() || !currentJob_->GetCurrentOrDefaultDestination(&destination))
        return 0;
    destination->SetDeviceOption(value);
    return 1;
}

uint32_t PrintServiceBase::GetPrinterDescription(char16_t* buffer, uint32_t capacity) {
    // Asks for field 0 and needs Guard; GetPrinterInfo below lets the caller choose the field and
    // needs only a job.
    return Guard() ? currentJob_->GetPrinterInfo(buffer, capacity, 0) : 0;
}

uint32_t PrintServiceBase::GetPrinterInfo(char16_t* buffer, uint32_t capacity, uint32_t, uint32_t field, uint32_t) {
    return currentJob_ ? currentJob_->GetPrinterInfo(buffer, capacity, field) : 0;
}

uint32_t PrintServiceBase::ListPrinters(char16_t* buffer, uint32_t* length, uint32_t flag) {
    return currentJob_ ? currentJob_->ListPrinters(buffer, length, flag) : 0;
}

uint32_t PrintServiceBase::ResetSettings() {
    if (!Guard()) return 0;
    currentJob_->ResetPrintSettings();
    // The service keeps these parameters itself and lends them to the job in each parameter call,
    // so resetting the job alone would leave old values in force.
    printerParameters_ = PrinterParameters();
    return 1;
}

uint32_t PrintServiceBase::SetDestination(void* callerWindowObject, int32_t code, const char16_t* name, uint32_t flag,
                                          int32_t, int32_t, int32_t, int32_t) {
    if (!currentJob_) return 0;
    // Goes to the job directly because the last argument must be 0 here; the service's own
    // BindCaller passes 1. Guard is left out, as the destination is only now being set.
    if (callerWindowObject) currentJob_->BindCaller(nullptr, static_cast<cabi::VMWindowObject*>(callerWindowObject), 0);
    return currentJob_->SetDestination(code, name, flag);
}

void PrintServiceBase::GetParameter(cabi::ValueCell* out, uint32_t code) {
    // On a refusal `out` is left as it was.
    if (Guard()) currentJob_->GetParameter(out, code, printerParameters_);
}

uint32_t PrintServiceBase::SetParameterBinary(uint32_t code, const void* buffer) {
    if (!Guard()) return 0;
    // The buffer must really be a CXScriptBuffer, as the cast checks nothing. A null one reaches
    // the job as null bytes with length 0.
    const auto* script = static_cast<const frame::CXScriptBuffer*>(buffer);
    const uint8_t* bytes = script ? script->Units() : nullptr;
    return currentJob_->SetParameterBinary(code, bytes, script ? script->Length() : 0, printerParameters_, 0);
}

uint32_t PrintServiceBase::SetParameterText(uint32_t code, const char16_t* text) {
    return Guard() ? currentJob_->SetParameterText(code, text, printerParameters_, 0) : 0;
}

uint32_t PrintServiceBase::SetParameterInteger(uint32_t code, int32_t value) {
    return Guard() ? currentJob_->SetParameterInteger(code, value, printerParameters_, 0) : 0;
}

uint32_t PrintServiceBase::SetCancelWindow(uint32_t mode, const char16_t* caption, const char16_t* text) {
    return Guard() ? currentJob_->SetCancelWindow(mode, caption, text) : 0;
}

// Needs no Guard, so the state can still be asked when the destination fails its check. IsStopped,
// IsDocumentPrinted and Abort work the same way.
uint32_t PrintServiceBase::IsDocumentCancelled() { return currentJob_ ? currentJob_->IsDocumentCancelled() : 0; }

uint32_t PrintServiceBase::SetMargins(double a, double b, double c, double d) {
    if (!Guard() || !Finite({a, b, c, d})) return 0;
    currentJob_->SetMargins(a, b, c, d);
    return 1;
}

double PrintServiceBase::PicaToMM(double value, uint32_t flag) {
    // A refusal answers -1.0, and -1 in MMToPica, so that it differs from a converted 0.
    return Guard() ? currentJob_->PicaToMM(value, flag) : -1.0;
}

int32_t PrintServiceBase::MMToPica(double mm, uint32_t flag) { return Guard() ? currentJob_->MMToPica(mm, flag) : -1; }

uint32_t PrintServiceBase::SetDidotFont(uint32_t value) {
    if (!Guard()) return 0;
    currentJob_->SetDidotFont(value);
    return 1;
}

uint32_t PrintServiceBase::SetTransparentMagenta(uint32_t flag) {
    if (!Guard()) return 0;
    currentJob_->SetTransparentMagenta(flag);
    return 1;
}

void PrintServiceBase::SetPrintParameters(const int32_t* integers, uint32_t integerCount,
                                          const char16_t* const* texts, uint32_t textCount) {
    if (currentJob_) currentJob_->SetPrintParameters(integers, integerCount, texts, textCount);
}

// Text output, pages and fonts.

uint32_t PrintServiceBase::PrintText(const char16_t* text, int32_t breakFlag, int32_t lineEnd) {
    if (!Guard()) return 0;
    currentJob_->PrintTextLine(text, breakFlag, lineEnd);
    return 1;
}

uint32_t PrintServiceBase::SkipLines(int32_t count) {
    if (!Guard()) return 0;
    currentJob_->SkipLines(count);
    return 1;
}

uint32_t PrintServiceBase::SkipPage() {
    if (!Guard()) return 0;
    currentJob_->SkipPage();
    return 1;
}

int32_t PrintServiceBase::GetPageNumber(int32_t newNumber) {
    return Guard() ? currentJob_->GetPageNumber(newNumber) : 0;
}

double PrintServiceBase::GetPageWidth(int32_t font) { return Guard() ? currentJob_->GetPageWidth(font) : -1.0; }

double PrintServiceBase::GetPageHeight(int32_t font) { return Guard() ? currentJob_->GetPageHeight(font) : -1.0; }

double PrintServiceBase::GetTextWidthForFont(int32_t font, const char16_t* text) {
    // The job takes the text first and the font second, the reverse of the order here.
    return Guard() ? currentJob_->GetTextWidth(text, font) : -1.0;
}

double PrintServiceBase::GetTextWidth(const char16_t* text) {
    // Passes -1 where GetTextWidthForFont passes a font number.
    return Guard() ? currentJob_->GetTextWidth(text, -1) : -1.0;
}

double PrintServiceBase::GetTextBoxHeight(int32_t font, const char16_t* text, double width, uint32_t flag) {
    // Starts as false because Guard does not write it when there is no job.
    bool refused = false;
    if (!Guard(1, &refused)) return -1.0;
    // Two kinds of refusal differ: a failed Guard has answered -1.0 above, while a width of 0 or
    // less, or a destination that refuses input, gives 0.0 without measuring.
    return width <= 0.0 || refused ? 0.0 : currentJob_->MeasureTextBox(font, text, width, flag);
}

double PrintServiceBase::GetTextHeight(const char16_t* text) {
    return Guard() ? currentJob_->GetTextHeight(text) : -1.0;
}

uint32_t PrintServiceBase::CreateFontByFamily(int32_t font, int32_t size, uint32_t attributes, uint32_t family,
                                              uint32_t colour, int32_t angle) {
    if (!Guard()) return 0;
    return currentJob_->CreateFontByFamily(font, size, attributes, family, colour, angle);
}

uint32_t PrintServiceBase::CreateFont(int32_t font, int32_t size, uint32_t attributes, const char16_t* face,
                                      uint32_t colour, int32_t angle) {
    // The 1 reaches the destinations as the last argument of CreateNamedFont, the place where
    // AddFontFromDescription puts the character set byte.
    return CreateFontEx(font, size, attributes, face, colour, angle, 1);
}

uint32_t PrintServiceBase::CreateFontEx(int32_t font, int32_t size, uint32_t attributes, const char16_t* face,
                                        uint32_t colour, int32_t angle, uint32_t extra) {
    if (!Guard()) return 0;
    return currentJob_->CreateFont(font, size, attributes, face, colour, angle, extra);
}

int32_t PrintServiceBase::CreateDeviceFont(int32_t font, int32_t size, const char16_t* face, int32_t a, int32_t b,
                                           int32_t c) {
    if (!Guard()) return 0;
    // The job answers the font number, or 0 when one of its destinations does not take the font.
    return currentJob_->CreateDeviceFont(font, size, face, uint32_t(a), uint32_t(b), uint32_t(c));
}

uint32_t PrintServiceBase::SetLink(const char16_t* text, const char16_t* target, uint32_t flag,
                                   const char16_t* second) {
    // The last text is passed as an empty string, not as null.
    return SetLinkEx(text, target, flag, second, u"");
}

uint32_t PrintServiceBase::SetLinkEx(const char16_t* text, const char16_t* target, uint32_t flag, const char16_t* a,
                                     const char16_t* b) {
    if (!Guard()) return 0;
    currentJob_->SetLink(text, target, int32_t(flag), a, b);
    return 1;
}

// The four methods differ only in the number they pass, 1 to 4.
double PrintServiceBase::GetPrinterValue1() { return Guard() ? currentJob_->GetPrinterValue(1) : 0.0; }
double PrintServiceBase::GetPrinterValue2() { return Guard() ? currentJob_->GetPrinterValue(2) : 0.0; }
double PrintServiceBase::GetPrinterValue3() { return Guard() ? currentJob_->GetPrinterValue(3) : 0.0; }
double PrintServiceBase::GetPrinterValue4() { return Guard() ? currentJob_->GetPrinterValue(4) : 0.0; }

int32_t PrintServiceBase::GetCurrentFont() { return Guard() ? currentJob_->GetCurrentFont() : 0; }

uint32_t PrintServiceBase::IsStopped() { return currentJob_ ? currentJob_->IsStopped() : 0; }

uint32_t PrintServiceBase::IsStoppedWithCode(uint32_t* outCode) {
    // Without a job the answer is 0 and `outCode` is not written.
    return currentJob_ ? currentJob_->IsStopped(outCode) : 0;
}

uint32_t PrintServiceBase::IsDocumentPrinted() { return currentJob_ ? currentJob_->IsDocumentPrinted() : 0; }

uint32_t PrintServiceBase::Abort() { return currentJob_ ? currentJob_->Abort(0) : 0; }

void PrintServiceBase::BindCaller(void* window, void* callerObject) {
    if (currentJob_)
        currentJob_->BindCaller(static_cast<HWND>(window), static_cast<cabi::VMWindowObject*>(callerObject), 1);
}

void PrintServiceBase::Flush() {
    if (currentJob_) currentJob_->Flush();
}

void PrintServiceBase::SetDestinationFlag() {
    if (currentJob_) currentJob_->SetSettingsWord1(1);
}

void PrintServiceBase::SetHtmlBackground(uint32_t colour) {
    if (currentJob_) currentJob_->SetHtmlBackground(colour);
}

// The value handed on is the job's GetState.
int32_t PrintServiceBase::GetLastPageToPrint() { return currentJob_ ? currentJob_->GetState() : 0; }

uint32_t PrintServiceBase::IsHtmlDestination() {
    cabi::OutputDestination* current = currentJob_ ? currentJob_->CurrentDestination() : nullptr;
    if (!current) return 0;
    const int32_t kind = current->GetKind();
    // Compares with the list at the top: kind 4 answers 1 and kind 2 answers 0. Without a job or a
    // current destination the answer was 0 already.
    for (int32_t pageDescription : kPageDescriptionKinds)
        if (kind == pageDescription) return 1;
    return 0;
}

void PrintServiceBase::SetReportVerticalPosition(double y) {
    if (currentJob_) currentJob_->SetFlowPositionY(y);
}

void PrintServiceBase::SetReportHorizontalPosition(double x) {
    if (currentJob_) currentJob_->SetFlowPositionX(x);
}

uint32_t PrintServiceBase::RecordPageFonts() { return currentJob_ ? currentJob_->RecordPageFonts() : 0; }

void PrintServiceBase::ResetDestinations() {
    if (currentJob_) currentJob_->ResetDestinations();
}

int32_t PrintServiceBase::GetDestinationCode() { return currentJob_ ? currentJob_->GetDestinationCode() : 0; }

void* PrintServiceBase::GetDestinationWindow() { return currentJob_ ? currentJob_->GetDestinationWindow() : nullptr; }

void PrintServiceBase::SetOpenDocumentValue(uint32_t value) {
    if (currentJob_) currentJob_->SetOpenParameter(value);
}

void PrintServiceBase::LinkReportImages(void* reportValue, double a, double b, double c, double d) {
    if (currentJob_) currentJob_->LinkReportImages(reportValue, a, b, c, d);
}

// No nested job is made on this platform.
uint32_t PrintServiceBase::BeginNestedJob(void* callerObject, void* window, uint32_t a, uint32_t b) {
    return CreateNestedJob(callerObject, window, a, b, 0);
}

// The last job stays: there would be none to go on with.
uint32_t PrintServiceBase::PopJob() {
    if (!currentJob_) return 1;
    // The wait comes before the stack is looked at, so recorded commands are replayed even when
    // the job is the last one and stays.
    currentJob_->WaitPrintThread();
    if (jobStack_.Count() <= 1) return 1;
    // Must be read before RequestDelete, after which the job may no longer exist. It is handed to
    // the job below, so that a document printed by the removed job still counts.
    const uint32_t printed = currentJob_->IsDocumentPrinted();
    currentJob_->RequestDelete();
    jobStack_.RemoveAt(jobStack_.Count() - 1);
    // With three jobs, entry 2 has been removed and entry 1 becomes current. The count test above
    // makes sure that an entry is left.
    currentJob_ = *static_cast<PrintController**>(jobStack_.At(jobStack_.Count() - 1));
    if (printed) currentJob_->SetDocumentPrinted();
    return 1;
}

const char16_t* PrintServiceBase::GetLastFileName() {
    return currentJob_ ? currentJob_->GetLastFileName().GetText() : u"";
}

void PrintServiceBase::SetReportValue1(uint32_t value) {
    if (currentJob_) currentJob_->SetOptionWord508(value);
}

void PrintServiceBase::SetReportValue2(uint32_t value) {
    if (currentJob_) currentJob_->SetOptionWord868(value);
}

// The seventh operation of the current destination.
uint32_t PrintServiceBase::GetDestinationValue() {
    cabi::OutputDestination* current = currentJob_ ? currentJob_->CurrentDestination() : nullptr;
    return current ? current->FocusWaitWindow() : 0;
}

void PrintServiceBase::SetPageFlowMode() {
    if (currentJob_) currentJob_->SetPageFlowMode();
}

uint32_t PrintServiceBase::SetPreviewOptions(uint32_t mask, uint32_t restrict) {
    // The answer 0 can come from the job or mean that there is none.
    return currentJob_ ? currentJob_->SetPreviewOptions(mask, restrict) : 0;
}

void PrintServiceBase::SetPreviewValue(uint32_t value) {
    if (currentJob_) currentJob_->SetFlowLimit(value);
}

void PrintServiceBase::SetHtmlImageDirectory(uint32_t mode, const char16_t* directory) {
    if (currentJob_) currentJob_->SetHtmlImageDirectory(mode, directory);
}

void PrintServiceBase::SetExportParameter(uint32_t code, const char16_t* text) {
    if (currentJob_) currentJob_->SetExportParameter(code, text);
}

// Each call that answers a service counts one holder and needs one ReleasePrintService in return.
// Another id, or no memory, answers null and counts nothing.
PrintServiceBase* GetPrintService(uint32_t id) {
    if (id != kPrintServiceId) return nullptr;
    if (gServiceHolders == 0) {
        gTheService = new (std::nothrow) PrintServiceBase();
        if (!gTheService) return nullptr;
    }
    // Counted only once the object exists, so a failed allocation leaves the count at 0 and the
    // next call tries again.
    ++gServiceHolders;
    return gTheService;
}

// Answers the count from before the call: 2 means that one holder is left, 1 that the service was
// deleted, and 0 that there was nothing to release.
uint32_t ReleasePrintService() {
    const uint32_t before = gServiceHolders;
    if (before == 0) return 0;
    if (--gServiceHolders == 0) {
        // Flag 1 deletes the object, and its destructor asks the job to go.
        gTheService->DeletingDestructor(1);
        gTheService = nullptr;
    }
    return before;
}

uint32_t PrintServiceHolders() { return gServiceHolders; }

// Ends the service whatever the number of holders, for unloading; pointers got from
// GetPrintService are invalid afterwards.
void DestroyPrintService() {
    PrintController* job = gTheService ? gTheService->CurrentJob() : nullptr;
    // The job is asked to stop only when the print threads did not end within the limit. This must
    // come before the service is deleted, since the job may go with it.
    if (!JoinPrintThreads(kUnloadJoinMs) && job) job->RequestStop();
    if (gTheService) gTheService->DeletingDestructor(1);
    gTheService = nullptr;
    // With the count at 0, a late ReleasePrintService answers 0 and does not touch the deleted
    // object.
    gServiceHolders = 0;
    // Gives a thread that outlasted the first wait time to end after the stop and the delete
    // request. The result is not used.
    JoinPrintThreads(kUnloadJoinMs);
}

}  // namespace print
