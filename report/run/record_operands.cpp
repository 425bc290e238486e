#include "report/run/record_operands.h"

#include "abi/database_context.h"
#include "report/run/data_source.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

// Two calculations read the same value when they read the same item the same way.
bool SameOperand(const RunningCalculation& a, const RunningCalculation& b) {
    return (a.externalReader != nullptr) == (b.externalReader != nullptr) && a.readerIndex == b.readerIndex &&
           a.operandName.Equals(b.operandName);
}

}  // namespace

const CXValue* RecordOperands::Read(const RunningCalculation& calculation) {
    for (const Operand& operand : read_)
        if (SameOperand(*operand.reader, calculation)) return operand.found ? &operand.value : nullptr;
    // A record's calculations read a handful of items.
    if (read_.empty()) read_.reserve(4);
    Operand& made = read_.emplace_back(Operand{&calculation, false, {}});
    made.found = ReadFromSource(calculation, &made.value);
    return made.found ? &made.value : nullptr;
}

// An item that cannot be read is empty.
bool RecordOperands::ReadFromSource(const RunningCalculation& calculation, CXValue* out) {
    if (calculation.externalReader) {
        const uint32_t index = calculation.readerIndex < 0 ? 0 : uint32_t(calculation.readerIndex);
        if (!calculation.externalReader->Property(cabi::kItemNullState, index) &&
            !calculation.externalReader->ReadValue(index, out))
            CXValue::Clear(out);
        return true;
    }
    return calculation.operandName.IsEmpty() || source_.GetItemValue(calculation.operandName.GetText(), out);
}

}  // namespace report
