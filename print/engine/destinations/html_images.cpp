// Pictures and bar codes as page elements. The HTML kinds save each as a
// GIF file through the image service at one pixel per page unit (100 per
// inch) and refer to it; the PDF and PCL kinds hand the page object the
// drawn bitmap itself.
#include <algorithm>

#include "abi/vm_barcode_object.h"
#include "abi/vm_image_service.h"
#include "abi/vm_picture.h"
#include "frame/files/file_system.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/destinations/element_bitmap.h"
#include "print/engine/destinations/html_destination.h"
#include "print/engine/destinations/pdf_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"

namespace print {
namespace {

// These values go into an element's mode: the HTML kind marks pictures kPicture and bar codes
// kShape, while the PDF code marks both kPicture, except that pictures for the PCL kind get
// kOutline.
enum Mode : uint32_t { kOutline = 0, kPicture = 1, kShape = 2 };
constexpr uint32_t kGifFormat = 3;
// Bar codes handed by pointer are drawn at no fewer dots per inch, so that
// their narrowest bars keep their width when the page is rendered.
constexpr int32_t kBarCodeDpi = 300;

// A picture's placement, put back when this goes.
class HeldPlacement {
public:
    // Reads all five placement values at once. The picture is held by reference, so it must
    // outlive this object.
    explicit HeldPlacement(cabi::VMPicture& picture) : picture_(picture) {
        picture.GetPlacement(target_, source_, &mode_, &scale_, &transparency_);
    }
    // A copy would write the placement back a second time, at whatever moment it went, so copying
    // is ruled out.
    HeldPlacement(const HeldPlacement&) = delete;
    HeldPlacement& operator=(const HeldPlacement&) = delete;
    // Runs on each way out of the calling method, so an early return after the placement was read
    // still leaves the picture as it was found.
    ~HeldPlacement() { picture_.SetPlacement(target_, source_, mode_, scale_, transparency_); }
    const int32_t* Target() const { return target_; }
    // The picture drawn into the whole bitmap as it would be into its
    // target (its own size stretched to the target it was given).
    bool DrawInto(ElementBitmap& bitmap, int32_t width, int32_t height) {
        // Tested before the picture is touched: without a bitmap its placement isn't changed at
        // all.
        if (!bitmap.Ready()) return false;
        const int32_t box[4] = {0, 0, width, height};
        // A natural size picture would not follow the box, so its mode is switched to stretched.
        // The other modes, the source rectangle, the scale and the transparency are passed on as
        // they were read.
        const uint32_t mode = mode_ == cabi::kPictureNaturalSize ? cabi::kPictureStretched : mode_;
        picture_.SetPlacement(box, source_, mode, scale_, transparency_);
        // Draw answers zero on success, so a non-zero result becomes false here and the caller
        // sends no element.
        return picture_.Draw(bitmap.Context()) == 0;
    }

private:
    cabi::VMPicture& picture_;
    int32_t target_[4] = {};
    int32_t source_[4] = {};
    uint32_t mode_ = 0, scale_ = 100, transparency_ = 0;
};

CXString FileNameOf(const CXString& path) {
    CXString folder, base, extension;
    frame::SplitPathFolder(path.GetText(), &folder, &base, &extension);
    base.Append(extension.GetText());
    return base;
}

}  // namespace

// Turns a target in device units into the element's rectangle. The margins come off first, because
// element positions count from the printable corner: with margins of 100, a target of 300, 300,
// 900, 600 is converted from 200, 200, 800, 500. An empty or inverted target is refused.
bool HtmlDestination::PlacePicture(cabi::PageElementRecord& element, const int32_t target[4]) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || target[2] <= target[0] || target[3] <= target[1]) return false;
    const int32_t left = canvas->GetLeftMargin(), top = canvas->GetTopMargin();
    SetRectangle(element, DeviceToMm(target[0] - left, kHorizontalAxis), DeviceToMm(target[1] - top, kVerticalAxis),
                 DeviceToMm(target[2] - left, kHorizontalAxis), DeviceToMm(target[3] - top, kVerticalAxis));
    element.width = element.imageWidth = element.right - element.left;
    element.height = element.imageHeight = element.bottom - element.top;
    // Tested again after the conversion, since a target of a few device units can pass the first
    // test and still come to nothing in page units.
    return element.width > 0 && element.height > 0;
}

// Sends the element only once its file has been written; if the service, the file name or the save
// fails, it returns false and the page gets no reference to a missing picture.
bool HtmlDestination::SaveImageElement(cabi::PageElementRecord& element, ElementBitmap& bitmap) {
    cabi::VMImageService* images = GetMainImageObject(job_ ? &job_->ErrorInfo() : nullptr);
    if (!images) return false;
    const CXString path = NewImageFileName();
    if (path.IsEmpty() || !images->SaveBitmap(bitmap.Drawn(), path.GetText(), kGifFormat)) return false;
    // The full path is remembered here, while the element below carries just the file name without
    // its folder.
    imageFiles_.emplace_back(path.GetText());
    const CXString name = FileNameOf(path);
    // The name stays in a local of its own, so that its text still exists while SendElement runs.
    element.imageName = name.GetText();
    SendElement(element);
    return true;
}

