// The component's window resource ("VXL" 1033): the printer configuration
// window and the wait window, in the VM window engine's description text.
#include <string>

#include "platform/system/resources.h"

namespace {

// One element a line, its name and then its kind. The last line needs its newline too: Windows()
// appends the next window header directly, and it would otherwise run into Annule2.
constexpr char kConfigurationElements[] =
    "  Plan1 code\n"
    "  Plan2 code\n"
    "  ListeImprimante list\n"
    "  ImprimanteDefaut code\n"
    "  Nouveau button\n"
    "  Modifier button\n"
    "  Supprimer button\n"
    "  Defaut button\n"
    "  Valide1 button\n"
    "  Annule1 button\n"
    "  Nom_imprimante edit\n"
    "  ListeType list\n"
    "  OnSelectType code\n"
    "  ComboCOM combo\n"
    "  URL edit\n"
    "  ComboImprimante combo\n"
    "  Valide2 button\n"
    "  Annule2 button\n";

// Shared by VX_Patience, VX_Patience_VGA and VX_Wait, so a change here reaches all three.
constexpr char kWaitElements[] =
    "  Action text\n"
    "  Annule button\n";

// Built on the first call and then kept, so every call returns the same string and its data
// pointer stays valid.
const std::string& Windows() {
    // The first piece must be a std::string, because + cannot join two character arrays.
    static const std::string text = std::string("window VX_Config\n") + kConfigurationElements +
                                    "window VX_Config_VGA\n" + kConfigurationElements + "window VX_Patience\n" +
                                    kWaitElements + "window VX_Patience_VGA\n" + kWaitElements +
                                    "window VX_Wait\n" + kWaitElements;
    return text;
}

// The string is complete before this object is constructed, so it is also destroyed after it. The
// size leaves out the terminating null.
const platform::ModuleResource kWindowResource(u"VXL", MAKEINTRESOURCEW(1033), Windows().data(), Windows().size());

}  // namespace
