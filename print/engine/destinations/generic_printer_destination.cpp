/*
 * Prints text on the canvas that the printer settings hold and answers the measures a page layout
 * needs, taking millimetres from callers and working in device units. Measures and output bind the
 * font to the canvas and select or draw it under the destination's lock. Printing text and laying
 * it out share one loop, RunText, which fits what it can into the rest of the page and moves to
 * the next line or page with what remains. The settings are made at construction unless borrowed,
 * and may be rebuilt when a document starts.
 */
#include "print/engine/destinations/generic_printer_destination.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/containers/xarray.h"
#include "frame/messages/message_text.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/destinations/canvas_text_run.h"
#include "print/engine/destination_factory.h"
#include "print/engine/fonts/font_object.h"
#include "print/engine/print_controller.h"
#include "print/engine/settings/printer_device_settings.h"
#include "print/engine/settings/registered_printer_settings.h"
#include "print/engine/text/text_measure.h"
#include "print/engine/text/text_run.h"

namespace print {
namespace {

constexpr char16_t kGenericName[] = u"DEF_GENERIQUE_VX7";
constexpr uint32_t kOpeningDocument = 1935;

constexpr int32_t kRegisteredPrinterCode = 11;
// Kinds whose vertical positions may pass the bottom margin.
constexpr int32_t kPastMarginKinds[] = {3, 4, 5, 11};

// Lines and cells count at least one unit, so that layouts always move on.
int32_t AtLeastOne(int32_t value) { return value > 0 ? value : 1; }

// A memory context like the screen's.
HDC NewScratchDC() {
    // The screen's context is needed just while the compatible one is made and goes back at once.
    // The caller owns the result and must delete it.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    return dc;
}

// A memory context for laying text out without drawing.
class ScratchContext {
public:
    ScratchContext() : dc_(NewScratchDC()) {}
    ScratchContext(const ScratchContext&) = delete;
    ScratchContext& operator=(const ScratchContext&) = delete;
    ~ScratchContext() {
        if (dc_) DeleteDC(dc_);
    }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// The height of a text that takes one line of the font on the context:
// without wrapping always, with wrapping when it holds no tab or line end
// and fits the width; nothing when it may take more, or cannot be read.
std::optional<int32_t> OneLineHeight(HDC dc, FontDescription& description, HFONT font, const char16_t* text,
                                     int32_t length, int32_t width, bool wrap) {
    // An empty text is not decided here, so the caller goes on to the full layout.
    if (!dc || length <= 0) return std::nullopt;
    if (!wrap) {
        // The flag marks descriptions that are FontObject instances, which is what makes the
        // downcast valid.
        if (description.fontObjectFlag) return static_cast<FontObject&>(description).LineHeight(dc, font);
        return MeasureLineHeight(dc, font);
    }
    auto breaks = [](char16_t unit) { return unit == u'\t' || unit == u'\r' || unit == u'\n'; };
    if (std::any_of(text, text + length, breaks)) return std::nullopt;
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    bool one = GetTextMetricsW(dc, &metrics);
    if (one) {
        int fit = 0;
        SIZE size{};
        // The call reports in fit how many characters stay within the width, and the text takes
        // one line when that is its whole length: 12 characters with a fit of 10 go to the full
        // layout.
        one = GetTextExtentExPointW(dc, text, length, width, &fit, nullptr, &size) && fit == length;
    }
    // The earlier font goes back on the failing path too, because a font must not be deleted while
    // it is selected into a context.
    SelectObject(dc, previous);
    if (!one) return std::nullopt;
    return metrics.tmHeight;
}

}  // namespace

// Makes the run used for drawing: its pieces go to the target's TextOut, whereas the measuring
// methods build a plain TextRun on a context. RunText and PrintZone get their drawing runs here.
std::unique_ptr<TextRun> GenericPrinterDestination::CreateTextRun(Canvas* target, const char16_t* text,
                                                                 HDC measuringDC, HFONT font, RECT* rect,
                                                                 int32_t wrap, int32_t hAlign, int32_t vAlign) {
    return std::make_unique<CanvasTextRun>(target, text, measuringDC, font, rect, wrap, hAlign, vAlign);
}

GenericPrinterDestination::GenericPrinterDestination(const char16_t* name, PrintController* job, uint32_t borrowed)
    : OutputDestinationBase(name, job), borrowed_(borrowed) {
    kind_ = kGenericPrinterKind;
    // A non-zero borrowed means the settings belong to someone else: none are made here, and the
    // destructor does not delete them.
    if (!borrowed) settings_ = MakeSettings();
    CreateDefaultFont();
}

GenericPrinterDestination::~GenericPrinterDestination() {
    if (scratchDC_) DeleteDC(scratchDC_);
    // BindFont has given the fonts the settings' canvas, so they are released while owned settings
    // still exist.
    ReleaseFonts();
    if (!borrowed_) delete settings_;
}

HDC GenericPrinterDestination::ScratchDC() {
    // Made on first use and kept until the destructor, so that repeated measures do not create a
    // context each time.
    if (!scratchDC_) scratchDC_ = NewScratchDC();
    return scratchDC_;
}

HDC GenericPrinterDestination::MeasuringOrScratchDC(Canvas& canvas) {
    HDC measuring = canvas.GetMeasuringDC(1);
    return measuring ? measuring : ScratchDC();
}

PrinterSettings* GenericPrinterDestination::MakeSettings() {
    // The job's destination code decides the type: code 11 gets the registered printer's settings,
    // and another code, or no job, gets device settings.
    if (job_ && job_->GetDestinationCode() == kRegisteredPrinterCode) return new RegisteredPrinterSettings(job_);
    return new PrinterDeviceSettings(job_, name_.EqualsNoCaseText(kGenericName) ? 1 : 0);
}

void GenericPrinterDestination::CreateDefaultFont() {
    const CXString face(u"Arial");
    // Number 0 is also the font that RunText and SkipLines measure with when no current font is
    // held.
    CreateNamedFont(0, 12, 1, &face, 0, 0, 1);
    SelectFont(0);
}

void GenericPrinterDestination::ResetDocument() {
    OutputDestinationBase::ResetDocument();
    if (settings_) settings_->ResetDefaults();
    CreateDefaultFont();
}

void GenericPrinterDestination::DropPendingSettings() {
    // For null or another kind of settings the cast gives null and nothing is dropped.
    if (auto* device = dynamic_cast<PrinterDeviceSettings*>(settings_)) device->DropPending();
}

// Fonts.

FontDescription* GenericPrinterDestination::CopyFont(const FontDescription& font) {
    auto* copy = new FontObject();
    copy->CopyFrom(font);
    // Set after the copying, so that this destination's job is the one the copy ends up with.
    copy->SetJob(job_);
    return copy;
}

void GenericPrinterDestination::BindFont(FontDescription* font) {
    if (font && font->fontObjectFlag) static_cast<FontObject*>(font)->SetCanvas(settings_ ? settings_->GetCanvas() : nullptr);
}

HFONT GenericPrinterDestination::DeviceFont(FontDescription* font) {
    if (!font) return nullptr;
    // Bound anew for each request, because StartDocument may replace the settings and with them
    // the canvas the font was bound to.
    BindFont(font);
    return font->GetFontHandle(this);
}

uint32_t GenericPrinterDestination::CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family,
                                               uint32_t colour, uint32_t value) {
    auto* font = new FontObject(id, family, size, style, colour, static_cast<int32_t>(value));
    font->SetJob(job_);
    return AddFont(font);
}

uint32_t GenericPrinterDestination::CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face,
                                                    uint32_t colour, uint32_t value, uint32_t flag) {
    auto* font = new FontObject(id, face ? face->GetText() : u"", size, style, colour, static_cast<int32_t>(value),
                                flag);
    font->SetJob(job_);
    return AddFont(font);
}

