/*
 * Steps a cursor over the rows of a table element and reads its columns as script values. Open has
 * to come first, because it opens the object gate that property reads go through and takes the row
 * count that First and Next rely on. Without selection mode the element's browse itself moves and
 * position_ mirrors it; in selection mode the cursor walks a list of row numbers gathered at Open,
 * and LoadRow brings the element onto the chosen one. The browse is fetched and released again
 * within each operation, so no reference to it is kept between calls.
 */
#include "report/run/record_cursor.h"

#include "abi/object_gate.h"
#include "abi/table_element.h"
#include "frame/component/object_gate.h"
#include "frame/errors/xerror.h"
#include "report/run/column_texts.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint16_t kInteger32 = 8, kBinary = 28;

// Column types read by another path than the value property.
bool NeverRead(int32_t type) { return type == 10001 || type == 10002 || type == 20001; }
// These types are read only when the caller passes kReadOptionKeepPending; otherwise ReadColumn
// succeeds with a cleared value.
bool PendingType(int32_t type) { return type == 20002 || type == 20003; }

}  // namespace

CXRecordCursor::CXRecordCursor(cabi::TableElement* element, bool allColumns, bool selectionMode)
    : element_(element), allColumns_(allColumns), selectionMode_(selectionMode) {
    if (element_) elementType_ = element_->ElementType();
}

uint32_t CXRecordCursor::Move(uint32_t code) {
    cabi::TableBrowse* browse = element_ ? element_->GetBrowse() : nullptr;
    if (!browse) return 0;
    const uint32_t moved = browse->Move(code);
    browse->Release();
    return moved;
}

CXRecordCursor::~CXRecordCursor() {
    if (gateOpen_) frame::CloseObjectGate();
}

uint32_t CXRecordCursor::Open(cabi::IXVMHost* host, CXError* error) {
    if (!element_) return 0;
    // A second Open recounts the rows but does not open the gate again, so the single close in the
    // destructor stays balanced.
    if (!gateOpen_ && !frame::bOpenObjectGate(host, error)) return 0;
    gateOpen_ = true;
    Count();
    return 1;
}

// Needs the gate open, since the row count property is read through it. The walk moves the browse,
// so First must place it again before a record is read.
void CXRecordCursor::Count() {
    cabi::TableBrowse* browse = element_->GetBrowse();
    if (!browse) return;
    selection_.clear();
    if (selectionMode_) {
        for (int32_t row = browse->FirstSelectedRow(); row != -1; row = browse->NextSelectedRow())
            selection_.push_back(row);
        browse->Release();
        countedRows_ = recordCount_ = int32_t(selection_.size());
        return;
    }
    countedRows_ = 0;
    if (browse->HasRows()) {
        for (uint32_t moved = browse->Move(cabi::kBrowseFirst); moved; moved = browse->Move(cabi::kBrowseNext))
            ++countedRows_;
        browse->Move(cabi::kBrowseEnd);
    }
    browse->Release();
    CXValue count;
    CXError ignored;
    // The property, when it can be read and converted, replaces the walked count; otherwise the
    // walked count stands. Conversion results of 100 and above are failures.
    if (GetColumnProperty(element_, cabi::kPropertyRowCount, &count, &ignored) &&
        CXValue::ConvertTo(&count, kInteger32) < 100)
        CXValue::nGetInt32(&count, &countedRows_);
    recordCount_ = countedRows_;
}

uint32_t CXRecordCursor::First(bool allowEmpty) {
    // An empty table or selection fails here even with allowEmpty, which excuses only a refused
    // move to the first row. In selection mode recordCount_ is the size of selection_, so entry 0
    // exists below.
    if (recordCount_ < 1) return 0;
    pastEnd_ = false;
    if (selectionMode_) {
        selectionIndex_ = 0;
        currentRow_ = selection_[0];
    } else {
        if (!Move(cabi::kBrowseFirst) && !allowEmpty) return 0;
        position_ = 0;
    }
    atFirst_ = true;
    return 1;
}

