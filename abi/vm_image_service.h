// VMImageService: the image result of the VM's "MainIMG" object, which a
// component keeps for its life; called by slot.
#pragma once
#include <cstdint>

#include "abi/vm_image_list.h"
#include "abi/vm_picture.h"
#include "abi/vm_released_object.h"

namespace cabi {

class VMImageService {
public:
    virtual void Release() = 0;
    // An image read from a file (a device path) or from the bytes of one;
    // null when it cannot be read. The caller releases it.
    virtual VMPicture* LoadFile(const char16_t* path) = 0;
    virtual VMPicture* LoadData(const uint8_t* bytes, uint32_t size) = 0;
    // The picture of an image data value, from its handle; null when the
    // handle names no readable image. The caller releases it.
    virtual VMPicture* LoadValue(uint32_t handle) = 0;
    virtual VMImageList* CreateList() = 0;
    // Links the images of a report object into `list`, for `caller` when
    // given; the link is released by its holder. Null on failure.
    virtual VMReleasedObject* LinkReport(VMImageList* list, void* reportObject, void* caller) = 0;
    // Saves a bitmap (an HBITMAP) under a file name, as GIF for a ".gif"
    // name, PNG for a ".png"
    // name and BMP otherwise; non-zero when saved.
    virtual uint32_t SaveBitmap(void* bitmap, const char16_t* path, uint32_t flags) = 0;
};

}  // namespace cabi
