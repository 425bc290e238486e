// An element of a page as the page object keeps it: the record's values
// and copies of its texts and picture, since the record and what it points
// to live only for the AddElement call.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/page_object.h"

namespace vm {

// A picture's pixels, top row first, 0x00RRGGBB.
struct PagePixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> rgb;
};

struct PageElement {
    uint32_t type = 0;
    std::u16string text;
    int32_t left = 0, top = 0, right = 0, bottom = 0, width = 0, height = 0;
    int32_t thickness = 0;
    uint32_t mode = 0;
    std::string face;
    double size = 0.0;
    bool italic = false;
    bool bold = false;
    int32_t widthStyle = 0;
    uint32_t decoration = 0;
    uint32_t colour = 0;
    uint32_t fill = 0xFFFFFFFF;
    int32_t horizontalAlign = 0;
    int32_t verticalAlign = 0;
    std::u16string imageName;
    int32_t borderThickness = 0;
    uint32_t borderColour = 0;
    int32_t lineStyle = 0;
    uint32_t newLine = 0;
    std::u16string linkAddress, link, target;
    int32_t angle = 0;
    int32_t displayWidth = 0, displayHeight = 0;
    int32_t cornerWidth = 0, cornerHeight = 0;
    PagePixels picture;
    // Bar codes of the PCL kind: the item's value and type.
    std::u16string barCodeValue;
    int32_t barCodeType = 0;
};

PageElement CopyElement(const cabi::PageElementRecord& record);

// The pixels of a bitmap handle; empty for anything else.
PagePixels ReadBitmapPixels(void* bitmap);

}  // namespace vm
