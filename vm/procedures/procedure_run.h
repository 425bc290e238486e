// Runs a parsed event procedure: its statements in order until RENVOYER or
// the end, its variables those of the report's execution object, its items
// and file steps through the report's database context, other calls
// through the VM's script-function dispatch.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vm/procedures/procedure_syntax.h"
#include "vm/procedures/procedure_value.h"

namespace cabi {
class DatabaseContext;
}

namespace vm::procedures {

struct NoCaseLess {
    bool operator()(const std::u16string& a, const std::u16string& b) const;
};
using Variables = std::map<std::u16string, Value, NoCaseLess>;

// A script function called by name: false with a message when it failed.
using ScriptCall = std::function<bool(const std::u16string& name, const std::vector<Value>& arguments, Value& result,
                                      std::string& error)>;

struct Environment {
    cabi::DatabaseContext* database = nullptr;
    Variables* variables = nullptr;
    // Null or empty: only the built-in functions.
    std::shared_ptr<const ScriptCall> callScript;
};

struct Outcome {
    bool ok = true;
    bool returned = false;  // RENVOYER with a value
    Value value;
    std::string error;      // why it failed
};

Outcome RunProcedure(const Procedure& procedure, Environment& environment);

}  // namespace vm::procedures
