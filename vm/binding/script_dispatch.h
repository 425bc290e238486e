// The VM's choice of what a script call runs: the script function by name
// (French or English, letter case ignored) in a bound component's table,
// then its syntax by the number of arguments and, among those, by their
// types. A syntax without a handler is answered "not available on this
// platform".
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "abi/component_tables.h"
#include "vm/binding/component_binding.h"

namespace vm {

inline constexpr const char* kNotAvailableText = "not available on this platform";

// What the caller knows of an argument: a script type code (1 boolean,
// 8 integer, 12 real, 18 text).
using ArgumentTypes = std::vector<uint16_t>;

enum class DispatchAnswer { UnknownFunction, NoSyntax, NotAvailable, Ready };

struct Dispatch {
    DispatchAnswer answer = DispatchAnswer::UnknownFunction;
    const cabi::ScriptFunctionRecord* function = nullptr;
    const cabi::SyntaxRecord* syntax = nullptr;
    uint32_t syntaxNumber = 0;  // from 1
};

// A constant of the table by its French or English name (UTF-8, letter
// case ignored); null when the table has none of that name.
const cabi::ConstantRecord* FindConstant(const ComponentTables& tables, std::string_view name);
// A property of the table by its French or English name, so too.
const cabi::PropertyRecord* FindProperty(const ComponentTables& tables, std::string_view name);

// `name` is UTF-8.
Dispatch ChooseSyntax(const ComponentTables& tables, std::string_view name, const ArgumentTypes& arguments);

}  // namespace vm
