// The sample client file (vm/samples/dossier.report), holding the client
// list in a kind-25 control, printed by the VM host to a PDF as the main
// job prints it; a Python judge reads the PDF's words and checks each line
// of the list and of the file where its model of the nested print puts it,
// with the clients in the order sqlite3 reads them; with a list longer than
// a page, the file broken over the pages keeps every client in that order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/main_job.h"
#include "tests/support/python_judge.h"

namespace {

const char kJudge[] = "tests/vm/nested_sample_judge.py";

// The sample printed under a root of its own; `count` made-up clients
// instead of the sample's twelve when given. Answers the judge's run.
judge::Run PrintAndJudge(const std::string& name, const std::string& judgement, const char* count = nullptr) {
    const std::string base = ::testing::TempDir() + "nested-sample-" + name;
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    std::vector<std::string> make = {"make", root, folder};
    if (count) make.push_back(count);
    if (judge::RunPythonFile(kJudge, make).status != 0) return {};
    const judge::Run run = judge::RunCallScript(root, folder + "/dossier.calls");
    const std::string records = std::string("LISTE_CLIENTS: NbEnrLu ") + (count ? count : "12");
    if (run.status != 0 || run.out.find(records) == std::string::npos ||
        run.out.find("iImprimeEtat(\"DOSSIER_CLIENTS\"): done\n") == std::string::npos)
        return {1, run.out};
    judge::Run judged = judge::RunPythonFile(kJudge, {judgement, root});
    std::filesystem::remove_all(base);
    return judged;
}

TEST(NestedSample, TheListPrintsInsideTheFileAndTheFileGrowsAroundIt) {
    const judge::Run judged = PrintAndJudge("sample", "check");
    EXPECT_EQ(judged.status, 0) << judged.out;
}

// Grown beyond a page, the file's body is broken over the pages.
TEST(NestedSample, AListLongerThanAPageBreaksTheFileOverPages) {
    const judge::Run judged = PrintAndJudge("long", "order", "60");
    EXPECT_EQ(judged.status, 0) << judged.out;
}

}  // namespace
