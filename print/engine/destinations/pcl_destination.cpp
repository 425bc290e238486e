/*
 * Sends a print document to a PCL page object and settles where its output goes. StartDocument
 * fixes target_, StartPage derives from it the file to write and the target to deliver to, and
 * EndPage finishes that output. Text arrives as laid-out pieces: CreateTextRun makes a run whose
 * DrawPiece leads back to SendTextPiece, which sends one element per piece. StartDocument has to
 * succeed before StartPage, which needs both target_ and the page object. A filled outputFile_
 * tells StartPage that the document is already open.
 */
#include "print/engine/destinations/pcl_destination.h"

#include <algorithm>

#include "frame/files/file_system.h"
#include "frame/messages/message_format.h"
#include "frame/messages/message_text.h"
#include "platform/core/last_error.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/fonts/font_description.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/settings/printer_definitions.h"
#include "print/engine/settings/registered_printer_settings.h"
#include "print/engine/text/text_run.h"

namespace print {
namespace {

enum Message : uint32_t {
    kPageOutputFailed = 3931,
    kNoPclPageObject = 3841,
    kPclCaption = 3840,
};
constexpr PageObjectKind kPclPageObject{cabi::kPageObjectPcl, kNoPclPageObject, kPclCaption};
constexpr uint32_t kWidthNarrow = 0x10000000;
constexpr uint32_t kWidthWide = 0x20000000;
// The spool name of a target that has no file name of its own (a URL).
constexpr char16_t kNetworkSpoolName[] = u"IMPRESSION";

bool StartsWithNoCase(const std::u16string& text, const char16_t* prefix) {
    // The length test comes first, so a text shorter than the prefix fails without being compared.
    const std::u16string head(prefix);
    return text.size() >= head.size() && CXString(text.substr(0, head.size()).c_str()).EqualsNoCaseText(prefix);
}

bool IsUrl(const std::u16string& target) {
    return StartsWithNoCase(target, u"http://") || StartsWithNoCase(target, u"https://");
}

// "COM" with digits and a colon.
bool IsSerialPort(const std::u16string& target) {
    // The minimum of five characters asks for at least one digit: "COM1:" passes, while "COM:" has
    // four and would otherwise pass, as all_of is true for an empty range.
    if (target.size() < 5 || !StartsWithNoCase(target, u"COM") || target.back() != u':') return false;
    return std::all_of(target.begin() + 3, target.end() - 1, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The PCL text run: its pieces become the destination's text elements.
class PclTextRun final : public TextRun {
public:
    // The run keeps a plain pointer to the destination and does not own it, so the destination
    // must outlive the run. The drawing DC is taken from the target canvas, the measuring DC from
    // the caller.
    PclTextRun(PclDestination* destination, Canvas* target, const char16_t* text, HDC measuringDC, HFONT font,
               RECT* rect, int32_t wrap, int32_t hAlign, int32_t vAlign)
        : TextRun(text, target->GetDrawingDC(), measuringDC, font, rect, wrap, hAlign, vAlign, 0, 0, nullptr, 0, -1),
          destination_(destination),
          measuringDC_(measuringDC) {}
    void DrawPiece(int32_t x, int32_t y, const char16_t* text, int32_t count) override {
        destination_->SendTextPiece(measuringDC_, x, y, text, count);
    }

private:
    PclDestination* destination_;
    HDC measuringDC_;
};

}  // namespace

PclDestination::PclDestination(const char16_t* name, PrintController* job, PrinterSettings* settings)
    : PdfDestination(name, job, settings) {
    // Set in the body because the PDF constructor has already stored its own kind. LineThickness
    // depends on this value: only the PDF kind widens a zero line to one point.
    kind_ = kPclKind;
}

cabi::PageObject* PclDestination::CreatePageObject() { return page_.Create(job_, kPclPageObject); }

// A position is counted from the margin, a length is not: with a left margin of 5 mm, 10 mm gives
// 15000 as a position and 10000 as a length. Without a canvas the margin is left out. The base
// conversion ignores its last argument, so the margin cannot be added twice.
int32_t PclDestination::MmToPageUnits(double mm, int32_t axis, int32_t position) {
    Canvas* canvas = EnsureCanvas();
    if (position && canvas)
        mm += canvas->DeviceToMm(axis == kHorizontalAxis ? canvas->GetLeftMargin() : canvas->GetTopMargin(), axis);
    return PdfDestination::MmToPageUnits(mm, axis, 0);
}

// Only the settings are changed here; unlike the PDF version, no page format goes to the page
// object. The settings take the order top, bottom, left, right.
void PclDestination::SetMargins(double left, double top, double right, double bottom) {
    if (PrinterSettings* settings = Settings()) settings->SetMargins(top, bottom, left, right);
}

// The definition selected in registered settings comes first, then the default one of a freshly
// loaded list. An empty result, from no definition or another connection kind, makes StartDocument
// refuse the document. Port 3 gives "COM3:", the form IsSerialPort recognises later.
std::u16string PclDestination::DefinitionTarget() {
    PrinterDefinitionList loaded;
    PrinterDefinition* definition = nullptr;
    if (auto* registered = dynamic_cast<RegisteredPrinterSettings*>(Settings()))
        definition = registered->SelectedDefinition();
    if (!definition && loaded.LoadAll()) definition = loaded.DefaultDefinition();
    if (!definition) return u"";
    switch (definition->connection) {
        case kSerialConnection: return CXString::FromFormat(u"COM%d:", definition->comPort).GetText();
        case kInfraredConnection: return u"IRDA:";
        case kUrlConnection: return CXString::FromFormat(u"%s", definition->url.GetText()).GetText();
        case kFileConnection: return definition->file.GetText();
        default: return u"";
    }
}

uint32_t PclDestination::StartDocument(const CXString* name, uint32_t parameter, void* openedEvent, CXString* outFile,
                                       uint32_t* outWord) {
    // A document name overrides the printer definition. The result is kept in a member because
    // StartPage needs it later, and the document record points into it.
    target_ = name && !name->IsEmpty() ? std::u16string(name->GetText()) : DefinitionTarget();
    if (target_.empty()) return 0;
    const CXString target(target_.c_str());
    // The HTML start is called directly, passing over the PDF one, which would send margins and
    // page format of its own. The format is sent below instead, once the start has succeeded and
    // the page object is there to take it.
    if (!HtmlDestination::StartDocument(&target, parameter, openedEvent, outFile, outWord)) return 0;
    cabi::PageFormatRecord format = PageFormat();
    PrinterSettings* settings = Settings();
    if (settings) format.printerValue = 0;
    page_.get()->SetPageFormat(&format);
    if (!settings) return 1;
    const double* held = settings->Margins();
    double margins[4] = {-1.0, -1.0, -1.0, -1.0};
    // PageFormat sets no margin flags, so a flag found here was filled in by SetPageFormat through
    // the pointer. Such a margin is taken only where the settings hold exactly 0: 4200 becomes 4.2
    // mm. The others stay at -1, the value PdfDestination::SetMargins leaves out of its record.
    for (int i = 0; i < 4; ++i)
        if (format.hasMargin[i][0] && held[i] == 0.0) margins[i] = format.hasMargin[i][1] * 0.001;
    settings->SetMargins(margins[0], margins[1], margins[2], margins[3]);
    return 1;
}

void PclDestination::RaiseOutputError() {
    CXString text, message;
    frame::bGetMessageString(kPageOutputFailed, text);
    // Without a page object, or with a null error text, the message is still built, with an empty
    // insert.
    const char16_t* cause = page_ ? page_.get()->GetErrorText() : u"";
    frame::nFormatMessageText(text.GetText(), message, frame::MessageInserts(cause ? cause : u""));
    Raise(PrintException(1, message.GetText(), false, false));
}

uint32_t PclDestination::StartPage() {
    if (!page_) return 0;
    // An output file already named means the document is open, so only a new page is asked for.
    // The code after this block runs for the first page.
    if (!outputFile_.IsEmpty()) {
        const uint32_t started = page_.get()->NewPage();
        PageStarted();
        if (Canvas* canvas = EnsureCanvas()) canvas->HomePosition();
        return started;
    }
    temporaryFolder_ = TemporaryFolder();
    std::u16string path;
    // An infrared port or a network path is opened directly. The other targets are written to a
    // file in the temporary folder first: "COM1:" gives COM1.PCL there and a URL gives
    // IMPRESSION.PCL.
    if (StartsWithNoCase(target_, u"IRDA:") || StartsWithNoCase(target_, u"\\\\")) {
        path = target_;
    } else {
        CXString folder, base, extension;
        if (IsSerialPort(target_)) {
            base = CXString(target_.substr(0, target_.size() - 1).c_str());
        } else if (IsUrl(target_)) {
            base = CXString(kNetworkSpoolName);
        } else {
            frame::SplitPathFolder(target_.c_str(), &folder, &base, &extension);
            folder = WithoutTrailingSeparators(folder);
            // The final folder is made before the document opens, so a failure here stops the job
            // before any output is written.
            if (!folder.IsEmpty() && !frame::bIsDirectory(folder.GetText()) &&
                !frame::CreateFolderTree(folder.GetText())) {
                Raise(PrintException(1, static_cast<uint32_t>(0), true, false));
                return 0;
            }
            outputFolder_ = folder;
        }
        path = CXString::FromFormat(u"%s\\%s%s", temporaryFolder_.c_str(), base.GetText(), FileExtension()).GetText();
    }
    outputFile_ = CXString(path.c_str());
    if (job_) job_->SetLastFileName(path.c_str());
    cabi::PageDocumentRecord record = DocumentRecord();
    record.imagePrefix = nullptr;
    // A null delivery target means that the path opened is already the target. Otherwise the
    // pointer leads into target_, which must not change while the page object uses it.
    record.deliveryTarget = path == target_ ? nullptr : target_.c_str();
    const uint32_t opened = page_.get()->OpenDocument(path.c_str(), &record);
    PageStarted();
    if (Canvas* canvas = EnsureCanvas()) canvas->HomePosition();
    // The failure is raised last, after the page is marked as started and the canvas is back at
    // its home position.
    if (!opened) RaiseOutputError();
    return opened;
}

uint32_t PclDestination::EndPage() {
    // When finishing fails, the error is raised and the base EndPage is not reached; without a
    // page object only the base part runs.
    if (page_ && !page_.get()->FinishDocument()) {
        RaiseOutputError();
        return 0;
    }
    return OutputDestinationBase::EndPage();
}

std::unique_ptr<TextRun> PclDestination::CreateTextRun(Canvas* target, const char16_t* text, HDC measuringDC,
                                                       HFONT font, RECT* rect, int32_t wrap, int32_t hAlign,
                                                       int32_t vAlign) {
    return std::make_unique<PclTextRun>(this, target, text, measuringDC, font, rect, wrap, hAlign, vAlign);
}

void PclDestination::SendTextPiece(HDC, int32_t x, int32_t y, const char16_t* text, int32_t count) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementText) || count <= 0) return;
    Canvas* canvas = EnsureCanvas();
    const CXString piece(text, count);
    const int32_t font = CurrentFontId();
    const double room = canvas->GetMarginAreaWidthMm();
    // The measured width is capped at the width between the margins, so a piece of 210 mm in a 190
    // mm area is sent as 190 mm.
    const double width = std::min(GetTextWidth(&piece, font), room);
    const double height = GetFontMetric(font, 0);
    // The pieces' positions already count the margins from the paper.
    const double xMm = DeviceToMm(x, kHorizontalAxis);
    // The y of a piece is its top edge, while the element is placed by its baseline, hence the
    // added ascent: a top at 20 mm with an ascent of 3 mm gives 23000.
    const double baselineMm = DeviceToMm(y, kVerticalAxis) + GetFontAscent(font);
    element.text = piece.GetText();
    element.left = PdfDestination::MmToPageUnits(xMm, kHorizontalAxis, 0);
    element.top = PdfDestination::MmToPageUnits(baselineMm, kVerticalAxis, 0);
    element.width = PdfDestination::MmToPageUnits(width, kHorizontalAxis, 0);
    element.height = PdfDestination::MmToPageUnits(height, kVerticalAxis, 0);
    element.deviceLeft = x;
    element.deviceTop = y;
    element.deviceWidth = MmToDevice(width, kHorizontalAxis);
    element.deviceHeight = MmToDevice(height, kVerticalAxis);
    element.mode = 2;
    SetFontStyle(element, false);
    // These values replace what SetFontStyle stored for slant and weight. Bold and width share one
    // word: bold with the 120 or 140 width gives 0x20000002. The acquired reference must be
    // released here.
    FontDescription* current = AcquireCurrentFont();
    if (current) {
        element.style.Slant = current->styleFlags & kFontItalic ? 2 : 0;
        uint32_t weight = current->styleFlags & kFontBold ? 2 : 0;
        if (current->styleFlags & kFontWidth60) weight |= kWidthNarrow;
        if (current->styleFlags & (kFontWidth120 | kFontWidth140)) weight |= kWidthWide;
        element.style.FaceStyle = int32_t(weight);
        current->Release();
    }
    // The element points into the local piece, so it has to be sent before this method returns.
    SendElement(element);
}

void PclDestination::PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                                  uint32_t options, const uint32_t* optionValues) {
    cabi::PageElementRecord element{};
    if (!value || value->IsEmpty() || !PrepareElement(element, cabi::kElementBarCode)) return;
    SetRectangle(element, x1, y1, x2, y2);
    // The size is taken from the converted edges, not converted from millimetres again, so
    // rounding cannot make it differ from the box given to the bar code item.
    element.width = element.imageWidth = element.right - element.left;
    element.height = element.imageHeight = element.bottom - element.top;
    element.mode = 1;
    cabi::BarCodeItem item;
    item.text = value->GetText();
    item.box[0] = element.left;
    item.box[1] = element.top;
    item.box[2] = element.right;
    item.box[3] = element.bottom;
    item.type = type;
    if (options && optionValues) {
        item.hasOptions = 1;
        for (int i = 0; i < 5; ++i) item.options[i] = optionValues[i];
        // Only the low 16 bits of the fifth option are kept. The mask works on the item's copy and
        // leaves the caller's array unchanged.
        item.options[4] &= 0xFFFF;
    }
    // The item is a local that the element only points to, so it must stay alive until SendElement
    // returns.
    element.barCode = &item;
    SendElement(element);
}

}  // namespace print
