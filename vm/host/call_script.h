// Call scripts: one script-function call per line, with literal
// arguments, or one write of an element's property.
//
//     # a comment, to the end of the line
//     iImprimeEtat("ETAT_CLIENTS")
//     grCrée("Ventes", 1, 2.5, Vrai)
//     ETIQUETTES..NumEtiquetteDeDépart = 3
//
// A name is letters (any, in UTF-8), digits and "_", not starting with a
// digit. Arguments are integers (-12), reals (3.5, 1e-3), texts in double
// quotes (\" \\ \n \t inside) and the truth values Vrai/Faux/True/False
// (any case). A bare name is a constant of the bound components (iFichier,
// iBordTous ...), x"0AFF" a byte string in hexadecimal, Police("Arial", 12)
// a font value (face, size, then optionally the attributes, the angle and
// the colour) and Image(5) an image value's handle. A "#" outside a text
// starts a comment; blank lines are skipped. A property write is the
// element's name, "..", the property's name and "=" a literal.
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

struct ScriptConstant {
    std::string name;
    bool operator==(const ScriptConstant&) const = default;
};

struct ScriptBytes {
    std::string bytes;
    bool operator==(const ScriptBytes&) const = default;
};

struct ScriptFont {
    std::string face;  // UTF-8
    int64_t size = 12;
    int64_t attributes = 1;
    int64_t angle = 0;
    int64_t colour = -3;
    bool operator==(const ScriptFont&) const = default;
};

struct ScriptImage {
    int64_t handle;
    bool operator==(const ScriptImage&) const = default;
};

using ScriptLiteral =
    std::variant<int64_t, double, std::string, ScriptTruth, ScriptConstant, ScriptBytes, ScriptFont, ScriptImage>;

struct ScriptCall {
    int line;
    std::string name;  // UTF-8
    std::vector<ScriptLiteral> arguments;
    // A property write's element (UTF-8): `name` is then the property and
    // the one argument its value. Empty for a call.
    std::string element = {};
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

// The call or the property write as a script would write it.
std::string FormatCall(const ScriptCall& call);

}  // namespace vm
