#include "vm/host/script_runner.h"

namespace vm {

int RunCalls(const CallScript& script, const ComponentSet&, std::ostream& out) {
    int notRun = 0;
    for (const auto& call : script.calls) {
        out << "line " << call.line << ": " << call.name << "(";
        for (size_t i = 0; i < call.arguments.size(); ++i)
            out << (i ? ", " : "") << FormatLiteral(call.arguments[i]);
        out << "): not run, script calls are not bound to the components yet\n";
        ++notRun;
    }
    return notRun;
}

}  // namespace vm
