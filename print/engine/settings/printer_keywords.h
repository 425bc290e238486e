// The printer setting keywords: one ordered table of value entries
// (keyword and value) and keyword entries (keyword, any value), each naming
// the settings slot it calls. French and English spellings mix freely;
// case and accents are ignored; the first matching entry wins.
#pragma once
#include <cstdint>
#include <span>

namespace print {

class PrinterSettings;

struct PrinterKeyword {
    const char16_t* keywordFr;
    const char16_t* keywordEn;
    // Both null for a keyword entry, which takes any value.
    const char16_t* valueFr;
    const char16_t* valueEn;
    int32_t slot;
};

std::span<const PrinterKeyword> PrinterKeywords();
// The slot of the first entry that `key` and `value` match, or -1.
int32_t FindPrinterKeyword(const char16_t* key, const char16_t* value);
// Key and value already trimmed; calls at most one setter.
void ApplyPrinterKeyword(PrinterSettings& settings, const char16_t* key, const char16_t* value);

// The first and last setter slots.
constexpr int32_t kFirstSetterSlot = 30;
constexpr int32_t kLastSetterSlot = 126;
// Calls the setter of `slot` with the value text; other slots do nothing.
void CallSetter(PrinterSettings& settings, int32_t slot, const char16_t* value);

}  // namespace print
