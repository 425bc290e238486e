/*
 * Holds the project's reports in one static vector and answers description requests from it: the
 * report is found by name or path, its description is built on first need, and the request
 * receives a malloc copy. Execution keys are positions in that vector, so removing or reordering
 * reports changes what keys already handed out stand for. The vector and the counter have no lock,
 * so callers must keep their calls from overlapping.
 */
#include "vm/reports/project_reports.h"

#include <cstdlib>
#include <cstring>

#include "abi/description_request.h"
#include "abi/report_builder.h"
#include "frame/errors/xerror.h"
#include "vm/binding/vm_host.h"
#include "vm/procedures/procedure_names.h"
#include "vm/reports/report_text_form.h"

namespace vm {
namespace {

uint32_t gServed = 0;
constexpr uint32_t kErrorStatus = 3;

CXError* UnknownDescription() {
    auto* error = new CXError();
    error->SetErrorId(cabi::kUnknownDescriptionError);
    error->SetStatus(kErrorStatus);
    return error;
}

using procedures::SameWord;

}  // namespace

std::vector<ProjectReport>& ProjectReports() {
    static std::vector<ProjectReport> reports;
    return reports;
}

void ResetProjectReports() {
    ProjectReports().clear();
    gServed = 0;
}

uint32_t DescriptionRequestsServed() { return gServed; }

const ProjectReport* FindProjectReport(const char16_t* name, const char16_t* path) {
    // List order decides: an earlier report that matches by path is returned before a later one
    // that matches by name.
    for (const ProjectReport& report : ProjectReports()) {
        if (name && !report.name.empty() && SameWord(report.name, name)) return &report;
        if (path && !report.path.empty() && SameWord(report.path, path)) return &report;
    }
    return nullptr;
}

bool EnsureDescription(ProjectReport& report) {
    if (!report.description.empty()) return true;
    if (report.textForm.empty()) return false;
    const ParsedReport parsed = ParseReportText(report.textForm);
    if (!parsed.text) return false;
    constexpr uint32_t kBuilderProxy = 80, kReportComponent = 21;
    auto* header = static_cast<cabi::VMObjectHeader*>(
        TheVMHost().GetComponentObject(kBuilderProxy, kReportComponent, 0, 1, u"", 0, nullptr));
    if (!header) return false;
    report.description = BuildDescription(*parsed.text, *static_cast<cabi::ReportBuilderInterface*>(header));
    return !report.description.empty();
}

CXError* ServeDescriptionRequest(cabi::DescriptionRequest& request) {
    // Counted before the checks, so refused requests are included.
    ++gServed;
    if (request.size != sizeof request || request.kind != cabi::kDescriptionRequestKind || !request.buffer)
        return UnknownDescription();
    auto* report = const_cast<ProjectReport*>(FindProjectReport(request.name, request.path));
    if (!report || !EnsureDescription(*report)) return UnknownDescription();
    auto* data = static_cast<uint8_t*>(std::malloc(report->description.size() ? report->description.size() : 1));
    if (!data) return UnknownDescription();
    if (!report->description.empty()) std::memcpy(data, report->description.data(), report->description.size());
    request.buffer->data = data;
    request.buffer->length = uint32_t(report->description.size());
    if (request.pathOut) {
        // Cut to leave room for the closing zero; n counts UTF-16 units, hence n * 2 bytes below.
        const size_t n = report->path.size() < cabi::kDescriptionPathUnits - 1 ? report->path.size()
                                                                                 : cabi::kDescriptionPathUnits - 1;
        std::memcpy(request.pathOut, report->path.data(), n * 2);
        request.pathOut[n] = 0;
    }
    // Index plus one: the first report gets 1, which leaves 0 free to mean no report.
    if (request.executionKey) *request.executionKey = uint32_t(report - ProjectReports().data()) + 1;
    request.origin = report->origin;
    request.ignorePath = report->ignorePath;
    return nullptr;
}

}  // namespace vm
