/*
 * Carries what print destinations have in common: access to the printer settings and their canvas,
 * a wait window, a font list, and the building of shades and text escapes. Settings calls fetch
 * the settings object anew and mostly answer zero when there is none. Fonts are counted
 * references, with the list and the current font each holding their own, and they change under the
 * destination's lock. That lock is taken again by nested calls, so it has to be one that the same
 * thread may enter twice. Resetting the document drops the wait window and the fonts together, as
 * destruction does.
 */
#include "print/engine/destinations/output_destination_base.h"

#include <algorithm>

#include "frame/component/execution_link.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/fonts/font_object.h"
#include "print/engine/print_controller.h"
#include "print/engine/settings/printer_settings.h"
#include "print/engine/windows/wait_window.h"

namespace print {
namespace {

constexpr uint32_t kProductCodeSetting = 1;
constexpr uintptr_t kRunTimeProduct = 30;
constexpr char16_t kEscape[] = {27, 0};
constexpr char16_t kFontCode[] = {u'V', u'X', 2, u'F', 0};
constexpr char16_t kHPosCode[] = {u'V', u'X', 3, u'H', 0};
constexpr char16_t kVPosCode[] = {u'V', u'X', 4, u'V', 0};

// Up to 100 percent the channel moves towards 255, above that towards 0, and fractions are cut
// off. A channel of 100 becomes 177 at 50 percent (100 + 77), stays 100 at 100 percent and becomes
// 50 at 150 percent.
int32_t ShadeChannel(int32_t c, int32_t percent) {
    auto term = [](double product) { return static_cast<int32_t>(std::min(product, 255.0)); };
    if (percent <= 100) return c + term((255 - c) * ((100 - percent) * 0.01));
    return term(c * ((200 - percent) * 0.01));
}

CXString PositionEscape(const char16_t* code, double mm) {
    return CXString::FromFormat(u"%s%s%f%s", kEscape, code, mm, kEscape);
}

}  // namespace

// Takes over a reference the caller already owns and adds none. It suits results of AcquireFont
// and AcquireCurrentFont; a pointer from FindFont has no reference of its own to give up.
FontRef::FontRef(FontDescription* font) : font_(font) {}

FontRef::~FontRef() {
    if (font_) font_->Release();
}

OutputDestinationBase::OutputDestinationBase(const char16_t* name, PrintController* job)
    : name_(name ? name : u""), job_(job) {
    InitializeCriticalSection(&lock_);
}

OutputDestinationBase::~OutputDestinationBase() {
    DeleteWaitWindow();
    ReleaseFonts();
    // Last, because ReleaseFonts above still takes the lock.
    DeleteCriticalSection(&lock_);
}

// Settings and canvas.

Canvas* OutputDestinationBase::EnsureCanvas() {
    PrinterSettings* settings = Settings();
    // The handle is asked for before the canvas, so a printer without a handle counts as having no
    // canvas.
    if (!settings || !settings->GetCanvasHandle()) return nullptr;
    return settings->GetCanvas();
}

void* OutputDestinationBase::GetCanvas() { return EnsureCanvas(); }

// The handle serves as a yes or no answer here: zero means there are no settings or no canvas,
// which is how CopySettingsFrom reads it.
uintptr_t OutputDestinationBase::PrepareCanvas() {
    PrinterSettings* settings = Settings();
    return settings ? reinterpret_cast<uintptr_t>(settings->GetCanvasHandle()) : 0;
}

void OutputDestinationBase::JobModeChanged() {
    if (PrinterSettings* settings = Settings()) settings->JobModeHook();
}

uint32_t OutputDestinationBase::SelectPrinter(const CXString* name, uint32_t keep) {
    PrinterSettings* settings = Settings();
    return settings ? settings->SelectPrinterByName(name ? name->GetText() : u"", keep) : 0;
}

uint32_t OutputDestinationBase::ChoosePrinterAgain(uint32_t) {
    PrinterSettings* settings = Settings();
    return settings ? settings->ConfigureAgain() : 0;
}

uint32_t OutputDestinationBase::ApplySettings(const CXString* text, uint32_t keepExisting, uint32_t apply) {
    PrinterSettings* settings = Settings();
    return settings ? settings->ApplySettingText(text ? text->GetText() : u"", keepExisting, apply) : 0;
}

uint32_t OutputDestinationBase::ChoosePrinter() {
    PrinterSettings* settings = Settings();
    return settings ? settings->Configure() : 0;
}

uint32_t OutputDestinationBase::SetPrinterInfo(void* record, uint32_t mask, uint32_t keep) {
    PrinterSettings* settings = Settings();
    return settings ? settings->Commit(record, mask, keep) : 0;
}

uint32_t OutputDestinationBase::GetPrinterInfo(void* record, uint32_t mask) {
    PrinterSettings* settings = Settings();
    return settings ? settings->GetSettingsRecord(record, mask) : 0;
}

uint32_t OutputDestinationBase::GetSpoolerMode() {
    PrinterSettings* settings = Settings();
    return settings ? static_cast<uint32_t>(settings->SpoolerMode()) : 0;
}

uint32_t OutputDestinationBase::GetMode55() {
    PrinterSettings* settings = Settings();
    return settings ? static_cast<uint32_t>(settings->Mode55()) : 0;
}

uint32_t OutputDestinationBase::GetCopies() {
    PrinterSettings* settings = Settings();
    return settings ? static_cast<uint32_t>(settings->Copies()) : 0;
}

void OutputDestinationBase::SetDeviceOption(uint32_t value) {
    if (PrinterSettings* settings = Settings()) settings->SetDeviceOption(value);
}

uint32_t OutputDestinationBase::SpareTwoValues(uint32_t a, uint32_t b) {
    PrinterSettings* settings = Settings();
    return settings ? settings->Spare19(a, b) : 0;
}

uint32_t OutputDestinationBase::SpareOneValue(uint32_t a) {
    PrinterSettings* settings = Settings();
    return settings ? settings->Spare20(a) : 0;
}

void OutputDestinationBase::ClearPageSettings() {
    if (PrinterSettings* settings = Settings()) settings->ClearValues();
}

uint32_t OutputDestinationBase::ListPrinters(char16_t* buffer, uint32_t* size) {
    PrinterSettings* settings = Settings();
    return settings ? settings->ListPrinterNames(buffer, size) : 0;
}

double OutputDestinationBase::GetHorizontalOffset() {
    Canvas* canvas = Settings() ? Settings()->GetCanvas() : nullptr;
    return canvas ? canvas->DeviceToMm(canvas->GetHorizontalOffsetDevice(), kVerticalAxis) : 0.0;
}

double OutputDestinationBase::GetVerticalOffset() {
    Canvas* canvas = Settings() ? Settings()->GetCanvas() : nullptr;
    return canvas ? canvas->DeviceToMm(canvas->GetVerticalOffsetDevice(), kHorizontalAxis) : 0.0;
}

// Reads the canvas as it stands in the settings, without the handle test of EnsureCanvas. A result
// of 0.0 can therefore mean that there is no canvas.
double OutputDestinationBase::GetPaperHeight() {
    Canvas* canvas = Settings() ? Settings()->GetCanvas() : nullptr;
    return canvas ? canvas->DeviceToMm(canvas->GetPaperHeightDevice(), kVerticalAxis) : 0.0;
}

double OutputDestinationBase::GetPaperWidth() {
    Canvas* canvas = Settings() ? Settings()->GetCanvas() : nullptr;
    return canvas ? canvas->DeviceToMm(canvas->GetPaperWidthDevice(), kHorizontalAxis) : 0.0;
}

void OutputDestinationBase::ClearCanvasOffsets() {
    if (PrinterSettings* settings = Settings()) settings->ClearCanvasOffsets();
}

// Without a canvas both conversions answer zero, which a caller can't tell from a true zero.
double OutputDestinationBase::DeviceToMm(int32_t units, uint32_t axis) {
    Canvas* canvas = EnsureCanvas();
    return canvas ? canvas->DeviceToMm(units, static_cast<int32_t>(axis)) : 0.0;
}

int32_t OutputDestinationBase::MmToDevice(double mm, uint32_t axis) {
    Canvas* canvas = EnsureCanvas();
    return canvas ? canvas->MmToDevice(mm, static_cast<int32_t>(axis)) : 0;
}

void OutputDestinationBase::SetDidotPoints(uint32_t flag) {
    if (Canvas* canvas = EnsureCanvas()) canvas->SetDidot(static_cast<int32_t>(flag));
}

const char16_t* OutputDestinationBase::GetPrinterName() {
    PrinterSettings* settings = Settings();
    return settings ? settings->GetPrinterName() : nullptr;
}

void OutputDestinationBase::SetPageValue(uint32_t) {
    if (PrinterSettings* settings = Settings()) settings->PrepareDevice();
}

uint32_t OutputDestinationBase::CopySettingsFrom(cabi::OutputDestination* source, uint32_t flagA, uint32_t flagB) {
    // The cast isn't checked, so the source must be a destination whose settings really are
    // PrinterSettings.
    auto* other = source ? static_cast<PrinterSettings*>(source->GetSettings()) : nullptr;
    PrinterSettings* settings = Settings();
    // Both sides need a canvas handle before anything is copied, so a failure here leaves this
    // destination's settings unchanged.
    if (!other || !settings || !source->PrepareCanvas() || !PrepareCanvas()) return 0;
    settings->CopyFrom(*other, flagA, flagB);
    // Commits the copied values with no record and an empty mask; its result is the answer to the
    // caller.
    return settings->Commit(nullptr, 0, 0);
}

// Life cycle.

void OutputDestinationBase::ResetDocument() {
    DeleteWaitWindow();
    ReleaseFonts();
}

uint32_t OutputDestinationBase::EndPage() {
    if (job_) job_->MarkPagePrinted();
    return 1;
}

// Unlike ResetDocument, this keeps the fonts.
void OutputDestinationBase::ClearDocument() {
    DeleteWaitWindow();
    documentEvent_ = nullptr;
}

// The wait window.

void OutputDestinationBase::OpenWaitWindow(const char16_t* text, uint32_t) {
    DeleteWaitWindow();
    // Under this product no window is made and waitWindow_ stays null, which the other wait window
    // methods allow for. The earlier window is gone by then in either case.
    if (frame::VMSetting(kProductCodeSetting) == kRunTimeProduct) return;
    waitWindow_ = new WaitWindow(job_);
    waitWindow_->Open(text, nullptr);
}

void* OutputDestinationBase::GetWaitWindowHandle() { return waitWindow_ ? waitWindow_->WindowHandle() : nullptr; }

uint32_t OutputDestinationBase::FocusWaitWindow() {
    if (!waitWindow_) return 0;
    waitWindow_->Focus();
    return 1;
}

void OutputDestinationBase::SetWaitWindowPage(int32_t page) {
    if (waitWindow_) waitWindow_->ShowPage(page);
}

void OutputDestinationBase::CloseWaitWindow() {
    if (waitWindow_) waitWindow_->Close(true);
    DeleteWaitWindow();
}

// May be called at any time and more than once, since deleting null does nothing and the pointer
// is cleared afterwards.
void OutputDestinationBase::DeleteWaitWindow() {
    delete waitWindow_;
    waitWindow_ = nullptr;
}

// Fonts.

uint32_t OutputDestinationBase::CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family,
                                           uint32_t colour, uint32_t value) {
    return AddFont(new FontDescription(id, size, style, family, colour, static_cast<int32_t>(value)));
}

