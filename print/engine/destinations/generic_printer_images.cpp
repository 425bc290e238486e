// The images of the generic printer destination, through the VM's image
// service ("MainIMG"): sizes, loading and placing pictures.
#include <algorithm>

#include "abi/vm_image_service.h"
#include "abi/vm_picture.h"
#include "frame/streams/memory_stream.h"
#include "print/engine/canvas/canvas.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"

namespace print {
namespace {

// Lower and higher codes fold onto these two ends, so -5 acts like -1 and 5000 like 999.
constexpr int32_t kLowestQuality = -1;
constexpr int32_t kHighestQuality = 999;
constexpr uint32_t kFullScale = 100;

struct PictureMode {
    uint32_t mode;
    uint32_t scale;
};

// Quality codes, clamped to -1 and 999, to the picture's modes.
PictureMode ModeOfQuality(int32_t quality, bool rightGiven) {
    // Clamping first means the switch sees just -1 to 999. The codes -1, 0, 1 and 999 have cases
    // of their own, and 2 to 998 fall to the default, where the code can double as a percentage.
    switch (std::clamp(quality, kLowestQuality, kHighestQuality)) {
    case -1: return {rightGiven ? cabi::kPictureStretched : cabi::kPictureNaturalSize, kFullScale};
    case 0: return {cabi::kPictureFilled, kFullScale};
    case 1: return {cabi::kPictureFitted, kFullScale};
    case kHighestQuality: return {cabi::kPictureCentred, kFullScale};
    // With no right edge the code is the scale: 50 draws at half the natural size. With a right
    // edge the target rectangle sets the size, so the scale stays at 100.
    default: return {cabi::kPictureStretched, rightGiven ? kFullScale : uint32_t(std::clamp(quality, 2, 998))};
    }
}

// The product is taken in 64 bits so that two large factors do not overflow before the division.
// Adding c / 2 rounds a non-negative result to nearest: 333 * 50 / 100 gives (16650 + 50) / 100 =
// 167.
int32_t MulDivRound(int64_t a, int64_t b, int64_t c) { return int32_t((a * b + c / 2) / c); }

// The picture of a stream's bytes; null when it holds none.
cabi::VMPicture* PictureOfStream(cabi::VMImageService& images, CXMemoryStream* data) {
    if (!data) return nullptr;
    // Decoding has to come before the buffer and length are read below, since they are what the
    // image service is given. A stream that fails to decode counts as holding no picture.
    if (data->IsEncoded() && !data->Decode()) return nullptr;
    if (!data->GetBuffer() || !data->GetLength()) return nullptr;
    return images.LoadData(data->GetBuffer(), data->GetLength());
}

// A picture's size in mm through `measure`, released after; 0 without one.
template <typename Measure>
double SizeOf(cabi::VMPicture* picture, Measure measure) {
    if (!picture) return 0.0;
    // The size is read before Release because the picture may be gone once this reference is
    // dropped.
    const double size = measure(*picture);
    picture->Release();
    return size;
}

cabi::VMImageService* ImageService(PrintController* job) {
    // Errors of the image service go to the job's error info; without a job there is no place to
    // record them and null is passed.
    return GetMainImageObject(job ? &job->ErrorInfo() : nullptr);
}

cabi::VMPicture* PictureOfFile(cabi::VMImageService* images, const CXString* file) {
    // A missing service, a null name and an empty name all end as null, which SizeOf turns into 0
    // and LoadImage returns to its caller.
    return images && file && !file->IsEmpty() ? images->LoadFile(file->GetText()) : nullptr;
}

}  // namespace

double GenericPrinterDestination::GetImageWidth(const CXString* file) {
    return SizeOf(PictureOfFile(ImageService(job_), file), [](cabi::VMPicture& p) { return p.GetWidthMm(); });
}

double GenericPrinterDestination::GetImageHeight(const CXString* file) {
    return SizeOf(PictureOfFile(ImageService(job_), file), [](cabi::VMPicture& p) { return p.GetHeightMm(); });
}

double GenericPrinterDestination::GetImageWidthFromValue(void* value) {
    cabi::VMImageService* images = ImageService(job_);
    // The service is tested here because PictureOfStream takes it by reference and cannot be
    // handed null.
    if (!images) return 0.0;
    return SizeOf(PictureOfStream(*images, static_cast<CXMemoryStream*>(value)),
                  [](cabi::VMPicture& p) { return p.GetWidthMm(); });
}

double GenericPrinterDestination::GetImageHeightFromValue(void* value) {
    cabi::VMImageService* images = ImageService(job_);
    if (!images) return 0.0;
    return SizeOf(PictureOfStream(*images, static_cast<CXMemoryStream*>(value)),
                  [](cabi::VMPicture& p) { return p.GetHeightMm(); });
}

void GenericPrinterDestination::PrintImageFile(void* picture, const uint32_t*) {
    Canvas* canvas = EnsureCanvas();
    // The image service is needed only to be present; nothing is called on it. No placement is set
    // here, in contrast to DrawImage, so the picture is drawn with whatever placement it already
    // carries.
    if (!canvas || !picture || !ImageService(job_)) return;
    DestinationLock lock(*this);
    canvas->DrawPicture(picture);
}

bool GenericPrinterDestination::DrawImage(cabi::VMPicture* picture, int32_t quality,
                                          const cabi::ImagePlacement& place) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas || !picture) return false;
    // Exactly -1.0 marks an edge as not given; its position is then worked out from the picture's
    // own size.
    const bool rightGiven = place.x2 != -1.0;
    const bool bottomGiven = place.y2 != -1.0;
    const PictureMode mode = ModeOfQuality(quality, rightGiven);
    // Positions in `place` count from the margins, so the margin is added to each and the result
    // held inside the margin area. With a left margin of 100 and an area 2000 wide, a position
    // that converts to 3500 ends at 2100.
    const int32_t left = canvas->GetLeftMargin(), top = canvas->GetTopMargin();
    const int32_t right = left + canvas->GetMarginAreaWidthDevice();
    const int32_t bottom = top + canvas->GetMarginAreaHeightDevice();
    auto across = [&](double mm) { return std::clamp(left + canvas->MmToDevice(mm, kHorizontalAxis), left, right); };
    auto down = [&](double mm) { return std::clamp(top + canvas->MmToDevice(mm, kVerticalAxis), top, bottom); };
    int32_t target[4] = {across(place.x1), down(place.y1), 0, 0};
    // Without a right edge the natural width is scaled and cut at the margin. From 100, a picture
    // 400 units wide at scale 50 ends at 300.
    target[2] = rightGiven ? across(place.x2)
                           : std::min(right, target[0] + MulDivRound(canvas->MmToDevice(picture->GetWidthMm(),
                                                                                        kHorizontalAxis),
                                                                      mode.scale, kFullScale));
    // The scale depends on the right edge alone: with x2 given and y2 missing, the height is the
    // natural one at 100 percent.
    target[3] = bottomGiven ? down(place.y2)
                            : std::min(bottom, target[1] + MulDivRound(canvas->MmToDevice(picture->GetHeightMm(),
                                                                                          kVerticalAxis),
                                                                       mode.scale, kFullScale));
    // The part of the picture drawn, from mm of the picture to its pixels.
    const double perMmX = picture->GetPixelWidth() / std::max(picture->GetWidthMm(), 1e-9);
    // The lower bound keeps a picture that reports no height from causing a division by zero.
    const double perMmY = picture->GetPixelHeight() / std::max(picture->GetHeightMm(), 1e-9);
    // A picture 100 mm wide with 800 pixels has 8 pixels per mm, so a source left of 10 mm becomes
    // pixel 80. Fractions are cut off.
    const int32_t source[4] = {int32_t(place.sourceLeft * perMmX), int32_t(place.sourceTop * perMmY),
                               int32_t(place.sourceRight * perMmX), int32_t(place.sourceBottom * perMmY)};
    const uint32_t transparency =
        job_ && job_->MagentaIsTransparent() ? cabi::kPictureMagentaClear : cabi::kPictureAlphaOnly;
    // A sourceLeft of -1.0 alone decides that no source part is passed, whatever the other three
    // values hold. The placement must be set before DrawPicture, which receives nothing but the
    // picture.
    picture->SetPlacement(target, place.sourceLeft == -1.0 ? nullptr : source, mode.mode, mode.scale, transparency);
    DestinationLock lock(*this);
    canvas->DrawPicture(picture);
    return true;
}

