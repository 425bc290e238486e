// The print job's printer settings: settings texts, the numbered printer
// parameters, printer descriptions and values, the destination choice with
// its document name, margins, the reset, Didot points, pixel conversions,
// the cancel-window choice and the PDF parameters.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "abi/output_destination.h"
#include "abi/vm_persistence_store.h"
#include "abi/vm_window_object.h"
#include "frame/memory/script_buffer.h"
#include "platform/text/code_page_1252.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"
#include "values/value.h"

namespace print {
namespace {

// Set in the job's error information when a parameter code is unknown or does not fit the kind of
// value given.
constexpr uint32_t kUnknownParameterError = 90005;
// Not a destination itself: SetDestination replaces this code by the zoom read from the
// persistence store before it stores or compares anything.
constexpr int32_t kZoomCode = 12351;
// Changing to this code makes SetDestination destroy the existing destinations; choosing it again
// while it is current keeps them.
constexpr int32_t kPclCode = 11;
constexpr int32_t kDefaultZoom = 2;
constexpr int32_t kLargestZoom = 500;
constexpr char16_t kDefaultDocument[] = u"Document";
// The name GetPrinterInfo looks for first among the existing destinations, before it turns to the
// current or default one.
constexpr char16_t kDefaultPrinter[] = u"DEF_PRN_VX7";
// Longest field GetPrinterInfo takes from a description, applied before the caller's own capacity.
constexpr uint32_t kDescriptionCapacity = 1024;

// A decimal integer at the start of `text` (after blanks), 0 for none.
int32_t DecimalValue(const char16_t* text, bool* read = nullptr) {
    // Cleared first, so that a null text also reports that no number was read.
    if (read) *read = false;
    if (!text) return 0;
    while (*text == u' ') ++text;
    // Only spaces were skipped, and a single sign is accepted: a leading tab or a text such as
    // "--5" yields 0 with no digits read.
    const bool negative = *text == u'-';
    if (*text == u'-' || *text == u'+') ++text;
    int64_t value = 0;
    bool digits = false;
    for (; *text >= u'0' && *text <= u'9'; ++text) {
        // Clamping at every digit keeps the 64-bit product from overflowing on long input.
        // "99999999999" gives 2147483647, and with a minus sign -2147483647.
        value = std::min<int64_t>(value * 10 + (*text - u'0'), INT32_MAX);
        digits = true;
    }
    // Lets the caller tell "0" from a text without a number, both of which return 0. Trailing
    // characters do no harm: "12ab" gives 12 and counts as read.
    if (read) *read = digits;
    return int32_t(negative ? -value : value);
}

// The zoom rule: 1 to 3 and 13 or more stay (500 at most); others give 2.
int32_t ZoomOf(int32_t value) {
    if (value > kLargestZoom) return kLargestZoom;
    // So 7 becomes 2 while 13 and 150 stay. Because 4 to 12 never come out, a stored zoom cannot
    // turn into kPclCode when SetDestination uses the result as its code.
    if ((value >= 1 && value <= 3) || value >= 13) return value;
    return kDefaultZoom;
}

void CopyOut(std::u16string_view text, char16_t* buffer, uint32_t capacity) {
    // The zero test also protects the subtraction below, which would wrap round for an unsigned
    // capacity of 0.
    if (!buffer || capacity == 0) return;
    // One place is kept for the closing zero: "ABCDE" with capacity 4 leaves "ABC", and capacity 1
    // leaves an empty text.
    const size_t count = std::min<size_t>(text.size(), capacity - 1);
    text.copy(buffer, count);
    buffer[count] = 0;
}

// The code page 1252 bytes of a text and a zero.
std::vector<uint8_t> TextBytes(const char16_t* text) {
    const std::u16string_view view(text ? text : u"");
    // One byte more than the text, zero-filled, so the terminator is already in place; a null text
    // gives a single zero byte.
    std::vector<uint8_t> bytes(view.size() + 1, 0);
    for (size_t i = 0; i < view.size(); ++i) {
        // A negative answer means the character has no byte in the code page. A question mark
        // takes its place, so positions and length stay those of the text.
        const int byte = UnicodeToCp1252(view[i]);
        bytes[i] = uint8_t(byte < 0 ? '?' : byte);
    }
    return bytes;
}

// Folds only A to Z, so accented letters must match exactly. A null second text counts as empty.
bool SameTextIgnoringCase(const CXString& a, const char16_t* b) {
    std::u16string_view left(a.GetText()), right(b ? b : u"");
    // Besides being a quick refusal, equal lengths are what make indexing both views with one
    // counter valid below.
    if (left.size() != right.size()) return false;
    for (size_t i = 0; i < left.size(); ++i) {
        auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(left[i]) != lower(right[i])) return false;
    }
    return true;
}

}  // namespace

