// Replayed page commands whose cells are gone, kept so that the next
// commands reuse their storage instead of going through the allocator
// again. The job uses it with its lock held. Spares and live commands
// together never outnumber the most commands that were live at once.
#pragma once
#include <cstdint>
#include <utility>

#include "print/engine/page_command.h"

namespace print {

class SpareCommands {
public:
    SpareCommands() = default;
    SpareCommands(const SpareCommands&) = delete;
    SpareCommands& operator=(const SpareCommands&) = delete;
    ~SpareCommands();

    // A command of `opcode`: a spare when there is one, else a new one;
    // null when memory is exhausted.
    PageCommand* Take(uint32_t opcode);
    // Keeps a chain of commands without cells, linked from `first` to `last`
    // by NextReplayed.
    void Keep(PageCommand* first, PageCommand* last);
    // The spares' chain, for deleting without the lock.
    PageCommand* TakeAll() { return std::exchange(first_, nullptr); }

private:
    PageCommand* first_ = nullptr;
};

// Each command of a chain linked by NextReplayed, deleted.
void DeleteCommandChain(PageCommand* first);

}  // namespace print
