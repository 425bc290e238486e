#include "vm/print_services/picture_object.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"
#include "vm/print_services/counted_object.h"
#include "vm/print_services/image_decoding.h"
#include "vm/print_services/memory_bitmap.h"

namespace vm {
namespace {

constexpr double kPictureDpi = 96.0;
constexpr double kMmPerInch = 25.4;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kWhite = 0xFFFFFF;

struct Box {
    int32_t left, top, right, bottom;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

class Picture final : public cabi::VMPicture, CountedObject {
public:
    explicit Picture(DecodedImage&& image) : image_(std::move(image)) {
        source_ = {0, 0, image_.width, image_.height};
    }
    void AddReference() override { Hold(); }
    void Release() override { Drop(); }
    int32_t GetPixelWidth() override { return image_.width; }
    int32_t GetPixelHeight() override { return image_.height; }
    double GetWidthMm() override { return image_.width * kMmPerInch / kPictureDpi; }
    double GetHeightMm() override { return image_.height * kMmPerInch / kPictureDpi; }
    void SetPlacement(const int32_t target[4], const int32_t* source, uint32_t mode, uint32_t scale,
                      uint32_t transparency) override {
        target_ = {target[0], target[1], target[2], target[3]};
        source_ = {0, 0, image_.width, image_.height};
        if (source) {
            source_ = {std::clamp(source[0], 0, image_.width), std::clamp(source[1], 0, image_.height),
                       std::clamp(source[2], 0, image_.width), std::clamp(source[3], 0, image_.height)};
        }
        mode_ = mode;
        scale_ = scale ? scale : 100;
        transparency_ = transparency;
    }
    uint32_t Draw(void* context) override;
    void GetPlacement(int32_t target[4], int32_t source[4], uint32_t* mode, uint32_t* scale,
                      uint32_t* transparency) override {
        const int32_t t[4] = {target_.left, target_.top, target_.right, target_.bottom};
        const int32_t s[4] = {source_.left, source_.top, source_.right, source_.bottom};
        std::copy(t, t + 4, target);
        std::copy(s, s + 4, source);
        *mode = mode_;
        *scale = scale_;
        *transparency = transparency_;
    }

private:
    Box DrawnBox(HDC dc) const;
    bool Clear(uint32_t pixel) const {
        return (pixel >> 24) < 0x80 || (transparency_ == cabi::kPictureMagentaClear && (pixel & kWhite) == kMagenta);
    }

    DecodedImage image_;
    Box target_{};
    Box source_{};
    uint32_t mode_ = cabi::kPictureStretched;
    uint32_t scale_ = 100;
    uint32_t transparency_ = cabi::kPictureAlphaOnly;
};

Box Picture::DrawnBox(HDC dc) const {
    const int32_t naturalWidth =
        int32_t(int64_t(source_.Width()) * GetDeviceCaps(dc, LOGPIXELSX) * scale_ / (100 * int64_t(kPictureDpi)));
    const int32_t naturalHeight =
        int32_t(int64_t(source_.Height()) * GetDeviceCaps(dc, LOGPIXELSY) * scale_ / (100 * int64_t(kPictureDpi)));
    const Box& t = target_;
    switch (mode_) {
    case cabi::kPictureNaturalSize: return {t.left, t.top, t.left + naturalWidth, t.top + naturalHeight};
    case cabi::kPictureCentred: {
        const int32_t x = t.left + (t.Width() - naturalWidth) / 2, y = t.top + (t.Height() - naturalHeight) / 2;
        return {x, y, x + naturalWidth, y + naturalHeight};
    }
    case cabi::kPictureFitted: {
        // The largest box of the source's proportions inside the target.
        int32_t width = t.Width();
        int32_t height = int32_t(int64_t(width) * source_.Height() / std::max(source_.Width(), 1));
        if (height > t.Height()) {
            height = t.Height();
            width = int32_t(int64_t(height) * source_.Width() / std::max(source_.Height(), 1));
        }
        const int32_t x = t.left + (t.Width() - width) / 2, y = t.top + (t.Height() - height) / 2;
        return {x, y, x + width, y + height};
    }
    default: return t;
    }
}

uint32_t Picture::Draw(void* context) {
    auto* dc = static_cast<HDC>(context);
    if (!dc) return 1;
    const Box drawn = DrawnBox(dc);
    const Box shown{std::max(drawn.left, target_.left), std::max(drawn.top, target_.top),
                    std::min(drawn.right, target_.right), std::min(drawn.bottom, target_.bottom)};
    if (shown.Width() <= 0 || shown.Height() <= 0 || source_.Width() <= 0 || source_.Height() <= 0) return 0;
    MemoryBitmap colours(dc, shown.Width(), shown.Height());
    MemoryBitmap mask(dc, shown.Width(), shown.Height());
    if (!colours.Ready() || !mask.Ready()) return 1;
    bool anyClear = false;
    for (int32_t y = 0; y < shown.Height(); ++y) {
        const int64_t sy = source_.top + int64_t(y + shown.top - drawn.top) * source_.Height() / drawn.Height();
        for (int32_t x = 0; x < shown.Width(); ++x) {
            const int64_t sx = source_.left + int64_t(x + shown.left - drawn.left) * source_.Width() / drawn.Width();
            const uint32_t pixel = image_.pixels[size_t(sy) * size_t(image_.width) + size_t(sx)];
            const bool clear = Clear(pixel);
            anyClear |= clear;
            const size_t at = size_t(y) * size_t(shown.Width()) + size_t(x);
            colours.Bits()[at] = clear ? 0 : pixel & kWhite;
            mask.Bits()[at] = clear ? kWhite : 0;
        }
    }
    if (!anyClear)
        return BitBlt(dc, shown.left, shown.top, shown.Width(), shown.Height(), colours.Context(), 0, 0, SRCCOPY) ? 0 : 1;
    const bool masked = BitBlt(dc, shown.left, shown.top, shown.Width(), shown.Height(), mask.Context(), 0, 0, SRCAND);
    const bool painted =
        BitBlt(dc, shown.left, shown.top, shown.Width(), shown.Height(), colours.Context(), 0, 0, SRCPAINT);
    return masked && painted ? 0 : 1;
}

}  // namespace

cabi::VMPicture* NewPicture(DecodedImage&& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    return new Picture(std::move(image));
}

}  // namespace vm
