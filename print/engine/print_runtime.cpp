/*
 * Keeps the module-wide objects in file-level variables that CreateRuntimeObjects fills,
 * FreeRuntimeObjects empties and the getters read.
 */
#include "print/engine/print_runtime.h"

#include <new>

#include "frame/text/xstring.h"

namespace print {
namespace {

CXString* gActionName = nullptr;
TryRuntimeRecord* gTryRuntime = nullptr;
uint32_t gExceptionClassId = 0;
void* gWindowModule = nullptr;

}  // namespace

bool CreateRuntimeObjects(void* windowModule) {
    gWindowModule = windowModule;
    gExceptionClassId = kPrintExceptionClassId;
    gActionName = new (std::nothrow) CXString(u"Action");
    gTryRuntime = new (std::nothrow) TryRuntimeRecord{-1, 0, 1};
    // One allocation can succeed without the other; freeing copes with that, since deleting a null
    // pointer does nothing.
    if (gActionName && gTryRuntime) return true;
    FreeRuntimeObjects();
    return false;
}

// Setting the pointers to null makes a second call harmless and lets the getters answer null
// afterwards.
void FreeRuntimeObjects() {
    delete gActionName;
    gActionName = nullptr;
    delete gTryRuntime;
    gTryRuntime = nullptr;
    gWindowModule = nullptr;
}

const CXString* ActionControlName() { return gActionName; }
TryRuntimeRecord* TryRuntime() { return gTryRuntime; }
uint32_t PrintExceptionClassId() { return gExceptionClassId; }
void* WindowLibraryModule() { return gWindowModule; }

}  // namespace print
