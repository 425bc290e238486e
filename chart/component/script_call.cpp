/*
 * Gives a handler its arguments and carries its result back to the VM. Construction makes the
 * record the manager's current one and keeps the one before; destruction puts that back, so nested
 * calls must end in reverse order. The typed result methods pair a payload with its type code and
 * pass both to Result, which drops them when there is no record or call object.
 */
#include "chart/component/script_call.h"

#include <cstring>

#include "abi/vm_call_object.h"
#include "chart/component/chart_manager.h"
#include "frame/memory/script_string.h"
#include "values/value.h"

namespace chart {
namespace {

constexpr uint32_t kTruthType = 1;
constexpr uint32_t kIntegerType = 8;
constexpr uint32_t kRealType = 12;
constexpr uint32_t kStringType = 19;
constexpr uint32_t kCellType = 31;

}  // namespace

// The manager pointer must be a ComponentProxy address, hence the cast through that base before
// going down to ChartManager.
ScriptCall::ScriptCall(void* record, void* manager, void** args)
    : record_(static_cast<cabi::CallRecord*>(record)),
      manager_(static_cast<ChartManager*>(static_cast<cabi::ComponentProxy*>(manager))),
      args_(args) {
    previous_ = manager_->SwapCallRecord(record);
}

ScriptCall::~ScriptCall() { manager_->SwapCallRecord(previous_); }

double ScriptCall::Real(int i) const {
    double value;
    // Copied bytewise, so the argument need not be aligned for a double.
    std::memcpy(&value, args_[i], sizeof value);
    return value;
}

void ScriptCall::FurtherTexts(int declared, const char16_t* texts[3]) const {
    // With 2 declared and 4 passed, arguments 2 and 3 fill the first two texts and the third is
    // null. Without a record none count as passed beyond the declared ones.
    const int passed = record_ ? int(cabi::ArgumentCount(*record_)) : declared;
    for (int k = 0; k < 3; ++k) texts[k] = declared + k < passed ? Text(declared + k) : nullptr;
}

void ScriptCall::Result(const void* payload, uint32_t type) const {
    if (!record_ || !record_->callObject) return;
    static_cast<cabi::VMCallObject*>(record_->callObject)->SetCallResult(record_->callHandle, payload, type);
}

void ScriptCall::ResultTruth(bool value) const {
    // The payload travels by address, so the bool is widened to the 32-bit word that Truth also
    // reads.
    const uint32_t word = value;
    Result(&word, kTruthType);
}

void ScriptCall::ResultInteger(int32_t value) const { Result(&value, kIntegerType); }

void ScriptCall::ResultReal(double value) const { Result(&value, kRealType); }

void ScriptCall::ResultText(const char16_t* text) const {
    // The string must live until Result returns, because the payload is the address of its handle.
    // A null text becomes an empty string.
    const frame::CXScriptString string(text ? text : u"");
    const char16_t* handle = string.Text();
    Result(&handle, kStringType);
}

void ScriptCall::ResultCellInteger(int32_t value) const {
    CXValue cell;
    CXValue::SetType8(&cell, value);
    Result(&cell, kCellType);
}

void ScriptCall::ResultCellReal(double value) const {
    CXValue cell;
    CXValue::SetType12(&cell, value);
    Result(&cell, kCellType);
}

cabi::ChartWindowObject* ScriptCall::ChartWindow() const {
    if (!record_ || !record_->callObject) return nullptr;
    return static_cast<cabi::VMCallObject*>(record_->callObject)->GetChartWindow();
}

}  // namespace chart
