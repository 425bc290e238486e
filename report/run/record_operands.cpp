#include "report/run/record_operands.h"

#include <string_view>

#include "abi/database_context.h"
#include "report/elements/script_values.h"
#include "report/run/data_source.h"
#include "report/run/running_calculation.h"

namespace report {
namespace {

// Two calculations read the same value when they read the same item the same way.
bool SameOperand(const RunningCalculation& a, const RunningCalculation& b) {
    return (a.externalReader != nullptr) == (b.externalReader != nullptr) && a.readerIndex == b.readerIndex &&
           std::u16string_view(a.operandName.GetText()) == b.operandName.GetText();
}

}  // namespace

bool RecordOperands::Read(const RunningCalculation& calculation, CXValue* out) {
    for (const Operand& operand : read_) {
        if (!SameOperand(*operand.reader, calculation)) continue;
        CopyValue(&operand.value, out);
        return operand.found;
    }
    const bool found = ReadFromSource(calculation, out);
    read_.push_back({&calculation, found, *out});
    return found;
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
