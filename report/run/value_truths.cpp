#include "report/run/value_truths.h"

#include "values/value.h"
#include "values/value_calc.h"

namespace report {

bool VmHolds(CellComparison compare, const CXValue& left, const CXValue& right) {
    CXValue truth;
    int32_t word = 0;
    return compare(&left, &right, &truth) < 100 && CXValue::nGetBoolean(&truth, &word) == 0 && word;
}

bool HasValue(const CXValue& value) { return value.Type() && !value.IsNull(); }

bool SameValue(const CXValue& a, const CXValue& b) { return VmHolds(nValueEqualToCell, a, b); }

}  // namespace report
