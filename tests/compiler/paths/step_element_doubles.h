// Program elements for path steps in the compiler's tests: a variable of a
// declared type (with its description or not), a named constant whose
// storage holds its value, and a procedure or method with its prototype.
#pragma once
#include "compiler/calls/procedure_prototype.h"
#include "compiler/paths/step_element.h"
#include "compiler/types/type_desc.h"
#include "compiler/types/type_description.h"
#include "values/value.h"

#include <vector>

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

// Its own procedure, so that it serves as a method too.
class Routine final : public StepElement {
public:
    Routine() = default;
    Routine(uint8_t mandatory, std::vector<PrototypeParameter> parameters) {
        prototype.mandatory = mandatory;
        prototype.parameters = std::move(parameters);
        prototype.identification[0] = 1;
        prototype.identification[1] = 2;
        prototype.identification[2] = 3;
    }
    const TypeDesc* DeclaredType() const override { return nullptr; }
    const TypeDesc* ResultType() const override { return nullptr; }
    StepElement* Procedure() const override { return const_cast<Routine*>(this); }
    uint32_t StorageWord() const override { return 0; }
    CXValue* Storage() override { return nullptr; }
    const ProcedurePrototype* Prototype() const override { return &prototype; }

    ProcedurePrototype prototype;
};

}  // namespace compiler::doubles
