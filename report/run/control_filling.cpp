// Placeholder bodies: each operation answers failure until it is built.
#include "report/run/run_engine.h"

namespace report {

uint32_t RunEngine::PrepareControls() { return 0; }
uint32_t RunEngine::PrepareCalculatedControls(BlockObject*) { return 0; }
uint32_t RunEngine::FillControls(BlockObject*) { return 0; }
uint32_t RunEngine::FormatControlText(cabi::LayoutObject*) { return 0; }
uint32_t RunEngine::WriteTextToStream(cabi::LayoutObject*) { return 0; }
uint32_t RunEngine::WriteRtfText(cabi::LayoutObject*) { return 0; }
uint32_t RunEngine::WriteControlCaption(cabi::LayoutObject*) { return 0; }
uint32_t RunEngine::ExpandDynamicText(cabi::LayoutObject*) { return 0; }
uint32_t RunEngine::EvaluateEmbeddedExpression(cabi::LayoutObject*) { return 0; }
void RunEngine::ConvertPlainRtfControls(cabi::LayoutObject*) { }
void RunEngine::ApplyLateTexts(cabi::LayoutObject*) { }

}  // namespace report