// Copies the destination's settings into the job, then hands the copy count back to the
// destination as a settings text, for example "COPIES=3". The destination is called outside the
// lock, which covers just the three fields.
void PrintController::ReadSettingsWords(cabi::OutputDestination* destination) {
    if (!destination) return;
    const uint32_t word1 = destination->GetSpoolerMode();
    const uint32_t word2 = destination->GetMode55();
    const int32_t copies = int32_t(destination->GetCopies());
    Lock();
    settingsWord1_ = word1;
    settingsWord2_ = word2;
    copies_ = copies;
    Unlock();
    const CXString text = CXString::FromFormat(u"COPIES=%d", copies);
    destination->ApplySettings(&text, 0, 1);
}

// Common end of a successful change: refresh the job's words, mark the settings as changed, then
// bring the measuring destination into line. The mark stays even if that last step fails; without
// a measuring destination the answer is 1.
uint32_t PrintController::SettingsChanged(cabi::OutputDestination* destination, uint32_t flag) {
    ReadSettingsWords(destination);
    settingsChanged_ = 1;
    return measuringDestination_ ? SyncMeasuringDestination(destination, flag) : 1;
}

uint32_t PrintController::ApplySettingsText(const char16_t* text, uint32_t flag) {
    const CXString settings(text ? text : u"");
    // With a page in progress the text becomes a command in the page's sequence instead of acting
    // at once. The 1 answered on this path means queued, as the destination has not seen the text
    // yet.
    if (Locked(documentOpen_) && Locked(pageStarted_)) {
        PageCommand* command = QueueLocked(OpSettingsText, 1);
        if (!command) return 0;
        command->AddText(settings);
        // Each command obtained from QueueLocked in this file is completed by FinishRecording;
        // only the null case returns without it.
        FinishRecording();
        return 1;
    }
    if (!WaitPrintThread()) return 0;
    cabi::OutputDestination* destination = nullptr;
    if (!GetCurrentOrDefaultDestination(&destination)) return 0;
    const uint32_t applied = destination->ApplySettings(&settings, flag, 1);
    // On refusal the stored words, the copy count and the changed mark are left as they were.
    if (!applied) return applied;
    return SettingsChanged(destination, flag);
}

uint32_t PrintController::ApplyParameters(PrinterParameters& record, uint32_t codes, uint32_t flag) {
    // An orientation change in the middle of a document has to take its place among the recorded
    // commands. Before a page is started, or for other codes, the path below is used.
    if ((codes & kParameterOrientation) && Locked(documentOpen_) && Locked(pageStarted_)) {
        PageCommand* command = QueueLocked(OpPageMode, 1);
        if (!command) return 0;
        command->AddInteger(int32_t(record.orientation));
        command->SetKeep();
        FinishRecording();
        // The queued command acts later, but layout goes on now. The measuring destination
        // therefore takes the new orientation at once and the job's page size is read again from
        // it.
        if (measuringDestination_) {
            measuringDestination_->SetPageValue(record.orientation);
            const double width = measuringDestination_->GetPageWidth(-1);
            const double height = measuringDestination_->GetPageHeight(-1);
            Lock();
            pageWidth_ = width;
            pageHeight_ = height;
            Unlock();
        }
        return 1;
    }
    if (!WaitPrintThread()) return 0;
    // With a document open the destination is left alone, yet the answer is 1. That is why the
    // setters below ignore this result and compare what they read back.
    if (Locked(documentOpen_)) return 1;
    cabi::OutputDestination* destination = nullptr;
    if (!GetCurrentOrDefaultDestination(&destination)) return 0;
    if (!destination->SetPrinterInfo(&record, codes, flag)) return 0;
    return SettingsChanged(destination, flag);
}

