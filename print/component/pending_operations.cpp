#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"PrintServiceBase's direct operations GetImageHeightFromData, GetImageWidthFromData, PrintImageData "
     "(an image data value's bytes from its handle), so iImprimeImage 7 to 12, iLargeurImage 2 and "
     "iHauteurImage 2",
     "the VM's image data values"},
    {"PrintServiceBase: StartPageFlow, PlacePageFlowItem, GetPageFlowState, EndPageFlowPage, EndPageFlow, "
     "EndPageFlowWithCode, SetPageFlowTop; the print job's page flow",
     "the page flow engine"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
