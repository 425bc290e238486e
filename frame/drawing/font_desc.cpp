#include "frame/drawing/font_desc.h"

#include <algorithm>
#include <iterator>

namespace frame {

CXFontDesc::CXFontDesc() : reserved(0) { SetFaceName(u"Arial"); }

void CXFontDesc::SetFaceName(const char16_t* name) {
    std::fill(std::begin(faceName), std::end(faceName), u'\0');
    for (uint32_t i = 0; name && i < kFaceUnits && name[i]; ++i) faceName[i] = name[i];
    faceName[kFaceUnits - 1] = 0;
}

}  // namespace frame