uint32_t CXRecordCursor::Next() {
    if (selectionMode_) {
        if (selectionIndex_ >= recordCount_ - 1) return PastEnd();
        currentRow_ = selection_[size_t(++selectionIndex_)];
        return 1;
    }
    // position_ may reach recordCount_, one past the last row. With 3 rows, the third Next after
    // First sets it to 3 and the move fails; further calls return 0 without moving.
    if (position_ == recordCount_) return 0;
    ++position_;
    return Move(cabi::kBrowseNext) ? 1 : PastEnd();
}

// Past the last row the browse stays on it: going back is reading it again.
uint32_t CXRecordCursor::PastEnd() {
    pastEnd_ = true;
    return 0;
}

uint32_t CXRecordCursor::Previous() {
    if (pastEnd_) {
        pastEnd_ = false;
        // The failed Next had already advanced position_ but not selectionIndex_, so one mode
        // steps back and the other just clears the flag. With 3 rows, position_ goes from 3 to 2,
        // the row the browse is still on.
        if (!selectionMode_) --position_;
        return 1;
    }
    if (selectionMode_) {
        if (selectionIndex_ <= 0) return 0;
        currentRow_ = selection_[size_t(--selectionIndex_)];
        return 1;
    }
    --position_;
    return Move(cabi::kBrowsePrevious);
}

// The gate and the count are kept, so First can start a new pass without another Open.
void CXRecordCursor::Close() {
    if (!selectionMode_) Move(cabi::kBrowseEnd);
    atFirst_ = false;
}

uint32_t CXRecordCursor::LoadRow() {
    // Outside selection mode the moves have already placed the browse.
    if (!selectionMode_) return 1;
    cabi::TableBrowse* browse = element_ ? element_->GetBrowse() : nullptr;
    if (!browse) return 0;
    const uint32_t reached = browse->GoToRow(currentRow_);
    browse->Release();
    return reached;
}

// A position counts moves from the first row: its row is one more, or
// that entry of the selection.
void CXRecordCursor::SetPosition(int32_t position, bool keep) {
    cabi::TableBrowse* browse = element_ ? element_->GetBrowse() : nullptr;
    if (!browse) return;
    if (!keep) browse->GoToRow(-1);
    pastEnd_ = false;
    if (selectionMode_) {
        selectionIndex_ = position;
        // An index outside the selection is stored, but currentRow_ keeps its former row.
        if (position >= 0 && size_t(position) < selection_.size()) currentRow_ = selection_[size_t(position)];
    } else {
        position_ = position;
    }
    // Position 4 goes to row 5; in selection mode, with rows 3, 8 and 9 selected, position 1 goes
    // to row 8.
    if (keep) browse->GoToRow(selectionMode_ ? currentRow_ : position + 1);
    browse->Release();
}

uint32_t CXRecordCursor::ReadCurrentInto(CXValue* out) {
    if (!out) return 0;
    CXValue::SetType8(out, selectionMode_ ? currentRow_ : position_ + 1);
    return 1;
}

int32_t CXRecordCursor::GetCurrentIndex(CXError* error) {
    CXValue row;
    int32_t number = 0;
    if (!GetColumnProperty(element_, cabi::kPropertyValue, &row, error) || CXValue::ConvertTo(&row, kInteger32) >= 100 ||
        CXValue::nGetInt32(&row, &number) != 0)
        return -1;
    // A stored row of 0 also gives -1, just like a failed read.
    return number - 1;
}

int32_t CXRecordCursor::GetState(CXError* error) {
    constexpr int32_t kFirstSpecial = 0x7FFF0001, kLastSpecial = 0x7FFF0003;
    const int32_t index = GetCurrentIndex(error);
    // GetCurrentIndex has already subtracted 1, so a property value of 0x7FFF0002 gives state 0
    // and 0x7FFF0004 gives state 2.
    return index >= kFirstSpecial && index <= kLastSpecial ? index - kFirstSpecial : -1;
}

