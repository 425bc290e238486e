#include "vm/reports/database/recent_items.h"

namespace vm::database {
bool SameText(const std::u16string& kept, const char16_t* text) {
    for (char16_t unit : kept)
        if (*text++ != unit) return false;
    return *text == u'\0';
}

// From the last pair found on: a caller often asks whether an item exists,
// then for its object, and reads the items in the same order each time.
const ItemDescription* RecentItems::Find(const char16_t* file, const char16_t* item) {
    for (size_t n = 0; n < entries_.size(); ++n) {
        const size_t at = (last_ + n) % entries_.size();
        const Entry& entry = entries_[at];
        if (!entry.found || !SameText(entry.item, item) || !SameText(entry.file, file)) continue;
        last_ = at;
        return entry.found;
    }
    return nullptr;
}

void RecentItems::Keep(const char16_t* file, const char16_t* item, const ItemDescription* found) {
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    entry.file.assign(file);
    entry.item.assign(item);
    entry.found = found;
    last_ = size_t(&entry - entries_.data());
}

void RecentItems::Forget() {
    for (Entry& entry : entries_) entry.found = nullptr;
}

}  // namespace vm::database
