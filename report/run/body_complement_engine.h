// The body-complement variant of an engine (the plain or the table one) of
// a report with a body complement: before a page ends, the space below the
// page's last body block is filled with the complement, and the
// fill-the-page body copies use the job's fit test.
#pragma once
#include "report/run/run_engine.h"

namespace report {

template <class Engine>
class WithBodyComplement : public Engine {
public:
    using Engine::Engine;

    uint32_t PageBreak() override {
        this->PrintBodyComplementAtPageEnd();
        return Engine::PageBreak();
    }
    uint32_t PageBreakNested() override {
        this->PrintBodyComplementAtPageEnd();
        return Engine::PageBreakNested();
    }
    uint32_t PrintFooterBlocks() override { return this->FillPageWithBody(true); }
    uint32_t PrintBodyComplementAtEnd() override {
        this->PrintBodyComplementAtPageEnd();
        return 1;
    }
};

using BodyComplementRunEngine = WithBodyComplement<RunEngine>;

}  // namespace report
