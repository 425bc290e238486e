// Whole-string compares of the compiler under the platform's collation.
#pragma once
#include <cstdint>

namespace compiler {

// The collation provider that the VM installs with its locale records.
void SetCollationTable(uintptr_t provider);
uintptr_t CollationTable();

// -1, 0 or +1; flags 3 ignore case and accents. The bits 0x10001000 are cleared first.
int32_t nCompareStrings(const char16_t* a, const char16_t* b, uint32_t flags);

}  // namespace compiler