uint32_t OutputDestinationBase::CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face,
                                                uint32_t colour, uint32_t value, uint32_t flag) {
    return AddFont(new FontDescription(id, size, style, face ? face->GetText() : u"", colour,
                                       static_cast<int32_t>(value), flag));
}

// Returns null for an unknown number, without falling back to font 0, and adds no reference. Use
// AcquireFont where the font must outlive a change to the list.
FontDescription* OutputDestinationBase::FindFont(int32_t id) {
    Lock();
    FontDescription* found = FontNumbered(id);
    Unlock();
    return found;
}

// Takes no lock itself; callers hold it while they search and use the result.
FontDescription* OutputDestinationBase::FontNumbered(int32_t id) const {
    for (FontDescription* font : fonts_)
        if (font->number == id) return font;
    return nullptr;
}

// Keeps font numbers unique in the list: a font with a number already present takes the old one's
// place. If the old one is also the current font, it stays current through its own reference until
// SelectFont is called again. An invalid font is released and refused, so the caller must not use
// it afterwards.
uint32_t OutputDestinationBase::AddFont(FontDescription* font) {
    if (!font) return 0;
    if (!font->valid) {
        font->Release();
        return 0;
    }
    // Added before the old entry is released, so that adding the very object already in the list
    // can't drop its last reference.
    font->AddRef();
    Lock();
    auto same = std::find_if(fonts_.begin(), fonts_.end(), [&](FontDescription* f) { return f->number == font->number; });
    if (same == fonts_.end()) {
        fonts_.push_back(font);
    } else {
        (*same)->Release();
        *same = font;
    }
    Unlock();
    return 1;
}

