// Placeholder bodies: each operation answers failure until it is built.
#include "report/run/run_engine.h"

namespace report {

double RunEngine::FutureHeight(void*) { return 0; }

}  // namespace report
