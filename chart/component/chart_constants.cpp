// The chart component's script constants and series properties, as the VM
// reads them through InfoComposante 13, 14 and 23 to 28.
#include "chart/component/chart_tables.h"

namespace chart {
namespace {

// The type field of a record: the kind of value combined with the component's number. An integer
// constant holds its value directly in the field before it, so -1 is stored as uint32_t(-1).
constexpr uint32_t kInteger = cabi::kConstantInteger | kComponent;
// The component's number without a kind of value. The rows that use it keep their names in the
// table but have 0 as their value, and 0x200 is set in their third field.
constexpr uint32_t kUnavailable = kComponent;
// For a real, the value field holds no number but the byte distance from the record to the double,
// which is stored after the records.
constexpr uint32_t kReal = cabi::kConstantReal | kComponent;

// The zero-based row of grValeurNonPr\xE9sente in kConstantTable. Adding or removing a row above
// it means changing this number too, or the offset leads to the wrong place. With 83 records the
// distance is 83 - 57 = 26 records.
constexpr uint32_t kValueNotFoundRow = 57;
// The real's distance from its record: the reals follow the records.
constexpr uint32_t kValueNotFoundOffset = (kConstantCount - kValueNotFoundRow) * sizeof(cabi::ConstantRecord);

// Packs three numbers into one id: the type from bit 24, the component from bit 16 and the index
// in the low 16 bits. PropertyId(31, 2) is 0x1F000002 with the component's number added in the
// third byte. An index above 0xFFFF would run into the component.
constexpr uint32_t PropertyId(uint32_t type, uint32_t index) { return (type << 24) | (kComponent << 16) | index; }

}  // namespace

// Each row gives the French name, the English name, a flag field, the value and the type field.
// Values repeat between groups, so 0 is both grSecteur and grSans, and a number has meaning only
// within its group. Accented letters are single bytes written as hex escapes. Some names are
// split, as in "\xE9" "e", because a hex escape swallows every hex digit after it and would take
// the e or b as part of the number. The closing -2000000.0 is the real that grValeurNonPr\xE9sente
// points to.
const ConstantTable kConstantTable = {{
    {"grSecteur", "grPie", 0x10, 0, kInteger},
    {"grHisto", "grColumn", 0x10, 1, kInteger},
    {"grCourbe", "grCurve", 0x10, 2, kInteger},
    {"grSecteur3D", "grPie3D", 0x12, 3, kInteger},
    {"grHisto3D", "grColumn3D", 0x12, 4, kInteger},
    {"grNuage", "grScatter", 0x10, 5, kInteger},
    {"grSans", "grNone", 0x10, 0, kInteger},
    {"grADroite", "grAtRight", 0x10, 1, kInteger},
    {"grAGauche", "grAtLeft", 0x10, 2, kInteger},
    {"grEnHaut", "grAtTop", 0x10, 3, kInteger},
    {"grEnBas", "grAtBottom", 0x10, 4, kInteger},
    {"grAfficheValeur", "grShowValue", 0x10, 0, kInteger},
    {"grAffichePourcentage", "grShowPercent", 0x10, 1, kInteger},
    {"grAfficheEtiquette", "grShowLabel", 0x10, 2, kInteger},
    {"grVertical", "grVertical", 0x12, 0, kInteger},
    {"grHorizontal", "grHorizontal", 0x12, 1, kInteger},
    {"grChandelier", "grCandleStick", 0x10, 6, kInteger},
    {"grBarCharts", "grBarCharts", 0x10, 7, kInteger},
    {"grMinMax", "grMinMax", 0x10, 8, kInteger},
    {"grHistoEmpil\xE9", "grColumnStacked", 0x10, 9, kInteger},
    {"grAbscisse", "grXCoordinate", 0x110, 1, kInteger},
    {"grOrdonn\xE9" "e", "grYCoordinate", 0x110, 0, kInteger},
    {"grMasqueValeur", "grMaskValue", 0x10, 0, kInteger},
    {"grMasquePourcentage", "grMaskPercent", 0x10, 1, kInteger},
    {"grAfficheValeurSiNulle", "grShowValueIfNull", 0x10, 3, kInteger},
    {"grBulleActive", "grShowTooltip", 0x210, 0, kUnavailable},
    {"grFormatBulle", "grTooltipFormat", 0x218, 0, kUnavailable},
    {"grFormatBulleSecteur", "grTooltipFormatPie", 0x218, 0, kUnavailable},
    {"grFormatBulleBoursier", "grTooltipFormatStock", 0x218, 0, kUnavailable},
    {"grFormatBulleNuage", "grTooltipFormatScatter", 0x218, 0, kUnavailable},
    {"grToutesS\xE9ries", "grAllSeries", 0x18, 0, kInteger},
    {"grSecteurHorizontal", "grHorizontalPie", 0x218, 0, kUnavailable},
    {"gr3DSHistoGroup\xE9", "gr3DSColumnClustered", 0x218, 0, kUnavailable},
    {"gr3DSHistoEmpil\xE9", "gr3DSColumnStacked", 0x218, 0, kUnavailable},
    {"gr3DSHistoProfondeur", "gr3DSColumnDepth", 0x218, 0, kUnavailable},
    {"gr3DSHistoCylGroup\xE9", "gr3DSCylinderColClustered", 0x218, 0, kUnavailable},
    {"gr3DSHistoCylEmpil\xE9", "gr3DSCylinderColStacked", 0x218, 0, kUnavailable},
    {"gr3DSHistoCylProfondeur", "gr3DSCylinderColDepth", 0x218, 0, kUnavailable},
    {"gr3DSSecteur", "gr3DSPie", 0x218, 0, kUnavailable},
    {"gr3DSAireEmpil\xE9", "gr3DSAreaStacked", 0x218, 0, kUnavailable},
    {"gr3DSCourbe", "gr3DSLine", 0x218, 0, kUnavailable},
    {"gr3DSAireProfondeur", "gr3DSAreaDepth", 0x218, 0, kUnavailable},
    {"gr3DSPropTransparence", "gr3DSPropTransparency", 0x218, 0, kUnavailable},
    {"gr3DSPropRotation", "gr3DSPropRotation", 0x218, 0, kUnavailable},
    {"gr3DSPropElevation", "gr3DSPropElevation", 0x218, 0, kUnavailable},
    {"gr3DSPropDistance", "gr3DSPropDistance", 0x218, 0, kUnavailable},
    {"gr3DSPropLumi\xE8reX", "gr3DSPropLightX", 0x218, 0, kUnavailable},
    {"gr3DSPropLumi\xE8reY", "gr3DSPropLightY", 0x218, 0, kUnavailable},
    {"gr3DSPropAnimation", "gr3DSPropAnimation", 0x218, 0, kUnavailable},
    {"gr3DSPropAutoZoom", "gr3DSPropAutoZoom", 0x218, 0, kUnavailable},
    {"gr3DSPropL\xE9gendeSuperpos\xE9" "e", "gr3DSPropLegendOverlap", 0x218, 0, kUnavailable},
    {"gr3DSPropCouleurPlanX", "gr3DSPropColorPlaneX", 0x218, 0, kUnavailable},
    {"gr3DSPropCouleurPlanY", "gr3DSPropColorPlaneY", 0x218, 0, kUnavailable},
    {"gr3DSPropCouleurPlanZ", "gr3DSPropColorPlaneZ", 0x218, 0, kUnavailable},
    {"gr3DSNuage", "gr3DSScatter", 0x218, 0, kUnavailable},
    {"gr3DSMinMax", "gr3DSMinMax", 0x218, 0, kUnavailable},
    {"grCouleurAutomatique", "grColorAutomatic", 0x10, uint32_t(-1), kInteger},
    {"grValeurNonPr\xE9sente", "grValueNotFound", 0x10, kValueNotFoundOffset, kReal},
    {"grProgrammation", "grProgramming", 0x10, 0, kInteger},
    {"grFonction", "grCallback", 0x10, 1, kInteger},
    {"grRubrique", "grItem", 0x10, 2, kInteger},
    {"grTableau", "grTable", 0x10, 3, kInteger},
    {"grListe", "grListBox", 0x10, 4, kInteger},
    {"grColonneTable", "grTableColumn", 0x10, 5, kInteger},
    {"grS\xE9rie", "grSeries", 0x10, 0, kInteger},
    {"grCat\xE9gorie", "grCategory", 0x10, 1, kInteger},
    {"grValeur", "grValue", 0x10, 2, kInteger},
    {"grValeurX", "grXValue", 0x10, 2, kInteger},
    {"grValeurMin", "grMinValue", 0x10, 2, kInteger},
    {"grValeurY", "grYValue", 0x10, 3, kInteger},
    {"grValeurMax", "grMaxValue", 0x10, 3, kInteger},
    {"grValeurD\xE9" "but", "grStartValue", 0x10, 4, kInteger},
    {"grValeurFin", "grEndValue", 0x10, 5, kInteger},
    {"grMasqueAxe", "grMaskAxis", 0x10, 2, kInteger},
    {"grCouleurAxe", "grColorAxis", 0x10, 0, kInteger},
    {"grCouleurAxeRelief", "grColorAxisSide", 0x10, 1, kInteger},
    {"grCouleurQuadrillage", "grColorGridlines", 0x10, 2, kInteger},
    {"grCouleurQuadrillageRelief", "grColorGridlinesSide", 0x10, 3, kInteger},
    {"grCouleurL\xE9gende", "grColorLegend", 0x10, 4, kInteger},
    {"grCouleurL\xE9gendeFond", "grColorLegendBackground", 0x10, 5, kInteger},
    {"grCouleurBordure", "grColorBorder", 0x10, 6, kInteger},
    {"grCouleurChandelierHaussier", "grColorBullishCandlestick", 0x10, 7, kInteger},
    {"grAutomaticColor", "grAutomaticColor", 0x10, uint32_t(-1), kInteger},
}, {-2000000.0}};

// Proves that the reals start right after the last record, with no padding between, as the offset
// assumes. The row number cancels out of the sum, so the check holds for any row and does not show
// whether kValueNotFoundRow still matches the table.
static_assert(offsetof(ConstantTable, reals) ==
              kValueNotFoundRow * sizeof(cabi::ConstantRecord) + kValueNotFoundOffset);

// The index in each id equals the row's position, 0 to 7, so a new property goes at the end with
// the next index; inserting one in the middle would renumber those after it.
const cabi::PropertyRecord kProperties[kPropertyCount] = {
    {"CouleurS\xE9rie", "SeriesColor", 0, PropertyId(8, 0)},
    {"L\xE9gende", "Legend", 0, PropertyId(19, 1)},
    {"Epaisseur", "Thickness", 0, PropertyId(31, 2)},
    {"MAJAutomatique", "AutoRefresh", 0, PropertyId(31, 3)},
    {"BorneMin", "MinValue", 0, PropertyId(31, 4)},
    {"BorneMax", "MaxValue", 0, PropertyId(31, 5)},
    {"Source", "Source", 0, PropertyId(8, 6)},
    {"SourceDescription", "SourceDescription", 0, PropertyId(19, 7)},
};

// One row per property and one column per element kind, with the same row count as kProperties. If
// kPropertyCount grows and no row is added here, the language fills the new row with zeros and the
// compiler does not object.
const uint8_t kPropertyKinds[kPropertyCount][kElementKindCount] = {
    {0, 0x0C, 0}, {0, 0x0C, 0}, {0, 0x0C, 0}, {0, 0x0C, 0},
    {0, 0x04, 0}, {0, 0x04, 0}, {0, 0x04, 0}, {0, 0x04, 0},
};

}  // namespace chart
