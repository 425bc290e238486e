/*
 * Empties a line table, resetting the last noted line with it.
 */
#include "compiler/context/line_table.h"

namespace compiler {

void LineTable::Clear() {
    records_.clear();
    lastLine_ = 0;
}

}  // namespace compiler
