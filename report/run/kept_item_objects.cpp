/*
 * Keeps found item objects in a list that owns one reference to each, searched as a ring.
 */
#include "report/run/kept_item_objects.h"

#include "abi/database_context.h"

namespace report {

KeptItemObjects::~KeptItemObjects() {
    for (Entry& entry : entries_) entry.object->Release();
}

cabi::DatabaseItem* KeptItemObjects::Find(const char16_t* file, const std::u16string& item) {
    for (size_t n = 0; n < entries_.size(); ++n) {
        // With 3 entries and next_ at 2 the order is 2, 0, 1; next_ may equal the size, which
        // wraps to 0.
        const size_t at = (next_ + n) % entries_.size();
        const Entry& entry = entries_[at];
        if (entry.item != item || entry.file != file) continue;
        next_ = at + 1;
        return entry.object;
    }
    return nullptr;
}

void KeptItemObjects::Keep(const char16_t* file, const std::u16string& item, cabi::DatabaseItem* object) {
    entries_.push_back({file, item, object});
    next_ = entries_.size();
}

}  // namespace report
