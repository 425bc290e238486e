/*
 * Keeps one process-wide list of executed queries, guarded by a mutex that recording, reading and
 * clearing each take. The list grows until it is cleared.
 */
#include "vm/reports/database/query_executions.h"

#include <mutex>

namespace vm::database {
namespace {

struct Executions {
    std::mutex lock;
    std::vector<std::string> lines;
};

Executions& TheExecutions() {
    // Allocated once and not freed, so it stays usable while other static objects are being
    // destroyed.
    static auto* executions = new Executions;
    return *executions;
}

// Names and texts are ASCII in what tests look at; other units show as "?".
std::string Narrow(const std::u16string& text) {
    std::string out;
    for (const char16_t unit : text) out += unit < 0x80 ? char(unit) : '?';
    return out;
}

}  // namespace

void RecordQueryExecution(const std::u16string& name, const std::u16string& text, const std::string& sql) {
    std::lock_guard hold(TheExecutions().lock);
    TheExecutions().lines.push_back(Narrow(name) + " [" + Narrow(text) + "]: " + sql);
}

std::vector<std::string> QueryExecutions() {
    std::lock_guard hold(TheExecutions().lock);
    // The copy is made under the lock, so later executions do not change what the caller holds.
    return TheExecutions().lines;
}

void ClearQueryExecutions() {
    std::lock_guard hold(TheExecutions().lock);
    TheExecutions().lines.clear();
}

}  // namespace vm::database