// The reference from AcquireFont passes straight to currentFont_, so none is added here. An
// unknown number selects font 0; if that is missing too, the result is 0 and the current font
// stays.
uint32_t OutputDestinationBase::SelectFont(int32_t id) {
    FontDescription* font = AcquireFont(id);
    if (!font) return 0;
    Lock();
    if (currentFont_) currentFont_->Release();
    currentFont_ = font;
    Unlock();
    return 1;
}

FontDescription* OutputDestinationBase::AcquireCurrentFont() {
    Lock();
    FontDescription* font = currentFont_;
    if (font) font->AddRef();
    Unlock();
    return font;
}

// Zero stands both for no current font and for font number 0.
int32_t OutputDestinationBase::CurrentFontId() {
    Lock();
    const int32_t id = currentFont_ ? currentFont_->number : 0;
    Unlock();
    return id;
}

// Falls back to font 0 for an unknown number and gives null only if that is missing as well. The
// reference is added under the lock, so the font can't be released between finding and keeping it;
// the caller must release it.
FontDescription* OutputDestinationBase::AcquireFont(int32_t id) {
    Lock();
    FontDescription* font = FontNumbered(id);
    if (!font) font = FontNumbered(0);
    if (font) font->AddRef();
    Unlock();
    return font;
}

// Returns the number of the first matching font, or makes a new one numbered one above the highest
// in use. A result of 0 can be a matching font 0 or a failed creation, and the found flag tells
// them apart.
int32_t OutputDestinationBase::FindOrCreateFont(const char16_t* face, int32_t size, uint32_t style, uint32_t family,
                                                uint32_t colour, uint32_t value, uint32_t flag, uint32_t* found) {
    Lock();
    int32_t highest = 0;
    int32_t match = -1;
    for (FontDescription* font : fonts_) {
        highest = std::max(highest, font->number);
        if (match < 0 && font->Matches(face, size, style, family, colour, static_cast<int32_t>(value), flag))
            match = font->number;
    }
    Unlock();
    if (found) *found = match >= 0 ? 1 : 0;
    if (match >= 0) return match;
    const CXString faceText(face ? face : u"");
    // With fonts 0, 3 and 7 the new number is 8. An empty list gives 1, so a new font never takes
    // number 0, the fallback of AcquireFont.
    const int32_t id = highest + 1;
    return CreateNamedFont(id, size, style, &faceText, colour, value, flag) ? id : 0;
}

