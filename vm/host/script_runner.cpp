#include "vm/host/script_runner.h"

#include <variant>

#include "vm/binding/component_binding.h"
#include "vm/binding/script_dispatch.h"

namespace vm {
namespace {

// The script type code of a literal.
uint16_t TypeOf(const ScriptLiteral& literal) {
    struct {
        uint16_t operator()(int64_t) const { return 8; }
        uint16_t operator()(double) const { return 12; }
        uint16_t operator()(const std::string&) const { return 18; }
        uint16_t operator()(ScriptTruth) const { return 1; }
    } type;
    return std::visit(type, literal);
}

// What became of a call. None runs yet: a syntax with a handler waits for
// the VM to hand over arguments and call it.
void Answer(const ComponentSet& components, const ScriptCall& call, std::ostream& out) {
    ArgumentTypes types;
    for (const auto& argument : call.arguments) types.push_back(TypeOf(argument));
    for (const auto& component : components.components()) {
        if (!component.binding) continue;
        const Dispatch d = ChooseSyntax(component.binding->Tables(), call.name, types);
        switch (d.answer) {
            case DispatchAnswer::UnknownFunction: continue;
            case DispatchAnswer::NoSyntax:
                out << "not run, no syntax takes " << call.arguments.size() << " arguments\n";
                return;
            case DispatchAnswer::NotAvailable: out << kNotAvailableText << "\n"; return;
            case DispatchAnswer::Ready:
                out << "not run, syntax " << d.syntaxNumber << " is not called by the VM yet\n";
                return;
        }
    }
    out << "not run, no component offers it\n";
}

}  // namespace

int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out) {
    for (const auto& call : script.calls) {
        out << "line " << call.line << ": " << call.name << "(";
        for (size_t i = 0; i < call.arguments.size(); ++i)
            out << (i ? ", " : "") << FormatLiteral(call.arguments[i]);
        out << "): ";
        Answer(components, call, out);
    }
    return int(script.calls.size());
}

}  // namespace vm
