// PrintServiceBase: the one print service of the component, shared by the
// component proxies and the report engine (pQueryProxy 30), counted by
// holders. It owns the print job and forwards each operation to it; a
// guarded operation first has the job check its destination (with its
// message box) and answers its failure value when that refuses.
#pragma once
#include <cstdint>

#include "abi/print_service.h"
#include "frame/containers/xarray.h"
#include "frame/text/xstring.h"
#include "print/engine/printer_parameters.h"

// Declared at global scope because the type lives outside this namespace; the same line inside
// print would name a different type, print::CXError. The name alone is enough, since the header
// only passes pointers to it.
class CXError;

namespace print {

// Only pointers to the job appear below, so a source file that calls into it must include
// print_controller.h itself.
class PrintController;

class PrintServiceBase final : public cabi::PrintService {
public:
    PrintServiceBase() = default;
    // Copying is deleted because the service holds its job by plain pointer: two copies would both
    // refer to the same job and the same stacked pointers.
    PrintServiceBase(const PrintServiceBase&) = delete;
    PrintServiceBase& operator=(const PrintServiceBase&) = delete;

    // These three answers are constants and read no member, so they hold with or without a print
    // job.
    uint32_t GetObjectKind() override { return 23; }
    uint32_t GetObjectLevel() override { return 22; }
    uint32_t GetComponentNumber() override { return 9; }
    // Empty bodies for slots of the interface. The override keyword ties each one to a virtual of
    // cabi::PrintService, so a changed signature there stops the build here.
    void SpareA() override {}
    void SpareB() override {}
    void SpareC() override {}

