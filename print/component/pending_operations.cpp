#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"PrintServiceBase: PrintImageFromObject, PrintImage; the direct operations GetImageHeightFromData, "
     "GetImageWidthFromData, PrintImageData (the measuring destination's image loaders), so iImprimeImage, "
     "iLargeurImage 2 and iHauteurImage 2",
     "the destinations' image loaders"},
    {"PrintServiceBase::Initialise: binding the VM's window engine (outside product 30)", "the window runner"},
    {"OutputDestinationBase: OpenWaitWindow, GetWaitWindowHandle, FocusWaitWindow, SetWaitWindowPage, "
     "CloseWaitWindow, DeleteWaitWindow (no wait window is made)", "the wait window"},
    {"RegisteredPrinterSettings::Configure and ConfigureAgain (the printer configuration window: nothing is "
     "chosen)", "the printer configuration window"},
    {"PrintServiceBase: StartPageFlow, PlacePageFlowItem, GetPageFlowState, EndPageFlowPage, EndPageFlow, "
     "EndPageFlowWithCode, SetPageFlowTop; the print job's page flow",
     "the page flow engine"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