void HtmlDestination::PrintImageFile(void* object, const uint32_t*) {
    auto* picture = static_cast<cabi::VMPicture*>(object);
    cabi::PageElementRecord element{};
    if (!picture || !PrepareElement(element, cabi::kElementImage)) return;
    DestinationLock lock(*this);
    // Declared after the lock and therefore destroyed before it, so the placement is put back
    // while the destination is still locked.
    HeldPlacement held(*picture);
    if (!PlacePicture(element, held.Target())) return;
    element.mode = kPicture;
    ElementBitmap bitmap(element.width, element.height);
    if (held.DrawInto(bitmap, element.width, element.height)) SaveImageElement(element, bitmap);
}

void HtmlDestination::PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                                   uint32_t options, const uint32_t* optionValues) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementImage)) return;
    SetRectangle(element, x1, y1, x2, y2);
    element.width = element.right - element.left;
    element.height = element.bottom - element.top;
    element.mode = kShape;
    DestinationLock lock(*this);
    // The box starts at 0, 0 because the bitmap holds the bar code alone; its place on the page
    // comes from the element's rectangle.
    const int32_t box[4] = {0, 0, element.width, element.height};
    cabi::VMBarCodeObject* bars = PrepareBarCode(value, type, box, options, optionValues);
    ElementBitmap bitmap(element.width, element.height);
    if (!bars || !bitmap.Ready()) return;
    // A non-zero result is an error: its text is reported and no element is sent.
    if (bars->Draw(bitmap.Context(), 0)) return ReportBarCodeError(*value, bars->GetErrorText());
    SaveImageElement(element, bitmap);
}

// The bitmap is lent, not given away: callers keep the ElementBitmap alive until SendElement has
// returned. The display size is the element's size on the page, which can differ from the number
// of pixels in the bitmap.
void PdfDestination::SendPictureElement(cabi::PageElementRecord& element, ElementBitmap& bitmap) {
    element.type = cabi::kElementImage;
    element.one128 = 1;
    element.picture = bitmap.Drawn();
    element.displayWidth = element.width;
    element.displayHeight = element.height;
    SendElement(element);
}

void PdfDestination::PrintImageFile(void* object, const uint32_t*) {
    auto* picture = static_cast<cabi::VMPicture*>(object);
    cabi::PageElementRecord element{};
    if (!picture || !PrepareElement(element, cabi::kElementImage)) return;
    DestinationLock lock(*this);
    HeldPlacement held(*picture);
    if (!PlacePicture(element, held.Target())) return;
    element.mode = kind_ == kPclKind ? kOutline : kPicture;
    const int32_t* target = held.Target();
    // The bitmap gets the target's size in device units, not the element's page units, so the
    // picture keeps the device's resolution. The target pointer stays good during DrawInto, which
    // changes the picture's placement but not the held copy.
    const int32_t width = target[2] - target[0], height = target[3] - target[1];
    ElementBitmap bitmap(width, height);
    if (held.DrawInto(bitmap, width, height)) SendPictureElement(element, bitmap);
}

void PdfDestination::PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2, double y2,
                                  uint32_t options, const uint32_t* optionValues) {
    cabi::PageElementRecord element{};
    if (!PrepareElement(element, cabi::kElementImage)) return;
    SetRectangle(element, x1, y1, x2, y2);
    element.width = element.imageWidth = element.right - element.left;
    element.height = element.imageHeight = element.bottom - element.top;
    element.mode = kPicture;
    element.generatedImage = 1;
    DestinationLock lock(*this);
    // At least 1, so that a resolution of zero can't lead to a division by zero below.
    const int32_t dpi = std::max(element.resolution, 1);
    // Rounded up to a whole factor: at 96 dots per inch (300 + 95) / 96 gives 4, so the bars are
    // drawn at 384; from 300 upwards the factor is 1. A whole factor makes each device dot the
    // same number of bitmap pixels.
    const int32_t factor = (kBarCodeDpi + dpi - 1) / dpi;
    const int32_t box[4] = {0, 0, element.deviceWidth * factor, element.deviceHeight * factor};
    cabi::VMBarCodeObject* bars = PrepareBarCode(value, type, box, options, optionValues);
    ElementBitmap bitmap(box[2], box[3]);
    if (!bars || !bitmap.Ready()) return;
    if (bars->Draw(bitmap.Context(), 0)) return ReportBarCodeError(*value, bars->GetErrorText());
    SendPictureElement(element, bitmap);
}

}  // namespace print
