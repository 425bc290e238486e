#include "report/run/running_calculation.h"

namespace report {

// Result and accumulator start as the real 0; minimum kinds start empty.
RunningCalculation::RunningCalculation(ControlObject* control, const RunningCalculationSettings& settings)
    : operandName(settings.operandName ? settings.operandName : u""),
      kind(settings.kind),
      group(settings.group),
      maskText(settings.maskText ? settings.maskText : u""),
      valueType(settings.valueType),
      currencyFlag(settings.currencyFlag),
      sourceCurrency(settings.sourceCurrency),
      targetCurrency(settings.targetCurrency),
      currencyOptions{settings.roundingOption, 0},
      currencyTable(settings.currencyTable),
      controlOption(settings.controlOption),
      control(control) {
    CXValue::SetType12(&accumulator, 0.0);
    if (kind != 7 && kind != 10) CXValue::SetType12(&result, 0.0);
}

}  // namespace report
