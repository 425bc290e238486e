// The report component's script functions, their syntaxes and its
// constants, as the VM reads them through InfoComposante 21 to 24.
#include "report/component/report_handlers.h"
#include "report/component/report_tables.h"

namespace report {
namespace {

constexpr uint32_t kComponent = 21;

// Each row: handler, parameter type codes, count (0x80: more may follow),
// result type code; the comment names the service operation.
constexpr cabi::SyntaxRecord kSyntaxes[] = {
    {handlers::PrintReport, {63}, 0x81, 0},  // iPrintReport 1: PrintReport(text of argument 1)
    {handlers::EndPage, {}, 0, 0},  // iPageEnd 1: EndPage
    {handlers::EndReport, {}, 0, 0},  // iEndReport 1: EndReport
    {handlers::PrintBlock, {38}, 0x01, 0},  // iPrintBlock 1: PrintBlock(new script string made from the text of argument 1)
    {handlers::InitReportQuery, {63}, 0x81, 0},  // iInitReportQuery 1: InitReportQuery(text)
    {handlers::SubstituteBlock, {38, 38}, 0x02, 0},  // iSubstBlock 1: SubstituteBlock(text 1, text 2)
    {handlers::GetPrintStatus, {}, 0, 8},  // iReportPrintingStatus 1: GetPrintStatus, result as a 4-byte integer (type 8)
    {handlers::GetPageHeightLeft, {}, 0, 12},  // iPageHeightLeft 1: GetPageHeightLeft, result as an 8-byte real (type 12)
    {handlers::CloseReport, {}, 0, 0},  // iCloseReport 1: CloseReport
    {handlers::ListNestedReports, {}, 0, 19},  // iListNestedReports 1: ListNestedReports, result as a script string (type 19), released after SetResult
    {handlers::ForceBodyComplement, {}, 0, 0},  // iForceComplement 1: ForceBodyComplement
    {handlers::PrintBodyComplement, {12}, 0x01, 0},  // iPrintBodyComplement 1: PrintBodyComplement(the 8-byte real)
    {handlers::InitQueryConnection, {63, 69}, 0x82, 0},  // iInitReportQueryConnection 1: InitReportQueryConnection(text, connection word, -1)
    {handlers::InitQueryConnectionOption, {63, 8, 69}, 0x83, 0},  // iInitReportQueryConnection 2: InitReportQueryConnection(text, connection word of argument 3, integer of argument 2)
    {handlers::SetNestedHeaderFooter, {1}, 0x01, 0},  // iNestedHeaderFooter 1: SetNestedHeaderFooter(boolean word)
    {handlers::CloneControl2, {38, 18}, 0x02, 0},  // ChampCloneEtat 1: CloneControl(text 1, text 2, -1.0, -1.0)
    {handlers::CloneControl3, {38, 18, 12}, 0x03, 0},  // ChampCloneEtat 2: CloneControl(text 1, text 2, real 3, -1.0)
    {handlers::CloneControl4, {38, 18, 12, 12}, 0x04, 0},  // ChampCloneEtat 3: CloneControl(text 1, text 2, real 3, real 4)
    {handlers::ControlExists, {18}, 0x01, 1},  // FieldExistReport 1: ControlExists(text), result as a boolean word (type 1)
    {handlers::DeleteReportControl, {38}, 0x01, 0},  // ControlDeleteReport 1: DeleteReportControl(text)
    {handlers::EnumerateControl, {57, 8}, 0x02, 19},  // EnuméreChampEtat 1: EnumerateControl(element reference of argument 1, integer of argument 2), result as a script string, released after SetResult
    {handlers::ConfigureReport, {63}, 0x01, 1},  // iConfigureReport 1: ConfigureReport(text), boolean result
    {handlers::ParameterReport, {63}, 0x01, 1},  // iParameterReport 1: ParameterReport(text), boolean result
    {handlers::LaunchReportsAndQueries, {}, 0, 1},  // RunReportsAndQueries 1: LaunchReportsAndQueries(), boolean result 1
    {handlers::LaunchReportsAndQueries, {575}, 0x01, 1},  // RunReportsAndQueries 2: LaunchReportsAndQueries(text), boolean result 1
    {handlers::LaunchReportsAndQueries, {8}, 0x01, 1},  // RunReportsAndQueries 3: LaunchReportsAndQueries(integer), boolean result 1
};

}  // namespace

const cabi::ScriptFunctionRecord kScriptFunctions[kScriptFunctionCount] = {
    {"iImprimeEtat", "iPrintReport", 0x28400, cabi::FunctionId(1, kComponent, 0), &kSyntaxes[0]},
    {"iTerminePage", "iPageEnd", 0x28400, cabi::FunctionId(1, kComponent, 1), &kSyntaxes[1]},
    {"iFinEtat", "iEndReport", 0x28400, cabi::FunctionId(1, kComponent, 2), &kSyntaxes[2]},
    {"iImprimeBloc", "iPrintBlock", 0x28400, cabi::FunctionId(1, kComponent, 3), &kSyntaxes[3]},
    {"iInitRequ\xEAteEtat", "iInitReportQuery", 0x28400, cabi::FunctionId(1, kComponent, 4), &kSyntaxes[4]},
    {"iSubstBloc", "iSubstBlock", 0x28400, cabi::FunctionId(1, kComponent, 5), &kSyntaxes[5]},
    {"iStatusImpressionEtat", "iReportPrintingStatus", 0x28400, cabi::FunctionId(1, kComponent, 6), &kSyntaxes[6]},
    {"iHauteurRestantePage", "iPageHeightLeft", 0x28400, cabi::FunctionId(1, kComponent, 7), &kSyntaxes[7]},
    {"iFermeEtat", "iCloseReport", 0x28018, cabi::FunctionId(1, kComponent, 8), &kSyntaxes[8]},
    {"iListeEtatsImbriqu\xE9s", "iListNestedReports", 0x28400, cabi::FunctionId(1, kComponent, 9), &kSyntaxes[9]},
    {"iForceCompl\xE9ment", "iForceComplement", 0x28400, cabi::FunctionId(1, kComponent, 10), &kSyntaxes[10]},
    {"iImprimeCompl\xE9mentCorps", "iPrintBodyComplement", 0x28400, cabi::FunctionId(1, kComponent, 11), &kSyntaxes[11]},
    {"iInitRequ\xEAteEtatConnexion", "iInitReportQueryConnection", 0x28400, cabi::FunctionId(2, kComponent, 12), &kSyntaxes[12]},
    {"iHautBasPageImbriqu\xE9", "iNestedHeaderFooter", 0x28400, cabi::FunctionId(1, kComponent, 13), &kSyntaxes[14]},
    {"ChampCloneEtat", "ChampCloneEtat", 0x28401, cabi::FunctionId(3, kComponent, 14), &kSyntaxes[15]},
    {"ChampExisteEtat", "FieldExistReport", 0x28401, cabi::FunctionId(1, kComponent, 15), &kSyntaxes[18]},
    {"ChampSupprimeEtat", "ControlDeleteReport", 0x28401, cabi::FunctionId(1, kComponent, 16), &kSyntaxes[19]},
    {"Enum\xE9reChampEtat", "Enum\xE9reChampEtat", 0x28401, cabi::FunctionId(1, kComponent, 17), &kSyntaxes[20]},
    {"iConfigureEtat", "iConfigureReport", 0x28400, cabi::FunctionId(1, kComponent, 18), &kSyntaxes[21]},
    {"iParam\xE8treEtat", "iParameterReport", 0x28400, cabi::FunctionId(1, kComponent, 19), &kSyntaxes[22]},
    {"LanceEtatsEtRequ\xEAtes", "RunReportsAndQueries", 0x28698, cabi::FunctionId(3, kComponent, 20), &kSyntaxes[23]},
};

const cabi::ConstantRecord kConstants[kConstantCount] = {
    {"trtApresImpression", "trtPostPrint", 0x210, 13, 0x800 + kComponent},
    {"trtAvantImpression", "trtPrePrint", 0x210, 12, 0x800 + kComponent},
    {"trtFiltre", "trtFilter", 0x210, 16, 0x800 + kComponent},
    {"trtLectureDonn\xE9" "es", "trtReadData", 0x210, 15, 0x800 + kComponent},
    {"Cr\xE9" "eEtat", "CreateReport", 0x218, 1, 0x800 + kComponent},
    {"Cr\xE9" "eRequ\xEAte", "CreateQuery", 0x218, 2, 0x800 + kComponent},
};

}  // namespace report
