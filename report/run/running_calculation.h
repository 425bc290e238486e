// RunningCalculation: the running state of a calculated control (sum,
// average, percentage, count, minimum, maximum, copy, page number), fed by
// the run engine and shown in the control. Owned by the report's list.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "values/value.h"

namespace cabi {
struct CurrencyTableRecord;
}

namespace report {

class BreakKey;
class ControlObject;

// What the control gives its calculation.
struct RunningCalculationSettings {
    const char16_t* operandName;
    uint32_t kind;
    uint32_t controlOption;
    int32_t valueType;
    const char16_t* maskText;
    BreakKey* group;
    uint32_t currencyFlag;
    uint16_t sourceCurrency;
    uint16_t targetCurrency;
    uint32_t roundingOption;
    cabi::CurrencyTableRecord* currencyTable;
};

class RunningCalculation {
public:
    RunningCalculation(ControlObject* control, const RunningCalculationSettings& settings);

    int32_t count = 0;
    CXString operandName;
    uint32_t kind;
    CXValue result;
    CXValue accumulator;
    BreakKey* group;
    CXString maskText;
    int32_t valueType;
    CXValue previousResult;
    CXValue savedResult;
    uint32_t currencyFlag;
    uint16_t sourceCurrency;
    uint16_t targetCurrency;
    uint32_t currencyOptions[2];
    cabi::CurrencyTableRecord* currencyTable;
    uint32_t controlOption;
    uint32_t operandIsControl = 0;
    ControlObject* control;
    CXRefCounted* externalReader = nullptr;
    int32_t readerIndex = -1;
};

}  // namespace report
