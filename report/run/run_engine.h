// RunEngine: runs one report of the print job: owns its data source, reads
// the records, fires the report's events, prints its blocks and counts the
// records read and printed. The table, label and cross-table engines derive
// from it. Virtual operations in slot order; other names beside them. The
// operations are pure until the engines that implement them are built.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"

class CXValue;

namespace cabi {
class LayoutObject;
class PrintService;
struct LayoutRect;
}  // namespace cabi

namespace report {

class BlockObject;
class DataSource;
class PrintJob;
class ReportObject;
class ReportProxy;

class RunEngine {
public:
    RunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
              void* databaseContext, CXValue* parameters);
    virtual ~RunEngine() = default;
    virtual ReportObject* GetReport() = 0;
    virtual uint32_t PrepareControls() = 0;
    virtual uint32_t Run(uint32_t nested) = 0;
    virtual uint32_t PrintRecord(uint32_t first) = 0;
    virtual uint32_t PrintBlockByName(const char16_t* name, uint32_t flags) = 0;
    virtual uint32_t PageBreak() = 0;
    virtual uint32_t PageBreakNested() = 0;
    virtual uint32_t StartPage() = 0;
    virtual uint32_t CreatePageBlock(uint32_t kind, cabi::LayoutObject** block) = 0;
    virtual uint32_t PrintNestedPageHeader(uint32_t newPage) = 0;
    virtual cabi::LayoutObject* MergeWithColumnHeader(cabi::LayoutObject* layout) = 0;
    virtual void PrepareReport() = 0;
    virtual uint32_t FlushPendingPages() = 0;
    virtual uint32_t PrintBody(uint32_t nested) = 0;
    virtual uint32_t TestBreaks() = 0;
    virtual uint32_t PrintBlock(BlockObject* block) = 0;
    virtual void ResetGroupCalculations(int32_t level) = 0;
    virtual uint32_t PrintGroupHeaders(int32_t level) = 0;
    virtual uint32_t PrintGroupFooters(int32_t level) = 0;
    virtual void Empty() = 0;
    virtual void BeforeReportStart() = 0;
    virtual uint32_t ToggleParity() = 0;
    virtual void ExtendToPageWidth(cabi::LayoutRect* rect) = 0;
    virtual cabi::LayoutObject* CreateLayoutByKind(uint32_t kind) = 0;
    virtual cabi::LayoutObject* CreateLayoutOfBlock(BlockObject* block) = 0;
    virtual uint32_t PrintBlockOfKind(uint32_t kind) = 0;
    virtual uint32_t PrintFooterBlocks() = 0;
    virtual uint32_t PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t advance) = 0;
    virtual uint32_t FitLayoutHeight(cabi::LayoutObject* layout) = 0;
    virtual uint32_t PrepareCalculatedControls() = 0;
    virtual uint32_t FillControls(cabi::LayoutObject* layout) = 0;
    virtual uint32_t FormatControlText(cabi::LayoutObject* layout) = 0;
    virtual uint32_t WriteTextToStream(cabi::LayoutObject* layout) = 0;
    virtual uint32_t WriteRtfText(cabi::LayoutObject* layout) = 0;
    virtual uint32_t WriteControlCaption(cabi::LayoutObject* layout) = 0;
    virtual uint32_t ExpandDynamicText(cabi::LayoutObject* layout) = 0;
    virtual uint32_t EvaluateEmbeddedExpression(cabi::LayoutObject* layout) = 0;
    virtual uint32_t PrepareCalculations() = 0;
    virtual uint32_t ShowCalculatedValues() = 0;
    virtual uint32_t AccumulateCalculations() = 0;
    virtual uint32_t AccumulateOutsideBlock() = 0;
    virtual uint32_t ReadFirstRecord(int32_t* count) = 0;
    virtual uint32_t ReadNextRecord(int32_t* count, uint32_t mode) = 0;
    virtual uint32_t ReadPreviousRecord() = 0;
    virtual uint32_t PrintBodyComplementAtEnd() = 0;                            // PrintComplement
    virtual void BeforePlaceBody(cabi::LayoutObject* layout) = 0;

    uint32_t AfterRead(int32_t* count, uint32_t flag);
    uint32_t StartOfReport(uint32_t nested);
    uint32_t EndOfReport(uint32_t nested);
    void SetSourceBounds(CXValue* values, uint32_t count);                 // SetQueryParameters
    uint32_t ReopenSource(uint32_t a, uint32_t b);                         // InitEngineQuery
    void CloseSource();
    void FinishSource();
    uint32_t FireReportEvent(uint32_t n, uint32_t nested);
    uint32_t FireInitEvents();
    void ResolveReportEvents();
    void NotifyStop();
    // The height an extensible control will take once its text is laid out.
    double FutureHeight(void* control);                                    // ComputeFutureHeight

    ReportObject* report;
    cabi::PrintService* device;
    ReportProxy* service;
    PrintJob* job;
    uint32_t sourceNeedsOpen = 1;          // the query-pending flag
    DataSource* source = nullptr;
    uint32_t alternateLine = 0;
    uint32_t buildingPageHeader = 0;
    int32_t recordsRead = 0;               // NbEnrLu
    int32_t recordsPrinted = 0;            // NbEnrImprimé
    int32_t recordLimit = 0;               // NbEnrTotal
    CXArray lateControls{8, 1, 0};         // the engine's control layouts
    uint32_t bodyOverflowed = 0;
    int32_t repeatHeaderIndex = -1;
    uint32_t running = 0;                  // the running flag
};

RunEngine* CreateRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                           void* databaseContext, CXValue* parameters);

}  // namespace report
