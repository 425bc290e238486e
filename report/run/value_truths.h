// A comparison through the VM's procedures read as a truth: a comparison
// the VM cannot make is false.
#pragma once
#include <cstdint>

class CXValue;

namespace report {

using CellComparison = uint32_t (*)(const CXValue*, const CXValue*, CXValue*);

bool VmHolds(CellComparison compare, const CXValue& left, const CXValue& right);

}  // namespace report
