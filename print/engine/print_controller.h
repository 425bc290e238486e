// PrintController: the print job behind the print service. It owns the
// output destinations and picks the current one by destination code, keeps
// the queue of page commands that the recording operations append and the
// print thread replays, opens and closes documents, keeps the recorded
// pages, shows print errors and waits for the print thread while pumping
// the caller's messages. Fields shared with the print thread are read and
// written under the job lock; the print thread takes the replay lock around
// one command, always before the job lock.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/containers/xarray.h"
#include "frame/errors/xerror.h"
#include "frame/text/xstring.h"
#include "platform/system/synchronization.h"
#include "platform/window/window_types.h"
#include "print/engine/flow/page_flow_engine.h"
#include "print/engine/printer_parameters.h"
#include "print/engine/spare_commands.h"
#include "values/value.h"

namespace frame {
class CXFontDesc;
}

namespace cabi {
class IXVMHost;
class LayoutObject;
class OutputDestination;
class VMReleasedObject;
class VMWindowObject;
struct PolygonPoint;
struct ValueCell;
}  // namespace cabi

namespace print {

// A wait for the print thread gives up once the thread has finished no
// command for this long; a slow device that goes on printing is waited for.
constexpr DWORD kPrintThreadStallMs = 300000;
// The points a polygon may have.
constexpr int32_t kMaxPolygonPoints = 100000;

class PageCommand;
class PrintThread;
struct DestinationRequest;
struct RecordedPage;

class PrintController {
public:
    // The record GetDocumentInfo answers: the HTML image directory.
    struct DocumentInfo {
        uint32_t mode;
        CXString name;
        CXString webPath;
        CXString diskFolder;
    };

    PrintController(void* hostModule, cabi::IXVMHost* vmInterface);
    PrintController(const PrintController&) = delete;
    PrintController& operator=(const PrintController&) = delete;

    virtual DocumentInfo* GetDocumentInfo() { return &documentInfo_; }
    virtual ~PrintController();

    // Deletes the job now, or when its print thread ends.
    void RequestDelete();

    // Locking and queries.
    void Lock() { EnterCriticalSection(&jobLock_); }
    void Unlock() { LeaveCriticalSection(&jobLock_); }
    uint32_t IsStopped(uint32_t* outWord = nullptr);
    uint32_t HasError();
    PageCommand* GetCommand(int32_t index);
    int32_t GetCommandCount();
    int32_t GetPageCount();
    int32_t GetState();
    double GetPagePosition();
    void SetDocumentPrinted();
    // The page being replayed, marked as ended by its destination.
    void MarkPagePrinted();
    uint32_t IsPagePrinted();
    uint32_t IsDocumentPrinted();
    void SetFlowLimit(uint32_t value);
    HWND GetOwnerWindow() const { return ownerWindow_; }
    void SetHtmlBackground(uint32_t colour) { htmlBackground_ = colour; }
    void SetOptionWord508(uint32_t value) { optionWord508_ = value; }
    void SetOptionWord868(uint32_t value) { optionWord868_ = value; }
    uint32_t SetPreviewOptions(uint32_t value, uint32_t combine);
    void SetSettingsWord1(uint32_t value) { settingsWord1_ = value; }
    void SetOpenParameter(uint32_t value) { openParameter_ = value; }
    void SetPageFlowMode() { pageFlowMode_ = 1; }
    void SetReportOutput() { reportOutput_ = 1; }
    void SetFlowPositions(double y, double x);
    void SetFlowPositionY(double y) { flowPositionY_ = y; }
    void SetFlowPositionX(double x) { flowPositionX_ = x; }
    void SetThreaded(uint32_t threaded) { threaded_ = threaded; }
    void SetDestinationCode(int32_t code) { destinationCode_ = code; }
    int32_t GetDestinationCode() const { return destinationCode_; }
    // The text margins of the page flow's items, mm: 0 horizontal, 1 vertical.
    double GetFlowMargin(int axis) const { return flowMargins_[axis & 1]; }
    void SetFlowMargins(double horizontal, double vertical) { flowMargins_[0] = horizontal, flowMargins_[1] = vertical; }
    // Whether magenta pixels of pictures are left undrawn.
    uint32_t MagentaIsTransparent() { return Locked(transparentMagenta_); }
    // The wait window's choice: shown flag, caption and message text.
    uint32_t WaitWindowShown() const { return settingsRecord_.showWaitWindow; }
    const CXString& WaitWindowCaption() const { return settingsRecord_.caption; }
    const CXString& WaitWindowText() const { return settingsRecord_.text; }
    void SetWaitWindowChoice(uint32_t shown, const char16_t* caption, const char16_t* text) {
        settingsRecord_.showWaitWindow = shown, settingsRecord_.caption = caption, settingsRecord_.text = text;
    }
    uint32_t InPageFlowMode() const { return pageFlowMode_; }
    cabi::VMWindowObject* CallerWindowObject() { return Locked(callerObject_); }
    const CXString& GetLastFileName() const { return lastFileName_; }
    // The file a document wrote last (page-description destinations).
    void SetLastFileName(const char16_t* path) {
        Lock();
        lastFileName_ = CXString(path);
        Unlock();
    }
    // The PDF parameters: the options word, the two texts and the number.
    struct PdfParameters {
        uint32_t options;
        CXString firstText;
        CXString secondText;
        int32_t number;
    };
    PdfParameters GetPdfParameters() {
        Lock();
        PdfParameters parameters{printFlags_, printText1_, printText2_, lineHeightDefault_};
        Unlock();
        return parameters;
    }
    CXError& ErrorInfo() { return errorInfo_; }
    void* HostModule() const { return hostModule_; }

