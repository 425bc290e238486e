// The event procedures of the project's reports, as the VM's small
// evaluator reads them (vm/README.md): one statement a line, "//" comments.
//
//     SI premier ALORS HLitPremier(CLIENT, NOM) SINON HLitSuivant(CLIENT, NOM)
//     premier = Faux
//     SI HEnDehors(CLIENT) ALORS RENVOYER 0
//     RENVOYER CLIENT.NOM + " (" + CLIENT.VILLE + ")"
//
// Expressions hold literals (integers, reals, "texts", Vrai and Faux),
// variables, items FILE.ITEM, calls NAME(arguments), + - * / with unary
// minus, comparisons = <> < > <= >=, ET and OU, and parentheses.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vm/procedures/procedure_builtins.h"
#include "vm/procedures/procedure_value.h"

namespace vm::procedures {

struct Expression {
    enum class Kind : uint8_t { Literal, Variable, Item, Call, Unary, Binary } kind = Kind::Literal;
    Value literal;
    std::u16string name;   // variable, function, or the item's file
    std::u16string item;   // an item's name
    std::u16string op;     // "-", "+", "=", "ET" ...
    std::vector<std::unique_ptr<Expression>> operands;
    const BuiltinFunction* builtin = nullptr;  // a call's built-in function; null: a script function
};

struct Statement {
    enum class Kind : uint8_t { Evaluate, Assign, Return, If } kind = Kind::Evaluate;
    std::u16string variable;                 // Assign
    std::unique_ptr<Expression> expression;  // the value, the condition, or null for a bare RENVOYER
    std::unique_ptr<Statement> then, otherwise;
    int line = 0;
};

struct Procedure {
    std::vector<std::unique_ptr<Statement>> statements;
};

struct SyntaxError {
    int line = 0;
    std::string message;
};

// The procedure, or null with the first error.
std::shared_ptr<const Procedure> ParseProcedure(const std::u16string& text, SyntaxError& error);

}  // namespace vm::procedures