FontDescription* OutputDestinationBase::CopyFont(const FontDescription& font) {
    // The flag picks the class, so that a FontObject is copied as a FontObject and not cut down to
    // its base.
    FontDescription* copy = font.fontObjectFlag ? new FontObject() : new FontDescription();
    copy->CopyFrom(font);
    return copy;
}

// Copies each font in list order and hands the copies to the caller. The current font is given as
// an index into the result, not as a font number, and is -1 if no font is current or the current
// one is no longer in the list.
std::vector<FontDescription*> OutputDestinationBase::CopyFontsOut(int32_t* current) {
    std::vector<FontDescription*> copies;
    Lock();
    if (current) *current = -1;
    for (FontDescription* font : fonts_) {
        // Taken before the copy is added, so the size is the index it will get: for the third font
        // it is 2.
        if (font == currentFont_ && current) *current = static_cast<int32_t>(copies.size());
        copies.push_back(CopyFont(*font));
    }
    Unlock();
    return copies;
}

void OutputDestinationBase::ReplaceFonts(std::vector<FontDescription*> fonts, int32_t current) {
    // Held across both steps, so that other threads don't see an empty or half filled list.
    Lock();
    ReleaseFonts();
    for (FontDescription* font : fonts) AddFont(font);
    const bool hasCurrent = current >= 0 && static_cast<size_t>(current) < fonts.size();
    // Turns the index from CopyFontsOut back into a font number, which is what SelectFont expects;
    // with no current font, font 0 is chosen.
    const int32_t id = hasCurrent ? fonts[static_cast<size_t>(current)]->number : 0;
    Unlock();
    SelectFont(id);
}

