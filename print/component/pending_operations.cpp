#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"PrintServiceBase: PrintImageFromObject, PrintImage; the direct operations GetImageHeightFromData, "
     "GetImageWidthFromData, PrintImageData (the measuring destination's image loaders), so iImprimeImage, "
     "iLargeurImage 2 and iHauteurImage 2",
     "the destinations' image loaders"},
    {"HtmlDestination and PdfDestination: PrintImageFile, PrintBarCode, DrawTextItem, DrawZoneItem, "
     "FillZoneBackground, DrawZoneBorders as page elements; PclDestination: "
     "PrintImageFile",
     "the VM's pictures, image objects from bitmaps and the bar-code object's drawing"},
    {"PrintServiceBase: StartPageFlow, PlacePageFlowItem, GetPageFlowState, EndPageFlowPage, EndPageFlow, "
     "EndPageFlowWithCode, SetPageFlowTop; the print job's page flow",
     "the page flow engine"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
