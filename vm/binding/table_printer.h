// Prints a bound component's tables: its script functions with their
// syntaxes, constants and properties with the kinds that offer them, each
// with its French and English name.
#pragma once
#include <ostream>
#include <string_view>

#include "vm/binding/component_binding.h"

namespace vm {

void PrintComponentTables(std::ostream& out, const ComponentTables& tables);

// Binds the component of that name, prints its tables and unloads it;
// false, with the reason on `out`, when it does not load.
bool PrintBoundComponentTables(std::u16string_view name, std::ostream& out);

}  // namespace vm
