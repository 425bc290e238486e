#include "compiler/symbols/string_compare.h"

#include "frame/text/locale_compare.h"

namespace compiler {
namespace {
uintptr_t gCollation = 0;
}

void SetCollationTable(uintptr_t provider) { gCollation = provider; }
uintptr_t CollationTable() { return gCollation; }

int32_t nCompareStrings(const char16_t* a, const char16_t* b, uint32_t flags) {
    const int32_t r = frame::nCompareText(a ? a : u"", b ? b : u"", flags & ~0x10001000u);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace compiler
