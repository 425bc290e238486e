#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"script-function stubs of 178 syntaxes (every row marked pending in print_functions.cpp)",
     "the print service and the script-function implementations"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
