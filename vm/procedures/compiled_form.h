// The byte form the VM's compile gives a procedure, which a report's
// description may carry instead of its source text: "RZPC", the number of
// UTF-16 units of the procedure's text (4 bytes, little-endian), then the
// units, little-endian. Bytes of any other form, or a text that does not
// parse, are no compiled procedure.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vm/procedures/procedure_syntax.h"

namespace vm::procedures {

// The compiled form of a procedure text; empty when the text does not parse.
std::vector<uint8_t> CompiledForm(const std::u16string& text);
// The procedure of a compiled form; null for bytes of any other form.
std::shared_ptr<const Procedure> ProcedureOfCompiledForm(const uint8_t* bytes, size_t length, SyntaxError& error);

}  // namespace vm::procedures