uint32_t GenericPrinterDestination::CreateFontFromDescription(int32_t id, uint32_t, int32_t size,
                                                              const char16_t* face, uint32_t a, uint32_t b,
                                                              uint32_t c) {
    Canvas* canvas = EnsureCanvas();
    // A face name selects the constructor that takes a name. Without one, or with an empty one,
    // the font is built from the canvas instead.
    FontObject* font = face && *face ? new FontObject(id, face, size, a, b, static_cast<int32_t>(c), 1)
                                     : new FontObject(id, canvas, 0, size, a, b, static_cast<int32_t>(c));
    font->SetJob(job_);
    return AddFont(font);
}

// Measures.

TEXTMETRICW GenericPrinterDestination::FontMetrics(Canvas& canvas, int32_t fontId) {
    // The reference keeps the description alive while its handle is selected. It is dropped on
    // return, after the previous object has been restored and the lock given back.
    HeldFont font(AcquireFont(fontId));
    TEXTMETRICW metrics{};
    Lock();
    HGDIOBJ previous = SelectForMeasure(&canvas, DeviceFont(font.get()));
    GetMeasureTextMetrics(&canvas, &metrics);
    RestoreAfterMeasure(&canvas, previous);
    Unlock();
    return metrics;
}

double GenericPrinterDestination::GetFontMetric(int32_t fontId, int32_t which) {
    // Font -1 stands for units of one millimetre, so an area 277.5 mm high counts 277 rows.
    if (fontId == -1) return 1.0;
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0.0;
    const TEXTMETRICW metrics = FontMetrics(*canvas, fontId);
    // The minimum of one unit matters to the row, column and page measures, which divide by this
    // answer.
    if (which == 1) return canvas->DeviceToMm(AtLeastOne(metrics.tmAveCharWidth), kHorizontalAxis);
    return canvas->DeviceToMm(AtLeastOne(metrics.tmHeight), kVerticalAxis);
}

