// The report component's script properties and which element kind offers
// each, as the VM reads them through InfoComposante 27, 28, 13 and 14.
#include "report/component/report_tables.h"

namespace report {
namespace {

// Builds the two tables through which the VM looks up a report property by either of two names and
// learns which element kinds offer it. An identifier packs the type code into the top byte, 21
// into the next and the property number into the low 16 bits: Height, type 12 and number 3, gives
// 0x0C150003. The tables are joined by row position alone, so a row added, moved or removed in one
// needs the same change in the other. Position is not the property number: Color sits in row 11
// with number 13, and Caption and Text share number 15.
constexpr uint32_t PropertyId(uint32_t type, uint32_t number) { return (type << 24) | (21u << 16) | number; }

}  // namespace

// French name, English name, flags, type code and property number.
const cabi::PropertyRecord kProperties[kPropertyCount] = {
    {"Valeur", "Value", 0, PropertyId(31, 0)},
    {"CouleurFond", "BrushColor", 0, PropertyId(8, 1)},
    {"Image", "Image", 0, PropertyId(18, 2)},
    {"Hauteur", "Height", 0, PropertyId(12, 3)},
    {"Largeur", "Width", 0, PropertyId(12, 4)},
    {"MasqueSaisie", "InputMask", 0, PropertyId(18, 5)},
    {"X", "X", 0, PropertyId(12, 6)},
    {"Y", "Y", 0, PropertyId(12, 7)},
    {"Multiligne", "Multiline", 0, PropertyId(1, 8)},
    {"Altitude", "ZOrder", 0, PropertyId(8, 9)},
    {"Visible", "Visible", 0, PropertyId(1, 10)},
    {"Couleur", "Color", 0, PropertyId(8, 13)},
    {"Etat", "State", 0, PropertyId(8, 14)},
    {"Libell\xE9", "Caption", 0, PropertyId(18, 15)},
    {"Nom", "Name", 0, PropertyId(18, 16)},
    {"Taille", "Size", 0, PropertyId(8, 17)},
    {"Vide", "Empty", 0, PropertyId(1, 18)},
    {"BorneMin", "MinValue", 0, PropertyId(31, 19)},
    {"BorneMax", "MaxValue", 0, PropertyId(31, 20)},
    {"NomZoneMem", "MemZoneName", 0x200, PropertyId(19, 21)},
    {"NbEnrTotal", "TotalNbRec", 0, PropertyId(8, 22)},
    {"NbEnrImprim\xE9", "NbPrintedRec", 0, PropertyId(8, 23)},
    {"NbEnrLu", "NbRecRead", 0, PropertyId(8, 24)},
    {"NomVue", "ViewName", 0, PropertyId(19, 25)},
    {"BasPageColl\xE9", "PageEndStick", 0, PropertyId(1, 26)},
    {"MargeHaute", "TopMargin", 0, PropertyId(12, 27)},
    {"MargeBasse", "BottomMargin", 0, PropertyId(12, 28)},
    {"MargeGauche", "LeftMargin", 0, PropertyId(12, 29)},
    {"MargeDroite", "RightMargin", 0, PropertyId(12, 30)},
    {"HauteurEtiquette", "LabelHeight", 0, PropertyId(12, 31)},
    {"LargeurEtiquette", "LabelWidth", 0, PropertyId(12, 32)},
    {"EspaceV", "VSpace", 0, PropertyId(12, 33)},
    {"EspaceH", "HSpace", 0, PropertyId(12, 34)},
    {"NbEtiquette", "NbLabel", 0, PropertyId(8, 35)},
    {"PoliceTaille", "FontSize", 0, PropertyId(12, 36)},
    {"PoliceNom", "FontName", 0, PropertyId(19, 37)},
    {"PoliceGras", "FontBold", 0, PropertyId(1, 38)},
    {"PoliceItalique", "FontItalic", 0, PropertyId(1, 39)},
    {"PoliceBarre", "FontStrikeOut_", 0x1, PropertyId(1, 41)},
    {"PoliceSouligne", "FontUnderline", 0x1, PropertyId(1, 40)},
    {"NomSource", "SourceName", 0, PropertyId(19, 42)},
    {"Police", "Font", 0, PropertyId(65, 43)},
    {"DeviseAffichage", "DisplayCurrency", 0, PropertyId(8, 44)},
    {"DeviseM\xE9moire", "MemoryCurrency", 0, PropertyId(8, 45)},
    {"NbCopie", "NbCopy", 0, PropertyId(8, 46)},
    {"NbExemplaireEtiquette", "NbLabelCopy", 0, PropertyId(8, 47)},
    {"MsgTriSel", "MsgSortSel", 0, PropertyId(19, 48)},
    {"RubriqueParcourue", "BrowsedItem", 0, PropertyId(19, 49)},
    {"XInitial", "XInitial", 0, PropertyId(12, 50)},
    {"YInitial", "YInitial", 0, PropertyId(12, 51)},
    {"LargeurInitiale", "InitialWidth", 0, PropertyId(12, 52)},
    {"HauteurInitiale", "InitialHeight", 0, PropertyId(12, 53)},
    {"S\xE9lectionSeule", "SelectionOnly", 0, PropertyId(1, 54)},
    {"NumEtiquetteDeD\xE9part", "LabelNumberToStart", 0, PropertyId(8, 55)},
    {"HauteurFuture", "FutureHeight", 0, PropertyId(12, 56)},
    {"CadrageHorizontal", "HorizontalAlignment", 0, PropertyId(8, 57)},
    {"CadrageVertical", "VerticalAlignment", 0, PropertyId(8, 58)},
    {"ODBCCodeSQL", "ODBCSQLCode", 0x200, PropertyId(19, 59)},
    {"ODBCNomConnexion", "ODBCConnectionName", 0x200, PropertyId(19, 60)},
    {"ODBCNomUtilisateur", "ODBCUserName", 0x200, PropertyId(19, 61)},
    {"ODBCMotDePasse", "ODBCPassword", 0x200, PropertyId(19, 62)},
    {"ODBCNomBase", "ODBCDatabaseName", 0x200, PropertyId(19, 63)},
    {"LargeurPixel", "WidthInPixel", 0, PropertyId(12, 65)},
    {"HauteurPixel", "HeightInPixel", 0, PropertyId(12, 64)},
    {"NomEtatInterne", "InternalReportName", 0, PropertyId(19, 66)},
    {"RubriqueAffich\xE9" "e", "DisplayedItem", 0, PropertyId(19, 67)},
    {"HTML", "HTML", 0, PropertyId(1, 68)},
    {"PoliceEtendue", "FontExtended", 0x200, PropertyId(1, 69)},
    {"PoliceCondens\xE9" "e", "FontCondensed", 0x200, PropertyId(1, 70)},
    {"PoliceLarge", "FontLarge", 0x200, PropertyId(1, 71)},
    {"Groupe", "Group", 0, PropertyId(19, 72)},
    {"URL", "URL", 0, PropertyId(19, 73)},
    {"PoliceAlphabet", "FontCharset", 0, PropertyId(8, 74)},
    {"PoliceBarr\xE9" "e", "FontStrikeOut", 0, PropertyId(1, 41)},
    {"PoliceSoulign\xE9" "e", "FontUnderlined", 0, PropertyId(1, 40)},
    {"ImpressionAChaquePage", "PageByPagePrint", 0, PropertyId(1, 77)},
    {"ModifiableSousEtatsEtRequ\xEAtes", "ModifiableWithReportsAndQueries", 0x1, PropertyId(1, 78)},
    {"ToutModifiableAvecEtatsEtRequ\xEAtes", "AllModifiableWithReportsAndQueries", 0, PropertyId(1, 79)},
    {"InterfaceModifiableAvecEtatsEtRequ\xEAtes", "InterfaceModifiableWithReportsAndQueries", 0, PropertyId(1, 78)},
    {"Text", "Text", 0x2, PropertyId(18, 15)},
};

// Row i for property record i, byte k for element kind k: 0x04 readable,
// 0x08 writable; 0x01 and 0x02 go to the VM as they are.
const uint8_t kPropertyKinds[kPropertyCount][kElementKindCount] = {
    {0, 0, 0xC, 0xC, 0xC, 0xC, 0xC, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // Value
    {0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0, 0xC, 0xC, 0xC, 0xC, 0, 0xC, 0xC, 0xF},  // BrushColor
    {0, 0xC, 0xC, 0xC, 0xC, 0, 0xC, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0},  // Image
    {0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xF},  // Height
    {0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xF},  // Width
    {0, 0, 0, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0, 0xF},  // InputMask
    {0, 0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xF},  // X
    {0, 0x2, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xF},  // Y
    {0, 0, 0xC, 0xC, 0, 0, 0xC, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0, 0xF},  // Multiline
    {0, 0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0},  // ZOrder
    {0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xF},  // Visible
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // Color
    {0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0},  // State
    {0, 0, 0xC, 0, 0, 0, 0, 0, 0, 0, 0xC, 0, 0, 0, 0xC, 0xF},  // Caption
    {0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0xC, 0x7},  // Name
    {0, 0, 0, 0, 0, 0, 0, 0, 0xC, 0, 0xC, 0, 0, 0, 0, 0},  // Size
    {0, 0, 0x4, 0x4, 0x4, 0x4, 0, 0, 0x4, 0x4, 0x4, 0, 0, 0, 0xC, 0},  // Empty
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // MinValue
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // MaxValue
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // MemZoneName
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // TotalNbRec
    {0x4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // NbPrintedRec
    {0x4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // NbRecRead
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ViewName
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // PageEndStick
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // TopMargin
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // BottomMargin
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // LeftMargin
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // RightMargin
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // LabelHeight
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // LabelWidth
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // VSpace
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // HSpace
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // NbLabel
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontSize
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontName
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontBold
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontItalic
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontStrikeOut_
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontUnderline
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // SourceName
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // Font
    {0, 0, 0, 0xC, 0, 0, 0, 0, 0xC, 0, 0xC, 0, 0, 0, 0, 0},  // DisplayCurrency
    {0, 0, 0, 0xC, 0, 0, 0, 0, 0xC, 0, 0xC, 0, 0, 0, 0, 0},  // MemoryCurrency
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // NbCopy
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // NbLabelCopy
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // MsgSortSel
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // BrowsedItem
    {0, 0, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0xC, 0x7},  // XInitial
    {0, 0, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0xC, 0x7},  // YInitial
    {0, 0, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0xC, 0x7},  // InitialWidth
    {0, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0, 0x4, 0xC, 0x7},  // InitialHeight
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // SelectionOnly
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // LabelNumberToStart
    {0, 0, 0x4, 0x4, 0, 0, 0x4, 0, 0x4, 0, 0, 0, 0, 0, 0, 0},  // FutureHeight
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0},  // HorizontalAlignment
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0},  // VerticalAlignment
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ODBCSQLCode
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ODBCConnectionName
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ODBCUserName
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ODBCPassword
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ODBCDatabaseName
    {0, 0, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0, 0x4, 0x4, 0, 0xC, 0},  // WidthInPixel
    {0, 0, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0x4, 0, 0x4, 0x4, 0, 0xC, 0},  // HeightInPixel
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC, 0, 0, 0},  // InternalReportName
    {0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0},  // DisplayedItem
    {0x4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // HTML
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontExtended
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xF},  // FontCondensed
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xF},  // FontLarge
    {0, 0, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0xC, 0, 0xC, 0xC, 0xC, 0xC, 0},  // Group
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC, 0},  // URL
    {0, 0, 0xC, 0xC, 0, 0, 0xC, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0},  // FontCharset
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontStrikeOut
    {0, 0, 0xC, 0xC, 0, 0, 0, 0, 0xC, 0xC, 0xC, 0, 0, 0, 0xC, 0xF},  // FontUnderlined
    {0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // PageByPagePrint
    {0x7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // ModifiableWithReportsAndQueries
    {0x7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // AllModifiableWithReportsAndQueries
    {0x7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // InterfaceModifiableWithReportsAndQueries
    {0, 0, 0xC, 0, 0, 0, 0, 0, 0, 0, 0xC, 0, 0, 0, 0xC, 0xC},  // Text
};

}  // namespace report