// The destination writes what it keeps into the record; the copy count is
// the one read back from it.
uint32_t PrintController::ReadParameters(PrinterParameters& record, uint32_t codes) {
    cabi::OutputDestination* destination = nullptr;
    if (!GetCurrentOrDefaultDestination(&destination) || !destination->GetPrinterInfo(&record, codes)) return 0;
    // copies_ is filled by ReadSettingsWords, so this count is the one last taken from a
    // destination.
    if (codes & kParameterCopies) record.copies = uint32_t(Locked(copies_));
    return 1;
}

void PrintController::GetParameter(cabi::ValueCell* out, uint32_t code, PrinterParameters& record) {
    auto* cell = static_cast<CXValue*>(out);
    if (!cell) return;
    // Two failures look different to the caller: an unknown code sets the error and gives 0, while
    // a known code that cannot be read gives -1 and sets no error here.
    if (!IsParameterCode(code)) {
        errorInfo_.SetError(kUnknownParameterError);
        CXValue::SetType8(cell, 0);
        return;
    }
    if (!ReadParameters(record, code)) return CXValue::SetType8(cell, -1);
    // In page-flow mode the latest orientation appended by SetParameterInteger takes precedence
    // over the destination's. An empty list or a last value of 0 falls through to what the
    // destination reported.
    if (code == kParameterOrientation && Locked(pageFlowMode_)) {
        Lock();
        const int32_t count = flowItems_.Count();
        const uint32_t last = count ? *static_cast<uint32_t*>(flowItems_.At(count - 1)) : 0;
        Unlock();
        if (last) return CXValue::SetType8(cell, int32_t(last));
    }
    if (code == kParameterCustomPaper) return CXValue::SetType18(cell, record.customPaper.GetText());
    if (code == kParameterPrinterType) return CXValue::SetType18(cell, record.printerType.GetText());
    if (code == kParameterSpecific) {
        // The size is given explicitly because these are raw bytes that may contain zeros.
        const frame::CXScriptBuffer buffer(record.specificSettings.data(), uint32_t(record.specificSettings.size()));
        CXValue::SetType28(cell, &buffer);
        cell->SetNullFlag(false);
        cell->SetFlag400(false);
        return;
    }
    // The pointer is used untested. That relies on the code check above and on the codes without
    // an integer field having returned already, so a new parameter of another type needs its own
    // branch before this line.
    CXValue::SetType8(cell, int32_t(*IntegerParameter(record, code)));
}

uint32_t PrintController::SetParameterInteger(uint32_t code, int32_t value, PrinterParameters& record,
                                              uint32_t flag) {
    // Custom paper is kept as text, so 210 is passed on as "210". SetParameterText handles this
    // code itself, so the two methods do not call each other endlessly.
    if (code == kParameterCustomPaper) {
        const CXString text = CXString::FromFormat(u"%d", value);
        return SetParameterText(code, text.GetText(), record, flag);
    }
    // The value's bytes in memory order, used both to fill the specific settings and to check them
    // after the read back.
    uint8_t bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    if (code == kParameterSpecific) {
        record.specificSettings.assign(bytes, bytes + sizeof value);
    } else if (uint32_t* field = IntegerParameter(record, code)) {
        *field = uint32_t(value);
    } else {
        errorInfo_.SetError(kUnknownParameterError);
        return 0;
    }
    const bool flowOrientation = code == kParameterOrientation && Locked(pageFlowMode_);
    if (flowOrientation) {
        // Remembers the orientation for the flow, where GetParameter finds it as the last element.
        // The value is appended before it is applied.
        Lock();
        flowItems_.Append(&value);
        Unlock();
    }
    ApplyParameters(record, code, flag);
    // In page-flow mode the remembered value counts as success, with no comparison against the
    // destination.
    if (flowOrientation) return 1;
    if (!ReadParameters(record, code)) return 0;
    // Only the leading four bytes have to match, so a destination that returns a longer block
    // still counts as having accepted the value.
    if (code == kParameterSpecific)
        return record.specificSettings.size() >= sizeof value &&
               std::memcmp(record.specificSettings.data(), bytes, sizeof value) == 0;
    return *IntegerParameter(record, code) == uint32_t(value);
}

