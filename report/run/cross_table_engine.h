// CrossTableRunEngine: the engine of a cross-table report (kind 6). One
// row per value of the vertical heading item, one column per distinct value
// of the horizontal heading item, a cell per row and column, with column,
// row and grand totals. The designer lays out one column of template
// controls (RUBH1, RUBC1, CALCULV1, RUBV, CALCULH, ENTETECALCULH, TOTAL,
// ENTETERUBV); before the first record the engine clones the column once
// per heading value, moves the totals to the end and fits the grid to the
// page; each record then fills one cell, and a row prints when the
// vertical heading changes.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "report/run/table_engine.h"
#include "values/value.h"

namespace report {

class DistinctValueSource;

class CrossTableRunEngine : public TableRunEngine {
public:
    CrossTableRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                        void* databaseContext, CXValue* parameters);
    ~CrossTableRunEngine() override;

    uint32_t PrepareControls() override;
    uint32_t PrintRecord(uint32_t first) override;
    void PrepareReport() override;                                         // BuildCrossTable
    uint32_t PrintGroupFooters(int32_t level) override;
    uint32_t ToggleParity() override;
    uint32_t PrepareCalculatedControls(BlockObject* block) override;
    uint32_t AccumulateOutsideBlock(BlockObject* block) override;

    // The finished row printed as one body line; -1: no line number.
    void PrintRow(int32_t lineNumber);
    // The column whose heading equals the value: its number, 0 for none.
    int32_t FindHeadingColumn(const CXValue& value);
    void ResetRow();
    void FitCrossTableToPage(double width);
    void ScaleControl(ControlObject* control, double width, double available);
    void ResetCellControl(ControlObject* control);

    int32_t columnCount = 1;
    CXString horizontalItem;
    CXString verticalItem;
    CXString cellItem;
    DistinctValueSource* headingValues = nullptr;
    CXValue rowKey;
    uint32_t built = 0;

private:
    // The control of a column: the template's prefix and the column number.
    ControlObject* ColumnControl(const char16_t* prefix, int32_t column) const;
    // Builds the columns from the heading values; false when the job stops.
    bool BuildColumns(ControlObject* heading, ControlObject* cell);
    void MoveTotalsTo(double end);
    // A value fed to the running calculation of the control, when both are there.
    void Feed(ControlObject* control, const CXValue& value);
    // True once a record has filled the row (an empty source prints no row).
    bool rowOpen_ = false;
};

}  // namespace report
