// CXRecordCursor: a cursor over one of the VM's table elements: counts its
// rows (or the rows selected in it), moves first, next and previous, and
// reads column values and properties through the object library's gate,
// converted to script values.
#pragma once
#include <cstdint>
#include <vector>

class CXError;
class CXValue;

namespace cabi {
class IXVMHost;
class TableElement;
class TablePart;
}  // namespace cabi

namespace report {

// ReadColumn options.
constexpr uint32_t kReadOptionKeepPending = 2, kReadOptionKeepBinary = 4, kReadOptionAlternative = 8;

class CXRecordCursor {
public:
    // The element is not owned.
    CXRecordCursor(cabi::TableElement* element, bool allColumns, bool selectionMode);
    ~CXRecordCursor();
    CXRecordCursor(const CXRecordCursor&) = delete;
    CXRecordCursor& operator=(const CXRecordCursor&) = delete;

    // Opens the gate (kept until the cursor goes) and counts the rows: 1 on
    // success.
    uint32_t Open(cabi::IXVMHost* host, CXError* error);
    uint32_t First(bool allowEmpty);
    uint32_t Next();
    uint32_t Previous();
    void Close();
    // One column value of the current record; 1 read (an unread column
    // gives an empty value), 0 when the library reports a failure.
    uint32_t ReadColumn(cabi::TablePart* column, uint32_t flags, CXValue* out, CXError* error, uint32_t options);
    uint32_t ReadItem(uint32_t index, CXValue* out, CXError* error, uint32_t options);
    void SetPosition(int32_t row, bool keep);
    int32_t GetPosition() const { return selectionMode_ ? selectionIndex_ : position_; }
    uint32_t ColumnCount(bool visibleOnly);
    uint32_t GetColumnProperty(cabi::TablePart* column, uint32_t code, CXValue* out, CXError* error);
    // A column with a reference of its own, released by the caller.
    cabi::TablePart* GetColumnObject(uint32_t index);
    cabi::TablePart* FindColumn(const char16_t* name);
    int32_t GetCount() const { return recordCount_; }
    uint32_t IsQuery() const { return elementType_ == kQueryType ? 1 : 0; }
    bool IsOpen() const { return atFirst_; }
    // The row the cursor stands on, from 1, in selection mode.
    int32_t RowNumber() const { return currentRow_; }
    // Makes the cursor's row the element's current one.
    uint32_t LoadRow();
    // Hands the current row number (from 1) to the value.
    uint32_t ReadCurrentInto(CXValue* out);
    // The element's current row property minus 1; -1 when it cannot be read.
    int32_t GetCurrentIndex(CXError* error);
    // 0, 1 or 2 for the special indexes 0x7FFF0001 to 0x7FFF0003; -1 for
    // any other.
    int32_t GetState(CXError* error);

private:
    static constexpr uint32_t kQueryType = 30;
    uint32_t Move(uint32_t code);
    uint32_t PastEnd();
    bool Visible(cabi::TablePart* column);
    void Count();

    cabi::TableElement* element_;
    int32_t position_ = 0;
    int32_t recordCount_ = 0;
    bool atFirst_ = false;
    bool allColumns_;
    bool selectionMode_;
    std::vector<int32_t> selection_;
    int32_t currentRow_ = -1;
    int32_t selectionIndex_ = 0;
    int32_t countedRows_ = 0;
    uint32_t elementType_ = 0;
    bool gateOpen_ = false;
    bool pastEnd_ = false;
};

}  // namespace report
