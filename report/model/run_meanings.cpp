// Block words A and C to G hold, in this order, the page-break-after flag,
// the adjust-height flag, the line-mode word, the fill-the-page flag, the
// repeat-header flag and the complement flag. Option bit 1 is the
// reset-after-print flag, layout word P the table-column mode.
#include "report/model/run_meanings.h"

#include <cstring>

#include "report/elements/block_object.h"
#include "report/elements/control_object.h"

namespace report {
namespace {

const BlockObject& B(const PositionedElement& e) { return static_cast<const BlockObject&>(e); }
const ControlObject& C(const PositionedElement& e) { return static_cast<const ControlObject&>(e); }
uintptr_t P(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

}  // namespace

const RunMeaning kRunMeanings[] = {
    {"kind", MeaningOf::kBlock, "typeCode", [](const PositionedElement& e) -> uintptr_t { return e.typeCode; }},
    {"visibility word", MeaningOf::kBlock, "visible", [](const PositionedElement& e) -> uintptr_t { return e.visible; }},
    {"page-break-after", MeaningOf::kBlock, "wordA", [](const PositionedElement& e) -> uintptr_t { return B(e).wordA; }},
    {"adjust-height", MeaningOf::kBlock, "wordC", [](const PositionedElement& e) -> uintptr_t { return B(e).wordC; }},
    {"line-mode word", MeaningOf::kBlock, "wordD", [](const PositionedElement& e) -> uintptr_t { return B(e).wordD; }},
    {"fill-the-page", MeaningOf::kBlock, "wordE", [](const PositionedElement& e) -> uintptr_t { return B(e).wordE; }},
    {"repeat-header", MeaningOf::kBlock, "wordF", [](const PositionedElement& e) -> uintptr_t { return B(e).wordF; }},
    {"complement flag", MeaningOf::kBlock, "wordG", [](const PositionedElement& e) -> uintptr_t { return B(e).wordG; }},
    {"substitute block", MeaningOf::kBlock, "runTime[kSubstituteWord]",
     [](const PositionedElement& e) -> uintptr_t { return P(B(e).Substitute()); }},
    {"break expression", MeaningOf::kBlock, "breakKey", [](const PositionedElement& e) -> uintptr_t { return B(e).breakKey; }},
    {"break link", MeaningOf::kBlock, "runTime[kBreakLinkWord]",
     [](const PositionedElement& e) -> uintptr_t { return P(B(e).BreakLink()); }},
    {"can-grow", MeaningOf::kBlock, "extensible", [](const PositionedElement& e) -> uintptr_t { return e.extensible; }},
    {"kind", MeaningOf::kControl, "typeCode", [](const PositionedElement& e) -> uintptr_t { return e.typeCode; }},
    {"can-grow", MeaningOf::kControl, "extensible", [](const PositionedElement& e) -> uintptr_t { return e.extensible; }},
    {"visibility word", MeaningOf::kControl, "visible", [](const PositionedElement& e) -> uintptr_t { return e.visible; }},
    {"bound item name", MeaningOf::kControl, "displayedItem",
     [](const PositionedElement& e) -> uintptr_t { return P(e.displayedItem.GetText()); }},
    {"value cell", MeaningOf::kControl, "displayedValue", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).displayedValue); }},
    {"second text", MeaningOf::kControl, "secondText", [](const PositionedElement& e) -> uintptr_t { return P(C(e).secondText.GetText()); }},
    {"file-name text", MeaningOf::kControl, "image", [](const PositionedElement& e) -> uintptr_t { return P(e.image.GetText()); }},
    {"value stream", MeaningOf::kControl, "textStore", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).textStore); }},
    {"running calculation", MeaningOf::kControl, "runningCalculation",
     [](const PositionedElement& e) -> uintptr_t { return P(C(e).runningCalculation); }},
    {"calculation kind", MeaningOf::kControl, "subKind", [](const PositionedElement& e) -> uintptr_t { return C(e).subKind; }},
    {"value type code", MeaningOf::kControl, "valueKind", [](const PositionedElement& e) -> uintptr_t { return uintptr_t(C(e).valueKind); }},
    {"mask value", MeaningOf::kControl, "inputMask", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).inputMask); }},
    {"currency flag", MeaningOf::kControl, "currencyEnabled", [](const PositionedElement& e) -> uintptr_t { return C(e).currencyEnabled; }},
    {"currency number", MeaningOf::kControl, "displayCurrency", [](const PositionedElement& e) -> uintptr_t { return C(e).displayCurrency; }},
    {"blank-if-zero", MeaningOf::kControl, "blankWhenZero", [](const PositionedElement& e) -> uintptr_t { return C(e).blankWhenZero; }},
    {"hide repeated values", MeaningOf::kControl, "optionFlags[0]", [](const PositionedElement& e) -> uintptr_t { return C(e).optionFlags[0]; }},
    {"reset-after-print", MeaningOf::kControl, "optionFlags[1]", [](const PositionedElement& e) -> uintptr_t { return C(e).optionFlags[1]; }},
    {"print repeated values after a break", MeaningOf::kControl, "optionFlags[2]",
     [](const PositionedElement& e) -> uintptr_t { return C(e).optionFlags[2]; }},
    {"previous value", MeaningOf::kControl, "previousValue", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).previousValue); }},
    {"refresh flag", MeaningOf::kControl, "valueChanged", [](const PositionedElement& e) -> uintptr_t { return C(e).valueChanged; }},
    {"external value reader", MeaningOf::kControl, "bindingObject", [](const PositionedElement& e) -> uintptr_t { return P(C(e).bindingObject); }},
    {"external reader index", MeaningOf::kControl, "bindingIndex", [](const PositionedElement& e) -> uintptr_t { return uintptr_t(C(e).bindingIndex); }},
    {"mode word", MeaningOf::kControl, "layoutWordQ", [](const PositionedElement& e) -> uintptr_t { return C(e).layoutWordQ; }},
    {"table-column mode", MeaningOf::kControl, "layoutWordP", [](const PositionedElement& e) -> uintptr_t { return C(e).layoutWordP; }},
    {"font", MeaningOf::kControl, "font", [](const PositionedElement& e) -> uintptr_t { return P(&C(e).font); }},
    {"colour word", MeaningOf::kControl, "textColour", [](const PositionedElement& e) -> uintptr_t { return C(e).textColour; }},
    {"font identifier", MeaningOf::kControl, "fontNumber", [](const PositionedElement& e) -> uintptr_t { return uintptr_t(C(e).fontNumber); }},
    {"nested report name", MeaningOf::kControl, "caption", [](const PositionedElement& e) -> uintptr_t { return P(C(e).caption.GetText()); }},
    {"multiline", MeaningOf::kControl, "multiline", [](const PositionedElement& e) -> uintptr_t { return C(e).multiline; }},
    {"cloned at run time", MeaningOf::kControl, "cloned", [](const PositionedElement& e) -> uintptr_t { return C(e).cloned; }},
};

const uint32_t kRunMeaningCount = sizeof kRunMeanings / sizeof kRunMeanings[0];

const RunMeaning* FindRunMeaning(const char* meaning) {
    for (const RunMeaning& row : kRunMeanings)
        if (std::strcmp(row.meaning, meaning) == 0) return &row;
    return nullptr;
}

}  // namespace report
