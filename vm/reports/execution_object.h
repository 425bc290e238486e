// The VM's execution object for one opened report: bound to the report's
// adapter, it answers which elements have event procedures from the
// project's report and records the element-gone notices. Running events
// and procedures waits for the report run (vm/library/pending_operations.h).
#pragma once
#include <cstdint>

namespace cabi {
class ElementAdapter;
class ReportVMObject;
}  // namespace cabi

namespace vm {

struct ProjectReport;

// `key` is the execution key a description request filled (0: no report).
cabi::ReportVMObject* NewExecutionObject(uint32_t key);
const ProjectReport* ReportOfExecutionObject(cabi::ReportVMObject* object);
cabi::ElementAdapter* BoundElementOf(cabi::ReportVMObject* object);
cabi::ElementAdapter* CurrentElementOf(cabi::ReportVMObject* object);
uint32_t ElementsGoneOf(cabi::ReportVMObject* object);
int32_t LiveExecutionObjects();

}  // namespace vm