void* GenericPrinterDestination::LoadImage(const CXString* file, int32_t quality, const cabi::ImagePlacement* place) {
    cabi::VMPicture* picture = PictureOfFile(ImageService(job_), file);
    // Without a placement the picture is only loaded. The drawing result is not looked at, so a
    // picture that could not be drawn is still returned, and the caller holds its reference.
    if (picture && place) DrawImage(picture, quality, *place);
    return picture;
}

void* GenericPrinterDestination::LoadImageFromObject(void* object, int32_t quality,
                                                     const cabi::ImagePlacement* place) {
    auto* picture = static_cast<cabi::VMPicture*>(object);
    if (!picture || !ImageService(job_)) return nullptr;
    // The added reference gives the caller one of its own to release, as with the pictures the two
    // loading methods return.
    picture->AddReference();
    if (place) DrawImage(picture, quality, *place);
    return picture;
}

void* GenericPrinterDestination::LoadImageFromData(CXMemoryStream* data, int32_t quality,
                                                   const cabi::ImagePlacement* place) {
    cabi::VMImageService* images = ImageService(job_);
    cabi::VMPicture* picture = images ? PictureOfStream(*images, data) : nullptr;
    if (picture && place) DrawImage(picture, quality, *place);
    return picture;
}

}  // namespace print
