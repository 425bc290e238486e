// The printer types the configuration window offers, one a line: those of
// the VM's page object "PageHTML" of kind 44 (empty until the component
// reaches that object).
#pragma once

#include "frame/text/xstring.h"

namespace print {

CXString PrinterTypesText();

}  // namespace print
