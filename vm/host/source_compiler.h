// The host's compile road: a separate compile service of the loaded
// compiler component (pQueryProxy 15) with the VM's module and the object
// library as its caller words, set up for target 6 with the VM's objects 6
// and 9, bound to the VM so that its errors reach the VM's error list, and
// its compile object. Only the component's exports and slots are used.
#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "abi/compile_service.h"
#include "platform/win_types.h"
#include "vm/binding/component_binding.h"

namespace vm {

// One line for a listed error: "FILE:LINE:COLUMN: error CODE: TEXT", lines
// and columns from 1; without the column, or without the position, when the
// error has only lines or none; "warning" or "information" by its category.
void PrintCompileError(const std::string& fileName, cabi::IProgramElement& error, std::ostream& out);

class SourceCompiler {
public:
    // Null, with the reason in `error`, when a step of the road fails.
    static std::unique_ptr<SourceCompiler> Open(const ComponentBinding& compiler, HMODULE objectLibrary,
                                                std::string& error);
    ~SourceCompiler();
    SourceCompiler(const SourceCompiler&) = delete;
    SourceCompiler& operator=(const SourceCompiler&) = delete;

    // Compiles the text and prints every error the VM's list holds, one
    // line each; the code block produced, if any, is appended to `block`
    // when given. Answers whether an error (not a warning or an
    // information) was listed.
    bool Compile(const std::string& fileName, const std::u16string& text, uint32_t mode, std::ostream& out,
                 std::string* block = nullptr);

private:
    SourceCompiler(cabi::ICompileService* service, cabi::ICompileObject* object)
        : service_(service), object_(object) {}

    cabi::ICompileService* service_;
    cabi::ICompileObject* object_;
    std::u16string element_;  // the file name as the element's name, its storage kept from file to file
};

}  // namespace vm