uint32_t PrintController::SetParameterText(uint32_t code, const char16_t* text, PrinterParameters& record,
                                           uint32_t flag) {
    std::vector<uint8_t> bytes;
    switch (code) {
        case kParameterCustomPaper: record.customPaper = text ? text : u""; break;
        case kParameterPrinterType: record.printerType = text ? text : u""; break;
        case kParameterSpecific:
            bytes = TextBytes(text);
            // The local copy is kept because ReadParameters overwrites the record; without it the
            // final comparison would test the record against itself.
            record.specificSettings = bytes;
            break;
        // Every other code is treated as an integer: "12 pages" sets 12 and a text without digits
        // sets 0. An unknown code is refused there, with the error set.
        default: return SetParameterInteger(code, DecimalValue(text), record, flag);
    }
    ApplyParameters(record, code, flag);
    if (!ReadParameters(record, code)) return 0;
    // Names are compared without regard to case, so a destination that returns its own spelling of
    // the same name still counts as a success.
    if (code == kParameterCustomPaper) return SameTextIgnoringCase(record.customPaper, text);
    if (code == kParameterPrinterType) return SameTextIgnoringCase(record.printerType, text);
    // Stricter than the binary form: length and closing zero must match too, so "AB" has to come
    // back as exactly three bytes.
    return record.specificSettings == bytes;
}

uint32_t PrintController::SetParameterBinary(uint32_t code, const uint8_t* bytes, uint32_t length,
                                             PrinterParameters& record, uint32_t flag) {
    // Raw bytes make sense only for the specific settings; other codes are refused before the
    // record is touched.
    if (code != kParameterSpecific) {
        errorInfo_.SetError(kUnknownParameterError);
        return 0;
    }
    // A null pointer is taken as zero bytes whatever the length says.
    const std::vector<uint8_t> given(bytes, bytes + (bytes ? length : 0));
    record.specificSettings = given;
    ApplyParameters(record, code, flag);
    if (!ReadParameters(record, code)) return 0;
    // The size test must come first, since the comparison walks the whole given block and would
    // otherwise run past a shorter answer. Extra bytes at the end are accepted.
    return record.specificSettings.size() >= given.size() &&
           std::equal(given.begin(), given.end(), record.specificSettings.begin());
}

uint32_t PrintController::EditPrinterParameters() { return ConfigurePrinter(0); }

uint32_t PrintController::ConfigurePrinter(uint32_t mode) {
    if (!WaitPrintThread()) return 0;
    // Once a document is open no printer choice is offered, and the call still answers 1.
    if (Locked(documentOpen_)) return 1;
    cabi::OutputDestination* destination = nullptr;
    if (!GetCurrentOrDefaultDestination(&destination)) return 0;
    // Mode 0, which EditPrinterParameters passes, takes the plain choice; any other mode is handed
    // on. A refusal leaves the changed mark and the measuring destination untouched.
    if (!(mode ? destination->ChoosePrinterAgain(mode) : destination->ChoosePrinter())) return 0;
    settingsChanged_ = 1;
    return measuringDestination_ ? SyncMeasuringDestination(destination, 0) : 1;
}

uint32_t PrintController::ConfigurePrinterByName(const char16_t* name, uint32_t flag) {
    if (!WaitPrintThread()) return 0;
    cabi::OutputDestination* destination = nullptr;
    if (!GetCurrentOrDefaultDestination(&destination)) return 0;
    const CXString printer(name ? name : u"");
    if (!destination->SelectPrinter(&printer, flag)) return 0;
    // The measuring destination must follow the newly selected printer, or later measurements
    // would describe the previous one.
    return measuringDestination_ ? SyncMeasuringDestination(destination, 0) : 1;
}

double PrintController::GetPrinterValue(uint32_t which) {
    WaitPrintThread();
    cabi::OutputDestination* destination = nullptr;
    if (!GetCurrentOrDefaultDestination(&destination)) return 0.0;
    switch (which) {
        // A missing destination and an unknown number also give 0.0, so the caller cannot tell
        // them from a real zero.
        case 1: return destination->GetHorizontalOffset();
        case 2: return destination->GetVerticalOffset();
        case 3: return destination->GetPaperHeight();
        case 4: return destination->GetPaperWidth();
        default: return 0.0;
    }
}

