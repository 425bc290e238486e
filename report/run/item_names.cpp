/*
 * Cuts an item name into steps at its TABs and each step into fields at its dots, then takes a
 * trailing index off the last field. When ParseItemSteps returns false, the list may already hold
 * earlier steps, so use it only after true.
 */
#include "report/run/item_names.h"

#include <cstdlib>

namespace report {
namespace {

constexpr size_t kMaximumSteps = 3;

std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
    // There is always at least one part: an empty text gives one empty string, and neighbouring
    // separators give empty parts between them.
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::u16string::npos ? std::u16string::npos : at - start));
        if (at == std::u16string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

bool SplitIndex(std::u16string& item, int32_t& index) {
    index = -1;
    const size_t open = item.find(u'[');
    if (open == std::u16string::npos) return true;
    const size_t close = item.find(u']', open);
    if (close == std::u16string::npos) return false;
    int64_t value = 0;
    // Stops at the first character that is no digit: "A[12]" gives 12, while "A[]" and "A[x]" give
    // 0.
    for (size_t i = open + 1; i < close && item[i] >= u'0' && item[i] <= u'9' && value < 0x7FFFFFFF; ++i)
        value = value * 10 + (item[i] - u'0');
    index = int32_t(value);
    item.resize(open);
    return true;
}

bool ParseItemSteps(const char16_t* name, std::vector<ItemStep>& steps) {
    steps.clear();
    if (!name) return false;
    std::vector<std::u16string> parts = Split(name, u'\t');
    while (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    if (parts.size() > kMaximumSteps) return false;
    for (size_t n = 0; n < parts.size(); ++n) {
        std::vector<std::u16string> fields = Split(parts[n], u'.');
        ItemStep step;
        if (n == 0) {
            if (fields.size() > 2) return false;
            step.item = fields.back();
            if (fields.size() == 2) step.file = fields[0];
        } else {
            if (fields.size() < 2 || fields.size() > 3) return false;
            step.file = fields[0];
            step.key = fields[1];
            if (fields.size() == 3) step.item = fields[2];
        }
        // Without an item the index belongs to the key: "F.K[2]" as a later step gives key K and
        // index 2.
        std::u16string& indexed = step.item.empty() ? step.key : step.item;
        if (!SplitIndex(indexed, step.index)) return false;
        steps.push_back(std::move(step));
    }
    // Catches a first step such as "FILE.", which passes the loop with an empty item.
    return !steps.empty() && !steps[0].item.empty();
}

}  // namespace report
