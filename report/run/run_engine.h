// RunEngine: runs one report of the print job: owns its data source, reads
// the records, fires the report's events, prints its blocks and counts the
// records read and printed. The table, label and cross-table engines derive
// from it. Virtual operations in slot order; other names beside them.
// The record loop is in run_engine.cpp, the block steps in block_printing.cpp,
// page ends in page_ends.cpp, control growth in control_growth.cpp, control
// filling in control_filling.cpp, the group steps in group_steps.cpp and
// the calculation steps in calculation_steps.cpp.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"
#include "report/run/record_reads.h"

class CXMemoryStream;
class CXString;
class CXValue;

namespace cabi {
class LayoutObject;
class PrintService;
struct LayoutRect;
}  // namespace cabi

namespace report {

class BlockObject;
class BreakKey;
class ControlObject;
class DataSource;
class RecordOperands;
class ReportElement;
class SortedElementList;
class PrintJob;
class ReportObject;
class ReportProxy;
class RunningCalculation;

class RunEngine {
public:
    RunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
              void* databaseContext, CXValue* parameters);
    virtual ~RunEngine();
    virtual ReportObject* GetReport();
    virtual uint32_t PrepareControls();
    virtual uint32_t Run(uint32_t nested);
    virtual uint32_t PrintRecord(uint32_t first);
    virtual uint32_t PrintBlockByName(const char16_t* name, uint32_t flags);
    virtual uint32_t PageBreak();
    virtual uint32_t PageBreakNested();
    virtual uint32_t StartPage();
    virtual cabi::LayoutObject* CreatePageBlock(uint32_t kind, BlockObject** block);
    virtual uint32_t PrintNestedPageHeader(uint32_t newPage);
    virtual cabi::LayoutObject* MergeWithColumnHeader(cabi::LayoutObject* layout);
    virtual void PrepareReport();
    virtual uint32_t FlushPendingPages();
    virtual uint32_t PrintBody(uint32_t nested);
    virtual uint32_t TestBreaks();
    virtual uint32_t PrintBlock(BlockObject* block);
    virtual void ResetGroupCalculations(int32_t level);
    virtual uint32_t PrintGroupHeaders(int32_t level);
    virtual uint32_t PrintGroupFooters(int32_t level);
    virtual void Empty();
    virtual void BeforeReportStart();
    virtual uint32_t ToggleParity();
    virtual void ExtendToPageWidth(cabi::LayoutRect* rect);
    // `lineNumber` -1: the controls keep their own mode words.
    virtual cabi::LayoutObject* CreateLayoutByKind(uint32_t kind, BlockObject** block, int32_t lineNumber);
    virtual cabi::LayoutObject* CreateLayoutOfBlock(BlockObject* block, int32_t lineNumber);
    virtual uint32_t PrintBlockOfKind(uint32_t kind);
    virtual uint32_t PrintFooterBlocks();
    virtual uint32_t PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t advance);
    virtual uint32_t FitLayoutHeight(cabi::LayoutObject* layout);
    virtual uint32_t PrepareCalculatedControls(BlockObject* block);
    virtual uint32_t FillControls(BlockObject* block);
    virtual uint32_t FormatControlText(ControlObject* control);
    virtual uint32_t WriteTextToStream(CXMemoryStream* stream);
    virtual uint32_t WriteRtfText(cabi::LayoutObject* layout, CXMemoryStream* stream);
    virtual uint32_t WriteControlCaption(cabi::LayoutObject* layout);
    // Nonzero `rtf`: the line ends of each value become "\par ".
    virtual uint32_t ExpandDynamicText(CXString* text, uint32_t rtf);
    // 1 when the name gave a value; otherwise `out` holds the expression as written.
    virtual uint32_t EvaluateEmbeddedExpression(const char16_t* name, CXString* out);
    virtual uint32_t PrepareCalculations();
    virtual uint32_t ShowCalculatedValues();
    virtual uint32_t AccumulateCalculations(BlockObject* block);
    virtual uint32_t AccumulateOutsideBlock(BlockObject* block);
    virtual uint32_t ReadFirstRecord(int32_t* count);
    virtual uint32_t ReadNextRecord(int32_t* count, uint32_t mode);
    virtual uint32_t ReadPreviousRecord();
    virtual uint32_t PrintBodyComplementAtEnd();                            // PrintComplement
    virtual void BeforePlaceBody(cabi::LayoutObject* layout);

    // Control values and texts (control filling): the value of a data,
    // calculated or picture control (1 when one was read), the display
    // text made from it, the late texts of a built block layout.
    uint32_t ReadControlValue(ControlObject* control, CXValue* out);
    uint32_t ReadCalculatedValue(ControlObject* control, CXValue* out);
    uint32_t ReadBinaryControlValue(ControlObject* control, CXValue* out);
    // The value a control's kind reads from the record (data and picture
    // kinds), and with its calculation too (calculated and preset kinds).
    uint32_t ReadRecordValue(ControlObject* control, CXValue* out);
    uint32_t ReadValueOfKind(ControlObject* control, CXValue* out);
    void FormatControlValue(ControlObject* control);
    void ApplyPageTokens(cabi::LayoutObject* layout);
    void ConvertPlainRtfControls(cabi::LayoutObject* blockLayout);
    void ApplyLateTexts(cabi::LayoutObject* blockLayout);
    // Before the run: the controls whose texts are filled late, and the
    // item handles of bound controls.
    void CollectDynamicControls();
    void ReleaseLateControls();
    // A deleted control leaves the late controls, with its reference.
    void DropLateControl(ControlObject* control);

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
    // The report's filter and read-data code, as the VM answered.
    uint32_t HasFilterCode() const;
    uint32_t HasReadDataCode() const;
    // AfterRead on a record just read; the kept position follows it.
    uint32_t KeepRead(int32_t* count);
    // Event n on an element: 1 ran, 0 failed.
    uint32_t RunElementEvent(ReportElement& element, uint32_t n, uint32_t argumentCount);

    // Block steps: the after-print steps of a block the job placed itself,
    // the page break after a block and its reset-after-print controls, the
    // device's cancel poll (1 when the job stopped for it), errors.
    void AfterPlacedBlock(BlockObject* block);
    void AfterBlockPrinted(BlockObject* block);
    // Unless the job is stopping.
    void RunAfterPrintEvent(BlockObject* block);
    void RefreshPageNumbers(cabi::LayoutObject* layout, BlockObject* block);
    uint32_t CheckDeviceCancel();
    // The job's end request: the page placed so far sent, then the stop.
    void EndOnRequest();
    void RaiseError(uint32_t id, const char16_t* insert = nullptr);

    // Steps the block operations share: the record after the current one
    // (which stays current), a pending new page started (true when it
    // was), a found block's layout or its substitute's, a block's layout
    // placed (or its calculations fed without one) and its after-print
    // steps, body copies that fill the page.
    bool HasNextRecord();
    bool StartPendingPage();
    cabi::LayoutObject* CreateLayoutOfFound(BlockObject* found, BlockObject** block, int32_t lineNumber);
    void FinishBlock(cabi::LayoutObject* layout, BlockObject* block);
    uint32_t FillPageWithBody(bool jobFitTest);

    // Page ends (other name of EndReportPage: SendPageBlocks).
    void EndReportPage(uint32_t newPage, uint32_t flush);
    // 0 every layout sent, 1 cut at the repeated header, 2 stopped.
    uint32_t SendPlacedBlocks(CXArray& list, uint32_t* footerDone, uint32_t* endOfReport, int32_t* lastIndex,
                              double* position);
    void BreakBeforeIndex(CXArray& list, int32_t index);
    void RefreshMovedPageNumbers(cabi::LayoutObject* layout);
    // -1.0: the complement fills the rest of the page, which then ends.
    void PrintBodyComplement(double height);
    void PrintBodyComplementAtPageEnd();
    cabi::LayoutObject* BuildBodyComplement(double height, BlockObject** block);
    // The "CC" complement of a body with the complement flag.
    cabi::LayoutObject* BuildBodyFrames();
    int32_t LastPlacedBodyIndex();

    // Control growth, measured on the device with the report's text margins.
    void GrowBlock(cabi::LayoutObject* blockLayout);
    void MarkNumberOverflow(cabi::LayoutObject* blockLayout);
    // The height a text needs in a control of `width`, margins included; 0
    // without room for text.
    double TextNeed(int32_t font, const char16_t* text, double width, uint32_t multiline, bool richText);
    // The height an extensible control will take once its text is laid out.
    double FutureHeight(void* control);                                    // ComputeFutureHeight

    // Reports printed into a block's kind-25 controls (nested_reports.cpp):
    // the reports run nested in each control's rectangle, their layouts
    // moved into the block, the block grown by the lowest one's growth.
    void ExpandNestedReports(cabi::LayoutObject* blockLayout);
    // The stacked report of the name, else the one the service opens.
    RunEngine* FindOrOpenNestedReport(const char16_t* name);
    void PrintNestedReportIntoControl(cabi::LayoutObject* blockLayout, cabi::LayoutObject* control, RunEngine* engine,
                                      double* outGrowth, SortedElementList& layouts);
    // Answers the highest z-order given.
    int32_t TransplantLayout(cabi::LayoutObject* blockLayout, cabi::LayoutObject* nested, double x, double y,
                             int32_t zBase, SortedElementList& list);
    // This engine's report, or one whose engine runs, has the name.
    bool IsRunningReport(const CXString& name);

    // Groups: their count, the break event's value into `out` (1 ran, 0
    // failed and the job stops), whether it breaks the group, a group's
    // value for the current record (empty when it cannot be read), and one
    // group opened (value kept, header printed) and closed (footer printed).
    int32_t GroupCount() const;
    uint32_t FireBreakEvent(BreakKey* group, CXValue* out);
    uint32_t BreakEventValue(BreakKey* group);
    void ReadGroupValue(BreakKey* group, CXValue* out);
    void OpenGroup(BreakKey* group);
    void CloseGroup(BreakKey* group);

    // Calculations fed around a block (groups and totals).
    void OpenGroups();
    // `operands` holds what the calculations fed from this record read.
    void AccumulateFromSource(RunningCalculation* calculation, RecordOperands& operands);
    // A calculation fed from the source that lies outside the block.
    bool FedOutsideBlock(const RunningCalculation& calculation, const BlockObject* block) const;
    void ResetAfterPrint(BlockObject* block);
    void ResetCalculations();
    void FeedControlOperands(BlockObject* block, cabi::LayoutObject* layout);
    void AccumulateAll();
    void SaveAllResults();
    void RestoreCalculations(uint32_t flag);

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
    CXArray lateControls{8, 1, 0};         // ControlObject*, each with a reference
    uint32_t bodyOverflowed = 0;
    int32_t repeatHeaderIndex = -1;
    uint32_t running = 0;                  // the running flag
    uint32_t filterCode = 1;               // the report's filter flag
    uint32_t readDataCode = 1;             // the report's read-data flag
    RecordReads recordReads;               // the record pass's reads, kept for the next
};

RunEngine* CreateRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                           void* databaseContext, CXValue* parameters);

}  // namespace report
