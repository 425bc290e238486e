// A chart's presentation settings as an XML text and back, through the
// VM's "XMLDoc" object: root "Dravix_Graphe" and 21 children in a fixed
// order, fonts as 13-child elements, serialised as ISO-8859-1. Saving
// writes the current settings (as last drawn); loading applies a text to
// the pending ones through the setters, which refuse bad values with 60003.
#pragma once
#include <cstdint>
#include <string>

class CXError;

namespace cabi {
class IXVMHost;
}

namespace chart {

class ChartObject;

// 0, with the error object's state 2 when there is no XML object.
uint32_t SaveParameters(const ChartObject& chart, cabi::IXVMHost* link, std::u16string& text, CXError* error);
uint32_t LoadParameters(ChartObject& chart, cabi::IXVMHost* link, const std::u16string& text, CXError* error);

}  // namespace chart