    // Destinations.
    cabi::OutputDestination* FindDestination(const char16_t* name);
    uint32_t SelectDestination(const char16_t* name);
    cabi::OutputDestination* CurrentDestination();
    cabi::OutputDestination* MeasuringDestination() const { return measuringDestination_; }
    uint32_t GetCurrentOrDefaultDestination(cabi::OutputDestination** out);
    uint32_t CreatePrinterDestination(const char16_t* name);
    uint32_t CreateMeasuringDestination();
    uint32_t CreateGenericDestination();
    uint32_t CreateTextDestination(uint32_t withGeneric);
    uint32_t CreateHtmlDestination(uint32_t withCss, uint32_t code, uint32_t withGeneric);
    uint32_t CreatePclDestination();
    uint32_t CreatePdfDestination(uint32_t withGeneric);
    // A destination by class name, appended and made current.
    uint32_t CreateDestinationOfClass(const char* className, const char16_t* name);
    uint32_t SwitchDestination(int32_t code);
    uint32_t SyncMeasuringDestination(cabi::OutputDestination* source, uint32_t keepSize);
    // Whether a destination is ready, made when there is none. With
    // `refusesInput`, whether a stop or the closed input refuses calls, read
    // in the hold that reads the current destination.
    uint32_t CheckDestination(uint32_t showMessage, bool* refusesInput = nullptr);
    void DestroyDestinations();
    uint32_t RecordPageFonts() { return 1; }
    void ResetDestinations();
    HWND GetDestinationWindow();
    uint32_t FocusWaitWindow();
    void SetPageMargins(double left, double top, double right, double bottom, double* outWidth, double* outHeight);

    // Documents.
    void EnsureDocumentOpen(const char16_t* name, uint32_t noFirstPage);
    uint32_t OpenDocument(uint32_t useStoredCode, int32_t code, const char16_t* name, uint32_t noFirstPage);
    uint32_t StartFirstPage(uint32_t checkSize);
    uint32_t NewRecordedPage();
    uint32_t NextPage(uint32_t wait);
    uint32_t CheckPageSize();
    void CloseJob();
    DWORD Abort(uint32_t wait);
    // The print thread leaves at its next step and recording stops at once;
    // nothing is closed.
    void RequestStop();
    // Waits for the print thread, then aborts the destination's document and
    // closes the job; when the thread does not end, only stops it.
    void Flush();
    int ShowPrintError(const CXString& message, uint32_t ask);