    uint32_t Initialise(void* hostModule, void* vmContext) override;
    uint32_t Release() override;
    // In the job, a settings text that arrives while a page is in progress is queued as a page
    // command, so the answer 1 then means recorded, not yet accepted by the destination.
    uint32_t ApplySettingsText(const char16_t* text) override;
    uint32_t EditPrinterParameters() override;
    uint32_t ConfigurePrinterByName(const char16_t* name, uint32_t flag) override;
    uint32_t ConfigurePrinter(uint32_t mode) override;
    uint32_t SetPrinterSetupMode(uint32_t value) override;
    uint32_t SetPrinterOption(uint32_t value) override;
    uint32_t GetPrinterDescription(char16_t* buffer, uint32_t capacity) override;
    uint32_t ResetSettings() override;
    // In the job, a zero flag asks only the destination that already exists and answers 0 without
    // one; a non-zero flag waits for the print thread and falls back to the default destination.
    uint32_t ListPrinters(char16_t* buffer, uint32_t* length, uint32_t flag) override;
    uint32_t SetVerticalPosition(double y) override;
    double GetVerticalPosition() override;
    uint32_t SetHorizontalPosition(double x) override;
    double GetHorizontalPosition() override;
    uint32_t SkipLines(int32_t count) override;
    uint32_t SetDestination(void* callerWindowObject, int32_t code, const char16_t* name, uint32_t flag, int32_t a,
                            int32_t b, int32_t c, int32_t d) override;
    uint32_t EndPrinting() override;
    uint32_t EndPage() override;
    uint32_t SkipPage() override;
    double GetPageWidth(int32_t font) override;
    double GetPageHeight(int32_t font) override;
    uint32_t SetMargins(double a, double b, double c, double d) override;
    // In both conversions the job reads a non-zero flag as the horizontal axis and zero as the
    // vertical one. It measures with the measuring destination and answers 0 when there is none.
    double PicaToMM(double value, uint32_t flag) override;
    int32_t MMToPica(double mm, uint32_t flag) override;
    int32_t GetPageNumber(int32_t newNumber) override;
    uint32_t IsStopped() override;
    uint32_t SetCancelWindow(uint32_t mode, const char16_t* caption, const char16_t* text) override;
    uint32_t IsDocumentPrinted() override;
    uint32_t IsDocumentCancelled() override;
    uint32_t SelectFont(int32_t font) override;
    uint32_t CreateFontByFamily(int32_t font, int32_t size, uint32_t attributes, uint32_t family, uint32_t colour,
                                int32_t angle) override;
    uint32_t CreateFont(int32_t font, int32_t size, uint32_t attributes, const char16_t* face, uint32_t colour,
                        int32_t angle) override;
    int32_t CreateDeviceFont(int32_t font, int32_t size, const char16_t* face, int32_t a, int32_t b,
                             int32_t c) override;
    double GetTextWidthForFont(int32_t font, const char16_t* text) override;
    double GetTextWidth(const char16_t* text) override;
    double GetTextBoxHeight(int32_t font, const char16_t* text, double width, uint32_t flag) override;
    double GetTextHeight(const char16_t* text) override;
    double GetZoneHeight(const char16_t* text, double width, uint32_t flag, int32_t first, int32_t count) override;
    uint32_t SetDidotFont(uint32_t value) override;
    int32_t GetCurrentFont() override;
    uint32_t PrintText(const char16_t* text, int32_t breakFlag, int32_t lineEnd) override;
    int32_t PrintZone(const char16_t* text, double a, double b, double c, double d, uint32_t format, int32_t first,
                      int32_t count) override;
    // Answers 0 for every argument and prints nothing.
    uint32_t PrintZoneRTF(void*) override { return 0; }
    uint32_t DrawLine(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                      int32_t style) override;
    uint32_t DrawVerticalLine(double a, double b, double thickness, uint32_t colour, int32_t style) override;
    uint32_t DrawHorizontalLine(double a, double b, double thickness, uint32_t colour, int32_t style) override;
    uint32_t DrawNewLine(double x1, double y1, double x2, double y2, int32_t value, double real,
                         uint32_t colour) override;
    uint32_t DrawFrame(double a, double b, double c, double d, double thickness, int32_t shade, uint32_t colour,
                       int32_t e, int32_t mode) override;
    uint32_t DrawEllipse(double a, double b, double c, double d, double thickness, int32_t e, uint32_t colour,
                         int32_t f, int32_t g) override;
    double GetImageHeight(void* callerWindowObject, const char16_t* file) override;
    double GetImageWidth(void* callerWindowObject, const char16_t* file) override;
    // The 8 in the array type is not enforced by the compiler, which sees a plain pointer. The
    // caller must really supply eight doubles; the same holds for PrintImage and PrintImageData.
    uint32_t PrintImageFromObject(uint32_t a, uint32_t b, void* image, uint32_t word, const double reals[8]) override;
    uint32_t PrintImage(void* callerWindowObject, const char16_t* file, int32_t mode, const double reals[8]) override;
    uint32_t SetTransparentMagenta(uint32_t flag) override;
    uint32_t PrintBarCode(const char16_t* text, int32_t kind, double a, double b, double c, double d,
                          uint32_t value) override;
    void SetPageMargins(double left, double top, double right, double bottom, double* outWidth,
                        double* outHeight) override;
    uint32_t StartPageFlow(void* callerWindowObject, void* callbackContext, const char16_t* name, double footerHeight,
                           void* headerCallback, void* footerCallback, uint32_t reportFlags, uint32_t word,
                           uint32_t deferValue, double horizontalMargin, double verticalMargin,
                           uint32_t lastWord) override;
    uint32_t PlacePageFlowItem(void* item, uint32_t advance, double extra, double* outPosition) override;
    // The three arguments are unnamed because the answer is 0.0 whatever they hold.
    double GetZero(void*, double, uint32_t) override { return 0.0; }
    uint32_t GetPageFlowState(void* layout) override;
    uint32_t EndPageFlowPage() override;
    uint32_t EndPageFlow() override;
    uint32_t Abort() override;
    // The job numbers its printer values 1 for the horizontal offset, 2 for the vertical offset, 3
    // for paper height and 4 for paper width; height comes before width.
    double GetPrinterValue1() override;
    double GetPrinterValue2() override;
    double GetPrinterValue3() override;
    double GetPrinterValue4() override;
    void BindCaller(void* window, void* callerObject) override;
    void SetPageFlowTop(double height) override;
    // The job's own GetPrinterInfo takes just the buffer, its capacity and the field, so the
    // choice of printer and the extra word play no part in its lookup.
    uint32_t GetPrinterInfo(char16_t* buffer, uint32_t capacity, uint32_t printer, uint32_t field,
                            uint32_t extra) override;
    void Flush() override;
    uint32_t SetLink(const char16_t* text, const char16_t* target, uint32_t flag, const char16_t* second) override;
    void SetDestinationFlag() override;
    void SetHtmlBackground(uint32_t colour) override;
    uint32_t IsStoppedWithCode(uint32_t* outCode) override;
    uint32_t EndPageFlowWithCode(uint32_t* outCode) override;
    uint32_t SetLinkEx(const char16_t* text, const char16_t* target, uint32_t flag, const char16_t* a,
                       const char16_t* b) override;
    uint32_t DrawFrameWithSides(double a, double b, double c, double d, double thickness, int32_t shade,
                                uint32_t colour, int32_t e, int32_t mode, uint32_t sides) override;
    int32_t GetLastPageToPrint() override;
    uint32_t GetZeroToo() override { return 0; }
    uint32_t ApplySettingsTextEx(const char16_t* text) override;
    uint32_t IsHtmlDestination() override;
    uint32_t CreateFontEx(int32_t font, int32_t size, uint32_t attributes, const char16_t* face, uint32_t colour,
                          int32_t angle, uint32_t extra) override;
    void SetReportVerticalPosition(double y) override;
    void SetReportHorizontalPosition(double x) override;
    uint32_t SendFaxWithText(void*) override { return 0; }
    uint32_t SendFax(void*) override { return 0; }
    uint32_t RecordPageFonts() override;
    void ResetDestinations() override;
    uint32_t GetZeroThree() override { return 0; }
    // Shorthand for the three-argument form with 2 in the last place.
    void SetPDFParameterPair(uint32_t a, uint32_t b) override { SetPDFParameter(a, b, 2); }
    // Shorthand for SetPreviewOptions with its restrict argument set to 1, so a change to that
    // method also changes this one.
    void RestrictPreviewOptions(uint32_t mask) override { SetPreviewOptions(mask, 1); }
    uint32_t DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness, int32_t shade,
                         uint32_t colour, int32_t style, int32_t brush) override;
    void SetPDFParameter(uint32_t, uint32_t, uint32_t) override {}
    int32_t GetDestinationCode() override;
    void* GetDestinationWindow() override;
    void SetOpenDocumentValue(uint32_t value) override;
    uint32_t SetDestinationForReport(void* callerObject, void* window, int32_t code, const char16_t* name) override;
    void LinkReportImages(void* reportValue, double a, double b, double c, double d) override;
    uint32_t BeginNestedJob(void* callerObject, void* window, uint32_t a, uint32_t b) override;
    uint32_t PopJob() override;
    const char16_t* GetLastFileName() override;
    // Goes through GetJobError, so interface callers too must expect null when there is no print
    // job.
    CXError* GetErrorObject() override { return GetJobError(); }
    // Answers 1 without reading its arguments or touching the job or the stack.
    uint32_t CreateNestedJob(void*, void*, uint32_t, uint32_t, uint32_t) override { return 1; }
    void SetReportValue1(uint32_t value) override;
    void EmptyOperation4() override {}
    void SetReportValue2(uint32_t value) override;
    uint32_t GetDestinationValue() override;
    void SetPageFlowMode() override;
    void EmptyOperation5(uint32_t, uint32_t, uint32_t, uint32_t) override {}
    // The job's setters judge success by reading the value back from the destination and comparing
    // it, so a 0 can also mean that the destination kept something else.
    void GetParameter(cabi::ValueCell* out, uint32_t code) override;
    // No length comes with the buffer here, while the job's method of the same name needs a byte
    // count beside the pointer.
    uint32_t SetParameterBinary(uint32_t code, const void* buffer) override;
    uint32_t SetParameterText(uint32_t code, const char16_t* text) override;
    uint32_t SetParameterInteger(uint32_t code, int32_t value) override;
    // The destructor is private, so a delete written outside the class does not compile;
    // destruction has to pass through a member such as this one.
    void DeletingDestructor(uint32_t flags) override;
    uint32_t SetPreviewOptions(uint32_t mask, uint32_t restrict) override;

