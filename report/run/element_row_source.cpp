/*
 * Serves the rows of a table element to the report by turning each read call into a cursor move
 * followed by a row load. The source owns one reference to the element and a cursor built on it.
 * Open has to succeed before ReadFirst, because it sets the row count that ReadFirst tests. Close
 * drops the cursor but keeps the element, so SetName must build a new cursor before the source can
 * be opened again. Rows count from 1 here, cursor positions from 0.
 */
#include "report/run/element_row_source.h"

#include <string>

#include "abi/report_vm_object.h"
#include "abi/table_element.h"
#include "abi/vm_host.h"
#include "frame/errors/xerror.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/print_job.h"
#include "report/run/source_position.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kNoColumn = 210005, kNoElement = 210010;
constexpr uint32_t kItemOptions = 22;

// The element of a name: the report's VM interface knows "window.element";
// the VM's main interface, the element's own name after the first ".".
cabi::TableElement* FindElement(ReportObject* report, const std::u16string& name, bool tablesOnly) {
    cabi::ReportVMObject* execution = report ? report->GetExecutionObject() : nullptr;
    if (execution)
        if (void* found = execution->FindElementByName(name.c_str())) return static_cast<cabi::TableElement*>(found);
    // Only the first dot splits: "main.list.a" is looked up as "list.a", and a name without a dot
    // finds nothing here.
    const size_t dot = name.find(u'.');
    if (!report || !report->vmHost || dot == std::u16string::npos) return nullptr;
    auto* element = static_cast<cabi::TableElement*>(report->vmHost->FindElement(name.substr(dot + 1).c_str()));
    if (!element || !tablesOnly || element->ElementKind() == cabi::kTableElementKind) return element;
    // The caller never sees an element of the wrong kind, so the reference is given back here.
    element->Release();
    return nullptr;
}

}  // namespace

ElementRowSource::ElementRowSource(ReportObject* owner, ReportProxy* reportService, void* context, bool selectedOnly)
    : DataSource(owner, reportService, context), selectedOnly_(selectedOnly) {
    // Finding nothing raises no error at this point; Open reports it, and HasElement answers it
    // earlier.
    element_ = FindElement(report, name.GetText() ? name.GetText() : u"", true);
    MakeCursor();
}

ElementRowSource::~ElementRowSource() { Release(); }

void ElementRowSource::MakeCursor() {
    if (element_) cursor_ = std::make_unique<CXRecordCursor>(element_, true, selectedOnly_);
}

void ElementRowSource::Release() {
    // The cursor was built on the element, so it goes first. Clearing element_ afterwards keeps a
    // later call, such as the destructor's, from releasing it twice.
    cursor_.reset();
    if (element_) element_->Release();
    element_ = nullptr;
}

void ElementRowSource::SetName(const char16_t* newName) {
    name = newName ? newName : u"";
    Release();
    // Unlike the constructor, this accepts an element of any kind.
    element_ = FindElement(report, name.GetText() ? name.GetText() : u"", false);
    if (!element_) {
        if (CXError* error = ServiceError()) error->SetError(kNoElement, name.GetText());
        return;
    }
    MakeCursor();
}

template <typename Step>
uint32_t ElementRowSource::Held(Step step) {
    cabi::ReportVMObject* execution = report ? report->GetExecutionObject() : nullptr;
    // Decided once, before the step, so that Hold(0) pairs with Hold(1) even if the step changes
    // the reprint count.
    const bool hold = execution && report->printJob && report->printJob->reprintCount > 0;
    if (hold) execution->Hold(1);
    const uint32_t result = step();
    if (hold) execution->Hold(0);
    return result;
}

