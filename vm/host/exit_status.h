// The host's exit statuses, also listed in vm/README.md.
#pragma once

namespace vm::exit_status {

enum ExitStatus {
    kDone = 0,
    kUsage = 1,
    kScriptError = 2,
    kLoadFailed = 3,
    kCallsNotRun = 4,
    kCompileErrors = 5,
    kWorkerStopped = 6,
};

}  // namespace vm::exit_status
