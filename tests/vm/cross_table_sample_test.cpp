// The sample cross-table report printed by the VM host to a PDF file, as
// the main job's cross-table section prints it: the monthly sales by
// region, read by pdftotext -layout, against the pivot Python's sqlite3
// makes of the same query (cross_table_sample_judge.py).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/main_job.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

const char kJudge[] = "tests/vm/cross_table_sample_judge.py";

TEST(CrossTableSample, TheGridIsThePivotSqliteMakesOfItsQuery) {
    namespace fs = std::filesystem;
    const std::string samples = std::string(tree::Source()) + "/vm/samples";
    const fs::path base = ::testing::TempDir() + "cross-table-sample";
    const fs::path root = base / "root", folder = base / "reports";
    fs::remove_all(base);
    fs::create_directories(folder);
    ASSERT_EQ(judge::RunPythonFile("vm/samples/make_sample_files.py", {root.string()}).status, 0);
    fs::copy_file(samples + "/croise.report", folder / "croise.report");
    const std::string section = judge::MainJobSection("cross table");
    ASSERT_FALSE(section.empty());
    std::ofstream(folder / "croise.calls") << section;
    const judge::Run run = judge::RunCallScript(root.string(), (folder / "croise.calls").string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("CA_REGIONS: NbEnrLu 21, NbEnrImprim\xC3\xA9 4"), std::string::npos) << run.out;
    const judge::Run judged = judge::RunPythonFile(kJudge, {root.string()});
    EXPECT_EQ(judged.status, 0) << judged.out;
    EXPECT_EQ(judged.out, "ok: 4 regions by 6 months\n");
    if (!HasFailure()) fs::remove_all(base);
}

}  // namespace
