// A comparison through the VM's procedures read as a truth: a comparison
// the VM cannot make is false. Also the value truths the run shares.
#pragma once
#include <cstdint>

class CXValue;

namespace report {

using CellComparison = uint32_t (*)(const CXValue*, const CXValue*, CXValue*);

bool VmHolds(CellComparison compare, const CXValue& left, const CXValue& right);
// A typed value that is not null.
bool HasValue(const CXValue& value);
// The VM's equality of two values.
bool SameValue(const CXValue& a, const CXValue& b);

}  // namespace report
