// The project's reports as the VM knows them: compiled descriptions by
// name and path, which it hands to the report component's description
// requests, and what their opening event declares. Tests and the host
// fill the list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CXError;

namespace cabi {
struct DescriptionRequest;
}

namespace vm {

// An event procedure: the element (by identifier), the event (0x50000 + n)
// and its text (vm/procedures/procedure_syntax.h).
struct ReportProcedure {
    uint64_t element = 0;
    uint32_t event = 0;
    std::u16string text;
};

struct ProjectReport {
    std::u16string name;              // empty: known by path only
    std::u16string path;              // where the description is kept
    std::vector<uint8_t> description; // the encoded compiled description
    std::string textForm;             // or its text form, built when first asked for
    std::u16string projectName;       // VMProjet's name for the path
    uint32_t origin = 0;
    uint32_t ignorePath = 0;
    uint32_t openingParameters = 0;   // parameters of the opening event
    // The elements' event procedures.
    std::vector<ReportProcedure> procedures;
};

std::vector<ProjectReport>& ProjectReports();
void ResetProjectReports();
// The report a request names (by name, ignoring case, or by path), or null.
const ProjectReport* FindProjectReport(const char16_t* name, const char16_t* path);
// Fills the request from the project's report; null, or an error object
// (1025 for a report the project does not have) the caller releases.
CXError* ServeDescriptionRequest(cabi::DescriptionRequest& request);
// The report's description, built from its text form through the report
// component's report-building interface (proxy 80 of component 21) when it
// has none yet; false when the text form has errors or nothing builds it.
bool EnsureDescription(ProjectReport& report);
// Requests served since the last reset.
uint32_t DescriptionRequestsServed();

}  // namespace vm
