// The block flags the run reads, each through its row of the run's meaning
// table.
#pragma once
#include <cstdint>

namespace report {

class BlockObject;
class ReportObject;

bool PageBreakAfter(const BlockObject& block);
bool AdjustHeight(const BlockObject& block);
bool FillThePage(const BlockObject& block);
bool RepeatHeader(const BlockObject& block);
bool CanGrow(const BlockObject& block);
bool ComplementFlag(const BlockObject& block);
bool IsColumnHeader(const BlockObject& block);
// The report's words of the same table.
uint32_t TableOptionWord(const ReportObject& report);
uint32_t LabelFirstRowWord(const ReportObject& report);

}  // namespace report
