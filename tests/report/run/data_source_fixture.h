// The data sources' fixture: the program-fed report "ESSAI" over the data
// file Python's sqlite3 builds, with its procedures, execution object and
// source.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/run/data_source.h"
#include "tests/report/run/program_fed_fixture.h"
#include "vm/reports/project_reports.h"

class DataSourceTest : public ProgramFedFixture {
protected:
    void TearDown() override {
        if (source_) source_->DeleteThis(1);
        ProgramFedFixture::TearDown();
    }
    // The report's procedures, its execution object and its source.
    report::DataSource& Source(std::vector<vm::ReportProcedure> procedures) {
        UseProcedures(std::move(procedures));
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

    report::DataSource* source_ = nullptr;
};
