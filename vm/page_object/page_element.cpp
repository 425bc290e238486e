/*
 * Turns an element record from the print component into a PageElement that owns all it holds:
 * texts are copied, with null becoming empty, and a picture handle is read through GDI into plain
 * pixels. A picture that cannot be read leaves an empty PagePixels and does not stop the element
 * from being copied.
 */
#include "vm/page_object/page_element.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/top_down_bitmap.h"

namespace vm {
namespace {

std::u16string Text(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

// Pictures larger than this many pixels are not copied.
constexpr int64_t kMaxPicturePixels = int64_t(1) << 24;

}  // namespace

PagePixels ReadBitmapPixels(void* bitmap) {
    PagePixels pixels;
    BITMAP info{};
    // GetObjectW returns the number of bytes it filled in, so a handle of another kind is told
    // apart by a different size.
    if (!bitmap || GetObjectW(static_cast<HGDIOBJ>(bitmap), sizeof(info), &info) != int(sizeof(info))) return pixels;
    // Multiplied in 64 bits so that large sides cannot overflow before the comparison; 4096 x 4096
    // is just within the limit.
    if (info.bmWidth <= 0 || info.bmHeight <= 0 || int64_t(info.bmWidth) * info.bmHeight > kMaxPicturePixels)
        return pixels;
    BITMAPINFO header = platform::gdi::TopDownBitmapInfo(info.bmWidth, info.bmHeight);
    std::vector<uint32_t> rows(size_t(info.bmWidth) * size_t(info.bmHeight));
    HDC screen = GetDC(nullptr);
    const int read = GetDIBits(screen, static_cast<HBITMAP>(bitmap), 0, UINT(info.bmHeight), rows.data(), &header, 0);
    ReleaseDC(nullptr, screen);
    // A partial read gives no picture at all rather than one with blank rows.
    if (read != info.bmHeight) return pixels;
    // The top byte of a 32-bit pixel carries no colour and may hold anything; cleared, equal
    // colours compare equal.
    for (uint32_t& pixel : rows) pixel &= 0xFFFFFF;
    // The result is filled only after all checks, so a width above 0 means that rgb holds width x
    // height entries.
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    pixels.rgb = std::move(rows);
    return pixels;
}

// The style is read by its layout: the VM has no type information of the
// print component's class, so the sanitizer's dynamic type check is off here.
__attribute__((no_sanitize("vptr"))) PageElement CopyElement(const cabi::PageElementRecord& record) {
    PageElement element;
    element.type = record.type;
    element.text = Text(record.text);
    element.left = record.left;
    element.top = record.top;
    element.right = record.right;
    element.bottom = record.bottom;
    element.width = record.width;
    element.height = record.height;
    element.thickness = record.thickness;
    element.mode = record.mode;
    const cabi::ElementStyle& style = record.style;
    element.face = style.FaceName ? style.FaceName : "";
    element.size = style.Size;
    // Slant and weight are reduced to flags by the value 2. Weight sits in the low byte of
    // FaceStyle, so 0x0102 is bold; widthStyle keeps the whole number.
    element.italic = style.Slant == 2;
    element.bold = (style.FaceStyle & 0xFF) == 2;
    element.widthStyle = style.FaceStyle;
    element.decoration = uint32_t(style.Decoration);
    element.colour = style.Colour;
    element.fill = style.BackColour;
    element.horizontalAlign = style.HorizontalAlign;
    element.verticalAlign = style.VerticalAlign;
    element.imageName = Text(record.imageName);
    element.borderThickness = record.borderThickness;
    element.borderColour = record.borderColour;
    element.lineStyle = record.lineStyle;
    element.newLine = record.newLine;
    element.linkAddress = Text(record.linkAddress);
    element.link = Text(record.link);
    element.target = Text(record.target);
    element.angle = record.angle;
    element.displayWidth = record.displayWidth;
    element.displayHeight = record.displayHeight;
    element.cornerWidth = record.cornerWidth;
    element.cornerHeight = record.cornerHeight;
    if (record.picture) element.picture = ReadBitmapPixels(record.picture);
    // The item is asked what it is before its text and type are read; for any other item the bar
    // code value stays empty and the type 0.
    if (record.barCode && record.barCode->IsBarCodeItem()) {
        element.barCodeValue = Text(record.barCode->text);
        element.barCodeType = record.barCode->type;
    }
    return element;
}

}  // namespace vm