int32_t GenericPrinterDestination::GetRowCount(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    const double quotient = canvas->GetMarginAreaHeightMm() / GetFontMetric(fontId, 0);
    // A remainder does not make a row: an area of 272 mm with lines of 4.5 mm gives 60.4, hence 60
    // rows.
    return static_cast<int32_t>(fontId == -1 ? quotient : std::floor(quotient));
}

int32_t GenericPrinterDestination::GetColumnCount(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    const double quotient = canvas->GetMarginAreaWidthMm() / GetFontMetric(fontId, 1);
    return static_cast<int32_t>(fontId == -1 ? quotient : std::floor(quotient));
}

double GenericPrinterDestination::GetPageWidth(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    // Not rounded, unlike GetColumnCount: 191 mm with characters of 2.5 mm gives 76.4.
    return canvas ? canvas->GetMarginAreaWidthMm() / GetFontMetric(fontId, 1) : 0.0;
}

double GenericPrinterDestination::GetPageHeight(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    return canvas ? canvas->GetMarginAreaHeightMm() / GetFontMetric(fontId, 0) : 0.0;
}

double GenericPrinterDestination::GetTextWidth(const CXString* text, int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !text) return 0.0;
    HeldFont font(AcquireFont(fontId));
    Lock();
    HGDIOBJ previous = SelectForMeasure(canvas, DeviceFont(font.get()));
    SIZE size{0, 0};
    // This measures the text as a single line, whatever line ends it holds; GetTextHeightInWidth
    // is the measure that wraps.
    GetTextExtentPoint32W(canvas->GetMeasuringDC(1) ? canvas->GetMeasuringDC(1) : canvas->GetDrawingDC(),
                          text->GetText(), text->GetLength(), &size);
    RestoreAfterMeasure(canvas, previous);
    Unlock();
    return canvas->DeviceToMm(size.cx, kHorizontalAxis);
}

