// Placeholder bodies of steps other files build: each does nothing yet.
#include "report/run/run_engine.h"

namespace report {

void RunEngine::CollectDynamicControls() {}

}  // namespace report