    // The caller's context.
    void BindCaller(HWND window, cabi::VMWindowObject* callerObject, uint32_t pin);
    void SetCallerObject(cabi::VMWindowObject* object);
    cabi::VMWindowObject* GetVmWindowObject();
    void LinkReportImages(void* reportObject, double a, double b, double c, double d);
    // An empty cell for a value the VM hands back.
    static CXValue MakeEmptyValue();
    // The export texts: codes 1, 2 and 4 keep a text each; a non-empty text
    // sets the code's bits in the export flags, an empty one clears them.
    void SetExportParameter(uint32_t code, const char16_t* text);
    uint32_t ExportFlags() { return Locked(printRecord_.flags); }
    const CXString* ExportText(uint32_t code) { return ExportSlot(code); }

    // The HTML image directory: mode 0 takes the web path and the disk folder
    // from the caller's VM object and creates the folder. A name that climbs
    // out of the disk folder ("..", a root, a drive) is refused: no texts, no
    // folder.
    void SetHtmlImageDirectory(uint32_t mode, const char16_t* name);

    // Waiting. WaitPrintThread answers 0 when it gave up on the print
    // thread (kPrintThreadStallMs), the job's error then saying that the
    // document could not be ended.
    uint32_t WaitPrintThread();
    DWORD WaitWithMessages(HANDLE handle, DWORD timeoutMs, uint32_t filtered);
    void PumpMessages(uint32_t filtered, uint32_t* outCancel);

    // Recording: a command of `opcode` with `cellCount` cells queued, and
    // the job lock held for the caller to fill it; null (lock released) when
    // the job records nothing now. FinishRecording releases the lock, starts
    // the print thread and pumps the caller's messages.
    PageCommand* BeginRecording(uint32_t opcode, uint32_t cellCount);
    void FinishRecording();
    // The end of the document, waited for (iFinImprime); without an open
    // document, or when stopped, the job is closed once the print thread
    // has ended. 0 when the print thread did not end.
    uint32_t EndPrinting();
    // Shapes, recorded as given; none moves the job's position. The frame,
    // ellipse, rounded frame and bar code take each corner's vertical
    // coordinate first, as their commands hold them.
    uint32_t DrawLine(double x1, double y1, double x2, double y2, double thickness, uint32_t colour, int32_t style);
    uint32_t DrawVerticalLine(double a, double b, double thickness, uint32_t colour, int32_t style);
    uint32_t DrawHorizontalLine(double a, double b, double thickness, uint32_t colour, int32_t style);
    uint32_t DrawNewLine(double x1, double y1, double x2, double y2, int32_t value, double real, uint32_t colour);
    // Mode 1: a shaded fill (OpFrameSimple) when shade > 0, then the sides
    // drawn with no shade when the mask and thickness say so.
    uint32_t DrawFrame(double y1, double x1, double y2, double x2, double thickness, int32_t shade, uint32_t colour,
                       int32_t style, int32_t mode, uint32_t sides);
    uint32_t DrawEllipse(double y1, double x1, double y2, double x2, double thickness, int32_t shade, uint32_t colour,
                         int32_t style, int32_t brush);
    uint32_t DrawRoundFrame(double y1, double x1, double y2, double x2, double cornerWidth, double cornerHeight,
                            double thickness, int32_t shade, uint32_t colour, int32_t style, int32_t brush);
    uint32_t PrintBarCode(const char16_t* text, int32_t kind, double y1, double x1, double y2, double x2,
                          uint32_t value);
    // An image the measuring destination loads at once (mode, then the
    // target rectangle and the part drawn, mm; -1.0 where not given), owned
    // by its OpImage. 1 when stopped or closed (nothing recorded), 0 when
    // the image cannot be loaded.
    uint32_t PrintImage(const char16_t* file, int32_t mode, const double reals[8]);
    uint32_t PrintImageFromObject(void* picture, int32_t mode, const double reals[8]);
    // Image sizes (mm) on the measuring destination; 0 when stopped.
    double GetImageHeight(const char16_t* file);
    double GetImageWidth(const char16_t* file);

