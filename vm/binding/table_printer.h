// Prints a bound component's tables: its script functions with their
// syntaxes, constants and properties with the kinds that offer them, each
// with its French and English name.
#pragma once
#include <ostream>

#include "vm/binding/component_binding.h"

namespace vm {

void PrintComponentTables(std::ostream& out, const ComponentTables& tables);

}  // namespace vm
