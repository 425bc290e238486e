// Reports' event procedures call script functions as the script's lines
// do: through the bound components, while a session runs.
#include <gtest/gtest.h>

#include <sstream>

#include "abi/report_vm_object.h"
#include "platform/system/module_control.h"
#include "tests/support/tree_paths.h"
#include "vm/host/project_files.h"
#include "vm/host/script_session.h"
#include "vm/windows/window_engine.h"
#include "vm/reports/execution_object.h"
#include "vm/reports/project_reports.h"

namespace {

// The built components, loaded and bound.
class ScriptSessionTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests open a session on
    // `components` without checking the load again. The library folder is set first, for the build
    // tree's own components to be the ones loaded.
    void SetUp() override {
        platform::module_control::SetLibraryFolder(std::string(tree::Build()) + "/lib");
        std::vector<std::string> errors;
        ASSERT_TRUE(components.LoadAll(errors)) << (errors.empty() ? "" : errors[0]);
    }
    vm::ComponentSet components;
};

TEST_F(ScriptSessionTest, ProceduresCallScriptFunctionsThroughTheComponents) {
    vm::ResetProjectReports();
    vm::ProjectReport report;
    report.name = u"ESSAI";
    // The two numbers of each entry are the ones RunEvent is given below as its first and third
    // arguments; the text is the script expression that event runs.
    report.procedures = {{0x10, 0x5000C, u"ChampExisteEtat(\"TOTAL\")"},
                         {0x10, 0x5000D, u"FonctionInconnue(1, \"a\")"},
                         {0x10, 0x50000, u"iStatusImpressionEtat(1, 2, 3)"}};
    vm::ProjectReports().push_back(report);
    cabi::ReportVMObject* object = vm::NewExecutionObject(1);
    {
        // The session sits in its own block so that it ends before the last RunEvent, while the
        // object and the report live on.
        vm::ScriptSession session(components);
        std::ostringstream out;
        EXPECT_TRUE(session.Call({1, "iStatusImpressionEtat", {}}, out));
        EXPECT_EQ(out.str(), "answers -1\n");
        EXPECT_EQ(object->RunEvent(0x10, 0, 0x5000C, 0, 0, nullptr), 1u) << vm::ExecutionRequestsOf(object).back();
        EXPECT_EQ(object->RunEvent(0x10, 0, 0x5000D, 0, 0, nullptr), 0u);
        EXPECT_EQ(vm::ExecutionRequestsOf(object).back(),
                  "event 0x5000D on 0x10: failed, FonctionInconnue: not run, no component offers it");
        // The same function answered above with no argument, so the failure comes from the count
        // of arguments and not from the name.
        EXPECT_EQ(object->RunEvent(0x10, 0, 0x50000, 0, 0, nullptr), 0u);
        EXPECT_EQ(vm::ExecutionRequestsOf(object).back(),
                  "event 0x50000 on 0x10: failed, iStatusImpressionEtat: not run, no syntax takes 3 arguments");
    }
    // This event answered 1 inside the block. Its message now differs from the one for
    // FonctionInconnue too: without a session no component is asked at all.
    EXPECT_EQ(object->RunEvent(0x10, 0, 0x5000C, 0, 0, nullptr), 0u) << "no session: no script functions";
    EXPECT_EQ(vm::ExecutionRequestsOf(object).back(),
              "event 0x5000C on 0x10: failed, unknown function ChampExisteEtat");
    // The report list is shared by the whole process: left as it is, ESSAI would still be there
    // for the next test.
    object->Release();
    vm::ResetProjectReports();
}

// iConfigureEtat and iParamètreEtat send the report's printer settings,
// then open the device's configuration window, which the user closes here.
TEST_F(ScriptSessionTest, ConfiguringAReportOpensThePrinterWindowAfterItsSettings) {
    vm::ResetProjectReports();
    std::ostringstream listing, bad;
    ASSERT_TRUE(vm::LoadProjectReports(std::string(tree::Source()) + "/vm/samples", listing, bad)) << bad.str();
    vm::ScriptSession session(components);
    struct Case {
        const char* call;
        const char* report;
        bool opens;
    };
    // The unknown report first: no window has run in this process yet.
    for (const Case& c : {Case{"iConfigureEtat", "INCONNU", false}, Case{"iConfigureEtat", "FACTURES", true},
                          Case{"iParam\xC3\xA8treEtat", "FACTURES", true}}) {
        // The user's action is set before the call, because the call itself opens the window and
        // the answer comes back only afterwards.
        vm::SetWindowScript(u"VX_Config", u"close");
        std::ostringstream out;
        EXPECT_TRUE(session.Call({1, c.call, {std::string(c.report)}}, out)) << out.str();
        // rfind from position 0 tests the start only: whatever follows "Faux" in the answer is
        // left open and shown on failure.
        EXPECT_EQ(out.str().rfind("answers Faux", 0), 0u) << c.call << ": " << out.str();
        const std::vector<std::u16string> log = vm::LastWindowLog(u"VX_Config");
        // Holds both ways: a window that should open must end its log with the user's close, and
        // the unknown report must leave no such entry.
        EXPECT_EQ(!log.empty() && log.back() == u"user close", c.opens) << c.call << " " << c.report;
        vm::SetWindowScript(u"VX_Config", u"");
    }
    vm::ResetProjectReports();
}

}  // namespace
