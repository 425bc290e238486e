#include "print/engine/fonts/font_object.h"

#include "print/engine/canvas/canvas.h"
#include "print/engine/canvas/device_units.h"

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
    ReleaseFontHandle();
    DeleteCriticalSection(&lock_);
}

HFONT FontObject::GetFontHandle(cabi::OutputDestination* destination) {
    EnterCriticalSection(&lock_);
    int32_t points = size ? size : kDefaultSize;
    int32_t height = -(canvas_ ? canvas_->SizeToDevice(points) : PointsAtDpi(points, kScreenDpi, false));
    if (handle_ && (height != handleHeight_ || value_ != handleParam_)) {
        DeleteObject(handle_);
        handle_ = nullptr;
    }
    handleHeight_ = height;
    handleParam_ = value_;
    if (!handle_) handle_ = MakeFont(destination, *this, height, value_, job_);
    HFONT handle = handle_;
    LeaveCriticalSection(&lock_);
    return handle;
}

void FontObject::ReleaseFontHandle() {
    EnterCriticalSection(&lock_);
    if (handle_) DeleteObject(handle_);
    handle_ = nullptr;
    LeaveCriticalSection(&lock_);
}

int32_t FontObject::GetFontHandleChecked(cabi::OutputDestination* destination) {
    GetFontHandle(destination);
    return (optionBits & kFontOptionChecked) != 0;
}

}  // namespace print