double GenericPrinterDestination::GetFontAscent(int32_t fontId) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0.0;
    const TEXTMETRICW metrics = FontMetrics(*canvas, fontId);
    // In TEXTMETRICW the height is ascent plus descent, so a height of 20 less a descent of 4
    // leaves 16.
    return canvas->DeviceToMm(metrics.tmHeight - metrics.tmDescent, kVerticalAxis);
}

// Takes a device font handle rather than a font number, so no description has to be held, and
// answers device units without raising a zero to one.
int32_t GenericPrinterDestination::GetAverageCharWidth(void* deviceFont) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    TEXTMETRICW metrics{};
    Lock();
    HGDIOBJ previous = SelectForMeasure(canvas, static_cast<HGDIOBJ>(deviceFont));
    GetMeasureTextMetrics(canvas, &metrics);
    RestoreAfterMeasure(canvas, previous);
    Unlock();
    return metrics.tmAveCharWidth;
}

double GenericPrinterDestination::GetTextHeightInWidth(const CXString* text, int32_t fontId, double width) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !text) return 0.0;
    HeldFont font(AcquireFont(fontId));
    // The bottom is just a limit for the layout: five page areas leave room to measure a text
    // longer than one page.
    RECT rect{0, 0, canvas->MmToDevice(width, kHorizontalAxis), 5 * canvas->GetMarginAreaHeightDevice()};
    Lock();
    TextRun run(text->GetText(), canvas->GetDrawingDC(), canvas->GetMeasuringDC(1), DeviceFont(font.get()), &rect, 1,
                0, 3, 0, 0, nullptr, 0, -1);
    // In this mode the run leaves the extent in the rectangle it was given, which is why the
    // height is read from rect afterwards.
    run.Process(kTextRunExtent);
    Unlock();
    return canvas->DeviceToMm(rect.bottom - rect.top, kVerticalAxis);
}

// Gets the height by really drawing, but onto a scratch context, so nothing reaches the page.
// GetTextHeightInWidth asks for the extent instead. When the run answers that no character fitted,
// the height is 0.
double GenericPrinterDestination::MeasureWrappedHeight(int32_t fontId, const CXString* text, double width) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !text || text->IsEmpty()) return 0.0;
    HeldFont font(AcquireFont(fontId));
    RECT rect{0, 0, canvas->MmToDevice(width, kHorizontalAxis), 5 * canvas->GetMarginAreaHeightDevice()};
    ScratchContext scratch;
    Lock();
    TextRun run(text->GetText(), scratch.get(), canvas->GetMeasuringDC(1), DeviceFont(font.get()), &rect, 1, 0, 3,
                0, 0, nullptr, 0, -1);
    const int32_t fitted = run.Process(kTextRunDraw);
    Unlock();
    return fitted ? canvas->DeviceToMm(run.DrawnHeight(), kVerticalAxis) : 0.0;
}

int32_t GenericPrinterDestination::GetFittingLength(int32_t fontId, const CXString* text, double x1, double y1,
                                                    double x2, double y2) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !text) return 0;
    HeldFont font(AcquireFont(fontId));
    // Nothing is drawn, so the margins are not added to the box as they are in PrintZone.
    RECT rect{canvas->MmToDevice(x1, kHorizontalAxis), canvas->MmToDevice(y1, kVerticalAxis),
              canvas->MmToDevice(x2, kHorizontalAxis), canvas->MmToDevice(y2, kVerticalAxis)};
    Lock();
    TextRun run(text->GetText(), canvas->GetDrawingDC(), canvas->GetMeasuringDC(1), DeviceFont(font.get()), &rect, 1,
                0, 3, 0, 0, nullptr, 0, -1);
    const int32_t count = run.Process(kTextRunCount);
    Unlock();
    return count;
}

// Positions.

bool GenericPrinterDestination::AllowsPastMargin() {
    // The kind asked for is that of the job's current destination, which need not be this object.
    // Without a job or a current destination the bottom margin holds.
    cabi::OutputDestination* current = job_ ? job_->CurrentDestination() : nullptr;
    if (!current) return false;
    const int32_t kind = current->GetKind();
    return std::find(std::begin(kPastMarginKinds), std::end(kPastMarginKinds), kind) != std::end(kPastMarginKinds);
}

