#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"PrintServiceBase's page flow: a layout that must be split over pages (taller than the page and "
     "not breakable) is refused",
     "the page breaking of the page flow"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
