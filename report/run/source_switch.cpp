/*
 * Destroys the engine's data source before making the next one, with the pointer cleared in
 * between, so without a report the engine ends with none.
 */
#include "report/run/source_switch.h"

#include "report/elements/report_object.h"
#include "report/run/data_source.h"
#include "report/run/run_engine.h"

namespace report {

void ReplaceEngineSource(RunEngine& engine, uint32_t kind) {
    if (engine.source) engine.source->DeleteThis(1);
    engine.source = nullptr;
    ReportObject* report = engine.GetReport();
    if (report) engine.source = CreateDataSource(kind, report, engine.service, report->GetDatabaseManager(), nullptr);
}

}  // namespace report
