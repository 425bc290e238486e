// What an access-path step asks of the program element it refers to: its
// declared type, the result of a procedure, the procedure of a method, the
// storage word of a variable, the storage of a constant and the prototype
// of a procedure. The elements of the program (variables, constants,
// procedures, methods, items, property descriptors) answer it.
#pragma once
#include <cstdint>

class CXValue;

namespace compiler {

struct ProcedurePrototype;
class TypeDesc;

class StepElement {
public:
    // Null when the element has no declared type.
    virtual const TypeDesc* DeclaredType() const = 0;
    // A procedure's result, null when it has none.
    virtual const TypeDesc* ResultType() const = 0;
    // A method's procedure, null when it has none.
    virtual StepElement* Procedure() const = 0;
    virtual uint32_t StorageWord() const = 0;
    virtual CXValue* Storage() = 0;
    // A procedure's or method's prototype, null when the compile does not know it.
    virtual const ProcedurePrototype* Prototype() const { return nullptr; }

protected:
    ~StepElement() = default;
};

}  // namespace compiler
