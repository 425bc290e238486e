/*
 * Stores what settings text says about the printer and manages the canvas that goes with it. Text
 * enters through ApplySettingText, ApplyLine splits it, and the keyword table calls back one
 * setter, which may record a value and its set flag. While keepExisting_ is on, setters that ask
 * Keeps leave a value whose flag is already set. CreateMemoryCanvas and ReleaseCanvas look after
 * canvas_ and canvasReady_ together.
 */
#include "print/engine/settings/printer_settings.h"

#include <atomic>

#include "print/engine/canvas/memory_bitmap_canvas.h"
#include "print/engine/canvas/paper_table.h"
#include "print/engine/canvas/registered_printer_canvas.h"
#include "print/engine/print_controller.h"
#include "print/engine/settings/printer_keywords.h"

namespace print {
namespace {

std::atomic<uint32_t> gRtfJustification{0};

struct CodeRange {
    int32_t first;
    int32_t last;
};

// Destination codes whose output is not a printer's own context.
constexpr CodeRange kCanvasCodes[] = {{4, 12}, {-1, -1}, {10000, 10007}, {12352, 12356}};

// The leading decimal integer of a text, 0 without one.
int32_t LeadingInteger(const char16_t* text) {
    const char16_t* p = text;
    while (*p == u' ' || *p == u'\t') ++p;
    const bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+') ++p;
    int64_t value = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        value = value * 10 + (*p - u'0');
        // Clamping at each digit keeps value * 10 well inside 64 bits however long the text is;
        // -9999999999 gives -2147483647.
        if (value > INT32_MAX) value = INT32_MAX;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// The integer setters: unless kept, an empty text changes nothing.
void SetNumber(bool kept, const char16_t* text, int32_t& flag, int32_t& value) {
    // A text without a leading number still counts as set: abc stores 0, 12mm stores 12.
    if (kept || !text || !*text) return;
    flag = 1;
    value = LeadingInteger(text);
}

}  // namespace

uint32_t RtfJustification() { return gRtfJustification.load(); }
void SetRtfJustification(uint32_t value) { gRtfJustification.store(value); }

PrinterSettings::PrinterSettings(PrintController* owner) : owner_(owner) { SetRtfJustification(0); }

PrinterSettings::~PrinterSettings() { delete canvas_; }

uint32_t PrinterSettings::ApplySettingText(const char16_t* text, uint32_t keepExisting, uint32_t apply) {
    if (!apply) return 1;
    keepExisting_ = static_cast<int32_t>(keepExisting);
    ApplyLine(text);
    // The keep mode lasts for this one line.
    keepExisting_ = 0;
    return 1;
}

void PrinterSettings::ApplyLine(const char16_t* text) {
    CXString key(text ? text : u"");
    CXString value;
    const int32_t equals = key.FindChar(u'=');
    if (equals >= 0) {
        // The value must be taken before Truncate cuts it off key. The first equals sign divides,
        // so A=B=C gives the value B=C; without one, the whole text is the key.
        value = key.MidFrom(equals + 1);
        key.Truncate(equals);
    }
    key.Trim();
    value.Trim();
    ApplyPrinterKeyword(*this, key.GetText(), value.GetText());
}

void PrinterSettings::ClearValues() {
    keepExisting_ = 0;
    // copies_ keeps its number here and loses just its flag; ResetDefaults sets the number back to
    // 1.
    copiesSet_ = orientationSet_ = paperSet_ = pageHeightSet_ = pageWidthSet_ = 0;
    orientation_ = paperCode_ = pageHeight_ = pageWidth_ = 0;
    for (double& margin : margins_) margin = 0.0;
}

void PrinterSettings::ResetDefaults() {
    if (canvas_) canvas_->ResetLayout();
    spoolerMode_ = 0;
    mode55_ = 0;
    arialSubstitution_ = 1;
    SetRtfJustification(0);
    copies_ = 1;
    ClearValues();
}

int32_t PrinterSettings::StartCanvasPage() { return canvas_ ? canvas_->StartPage() : 0; }

int32_t PrinterSettings::EndCanvasPage() { return canvas_ ? canvas_->EndPage() : 0; }

void PrinterSettings::ReleaseCanvas() {
    if (!canvas_) return;
    // Kind has to be read before the delete.
    if (canvas_->Kind() == kMemoryBitmapCanvas) canvasReady_ = 0;
    delete canvas_;
    canvas_ = nullptr;
}

void PrinterSettings::CopyFrom(const PrinterSettings& other, uint32_t, uint32_t) {
    spoolerMode_ = other.spoolerMode_;
    arialSubstitution_ = other.arialSubstitution_;
    for (int i = 0; i < 4; ++i) margins_[i] = other.margins_[i];
}

void PrinterSettings::SetPaperA4(const char16_t*) { SetPaperCode(9); }

int32_t PrinterSettings::SetPaperCode(int32_t code) {
    if (Keeps(paperSet_)) return 0;
    paperSet_ = 1;
    paperCode_ = code;
    return 1;
}

void PrinterSettings::SetPortrait(const char16_t*) {
    if (Keeps(orientationSet_)) return;
    orientationSet_ = 1;
    orientation_ = 1;
}

void PrinterSettings::SetPageHeight(const char16_t* value) {
    SetNumber(Keeps(pageHeightSet_), value, pageHeightSet_, pageHeight_);
}

void PrinterSettings::SetPageWidth(const char16_t* value) {
    SetNumber(Keeps(pageWidthSet_), value, pageWidthSet_, pageWidth_);
}

void PrinterSettings::SetCopies(const char16_t* value) { SetNumber(Keeps(copiesSet_), value, copiesSet_, copies_); }

void* PrinterSettings::GetCanvasHandle() {
    // The base Recreate answers 1 without making a canvas, hence the second test of canvas_ below.
    if (!canvas_ && !Recreate(0, 1, 1, 0)) return nullptr;
    return canvas_ ? canvas_->GetDrawingDC() : nullptr;
}

void PrinterSettings::ClearCanvasOffsets() {
    GetCanvasHandle();
    if (canvas_) canvas_->ClearOffsets();
}

void PrinterSettings::SetMargins(double top, double bottom, double left, double right) {
    // Called for its effect: a missing canvas gets the chance to be made before the margins are
    // sent.
    GetCanvasHandle();
    if (canvas_) canvas_->SetMargins(top, bottom, left, right);
    const double values[4] = {top, bottom, left, right};
    // -1 skips a field: (10, -1, -1, 5) changes top and right alone.
    for (int i = 0; i < 4; ++i)
        if (values[i] != -1.0) margins_[i] = values[i];
}

uint32_t PrinterSettings::IsPaperSupported(int32_t code, uint32_t answerWithoutTable) {
    if (!canvas_ || canvas_->Kind() != kMemoryBitmapCanvas) return answerWithoutTable;
    return FindPaper(code & 0xFFFF) >= 0 ? 1 : 0;
}

bool PrinterSettings::IsGdiPrinterDestination() const {
    // Without an owner there is no code to ask for, and the answer is the one that prevents a
    // canvas.
    if (!owner_) return true;
    const int32_t code = owner_->GetDestinationCode();
    // Both ends are inclusive: code 12 is a canvas destination, 13 is not.
    for (const CodeRange& range : kCanvasCodes)
        if (code >= range.first && code <= range.last) return false;
    return true;
}

uint32_t PrinterSettings::CreateMemoryCanvas() {
    ReleaseCanvas();
    canvas_ = registeredCanvas_ ? new RegisteredPrinterCanvas() : new MemoryBitmapCanvas();
    // A canvas that gives no drawing context is dropped at once, so a result of 1 comes with a
    // canvas that has one.
    canvasReady_ = canvas_->GetDrawingDC() ? 1 : 0;
    if (!canvasReady_) ReleaseCanvas();
    return canvasReady_ ? 1 : 0;
}

}  // namespace print
