// Prints a bound component's tables: its script functions with their
// syntaxes, constants and properties with the kinds that offer them, each
// with its French and English name.
#pragma once
#include <initializer_list>
#include <ostream>
#include <string_view>

#include "vm/binding/component_binding.h"

namespace vm {

void PrintComponentTables(std::ostream& out, const ComponentTables& tables);

// Binds the components of those names, all at once, prints their tables
// in that order and unloads them; false, with the reason on `out`, when one
// does not load.
bool PrintBoundComponentTables(std::initializer_list<std::u16string_view> names, std::ostream& out);

}  // namespace vm
