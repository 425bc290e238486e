// libPlotara.so as the VM stand-in loads and binds it: its exports, its
// tables judged by an outside transcription, and the main job's listing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "tests/support/built_files.h"
#include "tests/support/main_job.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"
#include "vm/binding/component_binding.h"
#include "vm/binding/table_printer.h"

namespace {

// A failed load is recorded here and null returned, because gtest's ASSERT macros cannot be used
// in a function that returns a value. Callers must therefore assert the result before using it.
std::unique_ptr<vm::ComponentBinding> Bind(const vm::BindOptions& options = {}) {
    std::string error;
    auto binding = vm::ComponentBinding::Load(u"Plotara.DLL", options, &error);
    EXPECT_NE(binding, nullptr) << error;
    return binding;
}

// RTLD_NOW resolves the library's undefined functions during dlopen, so a missing dependency stops
// the test at the assertion with dlerror's text instead of at a later call.
TEST(ChartBinding, ExportsAreExactlyTheSeven) {
    void* library = dlopen(built::LibraryPath("libPlotara.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {"CommandeComposante", "Execution", "GeneralParam", "InfoComposante", "pQueryProxy",
                             "bInitQNConvFromVM", "_Z12WndProcChampP6HWND__jml"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    // ThisComponent is looked up both plain and in its mangled C++ form, so neither kind of
    // linkage may expose it.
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
    // Only the subversion differs from the first, accepted load. The refusal shows in the
    // conversion answer, 0 instead of 1, and not as a null binding.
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
    // Both status and output count: a script that fails midway is caught by the first, and one
    // that prints anything besides "ok" by the second, which then shows the whole listing.
    const judge::Run run = judge::RunPythonFile("tests/chart/component/judge_tables.py", {}, printed.str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ok\n") << printed.str();
}

// The main job's pie, judged in PIL: its size, and the share of the
// drawing each slice's colour covers against the share of its value.
TEST(ChartBinding, MainJobDrawsThePieOfTheSampleScript) {
    const std::string root = ::testing::TempDir() + "chart-main-job";
    const judge::Run run = judge::RunMainJob(root, "--tables ");
    EXPECT_EQ(run.status, 0) << run.out;
    // Each entry is searched for separately, so their order in the output is free. The escape
    // \xC3\xA9 is the UTF-8 é; it ends there because the "s" after it is not a hexadecimal digit.
    for (const char* line : {"Plotara.DLL (libPlotara.so) version 12.00At: 7 exports, 64 functions, 92 syntaxes, 83 "
                             "constants, 8 properties\n",
                             "Tables of component 6\n", "Properties (8, kinds 3):\n",
                             "  grValeurNonPr\xC3\xA9sente / grValueNotFound = 832  flags 0x10  kind 0xC06  real -2000000\n",
                             "grDessine(\"ventes\"): done\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    const std::string file = root + "/Graphes/ventes.png";
    EXPECT_NE(run.out.find("  " + file + "\n"), std::string::npos) << "named among the files written";
    // Shares are taken over the pixels of the four exact slice colours, so background, text and
    // blended edges do not count. The values add up to 100, so the 7.5 slice must cover between
    // 6.5% and 8.5% of them. The floor of 100000 pixels, about a third of the image, keeps a few
    // stray matches from passing.
    const char* program = R"(
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert('RGB')
counts = {}
for pixel in image.getdata():
    counts[pixel] = counts.get(pixel, 0) + 1
slices = [((153, 153, 255), 12.5), ((153, 51, 102), 30), ((253, 171, 53), 7.5), ((0, 204, 0), 50)]
total = sum(counts.get(colour, 0) for colour, _ in slices)
shares = [abs(counts.get(colour, 0) / total - value / 100) < 0.01 for colour, value in slices]
print(image.size, all(shares), total > 100000)
)";
    EXPECT_EQ(judge::RunPython(program, {file}).out, "(639, 479) True True\n");
}

}  // namespace
