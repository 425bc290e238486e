// Placeholder bodies: each operation answers failure until it is built.
#include "report/run/run_engine.h"

namespace report {

uint32_t RunEngine::PrintBlockByName(const char16_t*, uint32_t) { return 0; }
uint32_t RunEngine::PageBreak() { return 0; }
uint32_t RunEngine::PageBreakNested() { return 0; }

}  // namespace report
