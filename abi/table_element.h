// The VM's table elements (element kind 9): rows of typed columns and a
// list of selected rows, browsed through the element's browse interface;
// their properties are read through the object library's gate
// (`ObjectGate::ReadProperty`). Called by slot.
#pragma once
#include <cstdint>

class CXError;

namespace cabi {

struct ValueCell;

// The element or one of its columns: what the gate's property read asks.
class TablePart {
public:
    virtual void Release() = 0;
    virtual uint32_t ReadProperty(uint32_t code, ValueCell* out, CXError* error) = 0;
};

// Move codes of the browse interface.
constexpr uint32_t kBrowseFirst = 0, kBrowseNext = 1, kBrowsePrevious = 2, kBrowseEnd = 3;
// Property codes of the gate.
constexpr uint32_t kPropertyValue = 1, kPropertyType = 2, kPropertyRowCount = 26, kPropertyAlternative = 46,
                   kPropertyKind = 61, kPropertyVisible = 73;
// The element type of the second column form.
constexpr uint32_t kQueryTableType = 30;
constexpr uint32_t kTableElementKind = 9;

class TableBrowse {
public:
    virtual void Release() = 0;
    // 1 when the browse reached the row the code asks for.
    virtual uint32_t Move(uint32_t code) = 0;
    // Goes to a row (from 1); -1 cancels the browse.
    virtual uint32_t GoToRow(int32_t row) = 0;
    virtual uint32_t HasRows() = 0;
    // Selected row numbers in the element's list order; -1 after the last.
    virtual int32_t FirstSelectedRow() = 0;
    virtual int32_t NextSelectedRow() = 0;
    virtual uint32_t ColumnCount() = 0;
    // A column with a reference of its own; null when none.
    virtual TablePart* ColumnByIndex(uint32_t index) = 0;
    virtual TablePart* ColumnByName(const char16_t* name) = 0;
};

class TableElement : public TablePart {
public:
    virtual uint32_t ElementKind() = 0;
    virtual uint32_t ElementType() = 0;
    // A browse interface, released after each use.
    virtual TableBrowse* GetBrowse() = 0;
};

}  // namespace cabi
