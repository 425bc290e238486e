// Placeholder bodies: each operation answers failure until it is built.
#include "report/run/run_engine.h"

namespace report {

RunEngine::RunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                     void*, CXValue*)
    : report(report), device(device), service(service), job(job) {}

RunEngine::~RunEngine() = default;

RunEngine* CreateRunEngine(PrintJob*, ReportProxy*, ReportObject*, cabi::PrintService*, void*, CXValue*) {
    return nullptr;
}

ReportObject* RunEngine::GetReport() { return report; }
uint32_t RunEngine::Run(uint32_t) { return 0; }
uint32_t RunEngine::PrintRecord(uint32_t) { return 0; }
uint32_t RunEngine::PrintNestedPageHeader(uint32_t) { return 0; }
cabi::LayoutObject* RunEngine::MergeWithColumnHeader(cabi::LayoutObject* layout) { return layout; }
void RunEngine::PrepareReport() { }
uint32_t RunEngine::FlushPendingPages() { return 0; }
uint32_t RunEngine::PrintBody(uint32_t) { return 0; }
void RunEngine::Empty() { }
void RunEngine::BeforeReportStart() { }
uint32_t RunEngine::ToggleParity() { return 0; }
void RunEngine::ExtendToPageWidth(cabi::LayoutRect*) { }
uint32_t RunEngine::ReadFirstRecord(int32_t*) { return 0; }
uint32_t RunEngine::ReadNextRecord(int32_t*, uint32_t) { return 0; }
uint32_t RunEngine::ReadPreviousRecord() { return 0; }
uint32_t RunEngine::PrintBodyComplementAtEnd() { return 0; }
void RunEngine::BeforePlaceBody(cabi::LayoutObject*) { }
uint32_t RunEngine::AfterRead(int32_t*, uint32_t) { return 0; }
uint32_t RunEngine::StartOfReport(uint32_t) { return 0; }
uint32_t RunEngine::EndOfReport(uint32_t) { return 0; }
void RunEngine::SetSourceBounds(CXValue*, uint32_t) { }
uint32_t RunEngine::ReopenSource(uint32_t, uint32_t) { return 0; }
void RunEngine::CloseSource() { }
void RunEngine::FinishSource() { }
uint32_t RunEngine::FireReportEvent(uint32_t, uint32_t) { return 0; }
uint32_t RunEngine::FireInitEvents() { return 0; }
void RunEngine::ResolveReportEvents() { }
void RunEngine::NotifyStop() { }

}  // namespace report
