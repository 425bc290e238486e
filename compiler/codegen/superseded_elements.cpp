/*
 * Scans the table for the first old name that nCompareStrings, given mode 3, finds equal; a null
 * name finds nothing.
 */
#include "compiler/codegen/superseded_elements.h"

#include "compiler/symbols/string_compare.h"

namespace compiler {

const SupersededRow* FindSuperseded(const char16_t* name) {
    if (!name) return nullptr;
    for (uint32_t i = 0; i < kSupersededRows; ++i)
        if (nCompareStrings(kSupersededElements[i].oldName, name, 3) == 0) return &kSupersededElements[i];
    return nullptr;
}

}  // namespace compiler
