// Text values compared unit for unit, without the VM.
#pragma once

#include "values/value.h"

namespace report {

// Both values are plain texts (type 18, no flag) alike unit for unit.
bool SameTextValues(const CXValue& a, const CXValue& b);

}  // namespace report
