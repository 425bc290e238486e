/*
 * Looks a code up by a linear scan that stops at the zero-code row.
 */
#include "compiler/codegen/error_table.h"

namespace compiler {

const ErrorRow* FindErrorRow(uint32_t code) {
    if (code == 0) return nullptr;
    for (const ErrorRow* row = kErrorTable; row->code; ++row)
        if (row->code == code) return row;
    return nullptr;
}

}  // namespace compiler
