// CXFontDesc: the counted font description the report hands to the VM as
// a value of type 65 (a control's font).
#pragma once
#include <cstdint>

#include "frame/object/ref_counted.h"

namespace frame {

class CXFontDesc : public CXRefCounted {
public:
    static constexpr uint32_t kFaceUnits = 32;
    static constexpr uint32_t kUnderline = 2;
    static constexpr uint32_t kItalic = 4;
    static constexpr uint32_t kBold = 8;
    static constexpr uint32_t kStrikeOut = 16;

    CXFontDesc();
    // At most 31 units are kept; the 32nd is always 0.
    void SetFaceName(const char16_t* name);

    char16_t faceName[kFaceUnits];
    uint32_t styleFlags = 1;
    int32_t size = 12;  // points
    int32_t angle = 0;  // degrees
    uint32_t colour = uint32_t(-3);
    uint32_t reserved;
    uint32_t further[4] = {1, 0, 0, 0};
};

}  // namespace frame
