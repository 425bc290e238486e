// LabelRunEngine: a label report (kind 4) prints its body once per record
// as a label, several side by side in a row, rows down the page, each label
// handed to the device's page flow as it is made. Label reports have no
// groups and their blocks do not grow. LabelRunEngineFirstRow also prints
// the report's other blocks in label positions.
#pragma once
#include "report/run/run_engine.h"

namespace report {

class ItemLayout;

class LabelRunEngine : public RunEngine {
public:
    LabelRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                   void* databaseContext, CXValue* parameters, uint32_t firstRowFlag = 0);

    uint32_t PrintRecord(uint32_t first) override;
    uint32_t PageBreak() override;
    uint32_t PageBreakNested() override;
    uint32_t StartPage() override;
    uint32_t FlushPendingPages() override;
    uint32_t TestBreaks() override;
    uint32_t PrintGroupHeaders(int32_t level) override;
    uint32_t PrintGroupFooters(int32_t level) override;
    void BeforeReportStart() override;                                     // SkipLabels
    void ExtendToPageWidth(cabi::LayoutRect* rect) override;                // OffsetControlY
    uint32_t PrintFooterBlocks() override;
    uint32_t PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t lastInRow) override;
    virtual uint32_t PrintLabel();
    virtual void PositionLabel(cabi::LayoutObject* layout, uint32_t column);

    // The column the next label takes (1 after the last of a row).
    void AdvanceColumn();
    bool LastInRow() const;
    uint32_t LabelsAcross() const;
    // One more label of the body, placed in the next position: the record's
    // copy, or an empty one filling the page. False when it was not placed.
    bool PrintBodyCopy();
    // As the page flow measures it.
    bool Fits(double height) const;
    // The new page a nested end asked for, the column counter set.
    void StartPendingLabelPage(uint32_t counter);
    // At a row's start a label that does not fit begins a new page; then it
    // moves to its column and is placed and released.
    void PlaceLabel(cabi::LayoutObject* layout, BlockObject* block);
    bool LabelsFitAcross();
    void FollowPageFlow(double space, double height, uint32_t lastInRow, double width);
    void EndRefusedRow(const cabi::LayoutRect& rect, double offset);
    ItemLayout* EmptyLabel(const cabi::LayoutRect& rect);

    uint32_t columnCounter = 0;
    uint32_t firstRow = 0;
};

class LabelRunEngineFirstRow : public LabelRunEngine {
public:
    LabelRunEngineFirstRow(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                           void* databaseContext, CXValue* parameters)
        : LabelRunEngine(job, service, report, device, databaseContext, parameters, 1) {}

    uint32_t PrintBlockOfKind(uint32_t kind) override;
};

}  // namespace report
