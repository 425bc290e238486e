// The razora-vm program as the main job runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct HostRun {
    int status;
    std::string output;  // standard output and error together
};

HostRun RunHost(const std::string& arguments) {
    const std::string build = std::getenv("RAZORA_BUILD");
    FILE* pipe = popen((build + "/bin/razora-vm " + arguments + " 2>&1").c_str(), "r");
    HostRun run{-1, {}};
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    if (pipe) run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

std::string Script(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

std::string Lib() { return std::string("--lib ") + std::getenv("RAZORA_BUILD") + "/lib "; }

TEST(Host, MainJobListsTheExportsOfTheFiveComponents) {
    const HostRun run = RunHost(Lib() + std::getenv("RAZORA_SOURCE") + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* heading : {"Tabulon.DLL (libTabulon.so): 8 exports\n", "Verbix.DLL (libVerbix.so): 7 exports\n",
                                "Pressoy.DLL (libPressoy.so): 6 exports\n", "Plotara.DLL (libPlotara.so): 6 exports\n",
                                "Lumisnap.DLL (libLumisnap.so): "})
        EXPECT_NE(run.output.find(heading), std::string::npos) << heading << "\n" << run.output;
    EXPECT_NE(run.output.find("  bInitQNCalcFromVM\n"), std::string::npos);
}

TEST(Host, MainJobPrintsTheReportTables) {
    const HostRun run = RunHost(Lib() + std::getenv("RAZORA_SOURCE") + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* line : {"Tables of component 21\n", "Script functions (21):\n",
                             "  4  iInitRequ\xC3\xAAteEtat / iInitReportQuery  flags 0x28400  component 21  syntaxes 1\n",
                             "      syntax 1: (63, ...) -> 0  [no handler]\n", "Constants (6):\n",
                             "  trtFiltre / trtFilter = 16  flags 0x210  kind 0x815\n", "Properties (80, kinds 16):\n",
                             "  14  Nom / Name  number 16  type 18  flags 0x0  kinds 44444444444444c7\n"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(Host, MainJobBindsTheCompiler) {
    const HostRun run = RunHost(Lib() + std::getenv("RAZORA_SOURCE") + "/vm/samples/main.calls");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* line : {"Compiler Verbix.DLL: conversion binding 1, calculation binding 1, link open\n",
                             "  compile service: kind 0x90006, level 0x20004, family 26, code format 400, "
                             "\"SI\" reserved 1\n"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(Host, FailuresHaveTheirOwnStatus) {
    const HostRun usage = RunHost("");
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.output.find("usage: razora-vm"), std::string::npos);
    EXPECT_EQ(RunHost("--lib").status, 1);
    EXPECT_EQ(RunHost("--bad x").status, 1);
    EXPECT_EQ(RunHost(Lib() + "/no/such/script.calls").status, 1);

    const std::string bad = Script("bad.calls", "ok()\nf(1 2)\n");
    const HostRun script = RunHost(Lib() + bad);
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.output.find(bad + ":2:5: \",\" or \")\" is expected"), std::string::npos) << script.output;

    const HostRun missing = RunHost("--lib /nonexistent " + Script("empty.calls", "# nothing\n"));
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.output.find("cannot load Tabulon.DLL"), std::string::npos) << missing.output;

    const HostRun calls = RunHost(Lib() + Script("calls.calls", "iImprimeEtat(\"X\", 2)\n"));
    EXPECT_EQ(calls.status, 4);
    EXPECT_NE(calls.output.find("line 1: iImprimeEtat(\"X\", 2): not available on this platform"), std::string::npos)
        << calls.output;
}

}  // namespace
