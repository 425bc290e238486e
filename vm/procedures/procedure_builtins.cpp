#include "vm/procedures/procedure_builtins.h"

#include "vm/procedures/procedure_names.h"

namespace vm::procedures {
namespace {

constexpr BuiltinFunction kBuiltins[] = {
    {u"HLitPremier", u"HReadFirst", 1, 2, BuiltinKind::ReadFirst},
    {u"HLitSuivant", u"HReadNext", 1, 2, BuiltinKind::ReadNext},
    {u"HEnDehors", u"HOut", 1, 1, BuiltinKind::IsOut},
    {u"Erreur", u"Error", 1, 1, BuiltinKind::Fail},
};

}  // namespace

const BuiltinFunction* FindBuiltin(std::u16string_view name) {
    for (const BuiltinFunction& builtin : kBuiltins)
        if (SameWord(name, builtin.french) || SameWord(name, builtin.english)) return &builtin;
    return nullptr;
}

}  // namespace vm::procedures