uint32_t ElementRowSource::Open(const char16_t*, uint32_t) {
    // The cursor is also null after Close, so opening again without SetName ends here too.
    if (!element_ || !cursor_) {
        if (CXError* error = ServiceError()) error->SetError(kNoElement, name.GetText());
        RequestJobStop(report);
        return 0;
    }
    if (!Held([this] { return cursor_->Open(report ? report->vmHost : nullptr, ServiceError()); })) return 0;
    rowCount_ = recordCount = cursor_->GetCount();
    // A count of -1 is a failure. An element with 0 rows opens successfully, and ReadFirst then
    // returns 0.
    return rowCount_ == -1 ? 0 : 1;
}

// The row is loaded only after a successful move, and 1 means that both worked.
uint32_t ElementRowSource::Loaded(uint32_t moved) { return moved && cursor_->LoadRow() ? 1 : 0; }

uint32_t ElementRowSource::ReadFirst() {
    if (!cursor_ || rowCount_ < 1) return 0;
    currentRow_ = 1;
    return Held([this] {
        if (cursor_->IsOpen()) cursor_->SetPosition(0, false);
        return Loaded(cursor_->First(false));
    });
}

uint32_t ElementRowSource::ReadNext(uint32_t) {
    if (!cursor_) return 0;
    if (rowCount_ < currentRow_) rowCount_ = currentRow_;
    // Counted before the move and not taken back when it fails: past the last of 3 rows
    // currentRow_ is 4, and ReadPrevious brings it to 3 again.
    ++currentRow_;
    return Held([this] { return Loaded(cursor_->Next()); });
}

uint32_t ElementRowSource::ReadPrevious() {
    if (!cursor_) return 0;
    --currentRow_;
    return Held([this] { return Loaded(cursor_->Previous()); });
}

void ElementRowSource::Close() {
    if (cursor_ && cursor_->IsOpen()) cursor_->Close();
    cursor_.reset();
}

void ElementRowSource::Finish() { Close(); }

// A column the element does not have: a warning, and the item is empty.
uint32_t ElementRowSource::GetItemValue(const char16_t* item, CXValue* out) {
    if (!out) return 0;
    // Cleared first, so a missing column leaves an empty value and not the one from the row
    // before.
    CXValue::Clear(out);
    cabi::TablePart* column = cursor_ && item ? cursor_->FindColumn(item) : nullptr;
    if (!column) {
        if (CXError* error = ServiceError()) error->SetError(kNoColumn, item ? item : u"");
        return 0;
    }
    const uint32_t read = cursor_->ReadColumn(column, 0, out, ServiceError(), kItemOptions);
    column->Release();
    return read ? 1 : 0;
}

SourcePosition* ElementRowSource::SavePosition() {
    if (!cursor_ || !cursor_->IsOpen()) return nullptr;
    // The cursor's position number travels in the handle; RestorePosition reads it back from
    // there.
    return new SourcePosition(nullptr, cursor_->GetPosition());
}

void ElementRowSource::RestorePosition(SourcePosition* position, uint32_t flag) {
    if (!position || !cursor_) return;
    const int32_t moves = int32_t(position->handle());
    Held([&] {
        cursor_->SetPosition(moves, (flag & 1) != 0);
        return 1u;
    });
    // Positions start at 0 and rows at 1, so saved position 4 is row 5.
    currentRow_ = moves + 1;
}

uint32_t SelectedRowSource::Track(uint32_t moved) {
    // Selected rows need not follow one another, so the base class's counting is replaced by the
    // cursor's own row number, after failed moves as well.
    if (cursor_) currentRow_ = cursor_->RowNumber();
    return moved;
}

uint32_t SelectedRowSource::ReadFirst() { return Track(ElementRowSource::ReadFirst()); }
uint32_t SelectedRowSource::ReadNext(uint32_t mode) { return Track(ElementRowSource::ReadNext(mode)); }
uint32_t SelectedRowSource::ReadPrevious() { return Track(ElementRowSource::ReadPrevious()); }

void SelectedRowSource::RestorePosition(SourcePosition* position, uint32_t flag) {
    ElementRowSource::RestorePosition(position, flag);
    Track(1);
}

}  // namespace report
