// Placeholder bodies of steps other files build: each does nothing yet.
#include "report/run/run_engine.h"

namespace report {

void RunEngine::AfterPlacedBlock(BlockObject*) {}
void RunEngine::AfterBlockPrinted(BlockObject*) {}
void RunEngine::EndReportPage(uint32_t, uint32_t) {}
void RunEngine::CollectDynamicControls() {}

}  // namespace report
