#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"PrintServiceBase: StartPageFlow, PlacePageFlowItem, GetPageFlowState, EndPageFlowPage, EndPageFlow, "
     "EndPageFlowWithCode, SetPageFlowTop; the print job's page flow",
     "the page flow engine"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
