// The printer types the configuration window offers, one a line: those of
// the VM's page object "PageHTML" of kind 44 (empty without one).
#pragma once

#include "frame/text/xstring.h"

namespace print {

CXString PrinterTypesText();

}  // namespace print
