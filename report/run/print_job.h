// PrintJob: one print run of stacked reports: the engines of the reports
// being printed, the output device, the fonts made on it, the geometry of
// the current page and the page header and footer layouts the device asks
// for. At most one job exists in the component. Other names of its
// operations and fields are given beside them.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"

class CXError;
class CXString;
struct LOGFONTW;

namespace cabi {
class LayoutObject;
class PrintService;
}  // namespace cabi

namespace report {

class BlockObject;
class ReportObject;
class ReportProxy;
class RunEngine;

class PrintJob {
public:
    PrintJob(ReportProxy* service, cabi::PrintService* device);
    virtual ~PrintJob();
    virtual cabi::LayoutObject* TakePageHeader();
    virtual uint32_t TakePageFooter(uint32_t a, uint32_t b, cabi::LayoutObject** footer, uint32_t* before1,
                                    uint32_t* before2, uint32_t* footerSticks);

    // The report stack.
    // 0 when the report gets no engine (its kind is not printed).
    uint32_t PushReport(ReportObject* report, void* parameters);
    uint32_t RunReport(const char16_t* name);                              // PrintStackedReport
    RunEngine* CurrentEngine();
    ReportObject* CurrentReport();
    ReportObject* OuterReport();
    // The alternate name is the report's description path.
    RunEngine* FindEngineByName(const char16_t* name, uint32_t* outermost);  // EngineOfReport
    uint32_t FindReportByName(const char16_t* name);                       // IsReportStacked
    void RemoveEngine(RunEngine* engine);
    // Takes the engine off the stack (searched from the top) and deletes it.
    void DeleteEngine(RunEngine* engine);
    void ResetJob(int32_t status);
    uint32_t RestartJob(int32_t status);

    // Settings, document and fonts.
    static uint32_t SendPrinterSettings(ReportObject* report, cabi::PrintService* device);
    void SendReportSettings(ReportObject* report);
    uint32_t StartDocument(ReportObject* report);
    void SetupReportFonts(ReportObject* report, uint32_t starting);
    void RegisterControlFonts(ReportObject* report);
    int32_t RegisterFont(const LOGFONTW* font, uint32_t colour, uint32_t extraStyle);
    // The font of a number with its colour and style word; null for a number
    // the job did not give.
    const LOGFONTW* FontEntry(int32_t id, uint32_t* colour, uint32_t* extraStyle) const;  // FontTableEntry
    void ReleaseFonts();

    // Page geometry, millimetres.
    void SetSpaceLeft(double value);
    // Its page output is the device's SetPageFlowTop with footerReserve.
    double PageFooterHeight(ReportObject* report);                         // GetReservedBlockHeight
    double OuterPageHeaderHeight();
    double PageSpace(ReportObject* report);
    double BodySpace();
    uint32_t BlockFits(double height);
    void SetReportPageSize(ReportObject* report);

    // Pages and page lists.
    void PreparePageHeader();
    void PreparePageFooter();
    // The engine that builds the page header and footer.
    RunEngine* PageBlockEngine();
    // The page block of `kind` built for the device; visibility words 2 and
    // 4 act on page 1.
    cabi::LayoutObject* BuildPageBlock(uint32_t kind, BlockObject** block);
    void SetHeaderPending(uint32_t flag);
    int32_t NextPageNumber();
    void AddPlacedBlock(cabi::LayoutObject* layout);
    void InsertPlacedBlock(cabi::LayoutObject* layout, int32_t index);
    void ReleasePageObjects();
    void ReleasePendingBlocks();
    void ReleasePlacedBlocks();
    uint32_t IsHtmlDestination();                                          // IsHTMLOutput

    // Ending and stopping.
    void RequestEnd(uint32_t flag);                                        // RequestStop
    uint32_t StopOnError();                                                // StopPrintJob
    uint32_t StopOnCancel();                                               // AbortJob
    void StopAfterEnd();
    int32_t InterruptForRestart();                                         // CancelJob
    void NotifyEngines();

    CXArray engines;
    CXArray reportNames;
    cabi::PrintService* device;
    int32_t pageNumber = 1;
    ReportProxy* service;
    uint32_t stopping = 0;
    uint32_t endRequested = 0;
    double spaceLeft = 0;
    double pageWidth = 0;
    double pageHeight = 0;
    double minVerticalMargin = 0;
    double minHorizontalMargin = 0;
    double portraitWidth = 0;
    double portraitHeight = 0;
    CXArray fonts;
    int32_t status = -1;
    // A job in status 0 or 1 is printing its report.
    bool Printing() const { return status == 0 || status == 1; }
    uint32_t restartRequested = 0;
    CXArray placedBlocks;
    CXArray pendingBlocks;
    CXArray retiredEngines;
    uint32_t inPageHeader = 0;
    cabi::LayoutObject* pageHeaderLayout = nullptr;
    uint32_t pageHeaderReady = 0;
    cabi::LayoutObject* pageFooterLayout = nullptr;
    uint32_t pageFooterReady = 0;
    uint32_t inPageFooter = 0;
    uint32_t printingFromFooter = 0;
    // The engine whose page footer prints the report: its page goes on.
    RunEngine* footerEngine = nullptr;
    uint32_t lastPage = 0;
    uint32_t afterLastFooter = 0;
    uint32_t newPageByNested = 0;
    int32_t lastPageToPrint = 0;
    uint32_t nestedInControl = 0;
    uint32_t nestedHeaderDone = 0;
    uint32_t nestedFooterDone = 0;
    uint32_t outerHeaders = 0;
    uint32_t headerPending = 0;
    double footerReserve = 0;
    RunEngine* runningEngine = nullptr;
    uint32_t pageDescriptionDestination = 0;
    uint32_t documentEnded = 0;
    int32_t reprintCount = 0;
};

// The component's run switches the job reads: TextOption trims the blanks
// of control texts, FontOption overrides the fonts' character set.
extern uint32_t TextOption;
extern uint32_t FontOption;

}  // namespace report
