// What the steps of controls, control groups, windows, pages and reports
// (35, 37, 41, 43, 45) ask of their program element: a control's type and
// the class of its indices, which the index tables walk, and the children
// of a name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace compiler {

class ControlElement;

// A child found under a name: controls (element kinds 8, 9) are
// ControlElements; other kinds (constants, procedures, elements) are
// whatever their steps take as object.
struct ChildElement {
    void* element;
    uint32_t elementKind;
    std::u16string name;
};

class ControlElement {
public:
    virtual int32_t ControlType() const = 0;
    virtual int32_t IndexClass() const = 0;
    // Every child of that name, controls first.
    virtual std::vector<ChildElement> Children(const char16_t* name) const = 0;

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
