#include "report/run/block_flags.h"

#include "report/elements/block_object.h"
#include "report/model/run_meanings.h"

namespace report {
namespace {

bool Read(const RunMeaning* row, const BlockObject& block) {
    return row && row->element == MeaningOf::kBlock && row->read(block) != 0;
}

}  // namespace

// Each row is looked up once.
bool PageBreakAfter(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("page-break-after");
    return Read(row, block);
}

bool AdjustHeight(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("adjust-height");
    return Read(row, block);
}

bool FillThePage(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("fill-the-page");
    return Read(row, block);
}

bool RepeatHeader(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("repeat-header");
    return Read(row, block);
}

bool CanGrow(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("can-grow");
    return Read(row, block);
}

}  // namespace report