    // Called by the script-function implementations.
    void SetPreviewValue(uint32_t value);
    // Unlike the interface operations above, this group is declared without override. Callers need
    // a PrintServiceBase pointer, as GetPrintService gives, and not just a cabi::PrintService one.
    void SetHtmlImageDirectory(uint32_t mode, const char16_t* directory);
    void SetExportParameter(uint32_t code, const char16_t* text);
    uint32_t DrawRoundFrame(double a, double b, double c, double d, double cornerWidth, double cornerHeight,
                            double thickness, int32_t shade, uint32_t colour, int32_t style, int32_t brush);
    // Image data values: loading them waits for the destinations' image
    // loaders.
    double GetImageHeightFromData(uint32_t image);
    // The image is passed as a 32-bit value, not as a file name or pointer, which is what
    // separates these calls from GetImageWidth and PrintImage.
    double GetImageWidthFromData(uint32_t image);
    uint32_t PrintImageData(uint32_t image, int32_t mode, const double reals[8]);
    // iParamètrePDF: its integers and texts kept in the job.
    void SetPrintParameters(const int32_t* integers, uint32_t integerCount, const char16_t* const* texts,
                            uint32_t textCount);
    // Accepts the text and ignores it.
    void Escape(const char16_t*) {}
    // There is no preview window on this platform.
    void ClosePreview() {}
    // The page number is ignored, so no value of it needs checking by the caller.
    void PrintPreview(int32_t) {}
    void PrintPreviewAll() {}
    void PreviewReportsAndQueries(uint32_t) {}

