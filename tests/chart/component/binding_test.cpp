// libPlotara.so as the VM stand-in loads and binds it: its exports, its
// tables judged by an outside transcription, and the main job's listing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "tests/support/built_files.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/table_printer.h"

namespace {

std::unique_ptr<vm::ComponentBinding> Bind(const vm::BindOptions& options = {}) {
    std::string error;
    auto binding = vm::ComponentBinding::Load(u"Plotara.DLL", options, &error);
    EXPECT_NE(binding, nullptr) << error;
    return binding;
}

TEST(ChartBinding, ExportsAreExactlyTheSix) {
    void* library = dlopen(built::LibraryPath("libPlotara.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {"CommandeComposante", "Execution", "GeneralParam", "InfoComposante", "pQueryProxy",
                             "bInitQNConvFromVM"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    for (const char* name : {"bInitQNCalcFromVM", "DeclareProxy", "ThisComponent", "_Z13ThisComponentv"})
        EXPECT_EQ(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

TEST(ChartBinding, ProtocolAndVersionCheck) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    EXPECT_TRUE(binding->LinkOpen());
    EXPECT_EQ(binding->ConversionAnswer(), 1u);
    EXPECT_EQ(binding->Tables().number, 6u);
    binding->Unload();
    vm::BindOptions newer;
    newer.subversion = 3;
    auto refused = Bind(newer);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ConversionAnswer(), 0u) << "a VM at 2.3 is refused";
}

TEST(ChartBinding, TablesAsAnOutsideTranscriptionHasThem) {
    auto binding = Bind();
    ASSERT_TRUE(binding);
    std::ostringstream printed;
    vm::PrintComponentTables(printed, binding->Tables());
    const judge::Run run = judge::RunPythonFile("tests/chart/component/judge_tables.py", {}, printed.str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n") << printed.str();
}

TEST(ChartBinding, MainJobPrintsTheChartTables) {
    const std::string build = tree::Build();
    const std::string command = build + "/bin/razora-vm --lib " + build + "/lib " + tree::Source() +
                                "/vm/samples/main.calls 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << output;
    const size_t chart = output.find("Tables of component 6\n");
    ASSERT_NE(chart, std::string::npos);
    for (const char* line : {"Script functions (64):\n", "Constants (83):\n", "Properties (8, kinds 3):\n",
                             "  grValeurNonPr\xC3\xA9sente / grValueNotFound = 832  flags 0x10  kind 0xC06  real -2000000\n"})
        EXPECT_NE(output.find(line, chart), std::string::npos) << line;
}

}  // namespace
