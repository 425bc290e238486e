// Placeholder bodies: each operation answers failure until it is built.
#include "report/run/run_engine.h"

namespace report {

uint32_t RunEngine::TestBreaks() { return 0; }
void RunEngine::ResetGroupCalculations(int32_t) { }
uint32_t RunEngine::PrintGroupHeaders(int32_t) { return 0; }
uint32_t RunEngine::PrintGroupFooters(int32_t) { return 0; }
uint32_t RunEngine::PrepareCalculations() { return 0; }
uint32_t RunEngine::ShowCalculatedValues() { return 0; }
uint32_t RunEngine::AccumulateCalculations(BlockObject*) { return 0; }
uint32_t RunEngine::AccumulateOutsideBlock(BlockObject*) { return 0; }
void RunEngine::FeedControlOperands(BlockObject*, cabi::LayoutObject*) { }
void RunEngine::AccumulateAll() { }
void RunEngine::SaveAllResults() { }
void RunEngine::RestoreCalculations(uint32_t) { }

}  // namespace report
