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
    {"CXRecordCursor: duration and date columns of table elements, ReadCurrentInto, GetCurrentIndex and "
     "GetState (report/run/record_cursor.h)", "source kinds"},
    {"RecordSetSource: compiled sorting code of descriptions from version 58, the engine's read counter "
     "(report/run/record_set_source.cpp)", "source kinds"},
    {"elements on a print job: a failed event stopping the job, a kind-11 Visible reserving its height, "
     "font setters registering table fonts again, RefreshDrawingControls finding its child layout, "
     "HauteurFuture of an extensible control, a refused rich-text object stopping the job "
     "(report/elements/job_requests.cpp, ReportObject::GetJobFont and RegisterFont)", "report print job"},
    {"Valeur handed to a control's running calculation", "groups and totals"},
    {"report properties read or written through the run engine or its data source: NbEnrTotal, NbEnrImprim\xE9 "
     "and NbEnrLu reads, NomZoneMem, NomSource and "
     "RubriqueParcourue on a running report, S\xE9lectionSeule changing a running report's source, the margins "
     "and HTML of a report on a print job (report/elements/report_properties.cpp)", "report print job"},
    {"item layouts' control fields (value stream, caption and texts, control words and shared objects, SetControlAttributes, "
     "their CopyFrom), a line number replacing the mode words, the alternate-line colours, IsPageNumberControl "
     "(report/run/element_layouts.h)", "control value filling"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace report
