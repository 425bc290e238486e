#include "report/run/value_truths.h"

#include "values/value.h"

namespace report {

bool VmHolds(CellComparison compare, const CXValue& left, const CXValue& right) {
    CXValue truth;
    int32_t word = 0;
    return compare(&left, &right, &truth) < 100 && CXValue::nGetBoolean(&truth, &word) == 0 && word;
}

}  // namespace report
