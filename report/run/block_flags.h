// The block flags the run reads, each through its row of the run's meaning
// table.
#pragma once

namespace report {

class BlockObject;

bool PageBreakAfter(const BlockObject& block);
bool AdjustHeight(const BlockObject& block);
bool FillThePage(const BlockObject& block);
bool RepeatHeader(const BlockObject& block);
bool CanGrow(const BlockObject& block);

}  // namespace report
