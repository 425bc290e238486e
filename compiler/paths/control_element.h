// What a control step (35, 37) asks of its program element: the control's
// type and the class of its indices, which the index tables walk.
#pragma once
#include <cstdint>

namespace compiler {

class ControlElement {
public:
    virtual int32_t ControlType() const = 0;
    virtual int32_t IndexClass() const = 0;

protected:
    ~ControlElement() = default;
};

// The control type and index class of a step: from the element (35, 37),
// from arg B and the auxiliary (36), else -1 and 0.
struct StepControl {
    int32_t type = -1;
    int32_t indexClass = 0;
};

}  // namespace compiler
