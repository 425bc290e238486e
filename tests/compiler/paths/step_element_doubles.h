// Program elements for path steps in the compiler's tests: a variable of a
// declared type (with its description or not), and a named constant whose
// storage holds its value.
#pragma once
#include "compiler/paths/step_element.h"
#include "compiler/types/type_desc.h"
#include "compiler/types/type_description.h"
#include "values/value.h"

namespace compiler::doubles {

class Variable final : public StepElement {
public:
    explicit Variable(uint16_t code) : type_(code, 0) {}
    // A structure, class or composed variable described by its scope.
    Variable(uint16_t code, TypeDescription* description) { type_.SetCounted(code, description); }
    const TypeDesc* DeclaredType() const override { return &type_; }
    const TypeDesc* ResultType() const override { return nullptr; }
    StepElement* Procedure() const override { return nullptr; }
    uint32_t StorageWord() const override { return 0; }
    CXValue* Storage() override { return nullptr; }

private:
    TypeDesc type_;
};

class Constant final : public StepElement {
public:
    explicit Constant(int32_t value) : type_(8, 0), value_(value) {}
    const TypeDesc* DeclaredType() const override { return &type_; }
    const TypeDesc* ResultType() const override { return nullptr; }
    StepElement* Procedure() const override { return nullptr; }
    uint32_t StorageWord() const override { return 0; }
    CXValue* Storage() override { return &value_; }

private:
    TypeDesc type_;
    CXValue value_;
};

}  // namespace compiler::doubles
