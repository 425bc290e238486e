// Placeholder bodies: each operation answers failure until it is built.
#include "report/run/run_engine.h"

namespace report {

uint32_t RunEngine::StartPage() { return 0; }
cabi::LayoutObject* RunEngine::CreatePageBlock(uint32_t, BlockObject**) { return nullptr; }
uint32_t RunEngine::PrintBlock(BlockObject*) { return 0; }
cabi::LayoutObject* RunEngine::CreateLayoutByKind(uint32_t, BlockObject**, int32_t) { return nullptr; }
cabi::LayoutObject* RunEngine::CreateLayoutOfBlock(BlockObject*, int32_t) { return nullptr; }
uint32_t RunEngine::PrintBlockOfKind(uint32_t) { return 0; }
uint32_t RunEngine::PrintFooterBlocks() { return 0; }
uint32_t RunEngine::PlaceLayout(cabi::LayoutObject*, BlockObject*, uint32_t) { return 0; }
uint32_t RunEngine::FitLayoutHeight(cabi::LayoutObject*) { return 0; }

}  // namespace report
