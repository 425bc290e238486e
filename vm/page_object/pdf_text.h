// Texts on a cairo page in the Liberation faces: the face a font name maps
// to, and a text drawn with its top left corner at a point.
#pragma once
#include <cairo.h>

#include "vm/page_object/page_element.h"

namespace vm {

// "Arial" and unknown faces give "Liberation Sans", "Times New Roman"
// "Liberation Serif", "Courier New" "Liberation Mono".
const char* LiberationFace(const std::string& face);
void DrawPdfText(cairo_t* cairo, const PageElement& element, double x, double y);

}  // namespace vm