    // Zones: the characters of the part of `text` chosen by first (from 1)
    // and count that fit into the rectangle are recorded; answers their
    // number. With count -1 the part runs from first to the end.
    int32_t PrintZone(const char16_t* text, double x1, double y1, double x2, double y2, uint32_t format,
                      int32_t first, int32_t count);
    double GetZoneHeight(const char16_t* text, double width, uint32_t rtf, int32_t first, int32_t count);

    // OpPolygon: 0 when stopped or `count` is out of range.
    uint32_t DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness, int32_t shade,
                         uint32_t colour, int32_t style, int32_t brush);
    void StartPrintThread();

    // The page flow: the report engine's layouts laid out over pages by the
    // page flow engine. A refused placement answers 0.
    uint32_t PageFlowStart(const PageFlowSetup& start, const char16_t* name, double horizontalMargin,
                           double verticalMargin);
    void SetPageFlowTop(double height);
    uint32_t PlacePageFlowItem(cabi::LayoutObject* item, uint32_t advance, double extra, double* outSpaceLeft);
    uint32_t GetPageFlowState(cabi::LayoutObject* layout);
    // The ended page replays while the report builds the next one; the next
    // placement waits for it first, so the queue holds about one page.
    uint32_t EndPageFlowPage();
    uint32_t EndPageFlow(uint32_t* outValue);
    int32_t PageFlowPagesEnded() const { return pageFlow_.PagesEnded(); }

    // Positions (millimetres) and the selected font. A position is recorded
    // as given and kept at most the page's size; a query answers the page
    // flow's position while the page flow drives the job, and 0 when the
    // job is stopped or closed for input.
    uint32_t SetVerticalPosition(double y);
    uint32_t SetHorizontalPosition(double x);
    double GetVerticalPosition();
    double GetHorizontalPosition();
    uint32_t SelectFont(int32_t font);
    int32_t GetCurrentFont();
    // The end of the output device's page; without an open document the job
    // is closed.
    uint32_t EndPage();

    // Text output. Control sequences inside a text cut it into segments
    // and are performed between them (ApplyControlSequence); a prefix that
    // no ESC closes is printed as text. Positions follow the measuring
    // destination's layout of what was recorded. 0 when nothing is
    // recorded.
    uint32_t PrintTextLine(const char16_t* text, int32_t breakFlag, int32_t lineEnd);
    // A font or position sequence recorded as its operation; 0 for none.
    uint32_t ApplyControlSequence(const char16_t* sequence, int32_t length);
    uint32_t SkipLines(int32_t count);
    uint32_t SkipPage();
    // With n > 0 the page count, the page's number and the page index
    // become n; answers the current page's number.
    int32_t GetPageNumber(int32_t newNumber);
    uint32_t SetLink(const char16_t* text, const char16_t* target, int32_t value, const char16_t* text3,
                     const char16_t* text4);
    // Measures in millimetres on the measuring destination; 0 when stopped.
    double GetTextWidth(const char16_t* text, int32_t font);
    double GetTextHeight(const char16_t* text);
    double GetTextBoxHeight(int32_t font, const char16_t* text, double width, uint32_t flag);
    // The box height without the stop and closed input check.
    double MeasureTextBox(int32_t font, const char16_t* text, double width, uint32_t flag);
    double GetPageWidth(int32_t font);
    double GetPageHeight(int32_t font);
    double GetPageWidthForFont(const frame::CXFontDesc& font);
    double GetPageHeightForFont(const frame::CXFontDesc& font);

    // Fonts, defined on the destination then on the measuring destination
    // once the print thread is idle; a redefined selected font is selected
    // again. CreateFont keeps the size within 1..1638.
    uint32_t CreateFont(int32_t font, int32_t size, uint32_t style, const char16_t* face, uint32_t colour,
                        int32_t angle, uint32_t flag);
    uint32_t CreateFontByFamily(int32_t font, int32_t size, uint32_t style, uint32_t family, uint32_t colour,
                                int32_t angle);
    // The font number, 0 when a destination refuses it.
    int32_t CreateDeviceFont(int32_t font, int32_t size, const char16_t* face, uint32_t a, uint32_t b, uint32_t c);
    // The number of the measuring destination's font with the value's face,
    // size, style, angle, colour and character set, made on both
    // destinations when new; 0 when stopped.
    int32_t AddFontFromDescription(const frame::CXFontDesc& font);
    uint32_t SelectFontByValue(const frame::CXFontDesc& font);
    // ESC "VX" 2 "F" number ESC, selecting that font; empty when stopped.
    CXString GetFontSequence(const frame::CXFontDesc& font);

