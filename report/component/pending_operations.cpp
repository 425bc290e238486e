#include "report/component/pending_operations.h"

namespace report {

const PendingOperation kPendingOperations[] = {
    {"report service on a print job: StartReport and PrintReport's run, EndPage, EndReport, PrintBlock, "
     "GetPrintStatus, GetPageHeightLeft, CloseReport, ListNestedReports, the complements, "
     "SetNestedHeaderFooter, CloneControl, ControlExists, DeleteReportControl, EnumerateControl, InitQuery's "
     "engine query, OpenReportForPrinting's job (step 6), SetReportParameters' view source "
     "(report/component/report_service.cpp)", "report print job"},
    {"interface 90 on a print job: JobStop, JobCancel, JobSetPage, JobAbort, JobReprint's and "
     "JobRefreshRecord's runs, the options' use, NewControlLayout (report/component/print_job_interface.cpp)",
     "report print job"},
    {"PrintJob: PushReport, RunReport, FindEngineByName, FindReportByName, ResetJob, RestartJob, "
     "SendReportSettings, StartDocument, SetupReportFonts, RegisterControlFonts, "
     "SetReportPageSize, PreparePageHeader and PreparePageFooter, "
     "TakePageHeader and TakePageFooter building a layout through the engine (footer-sticks, SetPageFlowTop), "
     "the stops telling each engine (report/run/print_job.h)", "report print job"},
    {"RunEngine: the factory, every slot and operation (report/run/run_engine.h)", "run engine"},
    {"DataSource kinds 1 to 4 and 9: CreateDataSource makes none (SourceKindPending), and the "
     "selection wait window they show (report/run/data_source_kinds.cpp)", "source kinds"},
    {"RecordSetSource: linked sort items through link descriptions, record-number loading of object "
     "type 56, compiled sorting code of descriptions from version 58, the engine's read counter "
     "(report/run/record_set_source.cpp)", "source kinds"},
    {"Valeur handed to a control's running calculation", "groups and totals"},
    {"RunEngine: FeedControlOperands, AccumulateAll, SaveAllResults and RestoreCalculations, "
     "AfterBlockPrinted resetting a reset-after-print control's calculation, RefreshPageNumbers of an end "
     "block's page-number calculations (report/run/group_steps.cpp, block_printing.cpp)", "groups and totals"},
    {"RunEngine::BuildBodyComplement: the \"CC\" complement made from a table report's body controls "
     "(report/run/page_ends.cpp)", "table engine"},
    {"report properties read or written through the run engine or its data source: NbEnrTotal, NbEnrImprim\xE9 "
     "and NbEnrLu reads, BorneMin and BorneMax of a file report, NomZoneMem, NomVue, NomSource and "
     "RubriqueParcourue on a running report, S\xE9lectionSeule changing a running report's source, the margins "
     "and HTML of a report on a print job (report/elements/report_properties.cpp)", "report print job"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace report
