/*
 * Tells whether an operation, given by its exact name, is still listed in kPendingOperations.
 */
#include "vm/library/pending_operations.h"

namespace vm {

bool IsPending(std::string_view name) {
    for (const auto& operation : kPendingOperations)
        if (name == operation.name) return true;
    return false;
}

}  // namespace vm
