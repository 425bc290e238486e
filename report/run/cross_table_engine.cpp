// The cross-table engine: the grid built from the template column, the
// records fed into its cells, a row printed at each change of the vertical
// heading and the last one at the end.
#include "report/run/cross_table_engine.h"

#include <new>
#include <utility>

#include "abi/layout_object.h"
#include "report/elements/block_object.h"
#include "report/elements/control_object.h"
#include "report/elements/report_object.h"
#include "report/run/block_kinds.h"
#include "report/run/data_source.h"
#include "report/run/distinct_value_source.h"
#include "report/run/print_job.h"
#include "report/run/record_operands.h"
#include "report/run/running_calculation.h"
#include "report/run/value_truths.h"

namespace report {
namespace {

constexpr uint32_t kTemplateMissing = 210067;
constexpr uint32_t kCellTaken = 210073;
constexpr double kFitTolerance = 0.1;

// The template column's prefixes: columns 2 to n are named prefix + number.
const char16_t kHeading[] = u"RUBH";
const char16_t kCell[] = u"RUBC";
const char16_t kColumnTotal[] = u"CALCULV";
const char16_t kRowHeading[] = u"RUBV";
const char16_t kRowTotal[] = u"CALCULH";
const char16_t kRowTotalHeading[] = u"ENTETECALCULH";
const char16_t kGrandTotal[] = u"TOTAL";
const char16_t kRowHeadingTitle[] = u"ENTETERUBV";
// Controls whose calculations only the grid feeds (every column's too).
const char16_t* const kTemplateNames[] = {kHeading,   kCell,           kColumnTotal, kRowHeading,
                                          kRowTotal,  kRowTotalHeading, kGrandTotal,  kRowHeadingTitle};

// Compares without accents or case and by prefix, so the numbered columns match too: "rubc3" is
// caught by RUBC.
bool IsTemplateName(const char16_t* name) {
    CXString plain(name ? name : u"");
    plain.RemoveAccents();
    for (const char16_t* prefix : kTemplateNames)
        if (plain.StartsWithNoCase(prefix)) return true;
    return false;
}

// Heading and cell controls are the grid's own: the record does not fill them.
bool FilledByGrid(const ControlObject& control) {
    // Looked for anywhere in the name, unlike the prefix test of IsTemplateName, and without
    // removing accents.
    CXString name(control.GetName() ? control.GetName() : u"");
    return name.FindNoCase(kHeading) >= 0 || name.FindNoCase(kCell) >= 0;
}

// The row heading shows the row's key, also when the last row prints after
// the source has gone past its last record.
bool IsRowHeading(const ControlObject& control) {
    return control.GetName() && CXString(control.GetName()).EqualsNoCaseText(kRowHeading);
}

// The grid feeds the calculation itself: an operand the designer gave it
// would feed it from the record as well.
void TakeCalculation(ControlObject* control) {
    if (!control) return;
    // A control without a calculation gets one here, because Feed silently passes over a control
    // that has none.
    if (!control->runningCalculation) control->CreateRunningCalculation();
    RunningCalculation* calculation = control->runningCalculation;
    if (!calculation) return;
    calculation->ReleaseReader();
    calculation->operandName.Empty();
    calculation->operandIsControl = 0;
}

void MoveTo(ControlObject* control, double left) {
    if (!control) return;
    // The width is read before the edges change, so the control moves without being resized.
    const double width = control->Width();
    control->rect.left = left;
    control->rect.right = left + width;
}

}  // namespace

CrossTableRunEngine::CrossTableRunEngine(PrintJob* job, ReportProxy* service, ReportObject* report,
                                         cabi::PrintService* device, void* databaseContext, CXValue* parameters)
    : TableRunEngine(job, service, report, device, databaseContext, parameters),
      headingValues(new (std::nothrow) DistinctValueSource(report, service, databaseContext, nullptr)) {}

CrossTableRunEngine::~CrossTableRunEngine() {
    if (headingValues) headingValues->DeleteThis(1);
}

uint32_t CrossTableRunEngine::PrepareControls() { return 1; }
// Only reports the parity. PrintRow flips it after each row it places, so records that merely fill
// cells do not alter it.
uint32_t CrossTableRunEngine::ToggleParity() { return alternateLine; }

ControlObject* CrossTableRunEngine::ColumnControl(const char16_t* prefix, int32_t column) const {
    return report->FindControlByName(CXString::FromFormat(u"%s%d", prefix, column).GetText());
}

// Other name: BuildCrossTable.
void CrossTableRunEngine::PrepareReport() {
    // Order matters here: the items are read from the template column, the columns are built from
    // the heading values, and only then is the right end known for the totals and the page fit.
    // While built is 0, PrintRecord and PrintGroupFooters print nothing, which is how a failed
    // start stays quiet.
    rowOpen_ = false;
    CXValue::Clear(&rowKey);
    ControlObject* heading = ColumnControl(kHeading, 1);
    ControlObject* cell = ColumnControl(kCell, 1);
    if (!heading || !cell) {
        RaiseError(kTemplateMissing);
        job->StopOnError();
        return;
    }
    if (!headingValues) {
        job->StopOnError();
        return;
    }
    horizontalItem = heading->displayedItem;
    cellItem = cell->displayedItem;
    columnCount = 1;
    built = 0;
    if (!headingValues->Fill(source, horizontalItem.GetText())) return;
    built = 1;
    if (!BuildColumns(heading, cell)) return;
    // The end counts from column 1's left edge: with left 30, width 20 and 4 columns it is 110,
    // where the totals then start.
    const double end = heading->rect.left + heading->Width() * columnCount;
    headingValues->Close();
    MoveTotalsTo(end);
    ControlObject* rowTotal = report->FindControlByName(kRowTotal);
    // Measured from position 0, not from the first heading, so the space left of the grid counts
    // in the fit. A report without a row total ends at the last column.
    const double gridWidth = end + (rowTotal ? rowTotal->Width() : 0);
    ControlObject* rowHeading = report->FindControlByName(kRowHeading);
    if (!rowHeading) {
        built = 0;
        RaiseError(kTemplateMissing);
        job->StopOnError();
        return;
    }
    verticalItem = rowHeading->displayedItem;
    FitCrossTableToPage(gridWidth);
}

// A heading value met again (an ordered source gives each run of equal
// values) gets no second column. Columns cloned by an earlier build that
// nothing deleted go first.
bool CrossTableRunEngine::BuildColumns(ControlObject* heading, ControlObject* cell) {
    // Stops at the first number where nothing was deleted: with clones in columns 2 to 4 it ends
    // at 5. A control that is not a clone stays, even when its name fits the pattern.
    for (int32_t column = 2;; ++column) {
        bool found = false;
        for (const char16_t* prefix : {kHeading, kCell, kColumnTotal}) {
            ControlObject* clone = ColumnControl(prefix, column);
            if (!clone || !clone->cloned) continue;
            report->DeleteControl(clone);
            found = true;
        }
        if (!found) break;
    }
    // Without a heading value the grid keeps just its template column, which is not a failure.
    if (!headingValues->ReadFirst()) return true;
    ControlObject* columnTotal = ColumnControl(kColumnTotal, 1);
    // The template's total and cell are put in order before the loop duplicates them. A missing
    // column total is allowed, and the loop then makes no clones for it.
    TakeCalculation(columnTotal);
    ResetCellControl(cell);
    CXValue value;
    headingValues->GetItemValue(nullptr, &value);
    heading->SetValue(&value);
    const double left = heading->rect.left, width = heading->Width();
    const std::pair<const char16_t*, ControlObject*> templates[] = {
        {kHeading, heading}, {kCell, cell}, {kColumnTotal, columnTotal}};
    while (headingValues->ReadNext(1)) {
        headingValues->GetItemValue(nullptr, &value);
        if (FindHeadingColumn(value)) continue;
        // Uses the count before it is raised: with left 30 and width 20, column 2 goes to 50 and
        // column 3 to 70.
        const double at = left + columnCount * width;
        ++columnCount;
        ControlObject* newHeading = nullptr;
        for (const auto& [prefix, original] : templates) {
            if (!original) continue;
            const CXString name = CXString::FromFormat(u"%s%d", prefix, columnCount);
            ControlObject* clone = original->Duplicate(name.GetText(), at, original->rect.top, uint32_t(-1));
            if (!clone) {
                job->StopOnError();
                return false;
            }
            // These compare addresses, not characters. That works because the templates table
            // holds the very same arrays.
            if (prefix == kColumnTotal) TakeCalculation(clone);
            if (prefix == kCell) ResetCellControl(clone);
            if (prefix == kHeading) newHeading = clone;
        }
        // Must be set before the next value is read, since FindHeadingColumn compares with what
        // the headings display. PrintRecord later finds a record's column the same way.
        newHeading->SetValue(&value);
    }
    return true;
}

// The row total, its heading and the grand total share one left edge just after the last column.
// Each may be absent, as both helpers ignore null.
void CrossTableRunEngine::MoveTotalsTo(double end) {
    ControlObject* rowTotal = report->FindControlByName(kRowTotal);
    TakeCalculation(rowTotal);
    MoveTo(rowTotal, end);
    MoveTo(report->FindControlByName(kRowTotalHeading), end);
    ControlObject* grandTotal = report->FindControlByName(kGrandTotal);
    TakeCalculation(grandTotal);
    MoveTo(grandTotal, end);
}

void CrossTableRunEngine::FitCrossTableToPage(double width) {
    const double available = report->UsableWidth();
    // The grid is only ever shrunk: one that fits, or exceeds the page by no more than the
    // tolerance, keeps its size.
    if (!(width - available > kFitTolerance)) return;
    for (int32_t b = 0; b < report->BlockCount(); ++b) {
        BlockObject* block = report->BlockAt(b);
        for (int32_t c = 0; c < block->ControlCount(); ++c)
            if (block->ControlAt(c)->layoutWordQ > 0) ScaleControl(block->ControlAt(c), width, available);
    }
}

void CrossTableRunEngine::ScaleControl(ControlObject* control, double width, double available) {
    // Left edge and width shrink by the same factor, so neighbours still touch. With width 400 and
    // 200 available, a control from 100 to 140 ends up from 50 to 70.
    const double factor = available / width;
    const double newWidth = control->Width() * factor;
    control->rect.left *= factor;
    control->rect.right = control->rect.left + newWidth;
    control->ScaleFontSizes(width, available);
    control->layoutPair *= factor;
}

void CrossTableRunEngine::ResetCellControl(ControlObject* control) {
    // The emptied value marks the cell as free: PrintRecord takes a cell that has a value as
    // already filled in this row.
    CXValue::Clear(&control->displayedValue);
    control->caption.Empty();
    control->captionStale = 0;
    control->valueChanged = 1;
}

// Columns count from 1, so 0 means that no heading shows this value.
int32_t CrossTableRunEngine::FindHeadingColumn(const CXValue& value) {
    for (int32_t column = 1; column <= columnCount; ++column) {
        ControlObject* heading = ColumnControl(kHeading, column);
        if (!heading) continue;
        // Works on a copy, so the heading keeps its own type. A result of 100 or more counts as a
        // failed conversion and rules the column out, while a value of type 0 is compared without
        // converting.
        CXValue converted(heading->displayedValue);
        if (value.Type() && CXValue::ConvertTo(&converted, value.Type()) >= 100) continue;
        if (SameValue(converted, value)) return column;
    }
    return 0;
}

void CrossTableRunEngine::Feed(ControlObject* control, const CXValue& value) {
    if (control && control->runningCalculation) control->runningCalculation->Accumulate(&value);
}

// A record fills one cell and prints nothing for itself; a change of key prints the row gathered
// so far. With keys A, A, B the third record prints row A and then opens row B, which waits for
// the next change or for PrintGroupFooters. It returns 0 when stopped, not built or at the record
// limit.
uint32_t CrossTableRunEngine::PrintRecord(uint32_t first) {
    if (job->stopping || !built) return 0;
    CXValue key;
    if (!source->GetControlValue(verticalItem.GetText(), &key)) CXValue::Clear(&key);
    if (rowOpen_ && !first && key.Type() && !SameValue(key, rowKey)) {
        // Steps back so that controls filled from the source show the finished row's last record,
        // then forward again, because the cell and heading items below must come from the new
        // record.
        ReadPreviousRecord();
        PrintRow(recordsPrinted + 2);
        if (job->stopping) return 0;
        ReadNextRecord(nullptr, 1);
        ResetRow();
        // The limit counts printed rows, not source records. It is tested before the new row
        // opens, so PrintGroupFooters cannot print another one.
        if (recordLimit > 0 && recordsPrinted >= recordLimit) return 0;
    }
    CXValue::CopyTo(&key, &rowKey);
    rowOpen_ = true;
    CXValue cellValue, headingValue;
    if (!source->GetItemValue(cellItem.GetText(), &cellValue)) CXValue::Clear(&cellValue);
    if (!source->GetItemValue(horizontalItem.GetText(), &headingValue)) CXValue::Clear(&headingValue);
    const int32_t column = FindHeadingColumn(headingValue);
    // A record whose heading has no column is passed over, but its key has already opened the row,
    // so the row still prints.
    if (!column) return 1;
    ControlObject* cell = ColumnControl(kCell, column);
    if (!cell) return 1;
    // One row and column can hold a single value. A second record for the same pair stops the job
    // rather than overwriting or adding.
    if (HasValue(cell->displayedValue)) {
        RaiseError(kCellTaken);
        job->StopOnError();
        return 0;
    }
    // The same value goes to the cell and to the totals of its row, its column and the whole grid,
    // each fed once per record.
    cell->SetValue(&cellValue);
    Feed(report->FindControlByName(kRowTotal), cellValue);
    Feed(report->FindControlByName(kGrandTotal), cellValue);
    Feed(ColumnControl(kColumnTotal, column), cellValue);
    return 1;
}

// Prints the body block with whatever the cells hold now; the caller empties them afterwards if
// another row follows.
void CrossTableRunEngine::PrintRow(int32_t lineNumber) {
    if (recordLimit > 0 && recordsPrinted >= recordLimit) return;
    BlockObject* block = nullptr;
    cabi::LayoutObject* layout = CreateLayoutByKind(kBodyBlock, &block, lineNumber);
    if (!layout) return;
    // Creating the layout can itself stop the job. The row is then neither placed nor counted, but
    // the layout is still released below.
    if (!job->stopping) {
        PlaceLayout(layout, block, 1);
        ++recordsPrinted;
    }
    layout->Release();
    if (job->stopping) return;
    alternateLine = alternateLine ? 0 : 1;
    RunAfterPrintEvent(block);
    if (job->endRequested) EndOnRequest();
}

// Clears just what belongs to one row. The column totals and the grand total run on to the end of
// the grid.
void CrossTableRunEngine::ResetRow() {
    if (ControlObject* rowTotal = report->FindControlByName(kRowTotal); rowTotal && rowTotal->runningCalculation)
        rowTotal->runningCalculation->ResetAll();
    for (int32_t column = 1; column <= columnCount; ++column)
        if (ControlObject* cell = ColumnControl(kCell, column)) ResetCellControl(cell);
}

// The last row; a grid no record reached prints none.
uint32_t CrossTableRunEngine::PrintGroupFooters(int32_t) {
    if (!built || !rowOpen_ || job->stopping) return 1;
    PrintRow(-1);
    // Closing the row keeps a second call from printing it again.
    rowOpen_ = false;
    return 1;
}

uint32_t CrossTableRunEngine::PrepareCalculatedControls(BlockObject* block) {
    if (!block) return 0;
    for (int32_t c = 0; c < block->ControlCount(); ++c) {
        ControlObject* control = block->ControlAt(c);
        if (FilledByGrid(*control)) continue;
        // Fresh for each control, so no value carries over. When the read fails, the control keeps
        // what it had.
        CXValue value;
        if (IsRowHeading(*control)) {
            if (rowOpen_) control->SetValue(&rowKey);
            continue;
        }
        if (ReadValueOfKind(control, &value)) control->SetValue(&value);
    }
    return 1;
}

uint32_t CrossTableRunEngine::AccumulateOutsideBlock(BlockObject* block) {
    RecordOperands operands(*source);
    for (int32_t i = 0; i < report->RunningCalculationCount(); ++i) {
        RunningCalculation* calculation = report->RunningCalculationAt(i);
        // Feed already gives these calculations their values, so taking them from the source as
        // well would count a record twice. A calculation without a control is not skipped here.
        if (calculation->control && IsTemplateName(calculation->control->GetName())) continue;
        if (FedOutsideBlock(*calculation, block)) AccumulateFromSource(calculation, operands);
    }
    return 1;
}

}  // namespace report
