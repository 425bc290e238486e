// RunningCalculation: the running state of a calculated control (sum,
// average, percentage, count, minimum, maximum, copy, page number), fed by
// the run engine and shown in the control. Owned by the report's list.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "values/value.h"

namespace cabi {
class DatabaseItem;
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

// Sums and counts, over the report or over a group.
bool IsSumKind(uint32_t kind);
bool IsCountKind(uint32_t kind);

class RunningCalculation {
public:
    RunningCalculation(ControlObject* control, const RunningCalculationSettings& settings);
    ~RunningCalculation();
    RunningCalculation(const RunningCalculation&) = delete;
    RunningCalculation& operator=(const RunningCalculation&) = delete;

    // Feeds one value by the kind's rule; the control then shows the result.
    void Accumulate(const CXValue* value);
    // The percentage base grows by the value (the pre-pass).
    void AddToBase(const CXValue* value);
    // The result set from outside (the control's Valeur). `restoreMode`:
    // the saved result follows the change.
    void SetResult(const CXValue* value, bool restoreMode);
    void Reset();
    // Only the kinds a group resets (4, 5, 9, 10, 11).
    void ResetForGroup();
    void ResetAll();
    void SwapWithPrevious();
    void SwapWithSaved();
    void SaveResult();
    // The result, in the display currency when the currency flag is set.
    void GetDisplayValue(CXValue* out) const;
    // Kinds a group resets, and kinds that run over the whole report.
    bool ResetByGroup() const;
    void ReleaseReader();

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
    // The item the source found for the operand, read at the index.
    cabi::DatabaseItem* externalReader = nullptr;
    int32_t readerIndex = -1;

private:
    // A counted value, a number unless the kind is a count.
    void Feed(const CXValue* value);
    // A fed value that was empty or null.
    void EndWithoutValue();
    // The result and the other cell change places; sums and counts follow.
    void ExchangeResult(CXValue& other);
};

}  // namespace report
