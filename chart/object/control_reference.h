// ControlReference: a counted hold on the VM's control object a chart
// draws into; copies add a reference, the holder releases its own.
#pragma once
#include "abi/chart_control.h"

namespace chart {

class ControlReference {
public:
    ControlReference() = default;
    ControlReference(const ControlReference& other) { Reset(other.control_); }
    ControlReference& operator=(const ControlReference& other) {
        Reset(other.control_);
        return *this;
    }
    ~ControlReference() { Reset(nullptr); }

    void Reset(cabi::ChartControlObject* control) {
        if (control) control->AddRef();
        cabi::ChartControlObject* old = control_;
        control_ = control;
        if (old) old->Release();
    }
    cabi::ChartControlObject* Get() const { return control_; }
    cabi::ChartControlObject* operator->() const { return control_; }
    explicit operator bool() const { return control_ != nullptr; }

private:
    cabi::ChartControlObject* control_ = nullptr;
};

}  // namespace chart
