// A chart font description as the system's font record, its height in
// pixels at the screen's resolution.
#pragma once

#include "frame/drawing/font_desc.h"
#include "platform/gdi/gdi_records.h"

namespace chart {

void FontDescToLogFont(const frame::CXFontDesc& font, LOGFONTW* out);

}  // namespace chart
