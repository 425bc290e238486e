// The sample client list report printed by the VM host to the text-file
// destination over the program-fed source, as the main job prints it: a
// data file of a given size made by Python's sqlite3, the report with a
// start and an end block under each flag word (0, 1, 2 and 4), and a
// Python judge that reads the rows in name order and predicts the line of
// every element on every page (report_list_judge.py); a report printed
// from the procedure of another's start block, and one printing itself; a
// query report whose query cannot start for want of the data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/main_job.h"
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
        const judge::Run run = judge::RunCallScript(root, folder + "/list.calls");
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
// `count` clients (the sample's twelve).
judge::Run PrintNested(const std::string& name, const char* other, const char* where = "start",
                       const char* count = "12", const char* innerHeight = "8") {
    const std::string base = ::testing::TempDir() + "report-nested-" + name;
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    if (judge::RunPythonFile(kJudge, {"make", root, folder, count}).status != 0 ||
        judge::RunPythonFile(kJudge, {"nested", folder, other, where, innerHeight}).status != 0)
        return {};
    judge::Run run = judge::RunCallScript(root, folder + "/list.calls");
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

// Every page's footer prints the inner report. Its 8 mm line no longer fits
// above the footer of a full page: it opens the next page, under the page
// header, and the rows go on below it; a 4 mm line fits above the first
// footer, then the page turns. No row is refused or lost, each page has its
// header, and the job's space keeps to the device's page flow.
TEST(ReportList, AReportPrintedFromEveryPagesFooterKeepsEveryRow) {
    for (const char* height : {"8", "4"}) {
        SCOPED_TRACE(height);
        const std::string name = std::string("footers-") + height;
        const judge::Run run = PrintNested(name, "INTERNE", "footer", "100", height);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("iImprimeEtat(\"EXTERNE\"): done\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("EXTERNE: NbEnrLu 100, NbEnrImprim\xC3\xA9 100"), std::string::npos) << run.out;
        const judge::Run judged =
            judge::RunPythonFile(kJudge, {"footers", ::testing::TempDir() + "report-nested-" + name + "/root"});
        EXPECT_EQ(judged.status, 0) << judged.out;
        EXPECT_NE(judged.out.find("100 records on 3 pages"), std::string::npos) << judged.out;
    }
}

// The query of SOLDES cannot start without the data file: the report it
// stacked goes again, so the next report prints and SOLDES printed later
// tells its own failure, not a pending query (210015) or a busy stack
// (210038).
TEST(ReportList, AQueryThatDoesNotStartLeavesNoReportStacked) {
    const std::string base = ::testing::TempDir() + "report-query-fails";
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(root);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(judge::RunPythonFile(kJudge, {"nested", folder, "INTERNE"}).status, 0);
    std::filesystem::copy_file(std::string(tree::Source()) + "/vm/samples/soldes.report", folder + "/soldes.report");
    std::ofstream(folder + "/list.calls") << "iDestination(iFichier, \"\\\\query.txt\")\n"
                                             "iInitRequ\xC3\xAAteEtat(\"SOLDES\", 0, 1000)\n"
                                             "iImprimeEtat(\"INTERNE\")\niImprimeEtat(\"SOLDES\")\n";
    const judge::Run run = judge::RunCallScript(root, folder + "/list.calls");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("iInitRequ\xC3\xAAteEtat(\"SOLDES\", 0, 1000): done, error 76001"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"INTERNE\"): done\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"SOLDES\"): done, error 76001"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("INTERNE: NbEnrLu 1, NbEnrImprim\xC3\xA9 1"), std::string::npos) << run.out;
    EXPECT_NE(judge::RunCommand("iconv -f UTF-16LE -t UTF-8 " + root + "/query.TXT").out.find("Ligne interne"),
              std::string::npos);
}

// A body control's procedure deletes a sibling that has a procedure of its
// own, clones a control and deletes itself while the block runs its
// controls' events: the run goes on (it crashed when the events ran over
// the block's live list), the sibling's procedure no longer runs (no
// SOLDE2), the city column is gone, the numbers go from the first row on
// and the clone shows the name again from the next record.
TEST(ReportList, ProceduresDeleteAndCloneTheirBlocksControlsWhileItPrints) {
    const std::string base = ::testing::TempDir() + "report-controls";
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(judge::RunPythonFile(kJudge, {"make", root, folder, "3"}).status, 0);
    std::ifstream sample(std::string(tree::Source()) + "/vm/samples/liste.report", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("report LISTE_CLIENTS\n", "report CHAMPS\n");
    replace("control NUMCLI\nuniqueId 0x2021\n",
            "control NUMCLI\nuniqueId 0x2021\nprocedure 12\nChampSupprimeEtat(\"VILLE\")\n"
            "ChampCloneEtat(\"NOM\", \"NOM2\", 120)\nChampSupprimeEtat(\"NUMCLI\")\nend\n");
    replace("control VILLE\nuniqueId 0x2023\n",
            "control VILLE\nuniqueId 0x2023\nprocedure 12\nChampCloneEtat(\"SOLDE\", \"SOLDE2\", 60)\nend\n");
    std::ofstream(folder + "/champs.report") << text;
    std::ofstream(folder + "/list.calls") << "iDestination(iFichier, \"\\\\champs.txt\")\niImprimeEtat(\"CHAMPS\")\n";
    const judge::Run run = judge::RunCallScript(root, folder + "/list.calls");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("iImprimeEtat(\"CHAMPS\"): done\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("CHAMPS: NbEnrLu 3, NbEnrImprim\xC3\xA9 3"), std::string::npos) << run.out;
    std::string rows;
    std::istringstream page(judge::RunCommand("iconv -f UTF-16LE -t UTF-8 " + root + "/champs.TXT").out);
    for (std::string line; std::getline(page, line);) {
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
        if (joined.rfind("Client", 0) == 0) rows += joined + "\n";
    }
    EXPECT_EQ(rows, "Client0000 -656.25\nClient0001 Client0001 -718.75\nClient0002 Client0002 -687.5\n");
}

}  // namespace