uint32_t PrintController::GetPrinterInfo(char16_t* buffer, uint32_t capacity, uint32_t field) {
    cabi::OutputDestination* printer = destinations_.Count() ? FindDestination(kDefaultPrinter) : nullptr;
    if (!printer && !GetCurrentOrDefaultDestination(&printer)) return 0;
    if (!printer) return 0;
    const char16_t* name = printer->GetPrinterName();
    const std::u16string_view description(name ? name : u"");
    // Fields 1 and 2 pick the second and third tab-separated parts; any other number picks the
    // first.
    const size_t index = field == 1 || field == 2 ? field : 0;
    size_t start = 0;
    // Steps over one tab per round. For "A", tab, "B" and field 1, the tab is found at 1, start
    // becomes 2 and the part is "B". With field 2 the search runs out, and the buffer gets an
    // empty text with the answer still 1.
    for (size_t token = 0; token < index && start != std::u16string_view::npos; ++token) {
        start = description.find(u'\t', start);
        if (start != std::u16string_view::npos) ++start;
    }
    std::u16string_view token;
    if (start != std::u16string_view::npos) {
        const size_t end = description.find(u'\t', start);
        token = description.substr(start, end == std::u16string_view::npos ? end : end - start);
    }
    CopyOut(token.substr(0, kDescriptionCapacity), buffer, capacity);
    return 1;
}

uint32_t PrintController::ListPrinters(char16_t* buffer, uint32_t* length, uint32_t wait) {
    cabi::OutputDestination* destination = nullptr;
    if (wait) {
        WaitPrintThread();
        if (!GetCurrentOrDefaultDestination(&destination)) return 0;
    } else {
        // Without waiting, only a destination that already exists is asked; none is obtained for
        // the purpose and the answer is then 0.
        destination = CurrentDestination();
    }
    return destination ? destination->ListPrinters(buffer, length) : 0;
}

uint32_t PrintController::SetCancelWindow(uint32_t mode, const char16_t* caption, const char16_t* text) {
    // The window's settings are fixed once the document is open; a late call changes nothing and
    // answers 0.
    if (Locked(documentOpen_)) return 0;
    Lock();
    settingsRecord_.showWaitWindow = mode;
    settingsRecord_.caption = caption ? caption : u"";
    settingsRecord_.text = text ? text : u"";
    Unlock();
    return 1;
}

int32_t PrintController::ZoomFromPersistence() {
    cabi::VMWindowObject* caller = CallerWindowObject();
    cabi::VMPersistenceStore* store = caller ? caller->GetPersistence(u"Persistance") : nullptr;
    if (!store) return kDefaultZoom;
    char16_t* text = nullptr;
    bool read = false;
    // The number is taken while the store's text is still held. A failed read leaves the read mark
    // false, which leads to the default zoom of 2; a stored "900" ends as 500.
    const int32_t value = store->ReadValue(u"Apercu", u"Zoom", &text, u"100", nullptr) ? DecimalValue(text, &read) : 0;
    // The text goes back through the store that supplied it, so this has to happen before the
    // store is released.
    if (text) store->FreeText(text);
    store->Release();
    return read ? ZoomOf(value) : kDefaultZoom;
}

uint32_t PrintController::SetDestination(int32_t code, const char16_t* name, uint32_t) {
    WaitPrintThread();
    // Done before the comparison and the assignment below, so destinationCode_ holds the resulting
    // zoom and never the placeholder code.
    if (code == kZoomCode) code = ZoomFromPersistence();
    if (code != destinationCode_ && code == kPclCode) DestroyDestinations();
    const bool named = name && *name;
    destinationCode_ = code;
    // Kept apart from the name, so that a caller who really passes "Document" can be told from one
    // who gave no name.
    documentNameSet_ = named ? 1 : 0;
    documentName_ = named ? name : kDefaultDocument;
    // Destinations that already exist prepare their canvas for the new choice; when there is none,
    // none is created here.
    if (cabi::OutputDestination* current = CurrentDestination()) {
        current->PrepareCanvas();
        if (measuringDestination_) measuringDestination_->PrepareCanvas();
    }
    return 1;
}

