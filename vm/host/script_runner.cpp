/*
 * Runs the calls in order through one session, then adds the outcomes of property writes.
 */
#include "vm/host/script_runner.h"

#include "vm/host/script_session.h"
#include "vm/reports/element_property_writes.h"

namespace vm {

int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out) {
    ScriptSession session(components);
    int failed = 0;
    for (const auto& call : script.calls) {
        out << "line " << call.line << ": " << FormatCall(call) << ": ";
        failed += !session.Call(call, out);
    }
    // Read after the last call, because a write stays held until a report with its element opens,
    // which any call may cause.
    const auto writes = TakePropertyWriteOutcomes();
    if (!writes.empty()) out << "\nProperty writes: " << writes.size() << "\n";
    for (const auto& write : writes) {
        out << "  " << write.text << "\n";
        failed += !write.made;
    }
    return failed;
}

}  // namespace vm
