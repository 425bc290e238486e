// The pictures of "MainIMG": a decoded image placed and drawn on a device
// context through a memory context (a mask first where pixels are clear).
#pragma once

#include "abi/vm_picture.h"

namespace vm {

struct DecodedImage;

// A picture of the image, or null for an empty one; the caller releases it.
cabi::VMPicture* NewPicture(DecodedImage&& image);

}  // namespace vm