double GenericPrinterDestination::SetHPos(double mm) {
    Canvas* canvas = EnsureCanvas();
    return canvas ? canvas->SetHPos(mm, 0) : 0.0;
}

double GenericPrinterDestination::SetVPos(double mm) {
    Canvas* canvas = EnsureCanvas();
    return canvas ? canvas->SetVPos(mm, AllowsPastMargin() ? 1 : 0) : 0.0;
}

void GenericPrinterDestination::SetMargins(double left, double top, double right, double bottom) {
    // The settings take the four values in another order: top, bottom, left, right.
    if (settings_) settings_->SetMargins(top, bottom, left, right);
}

uint32_t GenericPrinterDestination::SkipLines(int32_t count) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    HeldFont font(AcquireCurrentFont());
    const CXString space(u" ");
    // The height of a single space laid out across the whole area serves as the line height, for
    // the current font or font 0.
    const double lineHeight = GetTextHeightInWidth(&space, font.get() ? font.get()->number : 0,
                                                   canvas->GetMarginAreaWidthMm());
    const double areaHeight = canvas->GetMarginAreaHeightMm();
    for (int32_t i = 0; i < count; ++i) {
        canvas->SetHPos(0.0, 0);
        // The answer to -1.0 is taken as the present position, from which the next line is
        // counted.
        const double y = canvas->SetVPos(-1.0, 0);
        // At y 266 with lines of 5 and an area of 270, 271 passes the bottom: the page changes,
        // the position becomes 5, and the answer 1 ends the loop however many lines were left.
        if (y + lineHeight > areaHeight) {
            if (EndPage()) StartPage();
            canvas->SetVPos(lineHeight, 0);
            return 1;
        }
        canvas->SetVPos(y + lineHeight, 1);
    }
    return 0;
}

// Life cycle.

uint32_t GenericPrinterDestination::StartDocument(const CXString* name, uint32_t parameter, void* openedEvent,
                                                  CXString*, uint32_t*) {
    CXString text;
    frame::bGetMessageString(kOpeningDocument, text);
    OpenWaitWindow(text.GetText(), 0);
    // Kept for StartPage, which signals it.
    documentEvent_ = openedEvent;
    // Done before the canvas is asked for, so that the document opens on the new settings.
    // Borrowed settings are not replaced, since they are not owned here.
    if (rebuildSettings_ && !borrowed_) {
        delete settings_;
        settings_ = MakeSettings();
        rebuildSettings_ = 0;
    }
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    return canvas->StartDoc(name ? name->GetText() : u"", static_cast<int32_t>(parameter)) ? 1 : 0;
}

uint32_t GenericPrinterDestination::EndDocument() {
    // Takes the canvas as it stands instead of going through EnsureCanvas. With none there is
    // nothing to end, and that counts as success.
    Canvas* canvas = settings_ ? settings_->GetCanvas() : nullptr;
    const int32_t ended = canvas ? canvas->EndDoc() : 1;
    // The job is marked as printed just when the document ended well, while the wait window closes
    // in both cases.
    if (ended && job_) job_->SetDocumentPrinted();
    CloseWaitWindow();
    return ended ? 1 : 0;
}

uint32_t GenericPrinterDestination::AbortDocument(uint32_t) {
    CloseWaitWindow();
    Canvas* canvas = settings_ ? settings_->GetCanvas() : nullptr;
    return !canvas || canvas->AbortDoc() ? 1 : 0;
}

uint32_t GenericPrinterDestination::StartPage() {
    const int32_t started = settings_ ? settings_->StartCanvasPage() : 0;
    // Signalled whether or not the page started, so that a thread waiting on the event is not left
    // waiting after a failure.
    if (documentEvent_) SetEvent(static_cast<HANDLE>(documentEvent_));
    return started ? 1 : 0;
}

