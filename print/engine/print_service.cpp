#include "print/engine/print_service.h"

#include <new>

#include "abi/output_destination.h"
#include "frame/component/execution_link.h"
#include "platform/window/window_types.h"
#include "print/component/pending_operations.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_thread.h"
#include "print/engine/windows/window_engine_binding.h"

namespace print {
namespace {

constexpr uint32_t kPrintServiceId = 30;
constexpr uint32_t kProductCodeSetting = 1;
constexpr uintptr_t kRunTimeProduct = 30;
constexpr int32_t kPageDescriptionKinds[] = {3, 4, 5, 11};
constexpr uint32_t kUnloadJoinMs = 10000;

uint32_t gServiceHolders = 0;
PrintServiceBase* gTheService = nullptr;

bool RunTimeProduct() { return frame::VMSetting(kProductCodeSetting) == kRunTimeProduct; }

}  // namespace

bool PrintServiceBase::Guard(uint32_t showMessage) {
    return currentJob_ && currentJob_->CheckDestination(showMessage);
}

CXError* PrintServiceBase::GetJobError() { return currentJob_ ? &currentJob_->ErrorInfo() : nullptr; }

void PrintServiceBase::SetUnavailableError() {
    if (CXError* error = GetJobError()) error->SetError(kUnavailableOperationError);
}

uint32_t PrintServiceBase::Initialise(void* hostModule, void* vmContext) {
    if (gServiceHolders != 1 || currentJob_) return 1;
    currentJob_ = new (std::nothrow) PrintController(hostModule, static_cast<cabi::IXVMHost*>(vmContext));
    if (!currentJob_) return 0;
    jobStack_.Append(&currentJob_);
    if (!RunTimeProduct()) BindWindowEngine(static_cast<cabi::IXVMHost*>(vmContext));
    return 1;
}

uint32_t PrintServiceBase::Release() { return ReleasePrintService(); }

PrintServiceBase::~PrintServiceBase() {
    // The job goes now, or when its print thread ends.
    if (currentJob_) currentJob_->RequestDelete();
    currentJob_ = nullptr;
}

void PrintServiceBase::DeletingDestructor(uint32_t flags) {
    if (flags & 1) delete this;
    else if (currentJob_) {
        currentJob_->RequestDelete();
        currentJob_ = nullptr;
    }
}

// Settings and printers: the print job's side comes with its printer
// settings operations.
uint32_t PrintServiceBase::ApplySettingsText(const char16_t*) { return Unavailable(0); }
uint32_t PrintServiceBase::EditPrinterParameters() { return RunTimeProduct() ? 1 : Unavailable(0); }
uint32_t PrintServiceBase::ConfigurePrinterByName(const char16_t*, uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::ConfigurePrinter(uint32_t) { return RunTimeProduct() ? 1 : Unavailable(0); }
uint32_t PrintServiceBase::SetPrinterSetupMode(uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::SetPrinterOption(uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::GetPrinterDescription(char16_t*, uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::ResetSettings() { return Unavailable(0); }
uint32_t PrintServiceBase::ListPrinters(char16_t*, uint32_t*, uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::SetDestination(void*, int32_t, const char16_t*, uint32_t, int32_t, int32_t, int32_t,
                                          int32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::ApplySettingsTextEx(const char16_t*) { return Unavailable(0); }
uint32_t PrintServiceBase::GetPrinterInfo(char16_t*, uint32_t, uint32_t, uint32_t, uint32_t) { return Unavailable(0); }
uint64_t PrintServiceBase::GetPrinterValue1() { return Unavailable(0); }
uint64_t PrintServiceBase::GetPrinterValue2() { return Unavailable(0); }
uint64_t PrintServiceBase::GetPrinterValue3() { return Unavailable(0); }
uint64_t PrintServiceBase::GetPrinterValue4() { return Unavailable(0); }
void PrintServiceBase::GetParameter(cabi::ValueCell*, uint32_t) { SetUnavailableError(); }
uint32_t PrintServiceBase::SetParameterBinary(uint32_t, const void*) { return Unavailable(0); }
uint32_t PrintServiceBase::SetParameterText(uint32_t, const char16_t*) { return Unavailable(0); }
uint32_t PrintServiceBase::SetParameterInteger(uint32_t, int32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::SetCancelWindow(uint32_t, const char16_t*, const char16_t*) { return Unavailable(0); }
uint32_t PrintServiceBase::IsDocumentCancelled() { return Unavailable(0); }
uint32_t PrintServiceBase::SetMargins(double, double, double, double) { return Unavailable(0); }
double PrintServiceBase::PicaToMM(double, uint32_t) { return Unavailable(-1.0); }
int32_t PrintServiceBase::MMToPica(double, uint32_t) { return Unavailable(-1); }
uint32_t PrintServiceBase::SetDidotFont(uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::SetTransparentMagenta(uint32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::SetDestinationForReport(void* callerObject, void* window, int32_t, const char16_t*) {
    BindCaller(window, callerObject);
    if (currentJob_) currentJob_->SetReportOutput();
    return Unavailable(0);
}

// Text, positions and fonts: the print job's side comes with its text
// output.
uint32_t PrintServiceBase::SkipLines(int32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::SkipPage() { return Unavailable(0); }
double PrintServiceBase::GetPageWidth(int32_t) { return Unavailable(-1.0); }
double PrintServiceBase::GetPageHeight(int32_t) { return Unavailable(-1.0); }
int32_t PrintServiceBase::GetPageNumber(int32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::CreateFontByFamily(int32_t, int32_t, uint32_t, uint32_t, uint32_t, int32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::CreateFont(int32_t, int32_t, uint32_t, const char16_t*, uint32_t, int32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::CreateFontEx(int32_t, int32_t, uint32_t, const char16_t*, uint32_t, int32_t, uint32_t) {
    return Unavailable(0);
}
int32_t PrintServiceBase::CreateDeviceFont(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return Unavailable(0);
}
double PrintServiceBase::GetTextWidthForFont(int32_t, const char16_t*) { return Unavailable(-1.0); }
double PrintServiceBase::GetTextWidth(const char16_t*) { return Unavailable(-1.0); }
double PrintServiceBase::GetTextBoxHeight(int32_t, const char16_t*, double width, uint32_t) {
    if (!Guard()) return -1.0;
    return width <= 0.0 ? 0.0 : Unavailable(-1.0);
}
double PrintServiceBase::GetTextHeight(const char16_t*) { return Unavailable(-1.0); }
uint32_t PrintServiceBase::PrintText(const char16_t*, int32_t, int32_t) { return Unavailable(0); }

// Zones, shapes, images and bar codes: the print job's side comes with its
// recording operations.
double PrintServiceBase::GetZoneHeight(const char16_t*, double, uint32_t, int32_t, int32_t) { return Unavailable(0.0); }
int32_t PrintServiceBase::PrintZone(const char16_t*, double, double, double, double, uint32_t, int32_t, int32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::DrawLine(double, double, double, double, double, uint32_t, int32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::DrawVerticalLine(double, double, double, uint32_t, int32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::DrawHorizontalLine(double, double, double, uint32_t, int32_t) { return Unavailable(0); }
uint32_t PrintServiceBase::DrawNewLine(double, double, double, double, int32_t, double, uint32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::DrawFrame(double, double, double, double, double, int32_t, uint32_t, int32_t, int32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::DrawFrameWithSides(double, double, double, double, double, int32_t, uint32_t, int32_t,
                                              int32_t, uint32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::DrawEllipse(double, double, double, double, double, int32_t, uint32_t, int32_t, int32_t) {
    return Unavailable(0);
}
double PrintServiceBase::GetImageHeight(void*, const char16_t*) { return Unavailable(0.0); }
double PrintServiceBase::GetImageWidth(void*, const char16_t*) { return Unavailable(0.0); }
uint32_t PrintServiceBase::PrintImageFromObject(uint32_t, uint32_t, void*, uint32_t, const double*) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::PrintImage(void*, const char16_t*, int32_t, const double*) { return Unavailable(0); }
uint32_t PrintServiceBase::PrintBarCode(const char16_t*, int32_t, double, double, double, double, uint32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::SetLink(const char16_t*, const char16_t*, uint32_t, const char16_t*) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::SetLinkEx(const char16_t*, const char16_t*, uint32_t, const char16_t*, const char16_t*) {
    return Unavailable(0);
}

// The page flow: the print job's side comes with the page flow engine.
uint32_t PrintServiceBase::StartPageFlow(void*, void*, const char16_t*, double, void*, void*, uint32_t, uint32_t,
                                         uint32_t, double, double, uint32_t) {
    return Unavailable(0);
}
uint32_t PrintServiceBase::PlacePageFlowItem(void*, uint32_t, uint32_t, double, double*) { return Unavailable(0); }
uint32_t PrintServiceBase::GetPageFlowState(void*) { return Unavailable(0); }
uint32_t PrintServiceBase::EndPageFlowPage() { return Unavailable(0); }
uint32_t PrintServiceBase::EndPageFlow() { return Unavailable(0); }
uint32_t PrintServiceBase::EndPageFlowWithCode(uint32_t* outCode) {
    if (outCode) *outCode = 0;
    return Unavailable(0);
}
void PrintServiceBase::SetPageFlowTop(double) { SetUnavailableError(); }

// Built on the print job.

uint32_t PrintServiceBase::EndPrinting() {
    if (!Guard(0)) return 0;
    return currentJob_->EndPrinting();
}

void PrintServiceBase::SetPageMargins(double left, double top, double right, double bottom, double* outWidth,
                                      double* outHeight) {
    if (Guard()) currentJob_->SetPageMargins(left, top, right, bottom, outWidth, outHeight);
}

uint32_t PrintServiceBase::DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness,
                                       int32_t shade, uint32_t colour, int32_t style, int32_t brush) {
    if (!Guard()) return 0;
    currentJob_->DrawPolygon(points, count, thickness, shade, colour, style, brush);
    return 1;
}

uint32_t PrintServiceBase::SetVerticalPosition(double y) {
    if (!Guard()) return 0;
    currentJob_->SetVerticalPosition(y);
    return 1;
}

double PrintServiceBase::GetVerticalPosition() { return Guard() ? currentJob_->GetVerticalPosition() : -1.0; }

uint32_t PrintServiceBase::SetHorizontalPosition(double x) {
    if (!Guard()) return 0;
    currentJob_->SetHorizontalPosition(x);
    return 1;
}

double PrintServiceBase::GetHorizontalPosition() { return Guard() ? currentJob_->GetHorizontalPosition() : -1.0; }

uint32_t PrintServiceBase::SelectFont(int32_t font) {
    if (!Guard()) return 0;
    currentJob_->SelectFont(font);
    return 1;
}

uint32_t PrintServiceBase::EndPage() {
    if (!Guard()) return 0;
    currentJob_->EndPage();
    return 1;
}

int32_t PrintServiceBase::GetCurrentFont() { return Guard() ? currentJob_->GetCurrentFont() : 0; }

uint32_t PrintServiceBase::IsStopped() { return currentJob_ ? currentJob_->IsStopped() : 0; }

uint32_t PrintServiceBase::IsStoppedWithCode(uint32_t* outCode) {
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

int32_t PrintServiceBase::GetLastPageToPrint() { return currentJob_ ? currentJob_->GetState() : 0; }

uint32_t PrintServiceBase::IsHtmlDestination() {
    cabi::OutputDestination* current = currentJob_ ? currentJob_->CurrentDestination() : nullptr;
    if (!current) return 0;
    const int32_t kind = current->GetKind();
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
    currentJob_->WaitPrintThread();
    if (jobStack_.Count() <= 1) return 1;
    const uint32_t printed = currentJob_->IsDocumentPrinted();
    currentJob_->RequestDelete();
    jobStack_.RemoveAt(jobStack_.Count() - 1);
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

PrintServiceBase* GetPrintService(uint32_t id) {
    if (id != kPrintServiceId) return nullptr;
    if (gServiceHolders == 0) {
        gTheService = new (std::nothrow) PrintServiceBase();
        if (!gTheService) return nullptr;
    }
    ++gServiceHolders;
    return gTheService;
}

uint32_t ReleasePrintService() {
    const uint32_t before = gServiceHolders;
    if (before == 0) return 0;
    if (--gServiceHolders == 0) {
        gTheService->DeletingDestructor(1);
        gTheService = nullptr;
    }
    return before;
}

uint32_t PrintServiceHolders() { return gServiceHolders; }

void DestroyPrintService() {
    PrintController* job = gTheService ? gTheService->CurrentJob() : nullptr;
    if (!JoinPrintThreads(kUnloadJoinMs) && job) job->RequestStop();
    if (gTheService) gTheService->DeletingDestructor(1);
    gTheService = nullptr;
    gServiceHolders = 0;
    JoinPrintThreads(kUnloadJoinMs);
}

}  // namespace print
