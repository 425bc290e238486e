/*
 * Makes a font handle on first use and keeps it, with its measured line height, until the size,
 * scale or width value behind it changes. lock_ guards the handle and the kept height:
 * GetFontHandle, ReleaseFontHandle and LineHeight take it, while DropHandle counts on its caller
 * for it. The object keeps ownership of the handle, so callers must not delete it or hold it past
 * the next change or release.
 */
#include "print/engine/fonts/font_object.h"

#include "print/engine/canvas/canvas.h"
#include "print/engine/canvas/device_units.h"
#include "print/engine/text/text_measure.h"

namespace print {

namespace {

constexpr int32_t kDefaultSize = 10;
constexpr uint32_t kScreenDpi = 96;

}  // namespace

FontObject::FontObject() { Init(); }

FontObject::FontObject(int32_t number, const char16_t* face, int32_t fontSize, uint32_t flags, uint32_t fontColour,
                       int32_t fontAngle, uint32_t fontCharSet)
    : FontDescription(number, fontSize, flags, face, fontColour, fontAngle, fontCharSet) {
    Init();
}

FontObject::FontObject(int32_t number, uint32_t fontFamily, int32_t fontSize, uint32_t flags, uint32_t fontColour,
                       int32_t fontAngle)
    : FontDescription(number, fontSize, flags, fontFamily, fontColour, fontAngle) {
    Init();
}

FontObject::FontObject(int32_t number, Canvas* canvas, int32_t value, int32_t fontSize, uint32_t flags,
                       uint32_t fontColour, int32_t fontAngle)
    : FontDescription(number, fontSize, flags, 0u, fontColour, fontAngle) {
    Init();
    canvas_ = canvas;
    value_ = value;
}

void FontObject::Init() {
    fontObjectFlag = 1;
    InitializeCriticalSection(&lock_);
}

FontObject::~FontObject() {
    // Must come before the lock is deleted, since ReleaseFontHandle enters it.
    ReleaseFontHandle();
    DeleteCriticalSection(&lock_);
}

HFONT FontObject::GetFontHandle(cabi::OutputDestination* destination) {
    EnterCriticalSection(&lock_);
    int32_t points = size ? size : kDefaultSize;
    // GDI reads a negative height as character height rather than cell height. A size of 0 has
    // become 10 by here, and without a canvas 96 dpi is the scale.
    int32_t height = -(canvas_ ? canvas_->SizeToDevice(points) : PointsAtDpi(points, kScreenDpi, false));
    if (handle_ && (height != handleHeight_ || value_ != handleParam_)) DropHandle();
    handleHeight_ = height;
    handleParam_ = value_;
    if (!handle_) handle_ = MakeFont(destination, *this, height, value_, job_);
    HFONT handle = handle_;
    LeaveCriticalSection(&lock_);
    return handle;
}

void FontObject::ReleaseFontHandle() {
    EnterCriticalSection(&lock_);
    DropHandle();
    LeaveCriticalSection(&lock_);
}

void FontObject::DropHandle() {
    if (handle_) DeleteObject(handle_);
    handle_ = nullptr;
    // A new font can get the same handle value as the deleted one, so without this LineHeight
    // could answer with the old font's height.
    lineHeightDC_ = nullptr;
}

std::optional<int32_t> FontObject::LineHeight(HDC dc, HFONT handle) {
    EnterCriticalSection(&lock_);
    const bool kept = handle && handle == handle_ && dc == lineHeightDC_;
    const int32_t keptHeight = lineHeight_;
    LeaveCriticalSection(&lock_);
    if (kept) return keptHeight;
    const std::optional<int32_t> height = MeasureLineHeight(dc, handle);
    if (!height) return std::nullopt;
    EnterCriticalSection(&lock_);
    // Measuring ran outside the lock, so another thread may have replaced the handle; only a
    // height of the current one is kept.
    if (handle == handle_) {
        lineHeightDC_ = dc;
        lineHeight_ = *height;
    }
    LeaveCriticalSection(&lock_);
    return height;
}

int32_t FontObject::GetFontHandleChecked(cabi::OutputDestination* destination) {
    GetFontHandle(destination);
    return (optionBits & kFontOptionChecked) != 0;
}

}  // namespace print
