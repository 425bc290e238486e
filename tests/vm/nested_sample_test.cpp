// The sample client file (vm/samples/dossier.report), holding the client
// list in a kind-25 control, printed by the VM host to a PDF as the main
// job prints it; a Python judge reads the PDF's words and checks each line
// of the list and of the file where its model of the nested print puts it,
// with the clients in the order sqlite3 reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

const char kJudge[] = "tests/vm/nested_sample_judge.py";

TEST(NestedSample, TheListPrintsInsideTheFileAndTheFileGrowsAroundIt) {
    const std::string base = ::testing::TempDir() + "nested-sample";
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(judge::RunPythonFile(kJudge, {"make", root, folder}).status, 0);
    const judge::Run run = judge::RunCommand("RAZORA_ROOT=" + root + " " + tree::Build() + "/bin/razora-vm --lib " +
                                             tree::Build() + "/lib " + folder + "/dossier.calls 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("LISTE_CLIENTS: NbEnrLu 12, NbEnrImprim\xC3\xA9 12"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"DOSSIER_CLIENTS\"): done\n"), std::string::npos) << run.out;
    const judge::Run judged = judge::RunPythonFile(kJudge, {"check", root});
    EXPECT_EQ(judged.status, 0) << judged.out;
    std::filesystem::remove_all(base);
}

}  // namespace
