#include "print/component/pending_operations.h"

namespace print {

const PendingOperation kPendingOperations[] = {
    {"script-function stubs of 178 syntaxes (every row marked pending in print_functions.cpp)",
     "the print service and the script-function implementations"},
    {"PrintServiceBase: ApplySettingsText, ApplySettingsTextEx, ConfigurePrinterByName, SetPrinterSetupMode, "
     "SetPrinterOption, GetPrinterDescription, ResetSettings, ListPrinters, SetDestination, SetDestinationForReport "
     "(after its caller binding), GetPrinterInfo, GetPrinterValue1 to 4, GetParameter, SetParameterBinary, "
     "SetParameterText, SetParameterInteger, SetCancelWindow, IsDocumentCancelled, SetMargins, PicaToMM, MMToPica, "
     "SetDidotFont, SetTransparentMagenta; EditPrinterParameters and ConfigurePrinter outside product 30",
     "the print job's printer settings, parameters and preview choice"},
    {"PrintServiceBase: SkipLines, SkipPage, GetPageWidth, GetPageHeight, GetPageNumber, "
     "CreateFontByFamily, CreateFont, CreateFontEx, CreateDeviceFont, GetTextWidthForFont, GetTextWidth, "
     "GetTextBoxHeight (widths above 0), GetTextHeight, PrintText; PrintController::ApplyControlSequence",
     "the print job's text output, positions and fonts"},
    {"PrintServiceBase: DrawLine, DrawVerticalLine, DrawHorizontalLine, DrawNewLine, DrawFrame, DrawFrameWithSides, "
     "DrawEllipse, GetImageHeight, GetImageWidth, PrintImageFromObject, PrintImage, PrintBarCode, SetLink, SetLinkEx; "
     "the direct operations SelectFontByValue, GetPageWidthForFont, GetPageHeightForFont, GetImageHeightFromData, "
     "GetImageWidthFromData, PrintImageData, DrawRoundFrame, SetParameter*Cell",
     "the print job's shapes, images and bar codes"},
    {"PrintServiceBase: GetZoneHeight, PrintZone", "the print job's zones"},
    {"PrinterTypesText: the printer types of the VM's page object \"PageHTML\" of kind 44 (the configuration "
     "window offers none)", "the page object's printer types"},
    {"PrintServiceBase: StartPageFlow, PlacePageFlowItem, GetPageFlowState, EndPageFlowPage, EndPageFlow, "
     "EndPageFlowWithCode, SetPageFlowTop; the print job's page flow",
     "the page flow engine"},
};

const uint32_t kPendingOperationCount = sizeof kPendingOperations / sizeof kPendingOperations[0];

}  // namespace print
