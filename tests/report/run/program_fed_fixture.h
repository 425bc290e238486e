// A program-fed report over the SQLite fixture that Python's sqlite3 makes
// (tests/vm/reports/data_file_judge.py): the report ESSAI on the file
// CLIENT, the VM's database context, and the execution object made from
// the procedures a test gives. The read-data procedure steps through the
// clients in name order.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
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

class ProgramFedFixture : public ReportFixture {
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
        ForgetProcedures();
        database_->Release();
        ReportFixture::TearDown();
        EXPECT_EQ(vm::LiveDatabaseContexts(), 0);
    }
    // The report's procedures and its execution object.
    void UseProcedures(std::vector<vm::ReportProcedure> procedures) {
        vm::ProjectReport project;
        project.name = u"ESSAI";
        project.procedures = std::move(procedures);
        vm::ProjectReports().push_back(std::move(project));
        report->executionObject = vm::NewExecutionObject(uint32_t(vm::ProjectReports().size()), database_);
    }
    void ForgetProcedures() {
        if (report->executionObject) report->executionObject->Release();
        report->executionObject = nullptr;
        vm::ResetProjectReports();
    }

    std::string dataFile_;
    cabi::DatabaseContext* database_ = nullptr;
};
