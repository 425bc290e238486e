/*
 * Runs a print job from the recording side: it chooses an output destination, opens the document,
 * queues page commands and starts the print thread that replays them. BeginRecording opens what is
 * needed and returns with the lock held; the caller fills the cells and calls FinishRecording,
 * which unlocks and starts the thread. EndPrinting queues the document's end and waits, and
 * CloseJob resets the state for the next job. A second, measuring destination mirrors the current
 * one's settings and fonts and supplies page sizes. The queue, the pages and the stop flags are
 * shared between threads under Lock.
 */
#include "print/engine/print_controller.h"

#include <cstring>
#include <new>
#include <string_view>

#include "abi/output_destination.h"
#include "abi/vm_image_service.h"
#include "abi/vm_window_object.h"
#include "frame/component/execution_link.h"
#include "frame/messages/message_text.h"
#include "platform/core/error_codes.h"
#include "platform/core/kernel_object.h"
#include "platform/system/time.h"
#include "platform/text/compare_string.h"
#include "platform/text/locale_info.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "print/engine/destination_factory.h"
#include "print/engine/file_error_report.h"
#include "print/engine/file_functions.h"
#include "print/engine/page_command.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/print_vm_objects.h"
#include "print/engine/settings/printer_settings.h"

namespace print {
namespace {

constexpr char16_t kDefaultPrinter[] = u"DEF_PRN_VX7";
constexpr char16_t kGenericPrinter[] = u"DEF_GENERIQUE_VX7";
constexpr char16_t kMeasuring[] = u"CALCUL_OUTPUT";
constexpr char16_t kTextFile[] = u"DEF_TXT_VX7";
constexpr char16_t kHtml[] = u"DEF_HTML_VX7";
constexpr char16_t kHtmlCss[] = u"DEF_HTML_CSS_VX7";
constexpr char16_t kPcl[] = u"DEF_PCL_VX8";
constexpr char16_t kPdf[] = u"DEF_PDF_VX7";
constexpr char16_t kCopiesOne[] = u"COPIES=1";

enum Message : uint32_t {
    kDocumentNotEnded = 325,
    kCaption = 327,
    kNoDestination = 328,
    kContinueQuestion = 329,
    kNoPageSize = 4344,
};

constexpr uint32_t kUnknownDestinationError = 90004;
constexpr uint32_t kProductCodeSetting = 1;
constexpr uintptr_t kRunTimeProduct = 30;
constexpr UINT_PTR kDroppedTimer = 7899;
constexpr UINT kCancelMessages[] = {1039, 1040};
constexpr UINT kFilteredMessages[] = {WM_TIMER, WM_PAINT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_ERASEBKGND, WM_ACTIVATE};
constexpr DWORD kPollMs = 10;
constexpr DWORD kNextPageOpenMs = 500;
constexpr DWORD kAbortWaitMs = 500;
// The device document's begin is awaited this long at most.
constexpr DWORD kFirstPageOpenMs = 30000;
constexpr uint32_t kPathCapacity = 260;
constexpr uint32_t kWebRoot[2] = {31, 103};
constexpr uint32_t kDiskFolder[2] = {31, 122};

enum class SwitchAction { None, Pcl, Pdf, Text, Html, DefaultPrinter };

struct DestinationCode {
    int32_t code;
    SwitchAction action;
    uint32_t withCss;
    uint32_t htmlCode;
    uint32_t withGeneric;
};

// SwitchDestination takes the first entry with the wanted code. The columns after the action go to
// the matching Create method: 10002 makes an HTML destination with CSS and code 0, on top of a
// generic printer destination.
constexpr DestinationCode kDestinationCodes[] = {
    {11, SwitchAction::Pcl, 0, 0, 0},
    {-1, SwitchAction::Text, 0, 0, 0},
    {10000, SwitchAction::Text, 0, 0, 1},
    {0, SwitchAction::DefaultPrinter, 0, 0, 0},
    {9, SwitchAction::DefaultPrinter, 0, 0, 0},
    {4, SwitchAction::Html, 0, 0, 0},
    {10001, SwitchAction::Html, 0, 0, 1},
    {5, SwitchAction::Html, 1, 12353, 0},
    {12353, SwitchAction::Html, 1, 12353, 0},
    {10002, SwitchAction::Html, 1, 0, 1},
    {10, SwitchAction::Pdf, 0, 0, 0},
    {10006, SwitchAction::Pdf, 0, 0, 1},
};

bool NameIs(cabi::OutputDestination* destination, const char16_t* name) {
    const CXString* own = destination->GetName();
    return own && name && std::u16string_view(own->GetText()) == std::u16string_view(name);
}

// A folder name that stays inside the folder it is appended to.
bool StaysInside(std::u16string_view name) {
    if (name.empty()) return true;
    if (name.front() == u'\\' || name.front() == u'/' || name.find(u':') != std::u16string_view::npos) return false;
    size_t start = 0;
    // Splits at both kinds of slash and compares whole parts: a/../b is refused at its second
    // part, while ..b passes. The <= lets a name that ends in a slash finish with an empty part.
    while (start <= name.size()) {
        const size_t end = name.find_first_of(u"\\/", start);
        const std::u16string_view part = name.substr(start, end == std::u16string_view::npos ? end : end - start);
        if (part == u"..") return false;
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    return true;
}

CXString QueryText(cabi::VMWindowObject* object, const uint32_t (&pair)[2]) {
    char16_t buffer[kPathCapacity + 1] = {};
    if (!object->QueryText(pair[0], pair[1], buffer, kPathCapacity + 1)) return CXString();
    return CXString(buffer);
}

bool IsHtmlKind(int32_t kind) { return kind == kHtmlKind || kind == kHtmlCssKind; }

template <typename T, size_t N>
bool Contains(const T (&list)[N], T value) {
    for (const T& entry : list)
        if (entry == value) return true;
    return false;
}

}  // namespace

PrintController::PrintController(void* hostModule, cabi::IXVMHost* vmInterface) : hostModule_(hostModule) {
    SetVmInterface(vmInterface);
    ResetSettingsRecord();
    GetReportJobInterface(&errorInfo_);
    InitializeCriticalSection(&jobLock_);
    InitializeCriticalSection(&replayLock_);
    // Idle counts as signalled, so a wait before the first thread or replay returns at once. The
    // first three events are manual-reset and stay signalled until reset; documentDoneEvent_ is
    // auto-reset and lets one waiter through per signal.
    threadIdleEvent_ = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    openedEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    replayIdleEvent_ = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    documentDoneEvent_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    threaded_ = 1;
}

PrintController::~PrintController() {
    DestroyDestinations();
    DeletePages();
    DeleteQueue();
    if (mainImageResult_) mainImageResult_->Release();
    if (callerObject_) callerObject_->Release();
    // Deleted only now because DestroyDestinations, DeletePages and DeleteQueue above still lock.
    DeleteCriticalSection(&jobLock_);
    DeleteCriticalSection(&replayLock_);
    for (HANDLE event : {threadIdleEvent_, openedEvent_, replayIdleEvent_, documentDoneEvent_})
        if (event) CloseHandle(event);
}

// While the print thread runs, only the mark is set and nothing is deleted here. Otherwise the
// object is gone when this returns, so the caller must not touch it after the call.
void PrintController::RequestDelete() {
    Lock();
    const uint32_t running = threadRunning_;
    deleteWhenIdle_ = 1;
    Unlock();
    // The delete has to follow Unlock, because the destructor destroys the critical sections.
    if (!running) delete this;
}

void PrintController::ResetSettingsRecord() {
    settingsRecord_.showWaitWindow = frame::VMSetting(kProductCodeSetting) == kRunTimeProduct ? 0 : 1;
}

uint32_t PrintController::IsStopped(uint32_t* outWord) {
    if (outWord) *outWord = 0;
    return Locked(stopRequested_);
}

uint32_t PrintController::HasError() { return Locked(errorFlag_); }

PageCommand* PrintController::GetCommand(int32_t index) {
    Lock();
    PageCommand** slot = CommandSlot(index);
    PageCommand* command = slot ? *slot : nullptr;
    Unlock();
    return command;
}

int32_t PrintController::GetCommandCount() {
    Lock();
    const int32_t count = CommandEnd();
    Unlock();
    return count;
}

// Command numbers run through the whole job, while queue_ holds only what DropReplayedCommands has
// left. With queueBase_ at 5, command 7 is element 2; a number already dropped or not yet recorded
// answers null.
PageCommand** PrintController::CommandSlot(int32_t index) {
    if (index < queueBase_ || index >= CommandEnd()) return nullptr;
    return static_cast<PageCommand**>(queue_.At(index - queueBase_));
}

// Removes the leading slots that are both behind replayIndex_ and already emptied, so the queue
// need not grow with the job. With queueBase_ 10, replayIndex_ 13 and slots null, null, command,
// two go and queueBase_ becomes 12; command 12 keeps its number. Pointers from CommandSlot are
// stale afterwards.
void PrintController::DropReplayedCommands() {
    int32_t replayed = 0;
    while (replayed < queue_.Count() && queueBase_ + replayed < replayIndex_ &&
           !*static_cast<PageCommand**>(queue_.At(replayed)))
        ++replayed;
    if (!replayed) return;
    std::memmove(queue_.At(0), queue_.At(replayed), size_t(queue_.Count() - replayed) * queue_.ElementSize());
    queue_.DropLast(replayed);
    queueBase_ += replayed;
}

int32_t PrintController::GetPageCount() { return Locked(pageCount_); }

int32_t PrintController::GetState() { return Locked(lastPage_); }

double PrintController::GetPagePosition() { return Locked(positionX_); }

void PrintController::MarkPagePrinted() {
    Lock();
    if (currentPage_) currentPage_->printed = 1;
    Unlock();
}

uint32_t PrintController::IsPagePrinted() {
    Lock();
    const uint32_t printed = currentPage_ ? currentPage_->printed : 0;
    Unlock();
    return printed;
}

void PrintController::SetDocumentPrinted() {
    Lock();
    documentPrinted_ = 1;
    Unlock();
}

uint32_t PrintController::IsDocumentPrinted() { return Locked(documentPrinted_); }

void PrintController::SetFlowLimit(uint32_t value) {
    Lock();
    flowLimit_ = value;
    Unlock();
}

// The answer differs by mode. With old options 6 and value 3, combine 1 stores and returns 2,
// while another combine stores 3 and returns 6. CloseJob restores the options as they were before
// the latest call.
uint32_t PrintController::SetPreviewOptions(uint32_t value, uint32_t combine) {
    const uint32_t old = previewOptions_;
    savedPreviewOptions_ = old;
    if (combine == 1) {
        previewOptions_ = old & value;
        return previewOptions_;
    }
    previewOptions_ = value;
    return old;
}

void PrintController::SetFlowPositions(double y, double x) {
    flowPositionY_ = y;
    flowPositionX_ = x;
}

// Destinations.

cabi::OutputDestination* PrintController::FindDestination(const char16_t* name) {
    for (int32_t i = 0; i < destinations_.Count(); ++i) {
        auto* destination = *static_cast<cabi::OutputDestination**>(destinations_.At(i));
        if (NameIs(destination, name)) return destination;
    }
    return nullptr;
}

uint32_t PrintController::SelectDestination(const char16_t* name) {
    cabi::OutputDestination* found = FindDestination(name);
    if (!found) return 0;
    Lock();
    destination_ = found;
    Unlock();
    return 1;
}

cabi::OutputDestination* PrintController::CurrentDestination() { return Locked(destination_); }

// Creates the default printer destination only when none is current and none of that name exists.
// CreatePrinterDestination does not make its result current, so it is selected by name afterwards.
uint32_t PrintController::GetCurrentOrDefaultDestination(cabi::OutputDestination** out) {
    if (!destination_ && !SelectDestination(kDefaultPrinter)) {
        if (!CreatePrinterDestination(kDefaultPrinter)) return 0;
        SelectDestination(kDefaultPrinter);
    }
    if (out) *out = destination_;
    return destination_ ? 1 : 0;
}

// The new destination joins destinations_ whether or not it becomes current, and stays there until
// CloseJob or DestroyDestinations calls Destroy. A failed creation sets the error and changes
// neither the list nor the current destination.
cabi::OutputDestination* PrintController::AddDestination(int32_t kind, const DestinationRequest& request,
                                                         bool makeCurrent) {
    cabi::OutputDestination* made = CreateDestination(kind, request);
    if (!made) {
        errorInfo_.SetError(kUnknownDestinationError);
        return nullptr;
    }
    destinations_.Append(&made);
    if (!makeCurrent) return made;
    Lock();
    destination_ = made;
    Unlock();
    return made;
}

uint32_t PrintController::CreatePrinterDestination(const char16_t* name) {
    if (!AddDestination(kGenericPrinterKind, {name, this, nullptr, 0, 0}, false)) return 0;
    CreateMeasuringDestination();
    return 1;
}

uint32_t PrintController::CreateMeasuringDestination() {
    // The measuring destination is kept outside destinations_, so a search by name does not find
    // it and it is destroyed separately. Pointers to the previous one end here.
    if (measuringDestination_) measuringDestination_->Destroy();
    measuringDestination_ = CreateDestination(kGenericPrinterKind, {kMeasuring, this, nullptr, 0, 0});
    return measuringDestination_ ? 1 : 0;
}

uint32_t PrintController::CreateGenericDestination() {
    // Read first, because AddDestination makes the new destination current and the settings must
    // come from the one used before.
    cabi::OutputDestination* earlier = destination_;
    cabi::OutputDestination* made = AddDestination(kGenericPrinterKind, {kGenericPrinter, this, nullptr, 0, 0}, true);
    if (!made) return 0;
    if (earlier) made->CopySettingsFrom(earlier, 1, 1);
    genericCreated_ = 1;
    return 1;
}

uint32_t PrintController::CreateDestinationOfClass(const char* className, const char16_t* name) {
    const int32_t kind = DestinationKindOfClass(className, 0);
    return AddDestination(kind, {name, this, destination_, 0, 0}, true) ? 1 : 0;
}

// The default printer is selected first because the new destination is given the current one in
// its request. With withGeneric 1 the generic destination has become current by then and takes
// that place. The HTML and PDF methods work the same way.
uint32_t PrintController::CreateTextDestination(uint32_t withGeneric) {
    if (!SelectDestination(kDefaultPrinter)) return 0;
    if (withGeneric == 1) CreateGenericDestination();
    return AddDestination(kTextFileKind, {kTextFile, this, destination_, 0, 0}, true) ? 1 : 0;
}

uint32_t PrintController::CreateHtmlDestination(uint32_t withCss, uint32_t code, uint32_t withGeneric) {
    if (!SelectDestination(kDefaultPrinter)) return 0;
    if (withGeneric == 1) CreateGenericDestination();
    const int32_t kind = withCss ? kHtmlCssKind : kHtmlKind;
    return AddDestination(kind, {withCss ? kHtmlCss : kHtml, this, destination_, withCss, code}, true) ? 1 : 0;
}

uint32_t PrintController::CreatePclDestination() {
    if (!SelectDestination(kDefaultPrinter)) return 0;
    return AddDestination(kPclKind, {kPcl, this, destination_, 0, 0}, true) ? 1 : 0;
}

uint32_t PrintController::CreatePdfDestination(uint32_t withGeneric) {
    if (!SelectDestination(kDefaultPrinter)) return 0;
    if (withGeneric == 1) CreateGenericDestination();
    return AddDestination(kPdfKind, {kPdf, this, destination_, 0, 0}, true) ? 1 : 0;
}

// A known code creates or selects a destination, an unknown one keeps the current one, and both go
// on to rebuild the measuring destination. Code 10006, for example, selects the default printer,
// adds a generic destination with its settings, then adds a PDF destination that is given the
// generic one.
uint32_t PrintController::SwitchDestination(int32_t code) {
    cabi::OutputDestination* earlier = destination_;
    for (const DestinationCode& entry : kDestinationCodes) {
        if (entry.code != code) continue;
        switch (entry.action) {
            case SwitchAction::Pcl: CreatePclDestination(); break;
            case SwitchAction::Pdf: CreatePdfDestination(entry.withGeneric); break;
            case SwitchAction::Text: CreateTextDestination(entry.withGeneric); break;
            case SwitchAction::Html: CreateHtmlDestination(entry.withCss, entry.htmlCode, entry.withGeneric); break;
            case SwitchAction::DefaultPrinter: SelectDestination(kDefaultPrinter); break;
            case SwitchAction::None: break;
        }
        break;
    }
    if (earlier && destination_ && earlier != destination_) earlier->CopyFontsTo(destination_);
    // The order matters from here: the new measuring destination needs the generic switch, then
    // the current one's settings and fonts, and pageFlow_ must get the new pointer because the old
    // object was destroyed.
    CreateMeasuringDestination();
    if (genericCreated_ && measuringDestination_)
        if (auto* settings = static_cast<PrinterSettings*>(measuringDestination_->GetSettings()))
            settings->SwitchToGeneric();
    SyncMeasuringDestination(destination_, 0);
    pageFlow_.SetDestinations(destination_, measuringDestination_);
    return destination_ ? 1 : 0;
}

uint32_t PrintController::SyncMeasuringDestination(cabi::OutputDestination* source, uint32_t keepSize) {
    if (!source || !measuringDestination_) return 0;
    if (!source->PrepareCanvas() || !measuringDestination_->PrepareCanvas()) return 0;
    measuringDestination_->CopySettingsFrom(source, 0, keepSize ? 0 : 1);
    source->CopyFontsTo(measuringDestination_);
    return 1;
}

uint32_t PrintController::CheckDestination(uint32_t showMessage, bool* refusesInput) {
    // checkDestination_ is 0 after an earlier failed check, so a later call aborts without showing
    // the message again. OpenDocument and CloseJob set it back to 1.
    if (!checkDestination_) {
        Abort(0);
        return 0;
    }
    Lock();
    cabi::OutputDestination* current = destination_;
    // Both flags are read in the same lock as the destination, so they describe one moment.
    // refusesInput is written only when the check succeeds.
    const bool refused = stopRequested_ || closedForInput_;
    Unlock();
    if (current) {
        if (current->IsReady()) {
            if (refusesInput) *refusesInput = refused;
            return 1;
        }
        current->CloseWaitWindow();
    } else {
        cabi::OutputDestination* fallback = nullptr;
        if (GetCurrentOrDefaultDestination(&fallback) && fallback->PrepareCanvas() &&
            SyncMeasuringDestination(fallback, 0)) {
            if (refusesInput) *refusesInput = RefusesInput();
            return 1;
        }
    }
    checkDestination_ = 0;
    if (showMessage == 1) {
        CXString text;
        frame::bGetMessageString(kNoDestination, text);
        ShowPrintError(text, 0);
    }
    return 0;
}

void PrintController::DestroyDestinations() {
    for (int32_t i = 0; i < destinations_.Count(); ++i)
        (*static_cast<cabi::OutputDestination**>(destinations_.At(i)))->Destroy();
    destinations_.RemoveAll();
    if (measuringDestination_) measuringDestination_->Destroy();
    measuringDestination_ = nullptr;
    Lock();
    destination_ = nullptr;
    Unlock();
}

void PrintController::ResetDestinations() {
    if (cabi::OutputDestination* current = CurrentDestination()) current->ClearCanvasOffsets();
    if (measuringDestination_) measuringDestination_->ClearCanvasOffsets();
}

HWND PrintController::GetDestinationWindow() {
    cabi::OutputDestination* current = CurrentDestination();
    if (!current) return nullptr;
    auto window = static_cast<HWND>(current->GetWaitWindowHandle());
    // A window may be gone while its handle is still stored, so a handle that names no window
    // answers null.
    return window && IsWindow(window) ? window : nullptr;
}

uint32_t PrintController::FocusWaitWindow() {
    cabi::OutputDestination* current = CurrentDestination();
    return current ? current->FocusWaitWindow() : 0;
}

void PrintController::SetPageMargins(double left, double top, double right, double bottom, double* outWidth,
                                     double* outHeight) {
    // The document is opened first so that there is a destination to take the margins. When the
    // job refuses input or the sync fails, the output sizes stay unwritten, so a caller must
    // preset them.
    EnsureDocumentOpen(nullptr, 0);
    if (RefusesInput()) return;
    cabi::OutputDestination* current = CurrentDestination();
    if (current) current->SetMargins(left, top, right, bottom);
    if (measuringDestination_) measuringDestination_->SetMargins(left, top, right, bottom);
    if (!SyncMeasuringDestination(current, 0)) return;
    pageWidth_ = measuringDestination_->GetPageWidth(-1);
    pageHeight_ = measuringDestination_->GetPageHeight(-1);
    if (outWidth) *outWidth = pageWidth_;
    if (outHeight) *outHeight = pageHeight_;
}

// Documents.

void PrintController::EnsureDocumentOpen(const char16_t* name, uint32_t noFirstPage) {
    // EndPrinting sets waitBeforeOpen_, so that no new document starts until the ended one is
    // through the print thread. CloseJob clears it.
    if (waitBeforeOpen_ && !WaitPrintThread()) return;
    Lock();
    const uint32_t open = documentOpen_;
    const uint32_t started = pageStarted_;
    Unlock();
    if (!open) {
        const uint32_t opened = name ? OpenDocument(1, 9, name, noFirstPage) : OpenDocument(1, 0, nullptr, 0);
        if (!opened || !SyncMeasuringDestination(CurrentDestination(), 0)) {
            Abort(0);
            return;
        }
    }
    // The started flag was read before the open. If OpenDocument has just started the page,
    // StartFirstPage finds pageStarted_ set and returns at once, so no second page is recorded.
    if (noFirstPage || started) return;
    // A raise while the first page starts outside every other frame: shown
    // and the document flushed, as when the document opens.
    bool caught = false;
    TryCatchPrint([&] { StartFirstPage(1); },
                  [&](PrintException& exception) {
                      caught = true;
                      if (exception.Error()) errorInfo_.Merge(*exception.Error());
                      else ShowPrintError(exception.Message(), exception.Code() == 0);
                  });
    if (caught) Flush();
}

// Ends a document still open, checks and switches the destination, then starts the document and
// its first page inside TryCatchPrint. With useStoredCode 1, destinationCode_ and, if set,
// documentName_ are used in place of the code and name arguments. Answers 1 only once
// documentOpen_ is set.
uint32_t PrintController::OpenDocument(uint32_t useStoredCode, int32_t code, const char16_t* name,
                                       uint32_t noFirstPage) {
    if (!WaitPrintThread()) return 0;
    if (documentOpen_) {
        EndPrinting();
        if (!WaitPrintThread()) return 0;
    }
    errorInfo_.Clear();
    Lock();
    replayIndex_ = 0;
    documentPrinted_ = 0;
    closedForInput_ = 0;
    Unlock();
    checkDestination_ = 1;
    if (!CheckDestination(1)) return 0;
    cabi::OutputDestination* earlier = destination_;
    SwitchDestination(useStoredCode == 1 ? destinationCode_ : code);
    cabi::OutputDestination* current = CurrentDestination();
    if (!current) return 0;
    if (earlier && earlier != current) earlier->CopyFontsTo(current);

    uint32_t opened = 0;
    bool caught = false;
    TryCatchPrint(
        [&] {
            if (IsHtmlKind(current->GetKind())) current->SetBackgroundColour(htmlBackground_);
            CXString docName;
            if (useStoredCode != 1) docName = name ? name : u"";
            else if (documentNameSet_) docName = documentName_;
            CXString outFile;
            uint32_t outWord = 0;
            if (!current->StartDocument(&docName, openParameter_, openedEvent_, &outFile, &outWord)) return;
            if (noFirstPage != 1 && !pageStarted_ && !StartFirstPage(1)) return;
            // Set last, so a document whose start or first page failed does not count as open.
            Lock();
            documentOpen_ = 1;
            Unlock();
            opened = 1;
        },
        [&](PrintException& exception) {
            caught = true;
            if (exception.Error()) errorInfo_.Merge(*exception.Error());
            else ShowPrintError(exception.Message(), exception.Code() == 0);
        });
    if (!caught) return opened;
    // Only a raise leads to Flush; a start that merely answers 0 leaves the reaction to the
    // caller, as EnsureDocumentOpen does with Abort.
    Flush();
    return 0;
}

// Does nothing more once pageStarted_ is set. The page is recorded after openedEvent_, which
// OpenDocument gave to StartDocument, is signalled or a cancel message arrives; 30 seconds without
// either answers 0. pageStarted_ is set last, after the size check.
uint32_t PrintController::StartFirstPage(uint32_t checkSize) {
    if (pageStarted_) return 1;
    cabi::OutputDestination* current = CurrentDestination();
    if (!current || !current->StartPage()) return 0;
    if (WaitWithMessages(openedEvent_, kFirstPageOpenMs, 1) == WAIT_TIMEOUT) return 0;
    if (!NewRecordedPage()) return 0;
    if (checkSize == 1 && !CheckPageSize()) return 0;
    pageStarted_ = 1;
    return 1;
}

// Numbers start at 1, since pageCount_ is raised before it is used. The array is made with the
// first page and holds pointers; DeletePages frees both. The wait window is updated after Unlock,
// from a copy of the destination pointer.
uint32_t PrintController::NewRecordedPage() {
    auto* page = new (std::nothrow) RecordedPage{0};
    if (!page) return 0;
    Lock();
    if (!pages_) pages_ = new (std::nothrow) CXArray(sizeof(void*), 1, 30);
    if (!pages_) {
        Unlock();
        delete page;
        return 0;
    }
    pages_->Append(&page);
    page->number = ++pageCount_;
    currentPage_ = page;
    cabi::OutputDestination* current = destination_;
    Unlock();
    if (current) current->SetWaitWindowPage(page->number);
    return 1;
}

uint32_t PrintController::NextPage(uint32_t wait) {
    if (wait == 1) {
        cabi::OutputDestination* current = CurrentDestination();
        if (!current || !current->StartPage()) return 0;
        // The result is ignored: after 500 ms without the event the page is recorded all the same,
        // unlike the first page.
        WaitWithMessages(openedEvent_, kNextPageOpenMs, 1);
    }
    return NewRecordedPage();
}

// Stores the page size and sets the positions to 0 for a fresh start. A width or height of exactly
// 0, as when no destination is current, raises kNoPageSize.
uint32_t PrintController::CheckPageSize() {
    cabi::OutputDestination* current = CurrentDestination();
    const double width = current ? current->GetPageWidth(-1) : 0.0;
    const double height = current ? current->GetPageHeight(-1) : 0.0;
    Lock();
    pageIndex_ = 0;
    pageWidth_ = width;
    pageHeight_ = height;
    positionY_ = positionX_ = 0.0;
    flowPositionY_ = flowPositionX_ = 0.0;
    Unlock();
    if (width != 0.0 && height != 0.0) return 1;
    return Raise(PrintException(1, kNoPageSize, false, true));
}

void PrintController::ResetCopies(cabi::OutputDestination* destination) {
    if (!destination) return;
    destination->DropPendingSettings();
    destination->SelectFont(0);
    destination->DeleteWaitWindow();
    const CXString copies(kCopiesOne);
    destination->ApplySettings(&copies, 0, 1);
}

// Returns the controller to its state between jobs: of the listed destinations only those of the
// printer kind survive, pages and commands are deleted and the per-job fields are reset. The print
// thread must not be replaying, since its destination and commands may be destroyed here; Flush
// and EndPrinting wait for it first.
void PrintController::CloseJob() {
    for (int32_t i = 0; i < destinations_.Count(); ++i)
        (*static_cast<cabi::OutputDestination**>(destinations_.At(i)))->DropDeviceFonts();
    if (measuringDestination_) measuringDestination_->DropDeviceFonts();
    SelectDestination(kDefaultPrinter);
    // Runs backwards so that RemoveAt does not shift entries still to be visited. An entry leaves
    // the list and destination_ before Destroy, so neither leads to a destroyed object.
    for (int32_t i = destinations_.Count() - 1; i >= 0; --i) {
        auto* destination = *static_cast<cabi::OutputDestination**>(destinations_.At(i));
        if (destination->GetKind() == kGenericPrinterKind) continue;
        destinations_.RemoveAt(i);
        Lock();
        if (destination_ == destination) destination_ = nullptr;
        Unlock();
        destination->Destroy();
    }
    cabi::OutputDestination* current = CurrentDestination();
    ResetCopies(current);
    ResetCopies(measuringDestination_);
    DeletePages();
    DeleteQueue();

    Lock();
    copies_ = 1;
    documentNameSet_ = 0;
    documentName_.Empty();
    documentOpen_ = 0;
    // 11 is the PCL entry of kDestinationCodes.
    destinationCode_ = 11;
    previewOptions_ = savedPreviewOptions_;
    pageStarted_ = 0;
    waitBeforeOpen_ = 0;
    ResetSettingsRecord();
    flowMargins_[0] = flowMargins_[1] = 0.0;
    stopRequested_ = 0;
    errorFlag_ = 0;
    pageFlowBusy_ = 0;
    fontNumber_ = 0;
    pageWidth_ = pageHeight_ = positionY_ = positionX_ = 0.0;
    pageIndex_ = 0;
    flowPositionY_ = flowPositionX_ = 0.0;
    // Taken out under the lock and released after Unlock, so that Release does not run while other
    // threads are kept waiting.
    cabi::VMWindowObject* caller = callerObject_;
    callerObject_ = nullptr;
    checkDestination_ = 1;
    htmlBackground_ = 0xFFFFFF;
    settingsWord1_ = 0;
    cabi::VMReleasedObject* imageResult = mainImageResult_;
    mainImageResult_ = nullptr;
    for (double& value : imageRect_) value = -1.0;
    settingsChanged_ = 0;
    pageFlowMode_ = 0;
    callerPinned_ = 0;
    openParameter_ = 0;
    genericCreated_ = 0;
    optionWord868_ = 0;
    optionWord508_ = 0;
    documentInfo_.mode = 1;
    documentInfo_.name.Empty();
    documentInfo_.webPath.Empty();
    documentInfo_.diskFolder.Empty();
    flowLimit_ = 1000;
    pendingPageMode_ = 0;
    flowItems_.RemoveAll();
    Unlock();

    if (caller) caller->Release();
    if (imageResult) imageResult->Release();
    if (current) current->ClearDocument();
    if (measuringDestination_) measuringDestination_->ClearDocument();
}

// Detaches the array and currentPage_ under the lock and frees the pages without it, so another
// thread that locks finds either the whole list or none.
void PrintController::DeletePages() {
    Lock();
    CXArray* pages = pages_;
    pages_ = nullptr;
    currentPage_ = nullptr;
    pageCount_ = 0;
    Unlock();
    if (!pages) return;
    for (int32_t i = 0; i < pages->Count(); ++i) delete *static_cast<RecordedPage**>(pages->At(i));
    delete pages;
}

// Pushes on the front, so the chain runs from the latest replayed command back to the first. Takes
// no lock itself.
void PrintController::RetireCommand(PageCommand* command) {
    command->SetNextReplayed(replayed_);
    replayed_ = command;
}

void PrintController::RecycleReplayedCommands() {
    Lock();
    PageCommand* replayed = TakeReplayedCommands();
    Unlock();
    RecycleCommands(replayed);
}

// Releasing cells may destroy texts and objects, so it is done on the detached chain without the
// lock. ReleaseCells leaves the links alone, and the whole chain then joins the spares in one
// step.
void PrintController::RecycleCommands(PageCommand* first) {
    if (!first) return;
    PageCommand* last = first;
    for (PageCommand* command = first; command; command = command->NextReplayed()) {
        command->ReleaseCells();
        last = command;
    }
    Lock();
    spareCommands_.Keep(first, last);
    Unlock();
}

// A slot emptied after its replay is null, and deleting null does nothing. queueBase_ and
// replayIndex_ go back to 0 together, so command numbers start again. The two chains are deleted
// after Unlock.
void PrintController::DeleteQueue() {
    Lock();
    for (int32_t i = 0; i < queue_.Count(); ++i) delete *static_cast<PageCommand**>(queue_.At(i));
    queue_.RemoveAll();
    queueBase_ = 0;
    replayIndex_ = 0;
    PageCommand* replayed = TakeReplayedCommands();
    PageCommand* spares = spareCommands_.TakeAll();
    Unlock();
    DeleteCommandChain(replayed);
    DeleteCommandChain(spares);
}

// With wait 1, a replay still busy after 500 ms answers WAIT_TIMEOUT and nothing is aborted.
// Otherwise the job is marked stopped, and it is closed here only when a page flow job has ended.
DWORD PrintController::Abort(uint32_t wait) {
    if (wait == 1 && WaitWithMessages(replayIdleEvent_, kAbortWaitMs, 1) == WAIT_TIMEOUT) return WAIT_TIMEOUT;
    RequestStop();
    if (Locked(pageFlowMode_) && Locked(pageFlowEnded_)) CloseJob();
    SetEvent(documentDoneEvent_);
    return 0;
}

// Only raises flags; commands already queued stay. QueueLocked refuses new ones until CloseJob
// clears stopRequested_ and OpenDocument clears closedForInput_.
void PrintController::RequestStop() {
    Lock();
    stopRequested_ = 1;
    closedForInput_ = 1;
    Unlock();
}

void PrintController::Flush() {
    // Closing under a running print thread would pull its destination and
    // its command away.
    if (!WaitPrintThread()) return RequestStop();
    // Has to precede CloseJob, which may destroy the current destination.
    if (cabi::OutputDestination* current = CurrentDestination()) current->AbortDocument(1);
    CloseJob();
}

int PrintController::ShowPrintError(const CXString& message, uint32_t ask) {
    // An empty message shows no box and answers as if the user had chosen to continue.
    if (message.IsEmpty()) return IDYES;
    CXString caption;
    frame::bGetMessageString(kCaption, caption);
    CXString text(message);
    if (ask == 1) {
        CXString question;
        frame::bGetMessageString(kContinueQuestion, question);
        text.Append(u"\r\n");
        text.Append(question.GetText());
    }
    HWND owner = GetDestinationWindow();
    if (!owner) owner = ownerWindow_;
    const UINT flags = (ask == 1 ? MB_YESNO : MB_OK) | MB_ICONEXCLAMATION;
    return MessageBoxW(owner, text.GetText(), caption.GetText(), flags);
}

// The caller's context.

void PrintController::BindCaller(HWND window, cabi::VMWindowObject* callerObject, uint32_t pin) {
    Lock();
    // Lifts an earlier pin so that SetCallerObject accepts the new object. That method locks again
    // inside this lock, which a critical section allows to the thread that holds it.
    if (pin == 1) callerPinned_ = 0;
    if (window) ownerWindow_ = window;
    if (callerObject) callerObject->AddReference();
    else callerObject = RequestVmWindowObject(&errorInfo_);
    SetCallerObject(callerObject);
    if (pin == 1) callerPinned_ = 1;
    Unlock();
}

// Takes over the caller's reference in each case: for the object already held the surplus one is
// dropped, a different object replaces the old one, which is released, and while pinned the new
// object is the one released.
void PrintController::SetCallerObject(cabi::VMWindowObject* object) {
    Lock();
    cabi::VMWindowObject* dropped = nullptr;
    if (object == callerObject_) {
        dropped = object;
    } else if (!callerPinned_) {
        dropped = callerObject_;
        callerObject_ = object;
    } else {
        dropped = object;
    }
    Unlock();
    if (dropped) dropped->Release();
}

// The reference is added inside the lock, before another thread could release the object through
// SetCallerObject. The caller releases what it gets and must expect null.
cabi::VMWindowObject* PrintController::GetVmWindowObject() {
    Lock();
    cabi::VMWindowObject* caller = callerObject_;
    if (caller) caller->AddReference();
    Unlock();
    return caller ? caller : RequestVmWindowObject(&errorInfo_);
}

CXValue PrintController::MakeEmptyValue() { return CXValue(); }

void PrintController::LinkReportImages(void* reportObject, double a, double b, double c, double d) {
    cabi::VMImageService* images = GetMainImageObject(&errorInfo_);
    if (!images) return;
    cabi::VMImageList* list = images->CreateList();
    if (!list) return;
    list->SetOptions(3, 1);
    cabi::VMReleasedObject* link = images->LinkReport(list, reportObject, callerObject_);
    Lock();
    cabi::VMReleasedObject* earlier = mainImageResult_;
    mainImageResult_ = link;
    imageRect_[0] = a;
    imageRect_[1] = b;
    imageRect_[2] = c;
    imageRect_[3] = d;
    Unlock();
    if (earlier) earlier->Release();
    list->Release();
}

CXString* PrintController::ExportSlot(uint32_t code) {
    switch (code) {
        case 1: return &printRecord_.texts[0];
        case 2: return &printRecord_.texts[1];
        case 4: return &printRecord_.texts[2];
        default: return nullptr;
    }
}

// The flag bit and the text go together: from flags 1, a text for code 4 gives 5 and fills
// texts[2]; a null or empty text for 4 then clears both, and the flags are 1 again. A code without
// a slot changes only the flags.
void PrintController::SetExportParameter(uint32_t code, const char16_t* text) {
    const bool given = text && *text;
    Lock();
    printRecord_.flags = given ? printRecord_.flags | code : printRecord_.flags & ~code;
    if (CXString* slot = ExportSlot(code)) *slot = given ? text : u"";
    Unlock();
}

// Stores mode and name, and works out the two folder paths only in mode 0. With web root "site",
// disk root "pages" and name "img" they are "/site/img/" and "pages\img" before normalising. A
// refused name or a missing window object leaves both empty.
void PrintController::SetHtmlImageDirectory(uint32_t mode, const char16_t* name) {
    const std::u16string_view folderName = name ? name : u"";
    Lock();
    documentInfo_.mode = mode;
    documentInfo_.name = name ? name : u"";
    documentInfo_.webPath.Empty();
    documentInfo_.diskFolder.Empty();
    Unlock();
    if (mode != 0 || !StaysInside(folderName)) return;
    cabi::VMWindowObject* object = GetVmWindowObject();
    if (!object) return;
    CXString web(u"/");
    web.Append(QueryText(object, kWebRoot).GetText());
    web.Append(u"/");
    CXString disk = QueryText(object, kDiskFolder);
    object->Release();
    if (!folderName.empty()) {
        web.Append(name);
        web.Append(u"/");
        disk.Append(u"\\");
        disk.Append(name);
    }
    char16_t normal[kPathCapacity + 1] = {};
    if (!disk.IsEmpty() && nNormalizePath(disk.GetText(), kPathCapacity + 1, normal)) disk = normal;
    if (!disk.IsEmpty() && !bPathExists(disk.GetText(), nullptr)) bCreateDirectoryPath(disk.GetText(), &errorInfo_);
    Lock();
    documentInfo_.webPath = web;
    documentInfo_.diskFolder = disk;
    Unlock();
}

// Waiting.

uint32_t PrintController::WaitPrintThread() {
    // Gives up only when no command was replayed during a whole period. If the count goes from 40
    // to 55 it waits again; if it is still 55 after the next period, the time-out is reported. A
    // long document that keeps moving is thus not cut off.
    for (uint32_t seen = Locked(replayedCount_);;) {
        if (WaitWithMessages(threadIdleEvent_, kPrintThreadStallMs, 1) != WAIT_TIMEOUT) return 1;
        const uint32_t now = Locked(replayedCount_);
        if (now == seen) break;
        seen = now;
    }
    // The device failed to end the document in time: reported as a failed
    // device operation is, with the system's time-out.
    errorInfo_.Clear();
    ReportFileError(errorInfo_, {kDocumentNotEnded, ERROR_TIMEOUT, nullptr, nullptr}, frame::MessageInserts());
    return 0;
}

// Keeps handling messages while it waits. The answer is 0 both for a signalled handle and for a
// cancel message, so a caller can tell only the time-out from the rest. A timeout of 0 still
// checks the handle and pumps messages once.
DWORD PrintController::WaitWithMessages(HANDLE handle, DWORD timeoutMs, uint32_t filtered) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (WaitForSingleObject(handle, 0) == WAIT_OBJECT_0) return 0;
        uint32_t cancel = 0;
        PumpMessages(filtered, &cancel);
        if (cancel) return 0;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms.
        if (timeoutMs != INFINITE && GetTickCount() - start >= timeoutMs) return WAIT_TIMEOUT;
        // Woken by the handle or by a message, else looked at again.
        const DWORD woke = MsgWaitForMultipleObjects(1, &handle, FALSE, kPollMs, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) return 0;
        // Without this pause a failing wait would turn the loop into a busy one.
        if (woke == WAIT_FAILED) Sleep(kPollMs);
    }
}

