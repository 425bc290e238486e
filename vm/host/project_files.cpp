/*
 * Parses the folder's report files in path order, adds each one that parses to the shared list of
 * project reports and has its description built there. A file that cannot be parsed is skipped and
 * makes the result false, but the files after it are still loaded.
 */
#include "vm/host/project_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "vm/binding/utf8_text.h"
#include "vm/reports/project_reports.h"
#include "vm/reports/report_text_form.h"

namespace vm {

bool LoadProjectReports(const std::filesystem::path& folder, std::ostream& out, std::ostream& errors) {
    std::error_code failed;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
        if (entry.is_regular_file() && entry.path().extension() == ".report") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the reports and the printed lines in the same
    // order from run to run.
    std::sort(files.begin(), files.end());
    bool all = true;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const ParsedReport parsed = ParseReportText(text.str());
        for (const auto& e : parsed.errors) errors << file.string() << ":" << e.line << ": " << e.message << "\n";
        if (!parsed.text) {
            all = false;
            continue;
        }
        ProjectReport report;
        report.name = ReportTextName(*parsed.text);
        const std::string stem = file.stem().string();
        // Sales.report gets the path \Etats\Sales.etat, while the report's name comes from its
        // text.
        report.path = u"\\Etats\\" + Utf16(stem.data(), int(stem.size())) + u".etat";
        report.textForm = text.str();
        report.procedures = ReportTextProcedures(*parsed.text);
        ProjectReports().push_back(std::move(report));
        // The description must be built in the stored report, as the local one has been moved
        // from.
        ProjectReport& kept = ProjectReports().back();
        out << "Report " << Utf8(kept.name.c_str()) << " (" << file.filename().string() << "): ";
        if (EnsureDescription(kept)) out << "compiled description of " << kept.description.size() << " bytes\n";
        else out << "not built, the report component builds no description\n";
    }
    return all;
}

}  // namespace vm
