// The sample client list report printed by the VM host to the text-file
// destination over the program-fed source, as the main job prints it: a
// data file of a given size made by Python's sqlite3, the report with a
// start and an end block under each flag word (0, 1, 2 and 4), and a
// Python judge that reads the rows in name order and predicts the line of
// every element on every page (report_list_judge.py); a report printed
// from the procedure of another's start block, and one printing itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

const char kJudge[] = "tests/vm/report_list_judge.py";

TEST(ReportList, EveryElementIsWhereTheModelPutsItAndTheRowsAreWhatSqliteReads) {
    // One row; two pages exactly full, so the end block opens a third;
    // three pages with room left.
    for (const char* count : {"1", "82", "100"}) {
        SCOPED_TRACE(count);
        const std::string base = ::testing::TempDir() + "report-list-" + count;
        const std::string root = base + "/root", folder = base + "/reports";
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(judge::RunPythonFile(kJudge, {"make", root, folder, count}).status, 0);
        const judge::Run run = judge::RunCommand("RAZORA_ROOT=" + root + " " + tree::Build() + "/bin/razora-vm --lib " +
                                                 tree::Build() + "/lib " + folder + "/list.calls 2>&1");
        ASSERT_EQ(run.status, 0) << run.out;
        for (const char* flags : {"0", "1", "2", "4"})
            EXPECT_NE(run.out.find(std::string("LIST_") + flags + ": NbEnrLu " + count + ", NbEnrImprim\xC3\xA9 " + count),
                      std::string::npos)
                << run.out;
        const judge::Run judged = judge::RunPythonFile(kJudge, {"check", root, "0", "1", "2", "4"});
        EXPECT_EQ(judged.status, 0) << judged.out;
    }
}

// The list with a start block (or, `where` "footer", a page footer) whose
// after-print event prints `other`, printed to \\nested.txt under a root of
// the sample's twelve clients.
judge::Run PrintNested(const std::string& name, const char* other, const char* where = "start") {
    const std::string base = ::testing::TempDir() + "report-nested-" + name;
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    if (judge::RunPythonFile(kJudge, {"make", root, folder, "12"}).status != 0 ||
        judge::RunPythonFile(kJudge, {"nested", folder, other, where}).status != 0)
        return {};
    judge::Run run = judge::RunCommand("RAZORA_ROOT=" + root + " " + tree::Build() + "/bin/razora-vm --lib " +
                                       tree::Build() + "/lib " + folder + "/list.calls 2>&1");
    run.out += judge::RunCommand("iconv -f UTF-16LE -t UTF-8 " + root + "/nested.TXT").out;
    return run;
}

TEST(ReportList, AReportPrintedFromABlockProcedureRunsNestedAndIsPopped) {
    const judge::Run run = PrintNested("inner", "INTERNE");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("INTERNE: NbEnrLu 1, NbEnrImprim\xC3\xA9 1\n  EXTERNE: NbEnrLu 12, NbEnrImprim\xC3\xA9 12"),
              std::string::npos)
        << run.out;
    // The inner line follows the start block, and the outer rows follow it.
    const size_t start = run.out.find("Debut externe"), inner = run.out.find("Ligne interne");
    const size_t row = run.out.find("Client", inner);
    ASSERT_NE(start, std::string::npos) << run.out;
    EXPECT_LT(start, inner);
    EXPECT_NE(row, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"EXTERNE\"): done\n"), std::string::npos) << run.out;
}

TEST(ReportList, AReportPrintingItselfAgainIsRefusedAndTheJobEnds) {
    const judge::Run run = PrintNested("self", "EXTERNE");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"EXTERNE\"): done, error 210055: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("EXTERNE: NbEnrLu 1, NbEnrImprim\xC3\xA9 0"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Client"), std::string::npos) << run.out;
}

// Printed from the footer of the last page, the inner report's line goes
// below the last row and above that footer, on the same page.
TEST(ReportList, AReportPrintedFromTheLastPagesFooterGoesAboveIt) {
    const judge::Run run = PrintNested("footer", "INTERNE", "footer");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"EXTERNE\"): done\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("INTERNE: NbEnrLu 1, NbEnrImprim\xC3\xA9 1\n  EXTERNE: NbEnrLu 12, NbEnrImprim\xC3\xA9 12"),
              std::string::npos)
        << run.out;
    const size_t last = run.out.rfind("Client0011"), inner = run.out.find("Ligne interne");
    const size_t footer = run.out.find("Fin de page");
    ASSERT_NE(last, std::string::npos) << run.out;
    EXPECT_LT(last, inner);
    EXPECT_LT(inner, footer);
    EXPECT_NE(footer, std::string::npos);
    EXPECT_EQ(run.out.find("Ligne interne", inner + 1), std::string::npos) << "one footer, one run";
    EXPECT_EQ(run.out.find("Liste des clients", run.out.find("Liste des clients") + 1), std::string::npos)
        << "one page";
}

}  // namespace
