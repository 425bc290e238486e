// The canvas of a registered printer: it measures on its own memory context
// at 96 dots per inch and draws nothing, as the memory-bitmap canvas does;
// the printer's output goes through its page object.
#pragma once

#include "print/engine/canvas/memory_bitmap_canvas.h"

namespace print {

class RegisteredPrinterCanvas final : public MemoryBitmapCanvas {};

}  // namespace print
