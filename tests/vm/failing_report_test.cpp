// Reports whose source cannot open, printed by the VM host twice in one
// session: both calls tell the same error, neither writes a page and no
// job is left (the second call used to answer as if it printed). A report whose cause is gone by
// its next call prints, and so does a report after another one failed. The
// reports are the samples with their source changed, over the sample root
// (vm/samples/make_sample_files.py) with a query of bad SQL added.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/main_job.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

std::string Sample(const std::string& file) {
    std::ifstream in(std::string(tree::Source()) + "/vm/samples/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A sample report with each edit applied wherever its text is.
void WriteReport(const std::string& folder, const std::string& sample, const std::string& name, const Edits& edits) {
    std::string text = Sample(sample);
    for (const auto& [from, to] : edits) {
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << sample << ": " << from;
        for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    }
    std::ofstream(folder + "/" + name + ".report") << text;
}

class FailingReport : public testing::Test {
protected:
    // A fresh root, with the sample data file or none, and its reports.
    void MakeRoot(const std::string& name, bool withData) {
        const std::string base = ::testing::TempDir() + "failing-report-" + name;
        root_ = base + "/root";
        folder_ = base + "/reports";
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(root_);
        std::filesystem::create_directories(folder_);
        if (withData) {
            ASSERT_EQ(judge::RunPythonFile("vm/samples/make_sample_files.py", {root_}).status, 0);
            ASSERT_EQ(judge::RunPython("import sqlite3, sys\n"
                                       "db = sqlite3.connect(sys.argv[1] + '/Razora/Donnees.db')\n"
                                       "db.execute(\"INSERT INTO nx_query VALUES ('MAUVAISE', 'SELEC NOM FROM CLIENT')\")\n"
                                       "db.commit()\n",
                                       {root_})
                          .status,
                      0);
        }
        WriteReport(folder_, "soldes.report", "soldes", {});
        WriteReport(folder_, "soldes.report", "sql1", {{"report SOLDES", "report SQL1"},
                                                       {"sourceName CLIENTS_SOLDE", "sourceName MAUVAISE"}});
        WriteReport(folder_, "soldes.report", "sql9",
                    {{"report SOLDES", "report SQL9"}, {"sourceKind 1", "sourceKind 9"},
                     {"sourceName CLIENTS_SOLDE", "sourceName MAUVAISE"}});
        WriteReport(folder_, "soldes.report", "inc1", {{"report SOLDES", "report INC1"},
                                                       {"sourceName CLIENTS_SOLDE", "sourceName INCONNUE"}});
        WriteReport(folder_, "soldes.report", "inc9",
                    {{"report SOLDES", "report INC9"}, {"sourceKind 1", "sourceKind 9"},
                     {"sourceName CLIENTS_SOLDE", "sourceName INCONNUE"}});
        WriteReport(folder_, "bornes.report", "fich",
                    {{"report CLIENTS_BORNES", "report FICH"}, {"sourceName CLIENT", "sourceName ABSENT"}});
        WriteReport(folder_, "villes.report", "texte",
                    {{"report VILLES", "report TEXTE"}, {"villes.txt", "absent.txt"}});
    }
    // The host's output for these calls, one a line.
    std::string Run(const std::vector<std::string>& calls) {
        std::ofstream script(folder_ + "/test.calls");
        for (const std::string& call : calls) script << call << "\n";
        script.close();
        const judge::Run run = judge::RunCallScript(root_, folder_ + "/test.calls");
        EXPECT_EQ(run.status, 0) << run.out;
        return run.out;
    }
    // What each call whose text starts with `call` answered, in order.
    static std::vector<std::string> Answers(const std::string& out, const std::string& call) {
        std::vector<std::string> answers;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            const size_t colon = line.find(": ");
            if (line.rfind("line ", 0) != 0 || colon == std::string::npos) continue;
            const std::string text = line.substr(colon + 2);
            if (text.rfind(call, 0) == 0) answers.push_back(text.substr(call.size()));
        }
        return answers;
    }
    std::string Page(const std::string& file) {
        return judge::RunCommand("iconv -f UTF-16LE -t UTF-8 " + root_ + "/" + file).out;
    }

    std::string root_, folder_;
};

std::string Destination(const std::string& name) { return "iDestination(iFichier, \"\\\\" + name + ".txt\")"; }

TEST_F(FailingReport, EveryRunOfAReportWhoseSourceCannotOpenTellsTheSameError) {
    struct Case {
        const char* what;
        const char* report;
        const char* error;
        bool withData;
    };
    const Case cases[] = {
        {"a query of bad SQL", "SQL1", ": done, error 76009: ", true},
        {"a query of bad SQL, kind 9", "SQL9", ": done, error 76009: ", true},
        {"a query the project lacks", "INC1", ": done, error 76011: ", true},
        {"a query the project lacks, kind 9", "INC9", ": done, error 76011: ", true},
        {"a record set on a file the description lacks", "FICH", ": done, error 76004: ", true},
        {"a text file that is not there", "TEXTE", ": done, error 210059: ", true},
        {"a query without its data file", "SOLDES", ": done, error 76001: ", false},
    };
    for (const bool withData : {true, false}) {
        MakeRoot(withData ? "data" : "nodata", withData);
        std::vector<std::string> calls;
        for (const Case& c : cases)
            if (c.withData == withData)
                for (int run = 0; run < 2; ++run) {
                    calls.push_back(Destination(c.report));
                    calls.push_back(std::string("iImprimeEtat(\"") + c.report + "\")");
                    calls.push_back("iStatusImpressionEtat()");
                }
        const std::string out = Run(calls);
        const std::vector<std::string> statuses = Answers(out, "iStatusImpressionEtat()");
        EXPECT_EQ(statuses, std::vector<std::string>(calls.size() / 3, ": answers -1")) << out;
        for (const Case& c : cases) {
            if (c.withData != withData) continue;
            const std::vector<std::string> answers = Answers(out, std::string("iImprimeEtat(\"") + c.report + "\")");
            ASSERT_EQ(answers.size(), 2u) << c.what << "\n" << out;
            EXPECT_EQ(answers[0].rfind(c.error, 0), 0u) << c.what << ": " << answers[0];
            EXPECT_EQ(answers[1], answers[0]) << c.what;
            EXPECT_FALSE(std::filesystem::exists(root_ + "/" + c.report + ".TXT")) << c.what;
        }
    }
}

// The text file the listing lacks is the page another report prints: the
// listing's next call prints that page's line. A query refused for one
// parameter too many prints once given the two it takes, with the rows
// sqlite3 reads; a report refused while that query waits (210038), or
// whose own query fails at iInitRequêteEtat and again at its print, leaves
// the next report to print.
TEST_F(FailingReport, AReportPrintsOnceItsCauseIsGoneAndAfterAnotherFailed) {
    MakeRoot("fixed", true);
    const std::string out = Run({
        Destination("texte1"), "iImprimeEtat(\"TEXTE\")",
        "iDestination(iFichier, \"\\\\Razora\\\\absent.txt\")", "iImprimeEtat(\"SOLDES\")",
        Destination("texte2"), "iImprimeEtat(\"TEXTE\")",
        Destination("refused"), "iInitRequ\xC3\xAAteEtat(\"SOLDES\", 0, 1000, 5)",
        Destination("soldes1"), "iInitRequ\xC3\xAAteEtat(\"SOLDES\", 0, 1000)", "iImprimeEtat(\"SQL1\")",
        "iImprimeEtat(\"SOLDES\")",
        Destination("sql1"), "iInitRequ\xC3\xAAteEtat(\"SQL1\")", Destination("sql1"), "iImprimeEtat(\"SQL1\")",
        Destination("soldes2"), "iInitRequ\xC3\xAAteEtat(\"SOLDES\", 0, 1000)", "iImprimeEtat(\"SOLDES\")",
    });
    const std::vector<std::string> texte = Answers(out, "iImprimeEtat(\"TEXTE\")");
    ASSERT_EQ(texte.size(), 2u) << out;
    EXPECT_EQ(texte[0].rfind(": done, error 210059: ", 0), 0u) << texte[0];
    EXPECT_EQ(texte[1], ": done");
    EXPECT_NE(Page("texte2.TXT").find("Clients par solde"), std::string::npos) << Page("texte2.TXT");

    EXPECT_EQ(Answers(out, "iInitRequ\xC3\xAAteEtat(\"SOLDES\", 0, 1000, 5)")[0].rfind(": done, error 76007: ", 0), 0u)
        << out;
    const std::vector<std::string> sql1 = Answers(out, "iImprimeEtat(\"SQL1\")");
    ASSERT_EQ(sql1.size(), 2u) << out;
    EXPECT_EQ(sql1[0].rfind(": done, error 210038: ", 0), 0u) << sql1[0];
    EXPECT_EQ(sql1[1].rfind(": done, error 76009: ", 0), 0u) << sql1[1];
    EXPECT_EQ(Answers(out, "iInitRequ\xC3\xAAteEtat(\"SQL1\")")[0], sql1[1]);
    for (const std::string& answer : Answers(out, "iImprimeEtat(\"SOLDES\")")) EXPECT_EQ(answer, ": done") << out;

    const judge::Run rows = judge::RunPython(
        "import sqlite3, sys\n"
        "db = sqlite3.connect(sys.argv[1] + '/Razora/Donnees.db')\n"
        "for (name,) in db.execute('SELECT NOM FROM CLIENT WHERE SOLDE BETWEEN 0 AND 1000 ORDER BY SOLDE DESC'):\n"
        "    print(name)\n",
        {root_});
    ASSERT_EQ(rows.status, 0);
    for (const char* page : {"soldes1.TXT", "soldes2.TXT"}) {
        std::string names;
        std::istringstream lines(Page(page));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string number, name;
            if (words >> number >> name && number.find_first_not_of("0123456789") == std::string::npos)
                names += name + "\n";
        }
        EXPECT_EQ(names, rows.out) << page;
    }
}

}  // namespace
