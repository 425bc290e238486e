// The handlers the report component's syntax records name: each reads its
// arguments, calls one report service operation and hands a result back
// through the VM call object. Every handler answers 0.
#pragma once
#include <cstdint>

namespace report::handlers {

// All handlers share this signature because the syntax records store them as plain function
// pointers. The args entries point to payloads in the order of the record's type codes, and
// service must be a ComponentProxy address.
uint32_t PrintReport(void* record, void* service, void** args);
uint32_t EndPage(void* record, void* service, void** args);
uint32_t EndReport(void* record, void* service, void** args);
uint32_t PrintBlock(void* record, void* service, void** args);
uint32_t InitReportQuery(void* record, void* service, void** args);
uint32_t SubstituteBlock(void* record, void* service, void** args);
uint32_t GetPrintStatus(void* record, void* service, void** args);
uint32_t GetPageHeightLeft(void* record, void* service, void** args);
uint32_t CloseReport(void* record, void* service, void** args);
// The string result belongs to the handler and is released when it returns.
uint32_t ListNestedReports(void* record, void* service, void** args);
uint32_t ForceBodyComplement(void* record, void* service, void** args);
uint32_t PrintBodyComplement(void* record, void* service, void** args);
// Here args[1] is the connection word; in the option form below args[1] is the integer and the
// connection moves to args[2].
uint32_t InitQueryConnection(void* record, void* service, void** args);
uint32_t InitQueryConnectionOption(void* record, void* service, void** args);
uint32_t SetNestedHeaderFooter(void* record, void* service, void** args);
// The three clone forms differ only in how many trailing reals are read from args, so each must be
// paired with a record of matching count.
uint32_t CloneControl2(void* record, void* service, void** args);
uint32_t CloneControl3(void* record, void* service, void** args);
uint32_t CloneControl4(void* record, void* service, void** args);
uint32_t ControlExists(void* record, void* service, void** args);
uint32_t DeleteReportControl(void* record, void* service, void** args);
uint32_t EnumerateControl(void* record, void* service, void** args);
uint32_t ConfigureReport(void* record, void* service, void** args);
uint32_t ParameterReport(void* record, void* service, void** args);
uint32_t LaunchReportsAndQueries(void* record, void* service, void** args);

}  // namespace report::handlers