uint32_t GenericPrinterDestination::EndPage() {
    // The canvas page has to end first; if it does not, the base class is not told and the caller
    // gets 0.
    if (!settings_ || !settings_->EndCanvasPage()) return 0;
    return OutputDestinationBase::EndPage();
}

// Text.

uint32_t GenericPrinterDestination::RunText(const char16_t* text, int32_t fontId, int32_t wrap, int32_t lineFeed,
                                            int32_t* x, int32_t* y, bool draw, int32_t* pageBreaks,
                                            CXArray* overflow) {
    // The loop behind PrintText and LayoutText. The position x, y comes in and goes out in device
    // units from the corner of the margin area. Each turn fits what it can of the remaining text,
    // then finishes or moves to the next line or page. Without draw the same runs go to a scratch
    // context and page changes are counted but not made, so that layout and printing break the
    // text by the same steps.
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    HeldFont font(fontId == kCurrentFont ? AcquireCurrentFont() : AcquireFont(fontId));
    // The minimum of one unit keeps a line height of zero from making a full page look as if it
    // still had room.
    const int32_t lineHeight = AtLeastOne(canvas->MmToDevice(GetFontMetric(font.get() ? font.get()->number : 0, 0),
                                                             kVerticalAxis));
    const int32_t areaWidth = canvas->GetMarginAreaWidthDevice();
    const int32_t areaHeight = canvas->GetMarginAreaHeightDevice();
    const int32_t left = canvas->GetLeftMargin();
    const int32_t top = canvas->GetTopMargin();
    ScratchContext scratch;
    // A copy of its own, because the printed part is cut from its front after each turn.
    std::u16string rest(text ? text : u"");
    // True right after a page change. Text of which nothing fits on a fresh page would not fit on
    // the next one either, so the call then gives up with 0.
    bool freshPage = false;
    for (;;) {
        RECT rect{left + *x, top + *y, left + areaWidth, top + areaHeight};
        // With less than a line left below y, or x at the right edge, no run is tried. Printed
        // stays 0, and the code below chooses between a new line and a new page.
        const bool empty = rect.bottom - rect.top < lineHeight || rect.right <= rect.left;
        int32_t printed = 0;
        int32_t used = 0;
        if (!empty) {
            Lock();
            HFONT handle = DeviceFont(font.get());
            Canvas* target = draw ? DrawingCanvas() : nullptr;
            if (target && font.get()) target->SetTextColor(font.get()->colour);
            if (target) {
                auto run = CreateTextRun(target, rest.c_str(), canvas->GetMeasuringDC(1), handle, &rect, wrap, 0, 3);
                // A negative answer counts as nothing printed, since the number is used below as a
                // length to cut off.
                printed = std::max(run->Process(kTextRunDraw), 0);
                used = run->DrawnHeight();
            } else {
                TextRun run(rest.c_str(), scratch.get(), canvas->GetMeasuringDC(1), handle, &rect, wrap, 0, 3, 0, 0,
                            nullptr, 0, -1);
                printed = std::max(run.Process(kTextRunDraw), 0);
                used = run.DrawnHeight();
            }
            Unlock();
            if (overflow && printed > 0) {
                // The array receives a pointer to a new string for each part printed. This method
                // does not free them, so that falls to the array's user.
                auto* part = new CXString(rest.c_str(), printed);
                overflow->Append(&part);
            }
        }
        const bool all = printed >= static_cast<int32_t>(rest.size());
        // Without wrapping there is a single turn: what did not fit is left out, and the answer is
        // still 1.
        if (all || !wrap) {
            // Without a line feed the next text continues on this line, so x moves by the printed
            // width up to the area's edge: 100 plus 250 in an area of 300 gives 300. With one, y
            // moves down by the height used and x returns to 0.
            if (!lineFeed) {
                const CXString piece(rest.c_str(), printed);
                const int32_t width = canvas->MmToDevice(GetTextWidth(&piece, font.get() ? font.get()->number : 0),
                                                         kHorizontalAxis);
                *x = std::min(*x + width, areaWidth);
            } else {
                *y += used;
                *x = 0;
            }
            return 1;
        }
        rest.erase(0, static_cast<size_t>(printed));
        const bool breakPage = areaHeight - used - rect.top < lineHeight;
        // A page that holds no line, or a line that holds no character,
        // would print the rest on endless pages.
        if (printed == 0 && (freshPage || (!breakPage && *x == 0))) return 0;
        if (breakPage) {
            // A page change keeps the column and restarts y at 0, whereas a mere line change
            // returns x to 0.
            const int32_t keptX = *x;
            if (pageBreaks) ++*pageBreaks;
            // A refusal to end or to start the page stops the printing with 0; the break has been
            // counted by then.
            if (draw && (!EndPage() || !StartPage())) return 0;
            *x = keptX;
            *y = 0;
            freshPage = true;
        } else {
            *x = 0;
            *y += used;
            freshPage = false;
        }
    }
}

