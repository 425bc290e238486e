// The call references of the code element being compiled: one entry per
// procedure or method the code calls, by its identification words or by
// name. The code holds an entry's index after opcode 81; two calls of one
// procedure share an entry.
#pragma once
#include <cstdint>
#include <vector>

#include "compiler/codegen/code_block.h"

namespace compiler {

// What an addition answers when the entry cannot be made.
inline constexpr uint32_t kNoCallReference = 0xFFFFFFFF;
// The section counts its entries in 16 bits.
inline constexpr uint32_t kMostCallReferences = 0xFFFF;

class CallReferenceTable {
public:
    // {kind word, identification 1-3}: the index of an equal entry, else of a new one.
    uint32_t AddCallReference(uint32_t kind, uint32_t id1, uint32_t id2, uint32_t id3);
    // {kind word with bit 30, name}: names compare folded (case and accents ignored).
    uint32_t AddNamedCallReference(uint32_t kind, const char16_t* name);

    const std::vector<CallReference>& Entries() const { return entries_; }
    // The entries handed over into `to` (its own emptied), leaving the
    // table empty; each side keeps room.
    void HandEntriesTo(std::vector<CallReference>& to) {
        to.clear();
        to.swap(entries_);
    }
    // An entry could not be made: the compile fails.
    bool Failed() const { return failed_; }
    void Clear() {
        entries_.clear();
        failed_ = false;
    }

private:
    uint32_t Append(CallReference&& entry);

    std::vector<CallReference> entries_;
    bool failed_ = false;
};

}  // namespace compiler
