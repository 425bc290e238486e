// The razora-vm program as the main job runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/python_judge.h"
#include "vm/host/device_root.h"
#include "tests/support/tree_paths.h"

namespace {

// Each test's own device root: ctest runs the tests side by side.
std::string Root() {
    return ::testing::TempDir() + "host-root-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The exit status, and standard output and error together.
judge::Run RunHost(const std::string& arguments) {
    const std::string build = tree::Build();
    return judge::RunCommand("RAZORA_ROOT=" + Root() + " " + build + "/bin/razora-vm " + arguments + " 2>&1");
}

std::string Script(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

std::string Lib() { return std::string("--lib ") + tree::Build() + "/lib "; }

// By default one line per component, and the tables only when asked.
TEST(Host, MainJobSummarisesEachComponentOnOneLine) {
    const judge::Run run = RunHost(Lib() + tree::Source() + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"Tabulon.DLL (libTabulon.so) version 12.00Bw: 8 exports, 21 functions, 26 syntaxes, 6 constants, "
          "80 properties\n",
          "Verbix.DLL (libVerbix.so) version 12.00: 7 exports, no script tables\n",
          "Pressoy.DLL (libPressoy.so) version 12.00Bvb: 6 exports, 57 functions, 191 syntaxes, 161 constants, "
          "0 properties\n",
          "Plotara.DLL (libPlotara.so) version ", "Lumisnap.DLL (libLumisnap.so) version "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    for (const char* line : {"Report FACTURES (factures.report): compiled description of ",
                             "Report LISTE_CLIENTS (liste.report): compiled description of ",
                             "iStatusImpressionEtat(): answers -1\n", "iHauteurRestantePage(): answers 0\n",
                             "ChampExisteEtat(\"TOTAL\"): answers Faux\n", "LanceEtatsEtRequ\xC3\xAAtes(2): answers Vrai\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(run.out.find("  bInitQNCalcFromVM\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Tables of component"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Files written under " + Root() + ": 2\n  " + Root() + "/Graphes/mensuel.png\n  " + Root() +
                           "/Graphes/ventes.png\n"),
              std::string::npos)
        << run.out;
    // The monthly column chart, its bars measured in the image.
    const judge::Run columns = judge::RunPythonFile(
        "tests/chart/axis/judge_column_file.py",
        {Root() + "/Graphes/mensuel.png", "12", "30", "7.5", "50", "21", "9", "33", "41", "18", "27", "45", "15"});
    EXPECT_EQ(columns.out, "ok\n");
}

TEST(Host, WithoutARootTheFilesGoBesideTheBuildTree) {
    const std::string build = tree::Build();
    const judge::Run run = judge::RunCommand("RAZORA_ROOT= " + build + "/bin/razora-vm " + Lib() + tree::Source() +
                                             "/vm/samples/main.calls 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string out = std::filesystem::path(build).parent_path().string() + "/out";
    EXPECT_NE(run.out.find("Files written under " + out + ": "), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::is_directory(out));
}

// What a run wrote: files made or changed, not those left as they were.
TEST(Host, SnapshotsTellTheFilesARunWrote) {
    namespace fs = std::filesystem;
    const fs::path root = Root() + "-snapshot";
    fs::remove_all(root);
    fs::create_directories(root / "Etats");
    std::ofstream(root / "kept.txt") << "kept";
    std::ofstream(root / "changed.txt") << "old";
    const vm::FileSnapshot before = vm::FileSnapshot::Take(root);
    std::ofstream(root / "changed.txt") << "newer";
    std::ofstream(root / "Etats" / "page.png") << "png";
    const std::vector<fs::path> expected = {root / "Etats" / "page.png", root / "changed.txt"};
    EXPECT_EQ(vm::FileSnapshot::Take(root).WrittenSince(before), expected);
}

TEST(Host, HelpListsEveryOption) {
    const judge::Run run = RunHost("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--lib FOLDER", "--tables", "--help", "RAZORA_ROOT", "--compile [--mode N] FILE...",
                               "code generation is\nstill to come"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option << "\n" << run.out;
}

// The compile form goes on past a file it cannot read, and answers 1.
TEST(Host, CompileFormReportsAnUnreadableFileAndCompilesTheOthers) {
    const std::string clean = Script("clean.qln", "x = 1\r\n");
    const judge::Run run = RunHost(Lib() + "--compile " + clean + " /no/such.qln " + clean);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, "razora-vm: cannot read /no/such.qln\n");
    const judge::Run twice = RunHost(Lib() + "--compile --mode 1 " + clean + " " + clean);
    EXPECT_EQ(twice.status, 0) << twice.out;
    EXPECT_EQ(twice.out, "");
    EXPECT_EQ(RunHost(Lib() + "--compile " + ::testing::TempDir()).status, 1);
    EXPECT_EQ(RunHost(Lib() + "--compile").status, 1);
}

// The sample sources, compiled as the main job compiles them.
TEST(Host, CompileFormPrintsTheSamplesErrors) {
    const std::string samples = std::string(tree::Source()) + "/vm/samples";
    const judge::Run run = judge::RunCommand("cd " + samples + " && " + tree::Build() + "/bin/razora-vm " + Lib() +
                                             "--compile accents.qln incomplete.qln missing_end.qln totals.qln");
    EXPECT_EQ(run.status, 5);
    std::ifstream golden(std::string(tree::Source()) + "/tests/vm/host/golden/compile_samples.out", std::ios::binary);
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(run.out, expected.str());
}

// Columns count characters: a UTF-8 copy of a code page 1252 file, with
// or without its byte-order mark, prints the same positions.
TEST(Host, CompileFormReadsUtf8AndCodePage1252Alike) {
    const std::string cp1252 = Script("cp1252.qln", "// \xE9t\xE9\r\nr\xE9sultat = \"\xE0 l'heure\r\n");
    const std::string utf8 = Script("utf8.qln", "// \xC3\xA9t\xC3\xA9\r\nr\xC3\xA9sultat = \"\xC3\xA0 l'heure\r\n");
    const std::string marked =
        Script("marked.qln", "\xEF\xBB\xBF// \xC3\xA9t\xC3\xA9\r\nr\xC3\xA9sultat = \"\xC3\xA0 l'heure\r\n");
    const judge::Run run = RunHost(Lib() + "--compile " + cp1252 + " " + utf8 + " " + marked);
    EXPECT_EQ(run.status, 5);
    const std::string error = ":2:12: error 3: La cha\xC3\xAEne n'a pas de \" final.\n";
    EXPECT_EQ(run.out, cp1252 + error + utf8 + error + marked + error);
}

TEST(Host, TablesListTheExportsOfTheFiveComponents) {
    const judge::Run run = RunHost("--tables " + Lib() + tree::Source() + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* heading : {"Tabulon.DLL (libTabulon.so) version 12.00Bw: 8 exports", "Verbix.DLL (libVerbix.so) version 12.00: 7 exports",
                                "Pressoy.DLL (libPressoy.so) version 12.00Bvb: 6 exports", "Plotara.DLL (libPlotara.so) version ",
                                "Lumisnap.DLL (libLumisnap.so) version "})
        EXPECT_NE(run.out.find(heading), std::string::npos) << heading << "\n" << run.out;
    EXPECT_NE(run.out.find("  bInitQNCalcFromVM\n"), std::string::npos);
}

TEST(Host, MainJobPrintsTheReportTables) {
    const judge::Run run = RunHost("--tables " + Lib() + tree::Source() + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* line : {"Tables of component 21\n", "Script functions (21):\n",
                             "  4  iInitRequ\xC3\xAAteEtat / iInitReportQuery  flags 0x28400  component 21  syntaxes 1\n",
                             "      syntax 1: (63, ...) -> 0\n", "Constants (6):\n",
                             "  trtFiltre / trtFilter = 16  flags 0x210  kind 0x815\n", "Properties (80, kinds 16):\n",
                             "  14  Nom / Name  number 16  type 18  flags 0x0  kinds 44444444444444c7\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(Host, MainJobBindsTheCompiler) {
    const judge::Run run = RunHost("--tables " + Lib() + tree::Source() + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* line : {"Compiler Verbix.DLL: conversion binding 1, calculation binding 1, link open\n",
                             "  compile service: kind 0x90006, level 0x20004, family 26, code format 400, "
                             "\"SI\" reserved 1\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(Host, FailuresHaveTheirOwnStatus) {
    const judge::Run usage = RunHost("");
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.out.find("usage: razora-vm"), std::string::npos);
    EXPECT_EQ(RunHost("--lib").status, 1);
    EXPECT_EQ(RunHost("--bad x").status, 1);
    EXPECT_EQ(RunHost(Lib() + "/no/such/script.calls").status, 1);

    const std::string bad = Script("bad.calls", "ok()\nf(1 2)\n");
    const judge::Run script = RunHost(Lib() + bad);
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.out.find(bad + ":2:5: \",\" or \")\" is expected"), std::string::npos) << script.out;

    const judge::Run missing = RunHost("--lib /nonexistent " + Script("empty.calls", "# nothing\n"));
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.out.find("cannot load Tabulon.DLL"), std::string::npos) << missing.out;

    const judge::Run calls = RunHost(Lib() + Script("calls.calls", "iCreateFont(1, 2, 3, \"x\")\n"));
    EXPECT_EQ(calls.status, 4);
    EXPECT_NE(calls.out.find("line 1: iCreateFont(1, 2, 3, \"x\"): not available on this platform"), std::string::npos)
        << calls.out;
}

}  // namespace