uint32_t GenericPrinterDestination::PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd,
                                              CXArray* overflow) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return 0;
    int32_t x = canvas->GetHPosDevice();
    int32_t y = canvas->GetVPosDevice();
    const uint32_t done =
        RunText(text ? text->GetText() : u"", kCurrentFont, breakFlag, lineEnd, &x, &y, true, nullptr, overflow);
    // The position is written back even when the text was not printed to its end, so the canvas
    // stands where RunText stopped.
    canvas->SetHPos(canvas->DeviceToMm(x, kHorizontalAxis), 0);
    // The argument 1 lets the position pass the bottom margin, so y stays as RunText left it.
    canvas->SetVPos(canvas->DeviceToMm(y, kVerticalAxis), 1);
    return done;
}

uint32_t GenericPrinterDestination::LayoutText(const CXString* text, int32_t breakFlag, int32_t lineEnd,
                                               int32_t fontId, double, double, double* x, double* y,
                                               int32_t* pageIndex, uint32_t, uint32_t) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !x || !y) return 0;
    int32_t deviceX = canvas->MmToDevice(*x, kHorizontalAxis);
    int32_t deviceY = canvas->MmToDevice(*y, kVerticalAxis);
    int32_t breaks = 0;
    const uint32_t done =
        RunText(text ? text->GetText() : u"", fontId, breakFlag, lineEnd, &deviceX, &deviceY, false, &breaks, nullptr);
    *x = canvas->DeviceToMm(deviceX, kHorizontalAxis);
    *y = canvas->DeviceToMm(deviceY, kVerticalAxis);
    // The breaks are added to the caller's index: 2 with three breaks becomes 5.
    if (pageIndex) *pageIndex += breaks;
    return done;
}

// Moves a position by lines without touching the canvas. Unlike SkipLines it goes on after a page
// change: with a page height of 100, lines of 30, y 80 and a count of 2, the first step passes
// 100, adds a page and sets y to 30, and the second reaches 60.
void GenericPrinterDestination::LineAdvanceStep(int32_t count, int32_t fontId, double, double pageHeight, double* x,
                                                double* y, int32_t* pageIndex) {
    if (!x || !y) return;
    const double line = GetFontMetric(fontId, 0);
    for (int32_t i = 0; i < count; ++i) {
        *x = 0.0;
        *y += line;
        if (*y <= pageHeight) continue;
        if (pageIndex) ++*pageIndex;
        *y = line;
    }
}

