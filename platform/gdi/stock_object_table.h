// The stock objects, made once and never deleted.
#pragma once
#include "platform/gdi/bitmap_surface.h"
#include "platform/gdi/pen_brush.h"

namespace platform::gdi {

class Font;

GdiObject* StockObject(int index);  // null for an unknown index
Pen* StockPen(int index);
Brush* StockBrush(int index);
Font* StockFont();
Bitmap* StockBitmap();  // the 1 x 1 monochrome bitmap of a fresh memory context

}  // namespace platform::gdi
