// OutputDestinationBase: what every output destination has in common: its
// name and kind, its font table and current font, its document event, its
// owning print job, its lock, and the forwarders to its printer settings
// and their canvas. The concrete destinations supply the rest.
#pragma once
#include <cstdint>
#include <vector>

#include "abi/output_destination.h"
#include "frame/text/xstring.h"
#include "platform/system/synchronization.h"

namespace print {

class Canvas;
class FontDescription;
class PrintController;
class PrinterSettings;
class WaitWindow;

// A counted reference to a font, released when it goes.
class FontRef {
public:
    FontRef() = default;
    explicit FontRef(FontDescription* font);
    FontRef(const FontRef&) = delete;
    FontRef& operator=(const FontRef&) = delete;
    ~FontRef();
    FontDescription* get() const { return font_; }
    FontDescription* operator->() const { return font_; }
    explicit operator bool() const { return font_ != nullptr; }

private:
    FontDescription* font_ = nullptr;
};

class OutputDestinationBase : public cabi::OutputDestination {
public:
    OutputDestinationBase(const char16_t* name, PrintController* job);
    OutputDestinationBase(const OutputDestinationBase&) = delete;
    OutputDestinationBase& operator=(const OutputDestinationBase&) = delete;

    void Destroy() override { delete this; }
    void* GetSettings() override { return nullptr; }
    void* GetCanvas() override;
    uintptr_t PrepareCanvas() override;
    void JobModeChanged() override;
    void* GetWaitWindowHandle() override;
    uint32_t FocusWaitWindow() override;
    uint32_t SelectPrinter(const CXString* name, uint32_t keep) override;
    uint32_t ChoosePrinterAgain(uint32_t value) override;
    uint32_t ApplySettings(const CXString* text, uint32_t keepExisting, uint32_t apply) override;
    uint32_t ChoosePrinter() override;
    uint32_t SetPrinterInfo(void* record, uint32_t mask, uint32_t keep) override;
    uint32_t GetPrinterInfo(void* record, uint32_t mask) override;
    uint32_t GetSpoolerMode() override;
    uint32_t GetMode55() override;
    uint32_t GetCopies() override;
    void SetDeviceOption(uint32_t value) override;
    uint32_t SpareTwoValues(uint32_t a, uint32_t b) override;
    uint32_t SpareOneValue(uint32_t a) override;
    void ResetDocument() override;
    void ClearPageSettings() override;
    uint32_t ListPrinters(char16_t* buffer, uint32_t* size) override;
    double GetHorizontalOffset() override;
    double GetVerticalOffset() override;
    double GetPaperHeight() override;
    double GetPaperWidth() override;
    void ClearCanvasOffsets() override;
    double DeviceToMm(int32_t units, uint32_t axis) override;
    int32_t MmToDevice(double mm, uint32_t axis) override;
    uint32_t CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family, uint32_t colour,
                        uint32_t value) override;
    uint32_t CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face, uint32_t colour,
                             uint32_t value, uint32_t flag) override;
    void SetDidotPoints(uint32_t flag) override;
    uint32_t EndPage() override;
    void SetDestinationValue(void*, int32_t) override {}
    uintptr_t IsReady() override { return 1; }
    int32_t GetAverageCharWidth(void*) override { return 0; }
    const char16_t* GetPrinterName() override;
    void SetPageValue(uint32_t value) override;
    const CXString* GetName() override { return &name_; }
    int32_t GetKind() override { return kind_; }
    uint32_t SelectFont(int32_t id) override;
    uint32_t CopyFontsTo(cabi::OutputDestination* target) override;
    void DropDeviceFonts() override;
    void SetWaitWindowPage(int32_t page) override;
    void CloseWaitWindow() override;
    void DeleteWaitWindow() override;
    uint32_t CopySettingsFrom(cabi::OutputDestination* source, uint32_t flagA, uint32_t flagB) override;
    void ClearDocument() override;
    void DropPendingSettings() override {}
    void SetBackgroundColour(uint32_t) override {}

    // Fonts, under the lock. A font whose id is present replaces it in
    // place; an invalid font is released and refused.
    FontDescription* FindFont(int32_t id);
    // The same with the lock already held.
    FontDescription* FontNumbered(int32_t id) const;
    uint32_t AddFont(FontDescription* font);
    // The id of the first font with all seven values, found = 1; else a
    // font made under one above the highest id (1 with only font 0),
    // found = 0; 0 when that fails.
    int32_t FindOrCreateFont(const char16_t* face, int32_t size, uint32_t style, uint32_t family, uint32_t colour,
                             uint32_t value, uint32_t flag, uint32_t* found);
    // Copies of every font, each of its own type; `current` gets the index
    // of the current font's copy (-1 when none).
    std::vector<FontDescription*> CopyFontsOut(int32_t* current);
    // The table replaced by `fonts` (taken over); the font at `current`
    // becomes current, else font 0.
    void ReplaceFonts(std::vector<FontDescription*> fonts, int32_t current);
    // The current font with a reference for the caller.
    FontDescription* AcquireCurrentFont();
    // The id of the current font, 0 without one.
    int32_t CurrentFontId();
    // The font `id` (font 0 when missing) with a reference for the caller.
    FontDescription* AcquireFont(int32_t id);

    // The wait window of the document: none for the run-time product
    // (code 30).
    void OpenWaitWindow(const char16_t* text, uint32_t value);

    // A shade of 0x00BBGGRR for frame backgrounds: 100 keeps the colour, 0
    // gives white, 200 black.
    static uint32_t ColourShade(uint32_t colour, int32_t percent);
    // In-band escapes that change the font or a position inside text.
    static CXString FontEscape(int32_t id);
    static CXString HPosEscape(double mm);
    static CXString VPosEscape(double mm);

    void Lock() { EnterCriticalSection(&lock_); }
    void Unlock() { LeaveCriticalSection(&lock_); }
    PrintController* Job() const { return job_; }

protected:
    virtual ~OutputDestinationBase();
    PrinterSettings* Settings() { return static_cast<PrinterSettings*>(GetSettings()); }
    // The settings' canvas, made when missing; null when none can be.
    Canvas* EnsureCanvas();
    // Releases every font and empties the table.
    void ReleaseFonts();
    // The copy of a font, of the same type.
    virtual FontDescription* CopyFont(const FontDescription& font);

    CXString name_;
    int32_t kind_ = 0;
    std::vector<FontDescription*> fonts_;
    FontDescription* currentFont_ = nullptr;
    HANDLE documentEvent_ = nullptr;
    PrintController* job_;
    WaitWindow* waitWindow_ = nullptr;
    CRITICAL_SECTION lock_{};
};

// The destination's lock for a scope, let go also when a print exception
// unwinds it.
class DestinationLock {
public:
    explicit DestinationLock(OutputDestinationBase& destination) : destination_(destination) { destination_.Lock(); }
    DestinationLock(const DestinationLock&) = delete;
    DestinationLock& operator=(const DestinationLock&) = delete;
    ~DestinationLock() { destination_.Unlock(); }

private:
    OutputDestinationBase& destination_;
};

}  // namespace print
