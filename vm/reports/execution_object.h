// The VM's execution object for one opened report: bound to the report's
// adapter, it answers which elements have event procedures from the
// project's report and runs them in the VM's evaluator (vm/procedures/),
// reading items and data-file steps through the report's database
// context. Its execution interface compiles "RENVOYER " expressions (the
// compile function, 9 of group 0, with the procedure's name and text as
// its two arguments), finds procedures by name and runs them by handle,
// and opens the report component's windows by name ("VXL" 108, through the
// window engine, the argument pushed before as the text of the element
// "Action") and closes them.
// Every request is recorded; the latest ones are kept.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vm/procedures/procedure_run.h"

namespace cabi {
class DatabaseContext;
class ElementAdapter;
class ReportVMObject;
}  // namespace cabi

namespace vm {

struct ProjectReport;

// The compile function of the execution interface: group 0, function 9;
// the close-window function: group 1, function 2 (the window's name).
constexpr uint32_t kCompileFunction = 9;
constexpr uint32_t kCloseWindowFunction = 1u << 16 | 2u;

// `key` is the execution key a description request filled (0: no report);
// the context, when given, gets a reference of the object's own.
cabi::ReportVMObject* NewExecutionObject(uint32_t key, cabi::DatabaseContext* database = nullptr);
const ProjectReport* ReportOfExecutionObject(cabi::ReportVMObject* object);
cabi::ElementAdapter* BoundElementOf(cabi::ReportVMObject* object);
cabi::ElementAdapter* CurrentElementOf(cabi::ReportVMObject* object);
uint32_t ElementsGoneOf(cabi::ReportVMObject* object);
int32_t LiveExecutionObjects();
// What the object was asked, one line a request: "event 0x5000F on 0x1001:
// ran", "compile NAME: RENVOYER ...", "handle NAME: 1", "run 1: ran" ...
// The last kRequestLogLimit lines are kept, so that a long report's events
// do not hold memory for every record.
constexpr size_t kRequestLogLimit = 4096;
std::vector<std::string> ExecutionRequestsOf(cabi::ReportVMObject* object);

// A report's record counts read through its adapter when its run ended
// (event 2): NbEnrLu and NbEnrImprimé.
struct ReportRunCounts {
    std::string report;
    int32_t read;
    int32_t printed;
};
// The counts of the runs ended since the last call.
std::vector<ReportRunCounts> TakeReportRunCounts();

// How procedures call script functions (the host sets it; empty: only the
// evaluator's own functions).
void SetProcedureScriptCall(procedures::ScriptCall call);

}  // namespace vm