    // Printer settings. While a document is open with its first page
    // started a settings text is recorded (OpSettingsText) and an
    // orientation becomes OpPageMode; other changes wait for the print
    // thread, and while a document is open answer true without effect.
    // Every change re-reads the settings words and copies and re-sends
    // "COPIES=%d".
    uint32_t ApplySettingsText(const char16_t* text, uint32_t flag);
    uint32_t ApplyParameters(PrinterParameters& record, uint32_t codes, uint32_t flag);
    uint32_t ReadParameters(PrinterParameters& record, uint32_t codes);
    // Unknown codes: error 90005 and the integer 0.
    void GetParameter(cabi::ValueCell* out, uint32_t code, PrinterParameters& record);
    uint32_t SetParameterInteger(uint32_t code, int32_t value, PrinterParameters& record, uint32_t flag);
    uint32_t SetParameterText(uint32_t code, const char16_t* text, PrinterParameters& record, uint32_t flag);
    uint32_t SetParameterBinary(uint32_t code, const uint8_t* bytes, uint32_t length, PrinterParameters& record,
                                uint32_t flag);
    uint32_t EditPrinterParameters();
    uint32_t ConfigurePrinter(uint32_t mode);
    uint32_t ConfigurePrinterByName(const char16_t* name, uint32_t flag);
    // The destination's printer values 1 to 4 (offsets, paper height and
    // width, mm); 0 without a destination.
    double GetPrinterValue(uint32_t which);
    // The default printer's description split at tabs: field 1 and 2 their
    // token, any other token 0. 0 without a destination.
    uint32_t GetPrinterInfo(char16_t* buffer, uint32_t capacity, uint32_t field);
    uint32_t ListPrinters(char16_t* buffer, uint32_t* length, uint32_t wait);
    uint32_t SetCancelWindow(uint32_t mode, const char16_t* caption, const char16_t* text);
    uint32_t IsDocumentCancelled() { return Locked(closedForInput_); }
    // The destination code and document name of the next document; 12351
    // reads the last zoom through the caller's "Persistance".
    uint32_t SetDestination(int32_t code, const char16_t* name, uint32_t flag);
    void SetMargins(double left, double top, double right, double bottom);
    void ResetPrintSettings();
    void SetDidotFont(uint32_t value);
    double PicaToMM(double pixels, uint32_t horizontal);
    int32_t MMToPica(double mm, uint32_t horizontal);
    void SetTransparentMagenta(uint32_t flag);
    // The PDF parameters: integers into the options word then the line
    // height, texts into the first then the second text.
    void SetPrintParameters(const int32_t* integers, uint32_t integerCount, const char16_t* const* texts,
                            uint32_t textCount);
    uint32_t PrintFlags() { return Locked(printFlags_); }
    int32_t LineHeightDefault() { return Locked(lineHeightDefault_); }
    CXString PrintText1() { return Locked(printText1_); }
    CXString PrintText2() { return Locked(printText2_); }

private:
    // A pending piece of a line in line-piece mode.
    struct LinePiece {
        double x;
        double y;
        int32_t font;
        double boxHeight;
        double lineHeight;
        CXString text;
    };

