// Replaces a running report's data source by one of another kind: the
// switch to a view, the selection-only setting's change.
#pragma once
#include <cstdint>

namespace report {

class RunEngine;

// Destroys the engine's source and makes one of the kind for its report,
// with the engine's service and the report's database context; the engine
// has none when it cannot be made.
void ReplaceEngineSource(RunEngine& engine, uint32_t kind);

}  // namespace report
