// What a script-function handler reads of its call: the arguments by
// position (see abi/call_record.h) and the manager, and how it hands a
// result back through the VM call object. The call record is the
// manager's current one while the handler runs.
#pragma once
#include <cstdint>

#include "abi/call_record.h"

namespace cabi {
class ChartWindowObject;
}

namespace chart {

class ChartManager;

class ScriptCall {
public:
    ScriptCall(void* record, void* manager, void** args);
    ~ScriptCall();
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    ChartManager& Manager() const { return *manager_; }
    const char16_t* Text(int i) const { return static_cast<const char16_t*>(args_[i]); }
    int32_t Integer(int i) const { return *static_cast<const int32_t*>(args_[i]); }
    bool Truth(int i) const { return *static_cast<const uint32_t*>(args_[i]) != 0; }
    double Real(int i) const;
    void* Object(int i) const { return args_[i]; }
    // The call object's window object for the chart's sources, or null.
    cabi::ChartWindowObject* ChartWindow() const;
    // The texts of the arguments after the `declared` ones, null for those
    // the call did not pass (at most three).
    void FurtherTexts(int declared, const char16_t* texts[3]) const;

    void ResultTruth(bool value) const;
    void ResultInteger(int32_t value) const;
    void ResultReal(double value) const;
    // A VM string of the text, released after the hand-over.
    void ResultText(const char16_t* text) const;
    // A value cell holding the integer or the real.
    void ResultCellInteger(int32_t value) const;
    void ResultCellReal(double value) const;

private:
    void Result(const void* payload, uint32_t type) const;

    cabi::CallRecord* record_;
    ChartManager* manager_;
    void** args_;
    void* previous_;
};

}  // namespace chart
