// Where each entry of a name table starts, found by a hash of the name's
// bytes, so that entering a name costs the same however many the table holds.
//
// An index follows one table at a time. A table it was not following, or one
// made or emptied since (another stamp), starts it anew; entries written past
// the part it has read are read in before a look-up.
#pragma once
#include <cstdint>
#include <vector>

namespace compiler {

class CodeBuffer;

class NameIndex {
public:
    // The offset of the entry whose bytes (zero byte counted) are these, or -1.
    int64_t Find(const CodeBuffer& names, const char* bytes, uint32_t length);
    // The entry just appended at `offset`, after a Find for its bytes; without
    // that Find, the table is read in again from where the index stopped.
    void Added(const CodeBuffer& names, uint32_t offset);

private:
    struct Slot {
        uint32_t generation;  // live when it is the index's generation
        uint32_t offset;
        uint32_t hash;
    };

    void Follow(const CodeBuffer& names);
    void StartAnew(uint64_t stamp);
    void Insert(const CodeBuffer& names, uint32_t offset, uint32_t hash);
    void Grow();
    // The slot holding these bytes, or the free slot where they would go.
    Slot& Probe(const CodeBuffer& names, const char* bytes, uint32_t length, uint32_t hash);

    std::vector<Slot> slots_;
    uint32_t generation_ = 0;
    uint32_t count_ = 0;
    uint64_t stamp_ = 0;  // no buffer has stamp 0
    uint32_t readTo_ = 0;
    // The bytes of the last Find that found none: their hash and free slot.
    uint32_t hash_ = 0;
    Slot* free_ = nullptr;
};

// The calling thread's index.
NameIndex& ThreadNameIndex();

}  // namespace compiler
