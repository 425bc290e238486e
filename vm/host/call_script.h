// Call scripts: one script-function call per line, with literal arguments.
//
//     # a comment, to the end of the line
//     iImprimeEtat("ETAT_CLIENTS")
//     grCrée("Ventes", 1, 2.5, Vrai)
//
// A name is letters (any, in UTF-8), digits and "_", not starting with a
// digit. Arguments are integers (-12), reals (3.5, 1e-3), texts in double
// quotes (\" \\ \n \t inside) and the truth values Vrai/Faux/True/False
// (any case). A "#" outside a text starts a comment; blank lines are skipped.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vm {

struct ScriptTruth {
    bool value;
    bool operator==(const ScriptTruth&) const = default;
};

using ScriptLiteral = std::variant<int64_t, double, std::string, ScriptTruth>;

struct ScriptCall {
    int line;
    std::string name;  // UTF-8
    std::vector<ScriptLiteral> arguments;
};

struct ScriptError {
    int line;
    int column;  // 1-based, in bytes
    std::string message;
};

struct CallScript {
    std::vector<ScriptCall> calls;
    std::vector<ScriptError> errors;  // every bad line, in order
};

CallScript ParseCallScript(std::string_view text);

// The literal as a script would write it.
std::string FormatLiteral(const ScriptLiteral& literal);

}  // namespace vm
