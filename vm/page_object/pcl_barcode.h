// Bar codes of the PCL kind drawn by libzint into pixels of a given size
// (white background, black bars).
#pragma once
#include <cstdint>
#include <string>

#include "vm/page_object/page_element.h"

namespace vm {

// The zint symbology of an element's bar-code type: 0 and unknown types
// give Code 128.
PagePixels RenderBarCode(const std::u16string& value, int32_t type, int32_t width, int32_t height);

}  // namespace vm
