// The data sources' fixture: Python's sqlite3 builds the data file
// (tests/vm/reports/data_file_judge.py), the VM's database manager reads it,
// and the report "ESSAI" has its procedures, execution object and source.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
#include "report/run/data_source.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"
#include "vm/reports/database_manager_object.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"

inline constexpr uint64_t kReportId = 0x1001;

inline const char16_t kReadData[] =
    u"SI premier ALORS HLitPremier(CLIENT, NOM) SINON HLitSuivant(CLIENT, NOM)\n"
    u"premier = Faux\n"
    u"SI HEnDehors(CLIENT) ALORS RENVOYER 0\n"
    u"RENVOYER 1";

class DataSourceTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        std::filesystem::create_directories(Host("Razora"));
        vm::SetDataFilePath(vm::kDefaultDataFile);
        dataFile_ = Host("Razora/Donnees.db").string();
        ASSERT_EQ(judge::RunPythonFile("tests/vm/reports/data_file_judge.py", {"make", dataFile_}).status, 0);
        vm::ResetProjectReports();
        database_ = vm::NewDatabaseContext();
        report->SetName(u"ESSAI");
        report->SetUniqueId(kReportId);
        report->sourceName = u"CLIENT";
        report->sourceKind = 6;
    }
    void TearDown() override {
        if (source_) source_->DeleteThis(1);
        if (report->executionObject) report->executionObject->Release();
        report->executionObject = nullptr;
        database_->Release();
        vm::ResetProjectReports();
        ReportFixture::TearDown();
        EXPECT_EQ(vm::LiveDatabaseContexts(), 0);
    }
    // The report's procedures, its execution object and its source.
    report::DataSource& Source(std::vector<vm::ReportProcedure> procedures) {
        vm::ProjectReport project;
        project.name = u"ESSAI";
        project.procedures = std::move(procedures);
        vm::ProjectReports().push_back(std::move(project));
        report->executionObject = vm::NewExecutionObject(uint32_t(vm::ProjectReports().size()), database_);
        source_ = report::CreateDataSource(report->sourceKind, report, nullptr, database_, nullptr);
        return *source_;
    }
    // Ends one case of a table: the source, the execution object and the
    // project's reports go.
    void EndCase() {
        if (source_) source_->DeleteThis(1);
        source_ = nullptr;
        if (report->executionObject) report->executionObject->Release();
        report->executionObject = nullptr;
        vm::ResetProjectReports();
    }
    std::string Judged(const std::string& program) { return RunPythonJudge(program, dataFile_); }
    std::string Item(const char16_t* name) {
        CXValue value;
        if (!source_->GetItemValue(name, &value)) return "<not found>";
        if (!value.Type()) return "<empty>";
        CXValue text(value);
        if (CXValue::ConvertTo(&text, 18) >= 100) return "<no text>";
        return Text(text);
    }

    std::string dataFile_;
    cabi::DatabaseContext* database_ = nullptr;
    report::DataSource* source_ = nullptr;
};
