// The compiler's code buffers and services are global to the library, so
// every entry into them (pQueryProxy, the services, jobs and compile
// objects) holds this one process-wide lock: compilations run one at a
// time whatever thread calls.
#pragma once
#include <mutex>

namespace compiler {

std::recursive_mutex& CompileLock();
using CompileGuard = std::lock_guard<std::recursive_mutex>;

}  // namespace compiler
