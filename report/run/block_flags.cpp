/*
 * Answers yes-or-no questions about a block, and gives two words of a report, by finding a row of
 * the meaning table by name and calling its reader. Each function keeps its row in a static, and
 * the two helpers check the row before use.
 */
#include "report/run/block_flags.h"

#include "report/elements/block_object.h"
#include "report/elements/report_object.h"
#include "report/model/run_meanings.h"

namespace report {
namespace {

bool Read(const RunMeaning* row, const BlockObject& block) {
    // The element test must come before the call: a report row has a null read, and a control row
    // would cast the block to the wrong class.
    return row && row->element == MeaningOf::kBlock && row->read(block) != 0;
}

uint32_t ReadReport(const RunMeaning* row, const ReportObject& report) {
    // The report's reader sits in readReport, so only report rows may reach it.
    return row && row->element == MeaningOf::kReport ? uint32_t(row->readReport(report)) : 0;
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
    // This key also names a control row. The block row stands first in the table; otherwise Read
    // would refuse the row and no block would grow.
    static const RunMeaning* const row = FindRunMeaning("can-grow");
    return Read(row, block);
}

bool ComplementFlag(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("complement flag");
    return Read(row, block);
}

bool IsColumnHeader(const BlockObject& block) {
    static const RunMeaning* const row = FindRunMeaning("column-header flag");
    return Read(row, block);
}

uint32_t TableOptionWord(const ReportObject& report) {
    static const RunMeaning* const row = FindRunMeaning("table option word");
    return ReadReport(row, report);
}

uint32_t LabelFirstRowWord(const ReportObject& report) {
    static const RunMeaning* const row = FindRunMeaning("label first-row word");
    return ReadReport(row, report);
}

}  // namespace report
