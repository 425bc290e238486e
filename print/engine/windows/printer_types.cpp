#include "print/engine/windows/printer_types.h"

namespace print {

CXString PrinterTypesText() { return CXString(); }

}  // namespace print
