// NameIndex: the entries of a name table found by their bytes. A short
// table is walked; past kIndexedFrom entries they are hashed, so that a
// unit with many names finds each in one probe. The index follows the
// table it is asked about: entries appended since its last look are taken
// in, and a table emptied or another table since is indexed anew.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace compiler {

class CodeBuffer;

class NameIndex {
public:
    static constexpr uint32_t kIndexedFrom = 32;

    // The offset of the first entry whose name is these bytes, or -1.
    int64_t Find(const CodeBuffer& names, std::string_view name);
    // The entry of the name last missed now starts at `offset`.
    void Appended(const CodeBuffer& names, uint32_t offset);

private:
    void Follow(const CodeBuffer& names);
    int64_t Walk(const CodeBuffer& names, std::string_view name) const;
    void Take(const CodeBuffer& names, uint32_t offset);
    void MakeRoom(const CodeBuffer& names);
    void Grow(const CodeBuffer& names);
    // The slot holding the entry of the name, or the free slot where it would
    // go; the slots are never all taken.
    uint32_t& SlotOf(const CodeBuffer& names, std::string_view name);

    // Entry offset + 1 by slot, 0 when free; a power of two in size.
    std::vector<uint32_t> slots_;
    bool hashed_ = false;
    uint32_t count_ = 0;
    uint64_t epoch_ = 0;
    uint32_t end_ = 0;  // the table's bytes taken in
    uint32_t* missed_ = nullptr;  // the free slot of the last miss, once hashed
};

}  // namespace compiler
