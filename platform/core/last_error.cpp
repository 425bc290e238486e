#include "platform/core/last_error.h"

namespace {
// Every program links this library, so its thread-local data is in the
// static block: initial-exec makes each access a plain load.
__attribute__((tls_model("initial-exec"))) thread_local DWORD tLastError = 0;
}

DWORD GetLastError() { return tLastError; }
void SetLastError(DWORD code) { tLastError = code; }
