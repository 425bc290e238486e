// VMPicture: an image that the VM's image service loaded (PNG, BMP or GIF),
// counted; called by slot. Its own size counts at 96 dots per inch. Where
// it draws is set first (device units of the context it draws on), then
// Draw puts it there.
#pragma once
#include <cstdint>

namespace cabi {

// Placement modes.
enum VMPictureMode : uint32_t {
    kPictureNaturalSize = 1,  // its own size times the scale, from the target's top left
    kPictureStretched = 3,    // the whole target
    kPictureFitted = 4,       // the largest size of its proportions, centred
    kPictureFilled = 5,       // the whole target
    kPictureCentred = 6,      // its own size, centred
};

// Transparency settings: 1 alpha only, 2 magenta pixels too.
enum VMPictureTransparency : uint32_t { kPictureAlphaOnly = 1, kPictureMagentaClear = 2 };

class VMPicture {
public:
    virtual void AddReference() = 0;
    virtual void Release() = 0;
    virtual int32_t GetPixelWidth() = 0;
    virtual int32_t GetPixelHeight() = 0;
    virtual double GetWidthMm() = 0;
    virtual double GetHeightMm() = 0;
    // {left, top, right, bottom}; a null source is the whole image (pixels).
    virtual void SetPlacement(const int32_t target[4], const int32_t* source, uint32_t mode, uint32_t scale,
                              uint32_t transparency) = 0;
    // 0 when drawn; nothing drawn for an empty target.
    virtual uint32_t Draw(void* dc) = 0;
    // What SetPlacement last set, the source in pixels (the whole image
    // when none was given).
    virtual void GetPlacement(int32_t target[4], int32_t source[4], uint32_t* mode, uint32_t* scale,
                              uint32_t* transparency) = 0;
};

}  // namespace cabi
