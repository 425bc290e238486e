// The print engine's module-wide objects made at load and freed at unload:
// the wait window's control name, the try/catch run-time record, the class
// identifier of print exceptions and the module its windows come from.
#pragma once
#include <cstdint>

class CXString;

namespace print {

// The try/catch run time's record: no thread slot yet, no thread, flag 1
// (its error hook is the run time's, print_exceptions.h).
struct TryRuntimeRecord {
    int32_t threadSlot;
    int32_t threadCount;
    uint32_t flag;
};

constexpr uint32_t kPrintExceptionClassId = 13;

// Made at attach; false, with nothing kept, when memory runs out.
bool CreateRuntimeObjects(void* windowModule);
void FreeRuntimeObjects();

const CXString* ActionControlName();  // "Action"
TryRuntimeRecord* TryRuntime();
uint32_t PrintExceptionClassId();
void* WindowLibraryModule();

}  // namespace print
