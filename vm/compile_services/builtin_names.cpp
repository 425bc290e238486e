// The VM's own built-in names, beside those of the bound components. The
// availability words spread over the target rules of the compiler's checks.
#include "vm/compile_services/name_registry.h"

namespace vm {
namespace {

using cabi::FunctionId;
using cabi::SyntaxRecord;

// No handler: the compiler reads these rows, the VM does not run them here.
constexpr SyntaxRecord kAddSyntaxes[] = {
    {nullptr, {34, 31}, 2, 0},
    {nullptr, {34}, 1, 0},
};
constexpr SyntaxRecord kTextSyntax[] = {{nullptr, {}, 0, 19}};
constexpr SyntaxRecord kIntegerSyntax[] = {{nullptr, {19}, 1, 8}};

}  // namespace

const OwnFunction kOwnFunctions[] = {
    {{"TableauAjoute", "ArrayAdd", 0, FunctionId(2, 0, 102), kAddSyntaxes}, 0},
    {{"R\xE9" "pertoireWeb", "WebDirectory", 0x2, FunctionId(1, 31, 124), kTextSyntax}, 0},
    {{"Ex\xE9" "cuteCode", "ExecuteCode", 0x4, FunctionId(1, 0, 133), kIntegerSyntax}, 0},
    {{"ZoneSaisie", "InputZone", 0x200, FunctionId(1, 54, 1), kTextSyntax}, 0},
    {{"ChampValeur", "ControlValue", 0x18, FunctionId(1, 36, 52), kTextSyntax}, 0},
    {{"ChampListe", "ControlList", 0x40, FunctionId(1, 36, 57), kTextSyntax}, 0},
    {{"NavigateurOuvre", "BrowserOpen", 0x8, FunctionId(1, 0, 140), kIntegerSyntax}, 0},
    {{"ServeurLit", "ServerRead", 0x10000000, FunctionId(1, 0, 141), kTextSyntax}, 0},
    {{"SysCommande", "SysCommand", 0x80 | 0x8000, FunctionId(1, 0, 142), kIntegerSyntax}, 0},
    {{"fLienLinux", "fLinuxLink", 0x2000 | 0x400, FunctionId(1, 0, 143), kIntegerSyntax}, 0},
    {{"PageDynamique", "DynamicPage", 0x20000000, FunctionId(1, 0, 144), kTextSyntax}, 0},
    {{"AppelInterne", "InternalCall", 0, FunctionId(1, 0, 145), kIntegerSyntax}, cabi::kRecordUnusableB},
};
const uint32_t kOwnFunctionCount = sizeof(kOwnFunctions) / sizeof(kOwnFunctions[0]);

// 3.14159265358979 as a double: low word, high word.
const cabi::RegistryConstantEntry kOwnConstants[] = {
    {"DepuisFin", "FromEnd", 0, 1, 0, 8, 0, nullptr},
    {"OptionActive", "OptionOn", 0, 1, 2, 1, 0, nullptr},
    {"TailleMaximale", "MaximumSize", 0x200, 255, 2, 8, 0, nullptr},
    {"ValeurPi", "PiValue", 0, 0x54442D18, 2, 12, 0x400921FB, nullptr},
    {"S\xE9" "parateurListe", "ListSeparator", 0x8 | 0x10, 0, 2, 18, 0, ";"},
    {"ConstanteAbsente", "MissingConstant", 0x20000000, 0, 2, 51, 0, nullptr},
    {"ConstanteSansValeur", "ValuelessConstant", 0x40, 0, 2, 52, 0, nullptr},
};
const uint32_t kOwnConstantCount = sizeof(kOwnConstants) / sizeof(kOwnConstants[0]);

const cabi::RegistryVariableEntry kOwnVariables[] = {
    {"VariableVide", "EmptyVariable", 0, 8, 0},
    {"ErreurD\xE9" "tect\xE9" "e", "ErrorDetected", 0x0005, 1, 0},
    {"TableauEntiers", "IntegerArray", 0x0006, 64, 0x10000000},
    {"TexteCourant", "CurrentText", 0x0007, 58, 0x200},
};
const uint32_t kOwnVariableCount = sizeof(kOwnVariables) / sizeof(kOwnVariables[0]);

const char* const kKnownOtherwise[] = {"FenetreCourante", "CurrentWindow"};
const uint32_t kKnownOtherwiseCount = sizeof(kKnownOtherwise) / sizeof(kKnownOtherwise[0]);

}  // namespace vm
