/*
 * Carries a control's type through its indices one at a time, where the class picks the rule, the
 * type is the key, and the result becomes the key for the next index.
 */
#include "compiler/resolve/control_index_walk.h"

#include "compiler/symbols/property_dictionary.h"

namespace compiler {
namespace {

constexpr int32_t kFirstTableClass = 3, kSecondTableClass = 5, kColumnClass = 8;
constexpr int32_t kColumnsType = 33, kFailed = -1;

int32_t Step(cabi::PropertyCatalogue* catalogue, StepControl& control) {
    switch (control.indexClass) {
        case kFirstTableClass:
        case kSecondTableClass:
            if (control.type == kColumnsType) {
                // From class 5 and type 33, one index gives class 8 and type 1, a second gives
                // type 2, and a third fails with -1.
                control.indexClass = kColumnClass;
                return 1;
            }
            if (!catalogue) return kFailed;
            return ControlIndex(*catalogue,
                                control.indexClass == kFirstTableClass ? ControlIndexTable::First
                                                                       : ControlIndexTable::Second,
                                control.type);
        case kColumnClass: return control.type == 0 ? 1 : control.type == 1 ? 2 : kFailed;
        default: return kFailed;
    }
}

}  // namespace

StepControl WalkControlIndices(cabi::PropertyCatalogue* catalogue, StepControl control, uint32_t indices) {
    // Stops at the first failure, so -1 is never used as a key. With no indices the control comes
    // back unchanged.
    for (uint32_t i = 0; i < indices && control.type != kFailed; ++i) control.type = Step(catalogue, control);
    return control;
}

}  // namespace compiler
