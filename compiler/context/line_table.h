// LineTable: source lines against code offsets of one code object. It
// starts with line 0, holds one record per change of line (the stored line
// is the statement's line + 1) and ends with line 65535; offsets count from
// the code object's start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "compiler/codegen/line_record.h"

namespace compiler {

class LineTable {
public:
    // Room for a procedure's usual lines is taken at once, not by doubling.
    void Start(uint32_t offset) {
        records_.reserve(kFirstRecords);
        records_.push_back({0, offset});
    }
    // True when the line differs from the last noted one (and was recorded).
    bool Note(uint32_t line, uint32_t offset) {
        if (line == lastLine_) return false;
        lastLine_ = line;
        records_.push_back({line, offset});
        return true;
    }
    void End(uint32_t offset) { records_.push_back({kLineTableEnd, offset}); }
    void Clear();

    const std::vector<LineRecord>& Records() const { return records_; }
    // The records handed over into `to` (its own emptied), leaving the table
    // empty; each side keeps room.
    void HandRecordsTo(std::vector<LineRecord>& to) {
        to.clear();
        to.swap(records_);
        lastLine_ = 0;
    }
    uint32_t LastLine() const { return lastLine_; }

private:
    static constexpr size_t kFirstRecords = 64;

    std::vector<LineRecord> records_;
    uint32_t lastLine_ = 0;
};

}  // namespace compiler
