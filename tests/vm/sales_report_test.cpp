// The sample grouped sales report printed by the VM host to the text-file
// destination, as the main job prints it, and to a PDF file: three groups over the named
// query's ordered sales, totals, averages, counts, minimums, maximums and
// shares in the footers and lines, a repeated town header, page numbers
// and the page count. Python's sqlite3 computes every figure and a page
// model places every block (sales_report_judge.py); pdftotext reads the
// PDF's pages. The main job prints the same two files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/main_job.h"
#include "tests/support/python_judge.h"

namespace {

const char kJudge[] = "tests/vm/sales_report_judge.py";

// The text file and the PDF under the root, judged against the data file.
void ExpectJudged(const std::string& root) {
    const judge::Run judged = judge::RunPythonFile(kJudge, {"check", root});
    EXPECT_EQ(judged.status, 0) << judged.out;
    EXPECT_NE(judged.out.find("on 3 pages, 2 cut before a town header"), std::string::npos) << judged.out;
    const judge::Run pdf = judge::RunPythonFile(kJudge, {"check-pdf", root});
    EXPECT_EQ(pdf.status, 0) << pdf.out;
    EXPECT_NE(pdf.out.find("PDF: 3 pages"), std::string::npos) << pdf.out;
}

TEST(SalesReport, EveryFigureIsWhatSqliteComputesOnThePageTheModelGivesIt) {
    const std::string base = ::testing::TempDir() + "sales-report";
    const std::string root = base + "/root", folder = base + "/reports";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(judge::RunPythonFile(kJudge, {"make", root, folder}).status, 0);
    const judge::Run run = judge::RunCallScript(root, folder + "/ventes.calls");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("VENTES: NbEnrLu 61, NbEnrImprim\xC3\xA9 61"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    ExpectJudged(root);
}

// The main job prints the sample to its text file and its PDF too.
TEST(SalesReport, TheMainJobPrintsItToTextAndPdfAsSqliteComputesIt) {
    const std::string root = ::testing::TempDir() + "sales-report-main-job";
    const judge::Run run = judge::RunMainJob(root);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("  VENTES: NbEnrLu 61, NbEnrImprim\xC3\xA9 61\n  VENTES: NbEnrLu 61, NbEnrImprim\xC3\xA9 61\n"),
              std::string::npos)
        << run.out;
    ExpectJudged(root);
}

}  // namespace