void PrintController::SetMargins(double left, double top, double right, double bottom) {
    if (IsStopped()) return;
    WaitPrintThread();
    cabi::OutputDestination* current = CurrentDestination();
    if (current) current->SetMargins(left, top, right, bottom);
    if (!measuringDestination_) return;
    measuringDestination_->SetMargins(left, top, right, bottom);
    // Page size is read again after the margins are set, so the job's stored width and height
    // match the measuring destination's new state.
    const double width = measuringDestination_->GetPageWidth(-1);
    const double height = measuringDestination_->GetPageHeight(-1);
    const int32_t kind = current ? current->GetKind() : 0;
    // For these kinds the vertical position survives a margin change, while the horizontal one
    // returns to 0 in every case. Without a current destination the kind is 0 and both are reset.
    const bool htmlType = kind == 3 || kind == 4 || kind == 5 || kind == 11;
    Lock();
    pageWidth_ = width;
    pageHeight_ = height;
    positionX_ = 0.0;
    if (!htmlType) positionY_ = 0.0;
    Unlock();
}

void PrintController::ResetPrintSettings() {
    if (IsStopped()) return;
    WaitPrintThread();
    // With a document open nothing is reset. Otherwise destinations and job are closed first, and
    // only then do the fields return to their defaults.
    if (Locked(documentOpen_)) return;
    DestroyDestinations();
    CloseJob();
    Lock();
    copies_ = 1;
    settingsChanged_ = 0;
    settingsWord2_ = 0;
    printFlags_ = 0;
    printText1_.Empty();
    transparentMagenta_ = 0;
    printRecord_.flags = 0;
    for (CXString& text : printRecord_.texts) text.Empty();
    // 2047 has the eleven lowest bits set. Both fields get it, so the saved options agree with the
    // current ones.
    previewOptions_ = savedPreviewOptions_ = 2047;
    lineHeightDefault_ = 18;
    Unlock();
}

void PrintController::SetDidotFont(uint32_t value) {
    if (IsStopped()) return;
    // This can open the document, so the closed-for-input test is made afterwards, on the state
    // that the opening leaves.
    EnsureDocumentOpen(nullptr, 0);
    if (Locked(closedForInput_)) return;
    WaitPrintThread();
    // Both destinations get the value, so that text is measured with the same unit it is printed
    // with.
    if (measuringDestination_) measuringDestination_->SetDidotPoints(value);
    if (cabi::OutputDestination* current = CurrentDestination()) current->SetDidotPoints(value);
}

double PrintController::PicaToMM(double pixels, uint32_t horizontal) {
    if (IsStopped() || Locked(closedForInput_) || !measuringDestination_) return 0.0;
    // The fraction is dropped before converting, so 10.9 is measured as 10 pixels.
    return measuringDestination_->DeviceToMm(int32_t(pixels), uint32_t(horizontal ? kHorizontalAxis : kVerticalAxis));
}

int32_t PrintController::MMToPica(double mm, uint32_t horizontal) {
    if (IsStopped() || Locked(closedForInput_) || !measuringDestination_) return 0;
    return measuringDestination_->MmToDevice(mm, uint32_t(horizontal ? kHorizontalAxis : kVerticalAxis));
}

void PrintController::SetTransparentMagenta(uint32_t flag) {
    if (IsStopped()) return;
    Lock();
    transparentMagenta_ = flag;
    Unlock();
}

void PrintController::SetPrintParameters(const int32_t* integers, uint32_t integerCount,
                                         const char16_t* const* texts, uint32_t textCount) {
    // Only entries covered by the counts are stored and the other fields keep their values: one
    // integer changes the flags and leaves the line height alone. A null text is stored as empty,
    // but the arrays themselves must hold as many entries as their counts say.
    Lock();
    if (integerCount > 0) printFlags_ = uint32_t(integers[0]);
    if (integerCount > 1) lineHeightDefault_ = integers[1];
    if (textCount > 0) printText1_ = texts[0] ? texts[0] : u"";
    if (textCount > 1) printText2_ = texts[1] ? texts[1] : u"";
    Unlock();
}

}  // namespace print
