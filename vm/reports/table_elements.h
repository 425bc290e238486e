// The VM's table elements (kind 9) that tests fill: typed columns, rows of
// values, the element's list of selected rows and its current row, found
// by their full name "window.element" (ignoring case) or, through the
// main interface, by their own name in any window. The hold operation
// and every browse move are recorded.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vm/procedures/procedure_value.h"

namespace cabi {
class TableElement;
}

namespace vm {

struct TableColumn {
    std::u16string name;
    uint32_t type = 0;       // property 2
    uint32_t kind = 0;       // property 61
    bool visible = true;     // property 73
};

struct TableData {
    std::vector<TableColumn> columns;
    std::vector<std::vector<procedures::Value>> rows;
    std::vector<int32_t> selected;  // row numbers from 1, in the element's order
    uint32_t elementType = 0;       // 30: the second column form
    uint32_t kind = 9;
    int64_t reportedRow = 0;        // not 0: what the element answers as its current row
};

void SetTableElement(const std::u16string& fullName, TableData data);
void RemoveTableElements();

// The element of a full name; null when none. The caller releases it.
cabi::TableElement* FindTableElement(const std::u16string& fullName);
// The first element of that own name in any window (the main interface).
cabi::TableElement* FindTableElementByOwnName(const std::u16string& name);
int32_t LiveTableElements();

// "hold 1", "hold 0", "move 0: 1", "go to 3" ... since the last removal.
std::vector<std::string> TableRequests();
void RecordTableRequest(const std::string& line);

}  // namespace vm
