// TableRunEngine: a table report (kind 2) prints its body as rows under a
// column header block: the header is printed again at the top of each page
// that holds rows (option bit 1) and is never left alone at a page's bottom
// (bit 0). TableComplementRunEngine also fills the space below a page's
// last row with the body complement.
#pragma once
#include "report/run/body_complement_engine.h"
#include "report/run/run_engine.h"

namespace report {

class TableRunEngine : public RunEngine {
public:
    TableRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report, cabi::PrintService* device,
                   void* databaseContext, CXValue* parameters);

    uint32_t PrintNestedPageHeader(uint32_t newPage) override;                // EndOfBodyPage
    cabi::LayoutObject* MergeWithColumnHeader(cabi::LayoutObject* pageHeader) override;
    uint32_t PlaceLayout(cabi::LayoutObject* layout, BlockObject* block, uint32_t advance) override;
    void BeforePlaceBody(cabi::LayoutObject* layout) override;                 // KeepHeaderWithRow
    virtual uint32_t PrintColumnHeader();

    // The column header's filled layout, not placed; null without one.
    cabi::LayoutObject* BuildColumnHeaderLayout();

    // The index of the column header among the page's placed layouts, when
    // no row follows it; -1 otherwise.
    int32_t FindColumnHeaderOnPage();
    // Whether the page holds a row or the column header already.
    bool PageHoldsTable();
    double ColumnHeaderHeight() const;
    uint32_t TableOptions() const;

    BlockObject* columnHeader = nullptr;
};

using TableComplementRunEngine = WithBodyComplement<TableRunEngine>;

}  // namespace report