    uint32_t RecordPosition(uint32_t opcode, double value);
    uint32_t RecordText(const CXString& text, int32_t breakFlag, int32_t lineEnd);
    // The loaded picture's OpImage; 0 (the picture released) when none.
    uint32_t RecordImage(void* picture);
    // OpHorizontalLine or OpVerticalLine.
    uint32_t RecordAxisLine(uint32_t opcode, double a, double b, double thickness, uint32_t colour, int32_t style);
    // The job's position moved over `text` as the destination will print it.
    void AdvanceText(const CXString& text, int32_t breakFlag, int32_t lineEnd);
    uint32_t PrintDirect(const CXString& text, int32_t breakFlag, int32_t lineEnd);
    uint32_t PrintLinePieces(const CXString& text, int32_t breakFlag, int32_t lineEnd);
    void AddLinePiece(const CXString& text, double x, double y, int32_t font, uint32_t fromPosition);
    void LayoutLinePieces();
    void EmitLinePieces(int32_t value);
    void FlushLine(int32_t value);
    // Sum of `measure` over the segments of `text`, sequences performed
    // between them.
    template <typename Measure>
    double MeasureSegments(const char16_t* text, Measure measure);
    void ReadSettingsWords(cabi::OutputDestination* destination);
    // A text part for a zone, CR LF made LF; false when there is none.
    static bool ZonePart(const char16_t* text, int32_t first, int32_t count, bool toTheEnd, CXString* part);
    // A settings change made: words read back, the measuring destination
    // synchronised.
    uint32_t SettingsChanged(cabi::OutputDestination* destination, uint32_t flag);
    int32_t ZoomFromPersistence();
    // Both destinations' fonts changed: the selected one selected again.
    uint32_t FontsRedefined(int32_t font);
    double ReadPosition(const double& flowPosition, const double& position);
    friend class PrintThread;
    friend class JobHandlers;
    friend class PageFlowEngine;

    // A copy of a shared field, read under the job lock.
    template <typename T>
    T Locked(const T& field) {
        Lock();
        const T value = field;
        Unlock();
        return value;
    }
    template <typename T>
    void SetLocked(T& field, const T& value) {
        Lock();
        field = value;
        Unlock();
    }
    // Whether a stop or the closed input refuses a call, read in one hold
    // of the lock.
    bool RefusesInput() {
        Lock();
        const bool refused = stopRequested_ || closedForInput_;
        Unlock();
        return refused;
    }
    // A destination of `kind` made and appended (and made current); null,
    // with the job's error set, when the kind has no constructor.
    cabi::OutputDestination* AddDestination(int32_t kind, const DestinationRequest& request,
                                            bool makeCurrent);
    CXString* ExportSlot(uint32_t code);
    // A new command queued with the job lock held, or null (lock released)
    // when the job is stopped, closed for input or out of memory.
    PageCommand* QueueLocked(uint32_t opcode, uint32_t cellCount);
    // With the lock held: the slot of a command by the index the queue gave
    // it (null for a slot that is gone or past the end), and the index the
    // next command gets.
    PageCommand** CommandSlot(int32_t index);
    int32_t CommandEnd() const { return queueBase_ + queue_.Count(); }
    // With the lock held: the empty slots the replay left at the queue's
    // front go, so that the queue holds what is still to replay.
    void DropReplayedCommands();
    // With the lock held: a replayed command waits in a list for the
    // recording side, which frees its cells (RecycleReplayedCommands), so
    // that the commands and the layouts they hold are freed by the thread
    // that made them instead of contending with it for the allocator.
    void RetireCommand(PageCommand* command);
    // With the lock held: the list of replayed commands, emptied.
    PageCommand* TakeReplayedCommands() { return std::exchange(replayed_, nullptr); }
    void RecycleReplayedCommands();
    // The cells of a list taken from the replayed ones freed without the
    // lock; the commands then kept as spares for the next ones.
    void RecycleCommands(PageCommand* first);
    // A placement starts with the stop check, EnsureDocumentOpen and the
    // closed-input check, then sets pageFlowBusy and takes the replayed
    // commands. On an open document whose page has started, with no ended
    // page to wait for, all of it is read and done in one hold of the lock;
    // otherwise the steps run one by one.
    enum class PlacementStart { Refused, Begun, StepByStep };
    PlacementStart StartPlacementInOneHold(PageCommand*& replayed);
    uint32_t StartPlacement(PageCommand*& replayed);
    void DeleteQueue();
    void DeletePages();
    void ResetCopies(cabi::OutputDestination* destination);
    bool WindowIsTrace(HWND window);
    void ResetSettingsRecord();

