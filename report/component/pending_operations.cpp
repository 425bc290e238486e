#include "report/component/pending_operations.h"

namespace report {

const PendingOperation kPendingOperations[] = {
    {"script-function handlers (all 26 syntaxes)", "report service"},
    {"ReportProxy: DeleteThis, OnStart, OnStop, GetCallValue and its service operations", "report service"},
    {"interface 80: report-building operations", "report-building interface"},
    {"interface 90: print-job operations", "print-job interface"},
    {"PrintJob: every operation (report/run/print_job.h)", "report print job"},
    {"RunEngine: the factory, every slot and operation (report/run/run_engine.h)", "run engine"},
    {"DataSource: the factory and its 26 operations (report/run/data_source.h)", "data sources"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace report
