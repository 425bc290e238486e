#include "report/run/break_key.h"

#include "report/elements/script_values.h"
#include "report/run/text_values.h"
#include "report/run/value_truths.h"
#include "values/value_calc.h"

namespace report {

// An empty or null value never starts a group; a comparison the VM
// cannot make counts as equal. Two texts alike unit for unit are equal
// under any comparison the VM makes, so the VM is asked only about texts
// that differ.
uint32_t BreakKey::HasChanged(const CXValue* value) {
    if (value->Type() == 0 || value->IsNull()) return 0;
    if (lastValue.Type() && !lastValue.IsNull()) {
        if (lastValue.Type() != value->Type()) CXValue::ConvertTo(&lastValue, value->Type());
        if (SameTextValues(*value, lastValue) || !VmHolds(nValueDifferentToCell, *value, lastValue)) return 0;
    }
    CopyValue(value, &lastValue);
    return 1;
}

}  // namespace report