    CRITICAL_SECTION jobLock_{};
    CRITICAL_SECTION replayLock_{};
    void* hostModule_;
    CXArray destinations_{sizeof(void*), 1, 30};
    cabi::OutputDestination* destination_ = nullptr;
    cabi::OutputDestination* measuringDestination_ = nullptr;
    CXArray* pages_ = nullptr;
    RecordedPage* currentPage_ = nullptr;
    int32_t pageCount_ = 0;
    CXArray queue_{sizeof(void*), 100, 30};
    // The index of the queue's first slot.
    int32_t queueBase_ = 0;
    PageCommand* replayed_ = nullptr;
    SpareCommands spareCommands_;
    uint32_t threadRunning_ = 0;
    int32_t replayIndex_ = 0;
    // Commands the print threads replayed; a wait for them sees progress by it.
    uint32_t replayedCount_ = 0;
    uint32_t deleteWhenIdle_ = 0;
    HANDLE threadIdleEvent_ = nullptr;
    HANDLE documentDoneEvent_ = nullptr;
    uint32_t documentOpen_ = 0;
    uint32_t pageStarted_ = 0;
    HANDLE openedEvent_ = nullptr;
    uint32_t stopRequested_ = 0;
    uint32_t errorFlag_ = 0;
    int32_t destinationCode_ = 11;
    CXString documentName_;
    uint32_t waitBeforeOpen_ = 0;
    HANDLE replayIdleEvent_ = nullptr;
    uint32_t checkDestination_ = 1;
    uint32_t previewOptions_ = 2047;
    uint32_t savedPreviewOptions_ = 2047;
    struct {
        uint32_t showWaitWindow;
        CXString caption;
        CXString text;
    } settingsRecord_{};
    double flowMargins_[2] = {0.0, 0.0};
    uint32_t pageFlowMode_ = 0;
    PageFlowEngine pageFlow_{*this};
    uint32_t documentPrinted_ = 0;
    uint32_t closedForInput_ = 0;
    uint32_t pageFlowEnded_ = 0;
    cabi::VMReleasedObject* mainImageResult_ = nullptr;
    double imageRect_[4] = {-1.0, -1.0, -1.0, -1.0};
    uint32_t pageFlowBusy_ = 0;
    // Set by EndPageFlowPage, cleared by the placement that waited for the
    // ended page's replay; only the report thread touches it.
    bool pageEndReplaying_ = false;
    uint32_t settingsWord1_ = 0;
    uint32_t settingsWord2_ = 0;
    uint32_t htmlBackground_ = 0xFFFFFF;
    uint32_t documentNameSet_ = 0;
    HWND ownerWindow_ = nullptr;
    cabi::VMWindowObject* callerObject_ = nullptr;
    uint32_t optionWord508_ = 0;
    uint32_t settingsChanged_ = 0;
    CXString lastFileName_;
    uint32_t reportOutput_ = 0;
    int32_t fontNumber_ = 0;
    double pageWidth_ = 0.0;
    double pageHeight_ = 0.0;
    double positionY_ = 0.0;
    double positionX_ = 0.0;
    int32_t pageIndex_ = 0;
    double flowPositionY_ = 0.0;
    double flowPositionX_ = 0.0;
    uint32_t callerPinned_ = 0;
    int32_t copies_ = 1;
    uint32_t printFlags_ = 0;
    CXString printText1_;
    CXString printText2_;
    int32_t lineHeightDefault_ = 18;
    uint32_t openParameter_ = 0;
    int32_t firstPage_ = 0;
    int32_t lastPage_ = 0;
    CXError errorInfo_;
    uint32_t genericCreated_ = 0;
    uint32_t optionWord868_ = 0;
    uint32_t transparentMagenta_ = 0;
    DocumentInfo documentInfo_{1, {}, {}, {}};
    struct {
        uint32_t flags;
        CXString texts[3];  // codes 1, 2 and 4
    } printRecord_{};
    uint32_t flowLimit_ = 1000;
    uint32_t pendingPageMode_ = 0;
    CXArray flowItems_{4, 1, 30};
    uint32_t threaded_ = 1;
    std::vector<LinePiece> linePieces_;
    // The text a box height is measured on, kept so its buffer serves the
    // next measure; the caller's thread only, like linePieces_.
    CXString measuredText_;
    uint32_t requestedCode_ = 0;
};

}  // namespace print