double GenericPrinterDestination::MeasureTextBlock(int32_t fontId, const CXString* text, int32_t wrap, double width,
                                                   double height, int32_t start, int32_t* count) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !text) return 0.0;
    // The lock held throughout keeps the font in the table.
    Lock();
    FontDescription* font = FontNumbered(fontId);
    if (!font) {
        Unlock();
        return 0.0;
    }
    const int32_t length = text->GetLength();
    // A start outside the text is brought to its nearest end, so the pointer never leaves the
    // string; a start at the length measures an empty rest.
    const int32_t from = std::clamp(start, 0, length);
    const int32_t right = canvas->MmToDevice(width, kHorizontalAxis);
    // A text of one line is as high as the font's line, not laid out; on
    // the context the text run would make without a measuring one.
    HFONT handle = DeviceFont(font);
    // The short way gives just a height, so it is taken when no character count is asked for.
    if (!count) {
        if (const std::optional<int32_t> line = OneLineHeight(MeasuringOrScratchDC(*canvas), *font, handle,
                                                              text->GetText() + from, length - from, right,
                                                              wrap != 0)) {
            Unlock();
            return canvas->DeviceToMm(*line, kVerticalAxis);
        }
    }
    // A height of 0 means no limit was given, and five page areas are used instead.
    const int32_t bottom = height == 0.0 ? 5 * canvas->GetMarginAreaHeightDevice()
                                         : canvas->MmToDevice(height, kVerticalAxis);
    RECT rect{0, 0, right, bottom};
    TextRun run(text->GetText() + from, canvas->GetDrawingDC(), canvas->GetMeasuringDC(1), handle, &rect, wrap, 0, 3,
                0, 0, nullptr, 0, -1);
    if (count) *count = run.Process(kTextRunCount);
    // The extent run writes into the rectangle it gets, so it is given a copy of its own.
    RECT extent = rect;
    TextRun measure(text->GetText() + from, canvas->GetDrawingDC(), canvas->GetMeasuringDC(1), handle, &extent, wrap,
                    0, 3, 0, 0, nullptr, 0, -1);
    measure.Process(kTextRunExtent);
    Unlock();
    return canvas->DeviceToMm(extent.bottom - extent.top, kVerticalAxis);
}

void GenericPrinterDestination::PrintLink(const CXString* text, const CXString*, int32_t, const CXString*,
                                          const CXString*) {
    // Paper has no use for a target, so just the text is printed, without wrapping and with a line
    // feed after it.
    PrintText(text, 0, 1, nullptr);
}

void GenericPrinterDestination::PrintZone(const CXString* text, double x1, double y1, double x2, double y2,
                                          uint32_t flags) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !text) return;
    // The far corner is held inside the margin area. A zone that starts below the area then has no
    // height left and is not printed.
    x2 = std::min(x2, canvas->GetMarginAreaWidthMm());
    y2 = std::min(y2, canvas->GetMarginAreaHeightMm());
    const int32_t left = canvas->GetLeftMargin();
    const int32_t top = canvas->GetTopMargin();
    RECT rect{left + canvas->MmToDevice(x1, kHorizontalAxis), top + canvas->MmToDevice(y1, kVerticalAxis),
              left + canvas->MmToDevice(x2, kHorizontalAxis), top + canvas->MmToDevice(y2, kVerticalAxis)};
    if (rect.bottom <= rect.top) return;
    // The higher bit wins when both are set: flags 3 gives 1, flags 1 gives 2, and neither gives
    // 0.
    const int32_t hAlign = flags & 2 ? 1 : flags & 1 ? 2 : 0;
    // Here too the higher bit decides: flags 24 gives 4, flags 8 gives 2, and neither gives 3.
    const int32_t vAlign = flags & 16 ? 4 : flags & 8 ? 2 : 3;
    HeldFont font(AcquireCurrentFont());
    Lock();
    HFONT handle = DeviceFont(font.get());
    Canvas* target = DrawingCanvas();
    if (font.get()) target->SetTextColor(font.get()->colour);
    auto run = CreateTextRun(target, text->GetText(), canvas->GetMeasuringDC(1), handle, &rect, 1, hAlign, vAlign);
    // The number of characters drawn is not read: text beyond the zone is not carried to another
    // page, and this method does not move the canvas position.
    run->Process(kTextRunDraw);
    Unlock();
}

}  // namespace print