uint32_t CXRecordCursor::GetColumnProperty(cabi::TablePart* column, uint32_t code, CXValue* out, CXError* error) {
    cabi::ObjectGate* gate = frame::ObjectGateObject();
    if (!gate || !column) return 0;
    return gate->ReadProperty(column, code, out, error);
}

// A visibility that cannot be read counts as hidden.
bool CXRecordCursor::Visible(cabi::TablePart* column) {
    CXValue visible;
    CXError ignored;
    int32_t truth = 0;
    return GetColumnProperty(column, cabi::kPropertyVisible, &visible, &ignored) &&
           CXValue::nGetBoolean(&visible, &truth) == 0 && truth;
}

uint32_t CXRecordCursor::ColumnCount(bool visibleOnly) {
    cabi::TableBrowse* browse = element_ ? element_->GetBrowse() : nullptr;
    if (!browse) return 0;
    const uint32_t all = browse->ColumnCount();
    uint32_t count = all;
    // With visibleOnly the count matches the indexes GetColumnObject accepts; the two conditions
    // must change together.
    if (elementType_ != kQueryType && !allColumns_ && visibleOnly) {
        count = 0;
        for (uint32_t i = 0; i < all; ++i) {
            cabi::TablePart* column = browse->ColumnByIndex(i);
            if (column && Visible(column)) ++count;
            if (column) column->Release();
        }
    }
    browse->Release();
    return count;
}

cabi::TablePart* CXRecordCursor::GetColumnObject(uint32_t index) {
    cabi::TableBrowse* browse = element_ ? element_->GetBrowse() : nullptr;
    if (!browse) return nullptr;
    cabi::TablePart* found = nullptr;
    if (elementType_ == kQueryType || allColumns_) {
        found = browse->ColumnByIndex(index);
    } else {
        for (uint32_t i = 0, visible = 0; !found && i < browse->ColumnCount(); ++i) {
            cabi::TablePart* column = browse->ColumnByIndex(i);
            // The index counts visible columns: with the second of three hidden, index 1 gives the
            // third. The match keeps its reference for the caller, and the others are released at
            // once.
            if (column && Visible(column) && visible++ == index) found = column;
            else if (column) column->Release();
        }
    }
    browse->Release();
    return found;
}

cabi::TablePart* CXRecordCursor::FindColumn(const char16_t* name) {
    cabi::TableBrowse* browse = element_ ? element_->GetBrowse() : nullptr;
    if (!browse) return nullptr;
    cabi::TablePart* column = browse->ColumnByName(name);
    browse->Release();
    return column;
}

uint32_t CXRecordCursor::ReadColumn(cabi::TablePart* column, uint32_t, CXValue* out, CXError* error,
                                    uint32_t options) {
    if (!column || !out) return 0;
    CXValue::Clear(out);
    if (options & kReadOptionAlternative) return GetColumnProperty(column, cabi::kPropertyAlternative, out, error);
    CXValue typeValue;
    int32_t type = 0;
    if (!GetColumnProperty(column, cabi::kPropertyType, &typeValue, error)) return 0;
    // A type that cannot be converted stays 0, and the column is then read as an ordinary one.
    if (CXValue::ConvertTo(&typeValue, kInteger32) < 100) CXValue::nGetInt32(&typeValue, &type);
    if (NeverRead(type) || (PendingType(type) && !(options & kReadOptionKeepPending))) return 1;
    if (!GetColumnProperty(column, cabi::kPropertyValue, out, error)) return 0;
    if (IsConvertedColumn(type)) {
        ConvertColumnText(type, out);
        return 1;
    }
    if (out->Type() == kBinary && !(options & kReadOptionKeepBinary)) CXValue::SetType18(out, u"");
    return 1;
}

uint32_t CXRecordCursor::ReadItem(uint32_t index, CXValue* out, CXError* error, uint32_t options) {
    cabi::TablePart* column = GetColumnObject(index);
    if (!column) return 0;
    const uint32_t read = ReadColumn(column, 0, out, error, options);
    column->Release();
    return read;
}

}  // namespace report