uint32_t OutputDestinationBase::CopyFontsTo(cabi::OutputDestination* target) {
    // A target that is null or of another class gives null here, and copying onto itself is
    // refused too; both answer 0.
    auto* other = dynamic_cast<OutputDestinationBase*>(target);
    if (!other || other == this) return 0;
    int32_t current = -1;
    // The copies are complete and this lock is free again before the other destination takes its
    // own. As the two locks aren't held together, two destinations copying to each other can't
    // block one another.
    std::vector<FontDescription*> copies = CopyFontsOut(&current);
    other->ReplaceFonts(std::move(copies), current);
    return 1;
}

// Gives up the font handles but keeps the descriptions, so numbers and the current font stay
// valid.
void OutputDestinationBase::DropDeviceFonts() {
    Lock();
    for (FontDescription* font : fonts_) font->ReleaseFontHandle();
    Unlock();
}

void OutputDestinationBase::ReleaseFonts() {
    Lock();
    for (FontDescription* font : fonts_) font->Release();
    fonts_.clear();
    // The current font has a reference of its own besides the list's, so it needs this second
    // release. Fonts a caller acquired live on until that caller releases them.
    if (currentFont_) currentFont_->Release();
    currentFont_ = nullptr;
    Unlock();
}

// Colours and escapes.

uint32_t OutputDestinationBase::ColourShade(uint32_t colour, int32_t percent) {
    const int32_t p = std::clamp(percent, 0, 200);
    // Black and white become pure greys. Black at 50 percent gives 127 in each channel and stays
    // black from 100 upwards; white stays white up to 100 and comes to 127 at 150.
    if (colour == 0 || colour == 0xFFFFFF) {
        const int32_t term = colour == 0 ? 100 - std::min(p, 100) : 100 - std::max(p - 100, 0);
        const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(255 * (term * 0.01))) & 0xFF;
        return c | c << 8 | c << 16;
    }
    uint32_t result = 0;
    // Shades the three low bytes one by one; whatever the top byte held is dropped from the
    // result.
    for (int shift = 0; shift < 24; shift += 8) {
        const int32_t c = static_cast<int32_t>((colour >> shift) & 0xFF);
        result |= (static_cast<uint32_t>(ShadeChannel(c, p)) & 0xFF) << shift;
    }
    return result;
}

// The number stands between the font code and a closing escape: font 12 gives escape, V, X,
// character 2, F, 12, escape.
CXString OutputDestinationBase::FontEscape(int32_t id) {
    return CXString::FromFormat(u"%s%s%d%s", kEscape, kFontCode, id, kEscape);
}

// The position goes into the text in mm, not in device units, so building the escape needs no
// canvas.
CXString OutputDestinationBase::HPosEscape(double mm) { return PositionEscape(kHPosCode, mm); }

CXString OutputDestinationBase::VPosEscape(double mm) { return PositionEscape(kVPosCode, mm); }

}  // namespace print
