// NameSource: what a run-time compile asks of the running program through
// the object its caller installs on the compile object: a program element by
// name and the description of a class by name.
#pragma once
#include <cstdint>

namespace compiler {

class TypeDescription;

class NameSource {
public:
    // The record of a program element of that name, or null.
    virtual void* FindElement(const char16_t* name) = 0;
    // The element's own name as the program spells it.
    virtual const char16_t* ElementName(void* element) = 0;
    // The description of a class of that name, or null.
    virtual TypeDescription* FindClass(const char16_t* name) = 0;

protected:
    ~NameSource() = default;
};

}  // namespace compiler