// Looks at the window and up to two of its parents. The buffer holds five characters and the
// terminator, so longer titles match by their beginning: "TRACER" counts, "Trac" does not.
bool PrintController::WindowIsTrace(HWND window) {
    for (int level = 0; window && level < 3; ++level, window = GetParent(window)) {
        char16_t title[6] = {};
        const int length = GetWindowTextW(window, title, 6);
        if (length >= 5 && CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | NORM_IGNORENONSPACE, title, 5,
                                          u"Trace", 5) == CSTR_EQUAL)
            return true;
    }
    return false;
}

void PrintController::PumpMessages(uint32_t filtered, uint32_t* outCancel) {
    if (outCancel) *outCancel = 0;
    // When on, messages outside kFilteredMessages are removed and dropped, which keeps keyboard
    // and mouse input from the windows. The first message for a trace window turns the filter off
    // for the rest of this call.
    bool filter = filtered == 1;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_TIMER && message.wParam == kDroppedTimer) continue;
        // Noted before the filter, which would drop these messages.
        if (Contains(kCancelMessages, message.message) && outCancel) *outCancel = 1;
        if (filter) {
            if (WindowIsTrace(message.hwnd)) filter = false;
            else if (!Contains(kFilteredMessages, message.message)) continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Recording.

PageCommand* PrintController::BeginRecording(uint32_t opcode, uint32_t cellCount) {
    // A command returned here means that the lock is held and FinishRecording must follow; null
    // means it is not held by this call. The document is opened before locking because that may
    // wait for the print thread.
    if (IsStopped()) return nullptr;
    EnsureDocumentOpen(nullptr, 0);
    return QueueLocked(opcode, cellCount);
}

// On success returns with the lock still held, so that the cells are filled before another thread
// can lock and take the command.
PageCommand* PrintController::QueueLocked(uint32_t opcode, uint32_t cellCount) {
    Lock();
    if (stopRequested_ || closedForInput_) {
        Unlock();
        return nullptr;
    }
    PageCommand* command = spareCommands_.Take(opcode);
    // AllocateArguments answers 0 for a count of 0, so it is asked only for commands with cells.
    if (!command || (cellCount && !command->AllocateArguments(cellCount))) {
        delete command;
        Unlock();
        return nullptr;
    }
    queue_.Append(&command);
    return command;
}

void PrintController::FinishRecording() {
    // Releases the lock QueueLocked left held, so that recycling and message handling run without
    // it.
    Unlock();
    RecycleReplayedCommands();
    StartPrintThread();
    PumpMessages(1, nullptr);
}

uint32_t PrintController::EndPrinting() {
    Lock();
    // With no open document or after a stop there is no end to queue, and the job is closed once
    // the thread is idle.
    const bool closeOnly = !documentOpen_ || stopRequested_;
    Unlock();
    if (closeOnly) {
        if (!WaitPrintThread()) return 0;
        CloseJob();
        return 1;
    }
    // Makes the next EnsureDocumentOpen wait for this document's end.
    waitBeforeOpen_ = 1;
    if (!QueueLocked(OpEndDocument, 0)) return 0;
    Unlock();
    StartPrintThread();
    PumpMessages(1, nullptr);
    StartPrintThread();
    return WaitPrintThread();
}

}  // namespace print