    // The print job's error object; null while there is no print job.
    CXError* GetJobError();
    // Lends the pointer without giving up ownership, and makes no destination check. It is null
    // while there is no job, so test it before use.
    PrintController* CurrentJob() const { return currentJob_; }

private:
    ~PrintServiceBase();
    // The job's destination check; false without a job. `refusesInput` as
    // the check gives it.
    bool Guard(uint32_t showMessage = 1, bool* refusesInput = nullptr);

    // Starts null, which is why the destination check and GetJobError each have an answer for a
    // missing job.
    PrintController* currentJob_ = nullptr;
    // Each element is one bare pointer. The array is told only the element size, not a type, so it
    // cannot run a destructor for what an element points to.
    CXArray jobStack_{sizeof(void*), 30, 30};
    // The job's parameter methods take a record of this type by reference. Setters write the new
    // value into it before applying it, and every read back overwrites the fields asked for, so
    // its content reflects the last exchange with a destination and not just what a caller set.
    PrinterParameters printerParameters_;
};

// pQueryProxy 30 and the component proxies: the service, made by the first
// holder; every call adds a holder. Null for another identifier or when
// memory is exhausted.
PrintServiceBase* GetPrintService(uint32_t id);
// One holder less; the last one destroys the service. Answers the count
// before the release.
uint32_t ReleasePrintService();
// ReleasePrintService answers the count before its release, so a 1 from it means that no holder is
// left and pointers obtained from GetPrintService are dead.
uint32_t PrintServiceHolders();
// At unload: the service goes whatever its holders, and the print threads
// still running are waited for, so that no code of the library runs after.
// A thread still running after the first span is stopped, so that it ends
// after the command in replay, and waited for again.
void DestroyPrintService();

}  // namespace print
