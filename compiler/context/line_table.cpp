#include "compiler/context/line_table.h"

namespace compiler {

bool LineTable::Note(uint32_t line, uint32_t offset) {
    if (line == lastLine_) return false;
    lastLine_ = line;
    records_.push_back({line, offset});
    return true;
}

void LineTable::Clear() {
    records_.clear();
    lastLine_ = 0;
}

}  // namespace compiler
