/*
 * Keeps a memory canvas in step with the settings that reach it. Most calls first go through
 * EnsureCanvas, which makes a missing canvas and fails for a destination that uses a printer's own
 * context. SetPaperCode then hands the paper to the canvas, and FinishApply either pushes the
 * settings or marks them pending. canvas_, canvasReady_ and keepExisting_ belong to the base
 * class, so both classes must leave them consistent when a canvas is made or released.
 */
#include "print/engine/settings/printer_device_settings.h"

#include "platform/core/local_memory.h"
#include "print/engine/canvas/memory_bitmap_canvas.h"
#include "print/engine/canvas/paper_table.h"
#include "print/engine/print_service.h"

namespace print {
namespace {

// Kind is the tag that makes the static_cast valid; a null canvas or another kind gives null.
MemoryBitmapCanvas* MemoryCanvasOf(Canvas* canvas) {
    return canvas && canvas->Kind() == kMemoryBitmapCanvas ? static_cast<MemoryBitmapCanvas*>(canvas) : nullptr;
}

}  // namespace

PrinterDeviceSettings::PrinterDeviceSettings(PrintController* owner, uint32_t generic)
    : PrinterSettings(owner), generic_(generic) {}

// The qualified call runs this class's own release; it leaves canvas_ null, so the base
// destructor's delete has nothing to free.
PrinterDeviceSettings::~PrinterDeviceSettings() { PrinterDeviceSettings::ReleaseDevice(); }

bool PrinterDeviceSettings::EnsureCanvas() {
    if (canvasReady_ || HasExternalCanvas()) return true;
    if (IsGdiPrinterDestination()) return false;
    return CreateMemoryCanvas() != 0;
}

// An apply of exactly 1 ends the keep mode and pushes; any other value marks the settings pending,
// provided there is a canvas.
void PrinterDeviceSettings::FinishApply(uint32_t apply) {
    if (apply == 1) keepExisting_ = 0;
    if (!canvas_) return;
    if (apply == 1) PushToCanvas();
    else devicePending_ = 1;
}

void PrinterDeviceSettings::PushToCanvas() {
    if (MemoryCanvasOf(canvas_)) return;
    Recreate(0, 1, 1, 1);
    if (canvas_) canvas_->InitDevice(1);
}

uint32_t PrinterDeviceSettings::ApplySettingText(const char16_t* text, uint32_t keepExisting, uint32_t apply) {
    if (!EnsureCanvas()) return 0;
    // With apply 0 the keep request is dropped, so the line may overwrite values already set.
    keepExisting_ = apply ? static_cast<int32_t>(keepExisting) : 0;
    ApplyLine(text);
    FinishApply(apply);
    return 1;
}

uint32_t PrinterDeviceSettings::Open() {
    if (HasExternalCanvas()) return 1;
    if (IsGdiPrinterDestination()) return 0;
    // Unlike EnsureCanvas, this does not look at canvasReady_, so a second Open replaces the
    // canvas with a new one.
    return CreateMemoryCanvas();
}

uint32_t PrinterDeviceSettings::Commit(void*, uint32_t, uint32_t) {
    if (!EnsureCanvas()) return 0;
    FinishApply(1);
    return 1;
}

uint32_t PrinterDeviceSettings::GetSettingsRecord(void* record, uint32_t mask) {
    if (!EnsureCanvas()) return 0;
    if (!record) return 1;
    auto& out = *static_cast<PrinterParameters*>(record);
    if (mask & 0x2) out.code2 = deviceOption_;
    // Bit 0x2 is answered for any canvas, the rest for a memory canvas alone: there a mask of
    // 0x2004 fills orientation and copies.
    if (!MemoryCanvasOf(canvas_)) return 1;
    if (mask & 0x4) out.orientation = static_cast<uint32_t>(orientation_);
    if (mask & 0x8) out.paperFormat = static_cast<uint32_t>(paperCode_);
    if (mask & 0x20) out.paperHeight = static_cast<uint32_t>(pageHeight_);
    if (mask & 0x40) out.paperWidth = static_cast<uint32_t>(pageWidth_);
    if (mask & 0x2000) out.copies = static_cast<uint32_t>(copies_);
    if (mask & 0x40000) out.printerType = GetPrinterName();
    return 1;
}

uint32_t PrinterDeviceSettings::PrepareDevice() {
    if (!EnsureCanvas()) return 0;
    Spare29();
    return 1;
}

void PrinterDeviceSettings::SwitchToGeneric() {
    ReleaseDevice();
    generic_ = 1;
}

void PrinterDeviceSettings::CopyFrom(const PrinterSettings& other, uint32_t extra, uint32_t keep) {
    // Runs first because the margins it copies are the ones sent to the canvas below.
    PrinterSettings::CopyFrom(other, extra, keep);
    MemoryBitmapCanvas* canvas = MemoryCanvasOf(canvas_);
    if (!canvas) return;
    if (other.OrientationSet()) {
        canvas->SetOrientation(other.Orientation());
        if (keep) {
            orientation_ = other.Orientation();
            orientationSet_ = 1;
        }
    }
    if (other.PaperSet() && IsPaperSupported(other.PaperCode(), 0)) {
        canvas->SetPaperCode(other.PaperCode() & 0xFFFF);
        if (keep) {
            paperCode_ = other.PaperCode();
            paperSet_ = 1;
        }
    }
    canvas->SetMargins(margins_[0], margins_[1], margins_[2], margins_[3]);
    if (keep) keepExisting_ = other.KeepExisting();
}

void PrinterDeviceSettings::ReleaseDevice() {
    if (devMode_) LocalFree(devMode_);
    if (devNames_) LocalFree(devNames_);
    devMode_ = devNames_ = nullptr;
    delete canvas_;
    canvas_ = nullptr;
    canvasReady_ = 0;
}

uint32_t PrinterDeviceSettings::Recreate(uint32_t refuse, uint32_t, uint32_t, uint32_t keepCanvas) {
    // Comes before the refusal, so refuse with keepCanvas 0 releases the canvas and makes no
    // other.
    if (canvas_ && !keepCanvas) ReleaseCanvas();
    if (refuse) return 0;
    if (!canvasReady_ && !HasExternalCanvas()) return IsGdiPrinterDestination() ? 0 : CreateMemoryCanvas();
    return canvas_ ? 1 : 0;
}

void PrinterDeviceSettings::SetPaperA4(const char16_t*) { SetPaperCode(9); }

void PrinterDeviceSettings::SetPaperA3(const char16_t*) { SetPaperCode(8); }

int32_t PrinterDeviceSettings::SetPaperCode(int32_t code) {
    if (Keeps(paperSet_)) return 0;
    MemoryBitmapCanvas* canvas = MemoryCanvasOf(canvas_);
    if (!canvas) return 0;
    // The canvas is asked first: a refused code returns -1 with paperCode_ and paperSet_
    // unchanged.
    if (canvas->SetPaperCode(code) < 0) return -1;
    paperCode_ = code;
    paperSet_ = 1;
    return 1;
}

}  // namespace print
