#include "vm/reports/database/recent_items.h"

namespace vm::database {
namespace {

// The kept text equals the zero-ended one.
bool Same(const std::u16string& kept, const char16_t* text) {
    for (char16_t unit : kept)
        if (*text++ != unit) return false;
    return *text == u'\0';
}

}  // namespace

const ItemDescription* RecentItems::Find(const char16_t* file, const char16_t* item) const {
    for (const Entry& entry : entries_)
        if (entry.found && Same(entry.item, item) && Same(entry.file, file)) return entry.found;
    return nullptr;
}

void RecentItems::Keep(const char16_t* file, const char16_t* item, const ItemDescription* found) {
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    entry.file.assign(file);
    entry.item.assign(item);
    entry.found = found;
}

void RecentItems::Forget() {
    for (Entry& entry : entries_) entry.found = nullptr;
}

}  // namespace vm::database
