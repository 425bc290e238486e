#include "report/component/pending_operations.h"

namespace report {

const PendingOperation kPendingOperations[] = {
    {"report service on a print job: StartReport's page-footer repositioning "
     "(report/component/report_service.cpp)", "report print job"},
    {"interface 90 on a print job: the options' use "
     "(report/component/print_job_interface.cpp)", "report print job"},
    {"PrintJob: ResetJob's new VM object for the report's events, StartDocument's body image, the controls' "
     "extra style word (report/run/print_job_stack.cpp, print_job_document.cpp)", "report print job"},
    {"RunEngine: table, label and cross-table engines (report kinds 2, 4 and 6 get none); groups and "
     "running calculations (Run refuses such a report) (report/run/group_steps.cpp)",
     "run engine"},
    {"Valeur handed to a control's running calculation", "groups and totals"},
    {"RunEngine: FeedControlOperands, AccumulateAll, SaveAllResults and RestoreCalculations, "
     "AfterBlockPrinted resetting a reset-after-print control's calculation, RefreshPageNumbers of an end "
     "block's page-number calculations (report/run/group_steps.cpp, block_printing.cpp)", "groups and totals"},
    {"RunEngine::BuildBodyComplement: the \"CC\" complement made from a table report's body controls "
     "(report/run/page_ends.cpp)", "table engine"},
    {"report properties read or written through the print job: the margins and HTML of a report on a print job "
     "(report/elements/report_properties.cpp)", "report print job"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace report
