// RecordReads: the values one pass over the record has read. Controls
// showing the same item the same way share one read, since nothing moves
// the record between them. Kept from pass to pass, the reads' cells and
// their list serve the next record instead of being made again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/text/xstring.h"
#include "values/value.h"

namespace cabi {
class DatabaseItem;
}

namespace report {

// How a control's value is read from the record.
enum class ValueSource { kNone, kItem, kBinary };

class RecordReads {
public:
    // What a control reads: the item it shows, through its binding when it has one.
    struct Key {
        ValueSource source;
        const cabi::DatabaseItem* binding;
        int32_t index;
        const CXString* item;
    };

    // Forgets the last pass's reads, keeping their cells.
    void Restart() { used_ = 0; }

    // The read of the key, made by `read` into an empty cell on the first ask.
    template <typename ReadFn>
    CXValue* Value(const Key& key, ReadFn read) {
        for (size_t i = 0; i < used_; ++i)
            if (SameRead(reads_[i].key, key)) return reads_[i].found ? &reads_[i].value : nullptr;
        if (used_ == reads_.size()) reads_.emplace_back();
        Read& made = reads_[used_++];
        made.key = key;
        CXValue::Clear(&made.value);
        made.found = read(&made.value);
        return made.found ? &made.value : nullptr;
    }

private:
    struct Read {
        Key key{};
        uint32_t found = 0;
        CXValue value;
    };
    static bool SameRead(const Key& read, const Key& key) {
        if (read.source != key.source || read.binding != key.binding) return false;
        if (read.binding) return read.index == key.index;
        return read.item->Equals(*key.item) != 0;
    }

    std::vector<Read> reads_;
    size_t used_ = 0;
};

}  // namespace report
