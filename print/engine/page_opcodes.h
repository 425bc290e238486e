// The page-command opcodes: the one table of what each command records.
// Cell letters, in the order the cells are added: r real (millimetres
// unless said otherwise), i integer, c colour, t text, b bytes, o owned
// object, s shared object, x an integer or a text. An opcode whose
// recorder is "none" is recorded by no operation; its cells are those the
// replay reads. OpPolygon's cells are "i", n pairs "rr", then "ricii".
#pragma once
#include <cstdint>

namespace print {

enum PageOpcode : uint32_t {
    OpCreateFont = 0,         // i id, i size, i style, x face or family, i colour, i value; none
    OpResetDestination = 1,   // none
    OpSetMargins = 2,         // r, r, r, r; none
    OpSelectFont = 3,         // i font number; iPolice
    OpCreateDeviceFont = 4,   // i, i, t face, i, i, i; none
    OpFrame = 5,              // r y1, r x1, r y2, r x2, r thickness, i shade, c colour, i, i mode, i sides; iCadre
    OpText = 6,               // t text, i break flag, i line end, r x, r y; iImprime, iImprimeMot
    OpImage = 7,              // o image element of the measuring destination; iImprimeImage
    OpRule = 8,               // r x1, r y1, r x2, r y2, i, r, c colour; iLigne
    OpSkipLines = 9,          // i lines; iSauteLigne
    OpPageBreak = 10,         // no cells; iSautePage, page flow page end
    OpLine = 11,              // r x1, r y1, r x2, r y2, r thickness, c colour, i style; iTrait
    OpHorizontalLine = 12,    // r, r, r, c colour, i; iTraitH
    OpVerticalLine = 13,      // r, r, r, c colour, i; iTraitV
    OpSetX = 14,              // r horizontal position; iPosX, iPosH
    OpSetY = 15,              // r vertical position; iPosY, iPosV
    OpEllipse = 16,           // r y1, r x1, r y2, r x2, r thickness, i, c colour, i, i; iEllipse
    OpEndDocument = 17,       // no cells; iFinImprime, page flow end
    OpEndPage = 18,           // no cells; end of page of the output device
    OpFlowElement = 19,       // s flow element, o companion; page flow
    OpBarCode = 20,           // t text, i kind, r, r, r, r, i value; iImprimeCodeBarre
    OpFrameSimple = 21,       // r x1, r y1, r x2, r y2, c fill colour; iCadre filled, page flow backgrounds
    OpZone = 22,              // t text, r, r, r, r, i; iImprimeZone
    OpRtfZone = 23,           // b RTF bytes, r, r, r, r, i, i; none
    OpLink = 24,              // t, t, i, t, t; iLien
    OpDestinationValue = 25,  // i; none
    OpRoundFrame = 26,        // r y1, r x1, r y2, r x2, r, r, r, i, c colour, i, i; iCadreArrondi
    OpPolygon = 27,           // i n, n times r x r y, r, i, c colour, i, i; polygon
    OpSettingsText = 28,      // t settings lines; iParamètre while a page is started
    OpPageMode = 29,          // i orientation, kept; orientation change while a page is started
};

constexpr uint32_t kOpcodeCount = 30;

struct OpcodeInfo {
    PageOpcode opcode;
    const char* name;
    const char* cells;
};

inline constexpr OpcodeInfo kOpcodes[kOpcodeCount] = {
    {OpCreateFont, "OpCreateFont", "iiixii"},
    {OpResetDestination, "OpResetDestination", ""},
    {OpSetMargins, "OpSetMargins", "rrrr"},
    {OpSelectFont, "OpSelectFont", "i"},
    {OpCreateDeviceFont, "OpCreateDeviceFont", "iitiii"},
    {OpFrame, "OpFrame", "rrrrriciii"},
    {OpText, "OpText", "tiirr"},
    {OpImage, "OpImage", "o"},
    {OpRule, "OpRule", "rrrrirc"},
    {OpSkipLines, "OpSkipLines", "i"},
    {OpPageBreak, "OpPageBreak", ""},
    {OpLine, "OpLine", "rrrrrci"},
    {OpHorizontalLine, "OpHorizontalLine", "rrrci"},
    {OpVerticalLine, "OpVerticalLine", "rrrci"},
    {OpSetX, "OpSetX", "r"},
    {OpSetY, "OpSetY", "r"},
    {OpEllipse, "OpEllipse", "rrrrricii"},
    {OpEndDocument, "OpEndDocument", ""},
    {OpEndPage, "OpEndPage", ""},
    {OpFlowElement, "OpFlowElement", "so"},
    {OpBarCode, "OpBarCode", "tirrrri"},
    {OpFrameSimple, "OpFrameSimple", "rrrrc"},
    {OpZone, "OpZone", "trrrri"},
    {OpRtfZone, "OpRtfZone", "brrrrii"},
    {OpLink, "OpLink", "ttitt"},
    {OpDestinationValue, "OpDestinationValue", "i"},
    {OpRoundFrame, "OpRoundFrame", "rrrrrrricii"},
    {OpPolygon, "OpPolygon", "i"},
    {OpSettingsText, "OpSettingsText", "t"},
    {OpPageMode, "OpPageMode", "i"},
};

// OpPolygon: the cells after the points.
inline constexpr const char* kPolygonTail = "ricii";

}  // namespace print
