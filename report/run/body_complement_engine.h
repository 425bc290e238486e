// BodyComplementRunEngine: the plain engine of a report with a body
// complement block (kind 8): before a page ends, the space below the page's
// last body block is filled with the complement, and the fill-the-page body
// copies use the job's fit test.
#pragma once
#include "report/run/run_engine.h"

namespace report {

class BodyComplementRunEngine : public RunEngine {
public:
    using RunEngine::RunEngine;

    uint32_t PageBreak() override;
    uint32_t PageBreakNested() override;
    uint32_t PrintFooterBlocks() override;
    uint32_t PrintBodyComplementAtEnd() override;
};

}  // namespace report
