/*
 * Keeps a last-in, first-out list threaded through the commands' own NextReplayed links, so
 * keeping a chain takes no extra storage.
 */
#include "print/engine/spare_commands.h"

#include <new>

namespace print {

SpareCommands::~SpareCommands() { DeleteCommandChain(TakeAll()); }

PageCommand* SpareCommands::Take(uint32_t opcode) {
    PageCommand* command = first_;
    if (!command) return new (std::nothrow) PageCommand(opcode);
    first_ = command->NextReplayed();
    command->Reuse(opcode);
    return command;
}

void SpareCommands::Keep(PageCommand* first, PageCommand* last) {
    last->SetNextReplayed(first_);
    first_ = first;
}

void DeleteCommandChain(PageCommand* first) {
    while (first) {
        // The link is read first because it lives in the command being deleted.
        PageCommand* next = first->NextReplayed();
        delete first;
        first = next;
    }
}

}  // namespace print
