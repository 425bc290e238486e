#include "vm/host/script_runner.h"

#include "vm/host/script_session.h"

namespace vm {

int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out) {
    ScriptSession session(components);
    int failed = 0;
    for (const auto& call : script.calls) {
        out << "line " << call.line << ": " << call.name << "(";
        for (size_t i = 0; i < call.arguments.size(); ++i)
            out << (i ? ", " : "") << FormatLiteral(call.arguments[i]);
        out << "): ";
        failed += !session.Call(call, out);
    }
    return failed;
}

}  // namespace vm
