// The razora-vm program as the main job runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/main_job.h"
#include "tests/support/python_judge.h"
#include "vm/host/device_root.h"
#include "tests/support/tree_paths.h"

namespace {

// Each test's own device root: ctest runs the tests side by side.
std::string Root() {
    // Only a name is built here; no folder is made. Tests needing further folders add a suffix to
    // it, which keeps those apart as well.
    return ::testing::TempDir() + "host-root-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The exit status, and standard output and error together.
judge::Run RunHost(const std::string& arguments) {
    // The arguments reach the shell as they stand: they are split at spaces, and a path holding
    // one would have to be quoted by the caller. The root is set for this one command and does not
    // stay in the test's environment.
    const std::string build = tree::Build();
    return judge::RunCommand("RAZORA_ROOT=" + Root() + " " + build + "/bin/razora-vm " + arguments + " 2>&1");
}

// Writes into the common temporary folder, not under Root(), so two tests must not use the same
// name for different texts: run side by side, one would overwrite the other's. The stream is a
// temporary, closed at the end of its statement, so the text is on disk before the path is
// returned.
std::string Script(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// Ends with a space, so that the caller can put the next argument straight after it.
std::string Lib() { return std::string("--lib ") + tree::Build() + "/lib "; }

using judge::RunMainJob;

// By default one line per component, and the tables only when asked.
TEST(Host, MainJobSummarisesEachComponentOnOneLine) {
    const judge::Run run = RunMainJob(Root());
    EXPECT_EQ(run.status, 0) << run.out;
    // The entries that end with a line end fix the line to its last character; the two that stop
    // after "version " leave the version and the counts open.
    for (const char* line :
         {"Tabulon.DLL (libTabulon.so) version 12.00Bw: 8 exports, 21 functions, 26 syntaxes, 6 constants, "
          "80 properties\n",
          "Verbix.DLL (libVerbix.so) version 12.00: 7 exports, no script tables\n",
          "Pressoy.DLL (libPressoy.so) version 12.00Bvb: 6 exports, 57 functions, 191 syntaxes, 161 constants, "
          "0 properties\n",
          "Plotara.DLL (libPlotara.so) version ", "Lumisnap.DLL (libLumisnap.so) version "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    // Entries ending in "description of " or in an error number and ": " fix only the start of the
    // line, so the size or the message text may change without breaking the test.
    for (const char* line : {"Report FACTURES (factures.report): compiled description of ",
                             "Report LISTE_CLIENTS (liste.report): compiled description of ",
                             "Report VENTES (ventes.report): compiled description of ",
                             "iStatusImpressionEtat(): answers -1\n", "iHauteurRestantePage(): answers 0\n",
                             "ChampExisteEtat(\"TOTAL\"): answers Faux, error 210064: ",
                             "Enum\xC3\xA9reChampEtat(\"FACTURE\", 1): answers \"\", error 210064: ",
                             "LanceEtatsEtRequ\xC3\xAAtes(2): answers Vrai\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    // These two texts do appear when --tables is given, as the table tests below check; here they
    // must be absent.
    EXPECT_EQ(run.out.find("  bInitQNCalcFromVM\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Tables of component"), std::string::npos) << run.out;
    std::string written;
    const char* const files[] = {"COM3.prn",          "Etats/bornes.TXT",     "Etats/clients.TXT", "Etats/clients.htm",
                                 "Etats/clients.pdf", "Etats/croise.pdf",     "Etats/dossier.pdf", "Etats/etiquettes.pdf",
                                 "Etats/soldes.TXT",  "Etats/tableau.pdf",    "Etats/ventes.TXT",  "Etats/ventes.pdf",
                                 "Etats/villes.TXT",  "Graphes/mensuel.png",  "Graphes/ventes.png", "Pages/IMG1.GIF",
                                 "Pages/releve.htm",  "Pages/releve.pdf",     "Temp/COM3.PCL",     "registry.dat",
                                 "releve.TXT"};
    // The heading, its count and the list are searched for as one piece, so the order counts as
    // well. It is byte order, capitals before small letters: "Etats/clients.TXT" comes before
    // "Etats/clients.htm". The count, 21 here, is taken from the array, so a new file needs adding
    // only there, at its sorted place.
    for (const char* file : files) written += "  " + Root() + "/" + file + "\n";
    EXPECT_NE(run.out.find("Files written under " + Root() + ": " + std::to_string(std::size(files)) + "\n" + written),
              std::string::npos)
        << run.out;
    // The monthly column chart, its bars measured in the image.
    const judge::Run columns = judge::RunPythonFile(
        "tests/chart/axis/judge_column_file.py",
        {Root() + "/Graphes/mensuel.png", "12", "30", "7.5", "50", "21", "9", "33", "41", "18", "27", "45", "15"});
    EXPECT_EQ(columns.out, "ok\n");
}

TEST(Host, WithoutARootTheFilesGoBesideTheBuildTree) {
    const judge::Run run = RunMainJob("");
    EXPECT_EQ(run.status, 0) << run.out;
    // The folder sits next to the build tree and not in it: a build tree at /src/build gives
    // /src/out.
    const std::string out = std::filesystem::path(tree::Build()).parent_path().string() + "/out";
    EXPECT_NE(run.out.find("Files written under " + out + ": "), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::is_directory(out));
}

// What a run wrote: files made or changed, not those left as they were.
TEST(Host, SnapshotsTellTheFilesARunWrote) {
    namespace fs = std::filesystem;
    const fs::path root = Root() + "-snapshot";
    // Files left by an earlier run would be in both snapshots or change the outcome, so the test
    // starts from an empty tree.
    fs::remove_all(root);
    fs::create_directories(root / "Etats");
    std::ofstream(root / "kept.txt") << "kept";
    std::ofstream(root / "changed.txt") << "old";
    const vm::FileSnapshot before = vm::FileSnapshot::Take(root);
    // Rewritten after the first snapshot, with five bytes in place of three: the file then differs
    // in size as well as in time, even if both writes fall within one tick of the file system's
    // clock.
    std::ofstream(root / "changed.txt") << "newer";
    std::ofstream(root / "Etats" / "page.png") << "png";
    // Compared as a list, so order counts: "Etats" sorts before "changed.txt" because capitals
    // come first. kept.txt, not touched since the first snapshot, must not appear.
    const std::vector<fs::path> expected = {root / "Etats" / "page.png", root / "changed.txt"};
    EXPECT_EQ(vm::FileSnapshot::Take(root).WrittenSince(before), expected);
}

TEST(Host, HelpListsEveryOption) {
    // Run without --lib: the help has to come without any component being named.
    const judge::Run run = RunHost("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--lib FOLDER", "--tables", "--help", "RAZORA_ROOT",
                               "--compile [--mode N] [--output FILE] [--blocks FOLDER] SOURCE...", "--output FILE",
                               "--blocks FOLDER", "No Quenlo is run"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option << "\n" << run.out;
}

// Every block a compile produces goes into the output file, one after another.
TEST(Host, CompileOutputHoldsTheBlocksByteForByte) {
    // Mode 1 takes an expression, so the sources are a sum, a string and a sum that lacks its
    // second operand.
    const std::string first = Script("first.qln", "1 + 2");
    const std::string second = Script("second.qln", "\"ab\"");
    const std::string bad = Script("bad.qln", "1 +");
    const std::string output = ::testing::TempDir() + "blocks.bin";
    // The bad source stands between the two good ones, so the second block can be there only if
    // the compile went on after the error.
    const judge::Run run = RunHost(Lib() + "--compile --mode 1 --output " + output + " " + first + " " + bad + " " + second);
    // One source with errors gives the whole run status 5, although the other two blocks are
    // written.
    EXPECT_EQ(run.status, 5) << run.out;
    std::ifstream file(output, std::ios::binary);
    // Stream buffer iterators take every byte, white space included. The extra parentheses keep
    // the line from being read as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Two blocks, each starting with its header.
    ASSERT_GT(bytes.size(), 8u);
    // The length is given because binary data may hold a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xB1\x0C", 2));
    size_t headers = 0;
    // Counts the four bytes that begin a block. Each search starts one byte after the last find,
    // so none is counted twice, and the loop ends at npos.
    for (size_t at = bytes.find(std::string("\xB1\x0C\x90\x01", 4)); at != std::string::npos;
         at = bytes.find(std::string("\xB1\x0C\x90\x01", 4), at + 1))
        ++headers;
    EXPECT_EQ(headers, 2u);
    // --output belongs to the compile form; without --compile it is a usage error and nothing is
    // compiled.
    EXPECT_EQ(RunHost(Lib() + "--output " + output + " " + first).status, 1);
    // An output file that cannot be made gives status 1 as well, not the 5 of a compile error.
    EXPECT_EQ(RunHost(Lib() + "--compile --mode 1 --output /no/such/dir/x.bin " + first).status, 1);
}

// Every sample source that compiles gives a block the tests' decoder reads
// whole, its code listed; the traversals' sample holds every form.
TEST(Host, SampleSourcesCompileToValidBlocks) {
    const std::string samples = std::string(tree::Source()) + "/vm/samples";
    // Emptied before the run: a block left from an earlier one would pass for the block of a
    // source that no longer compiles.
    const std::string folder = Root() + "-blocks";
    std::filesystem::remove_all(folder);
    std::vector<std::string> sources;
    // The folder gives its entries in no set order, so nothing below depends on the order of the
    // sources.
    for (const auto& entry : std::filesystem::directory_iterator(samples))
        if (entry.path().extension() == ".qln") sources.push_back(entry.path().filename().string());
    std::string names;
    for (const std::string& source : sources) names += " " + source;
    // Run from the samples folder so that sources are given by bare name and error lines begin
    // with that name, which the check below looks for. The build path must be absolute for this to
    // work after the cd. The status is not checked, as some samples hold errors on purpose.
    const judge::Run run = judge::RunCommand("cd " + samples + " && RAZORA_ROOT=" + Root() + " " + tree::Build() +
                                             "/bin/razora-vm " + Lib() + "--compile --blocks " + folder + names +
                                             " 2>&1");
    size_t blocks = 0;
    std::string traversals;
    for (const std::string& source : sources) {
        const std::string block = folder + "/" + std::filesystem::path(source).stem().string() + ".blk";
        // A source has to leave a trace one way or the other: either its block file, named after
        // it with .blk, or at least one line that begins with its name.
        if (!std::filesystem::exists(block)) {
            EXPECT_NE(run.out.find(source + ":"), std::string::npos) << source << " has neither block nor error";
            continue;
        }
        ++blocks;
        std::ifstream file(block, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The decoder gets the block's bytes as its input; a status other than 0 means it could
        // not read the block whole.
        const judge::Run decoded =
            judge::RunPythonFile("tests/compiler/codegen/decode_code_block.py", {"--list"}, bytes);
        EXPECT_EQ(decoded.status, 0) << source << "\n" << decoded.out;
        // If this sample gives no block, the listing stays empty and each of the forms looked for
        // below is reported missing.
        if (source == "parcours.qln") traversals = decoded.out;
    }
    // A floor, so that a run in which every sample merely printed errors cannot pass.
    EXPECT_GE(blocks, 3u) << run.out;
    for (const char* form : {"traverse file-key-condition-from-end", "traverse file-between", "traverse elements ",
                             "traverse elements-store", "traverse pieces", "traverse positions", "traverse rows",
                             "traverse next-row"})
        EXPECT_NE(traversals.find(form), std::string::npos) << form << "\n" << traversals;
    std::filesystem::remove_all(folder);
}

// Each source that compiles gets its own block file, named on the output;
// the blocks pass the tests' decoder.
TEST(Host, CompileFormWritesOneBlockFilePerSource) {
    const std::string samples = std::string(tree::Source()) + "/vm/samples";
    // The same suffix as in the test before, yet another folder: Root() holds the running test's
    // name.
    const std::string folder = Root() + "-blocks";
    std::filesystem::remove_all(folder);
    const judge::Run run = judge::RunCommand("cd " + samples + " && " + tree::Build() + "/bin/razora-vm " + Lib() +
                                             "--compile --blocks " + folder + " remise.qln accents.qln");
    // accents.qln has errors, which sets the status for the run, while remise.qln before it still
    // gets its block.
    EXPECT_EQ(run.status, 5) << run.out;
    const std::string block = folder + "/remise.blk";
    EXPECT_NE(run.out.find("remise.qln: code block " + block + " ("), std::string::npos) << run.out;
    // A source with errors leaves no block file at all, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(folder + "/accents.blk"));
    std::ifstream file(block, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const judge::Run decoded = judge::RunPythonFile("tests/compiler/codegen/decode_code_block.py", {"--list"}, bytes);
    EXPECT_EQ(decoded.status, 0) << decoded.out;
    // The block is more than well formed: the procedure's parameter is in it, with its index and
    // type.
    EXPECT_NE(decoded.out.find("global quantite parameter 1 index 1 mode 22 type 8"), std::string::npos)
        << decoded.out;
    // As with --output, --blocks without --compile is a usage error.
    EXPECT_EQ(RunHost(Lib() + "--blocks " + folder + " remise.qln").status, 1);
}

// The compile form goes on past a file it cannot read, and answers 1.
TEST(Host, CompileFormReportsAnUnreadableFileAndCompilesTheOthers) {
    const std::string clean = Script("clean.qln", "x = 1\r\n");
    // The clean source is given on both sides of the missing one, so it is compiled before and
    // after the failed read.
    const judge::Run run = RunHost(Lib() + "--compile " + clean + " /no/such.qln " + clean);
    EXPECT_EQ(run.status, 1) << run.out;
    // The whole output is compared: the two clean compiles print nothing, and the missing file is
    // told once.
    EXPECT_EQ(run.out, "razora-vm: cannot read /no/such.qln\n");
    // The same file may be named twice in a run; with no unreadable file among them the status is
    // 0.
    const judge::Run twice = RunHost(Lib() + "--compile --mode 1 " + clean + " " + clean);
    EXPECT_EQ(twice.status, 0) << twice.out;
    EXPECT_EQ(twice.out, "");
    // A folder given as a source counts as a file that cannot be read.
    EXPECT_EQ(RunHost(Lib() + "--compile " + ::testing::TempDir()).status, 1);
    // --compile needs at least one source.
    EXPECT_EQ(RunHost(Lib() + "--compile").status, 1);
}

// The sample sources, compiled as the main job compiles them.
TEST(Host, CompileFormPrintsTheSamplesErrors) {
    const std::string samples = std::string(tree::Source()) + "/vm/samples";
    // Bare names from within the samples folder keep the paths of the machine out of the output,
    // which could not match the golden file otherwise.
    const judge::Run run = judge::RunCommand("cd " + samples + " && " + tree::Build() + "/bin/razora-vm " + Lib() +
                                             "--compile accents.qln incomplete.qln missing_end.qln totals.qln");
    EXPECT_EQ(run.status, 5);
    // Opened as binary so that the comparison is byte for byte, accents and line ends included.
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
    // The three copies print the same line after their own path. The message is in UTF-8 even for
    // the code page 1252 source.
    EXPECT_EQ(run.out, cp1252 + error + utf8 + error + marked + error);
}

TEST(Host, TablesListTheExportsOfTheFiveComponents) {
    const judge::Run run = RunMainJob(Root(), "--tables ");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* heading : {"Tabulon.DLL (libTabulon.so) version 12.00Bw: 8 exports", "Verbix.DLL (libVerbix.so) version 12.00: 7 exports",
                                "Pressoy.DLL (libPressoy.so) version 12.00Bvb: 6 exports", "Plotara.DLL (libPlotara.so) version ",
                                "Lumisnap.DLL (libLumisnap.so) version "})
        EXPECT_NE(run.out.find(heading), std::string::npos) << heading << "\n" << run.out;
    // The export names are listed only with --tables; the default run above checks that this line
    // is missing there.
    EXPECT_NE(run.out.find("  bInitQNCalcFromVM\n"), std::string::npos);
}

TEST(Host, MainJobPrintsTheReportTables) {
    const judge::Run run = RunMainJob(Root(), "--tables ");
    EXPECT_EQ(run.status, 0) << run.out;
    // Each line is looked for on its own, so neither their order nor the lines between them
    // matter.
    for (const char* line : {"Tables of component 21\n", "Script functions (21):\n",
                             "  4  iInitRequ\xC3\xAAteEtat / iInitReportQuery  flags 0x28400  component 21  syntaxes 1\n",
                             "      syntax 1: (63, ...) -> 0\n", "Constants (6):\n",
                             "  trtFiltre / trtFilter = 16  flags 0x210  kind 0x815\n", "Properties (80, kinds 16):\n",
                             "  14  Nom / Name  number 16  type 18  flags 0x0  kinds 44444444444444c7\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(Host, MainJobBindsTheCompiler) {
    const judge::Run run = RunMainJob(Root(), "--tables ");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* line : {"Compiler Verbix.DLL: conversion binding 1, calculation binding 1, link open\n",
                             "  compile service: kind 0x90006, level 0x20004, family 26, code format 400, "
                             "\"SI\" reserved 1\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

// A file that cannot be opened gives an empty text instead of an error; a test sees it as a
// mismatch with the text it expects.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The main job's print calls, between the two marks of the sample script:
// the host's lines and the text file they print (UTF-16, read through
// iconv) against the golden files.
TEST(Host, MainJobPrintsAStatementToATextFile) {
    const std::string script = std::string(tree::Source()) + "/vm/samples/main.calls";
    const judge::Run run = RunMainJob(Root());
    EXPECT_EQ(run.status, 0) << run.out;
    // Lines are counted from 1, as the host counts them in its "line N:" answers, so that the
    // marks' numbers can be compared with those.
    std::istringstream calls(FileText(script));
    int number = 0, first = 0, last = 0;
    for (std::string line; std::getline(calls, line);) {
        ++number;
        if (line == "# -- print job --") first = number;
        if (line == "# -- end of print job --") last = number;
    }
    // A missing end mark leaves `last` at 0 and stops the test here, before the range is used.
    ASSERT_LT(first, last);
    std::string printed;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) {
        int call = 0;
        if (std::sscanf(line.c_str(), "line %d:", &call) == 1 && call > first && call < last) printed += line + "\n";
    }
    EXPECT_EQ(printed, FileText(std::string(tree::Source()) + "/tests/vm/golden/main_print_lines.txt"));
    const judge::Run page = judge::RunCommand("iconv -f UTF-16LE -t UTF-8 " + Root() + "/releve.TXT");
    EXPECT_EQ(page.status, 0);
    EXPECT_EQ(page.out, FileText(std::string(tree::Source()) + "/tests/vm/golden/main_print_page.txt"));

    // The job's position after "Solde : " is where the file's next text
    // starts, to a cell (the cells' width from the text printed at 10 mm).
    const size_t client = page.out.find("Client");
    // On the first line rfind finds no line end and answers npos; adding 1 wraps it to 0, the
    // start of the text, which is the right place.
    const size_t lineStart = page.out.rfind('\n', client) + 1;
    const size_t amount = page.out.find("1 250");
    const size_t amountLine = page.out.rfind('\n', amount) + 1;
    // The two searches are checked only here, but before their results go into the arithmetic
    // below.
    ASSERT_NE(client, std::string::npos);
    ASSERT_NE(amount, std::string::npos);
    // "Client" is printed 10 mm from the left, so its column gives the width of a cell: at column
    // 5 a cell is 2 mm, and an amount at column 20 then lies at 40 mm. Columns are counted in
    // bytes, so the text before these two words on their lines has to be plain ASCII.
    const double cell = 10.0 / double(client - lineStart);
    // Stays at -1 if no number can be read after "answers ", a position far from where the amount
    // is expected.
    double answered = -1.0;
    const size_t answer = printed.find("iPosX(): answers ");
    ASSERT_NE(answer, std::string::npos);
    std::sscanf(printed.c_str() + answer, "iPosX(): answers %lf", &answered);
    // One cell of tolerance, because a text file can place a text only on a whole cell while the
    // job answers in millimetres.
    EXPECT_NEAR(double(amount - amountLine) * cell, answered, cell);
}

// The HTML page, its bar-code GIF, the PDF file and the bytes COM3 received,
// judged by their own readers.
TEST(Host, MainJobPrintsPageDocumentsToHtmlPdfAndThePclPrinter) {
    const std::string root = Root();
    const judge::Run run = RunMainJob(root);
    EXPECT_EQ(run.status, 0) << run.out;
    // With the page object present no document falls back to a message box; the test that turns it
    // off expects ten of them.
    EXPECT_EQ(run.out.find("Message boxes shown"), std::string::npos) << run.out;
    const std::string page = root + "/Pages/releve.htm", pdf = root + "/Pages/releve.pdf", com3 = root + "/COM3.prn";
    // With --noout xmllint prints nothing but its complaints, so empty output means the page was
    // read without one.
    EXPECT_EQ(judge::RunCommand("xmllint --html --noout '" + page + "' 2>&1").out, "");
    // The image is loaded in full, which makes a damaged GIF fail, and saved again as an RGB PNG
    // for zbarimg to read the bar code from. The script prints the format first, so the file must
    // really be a GIF and not just be named so.
    const judge::Run gif = judge::RunPython(
        "import subprocess,sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]); im.load()\n"
        "im.convert('RGB').save(sys.argv[2])\nprint(im.format, subprocess.run(['zbarimg', '-q', sys.argv[2]], "
        "capture_output=True, text=True).stdout, end='')",
        {root + "/Pages/IMG1.GIF", root + "/gif.png"});
    EXPECT_EQ(gif.out, "GIF EAN-13:3700123456780\n");
    EXPECT_NE(FileText(page).find("src=\"IMG1.GIF\""), std::string::npos) << FileText(page);
    EXPECT_EQ(judge::RunCommand("qpdf --check '" + pdf + "' >/dev/null 2>&1").status, 0);
    // Skips the two heading lines of pdffonts and takes the column that tells whether a font is
    // embedded. It is counted from the right because font types may contain spaces. After sort -u
    // a lone "yes" means that every font is embedded; a single "no" would add a line.
    EXPECT_EQ(judge::RunCommand("(pdffonts '" + pdf + "' | tail -n +3 | awk '{print $(NF-4)}' | sort -u)").out, "yes\n");
    const std::string text = judge::RunCommand("pdftotext -layout '" + pdf + "' -").out;
    EXPECT_NE(text.find("Relev\xC3\xA9 de compte"), std::string::npos) << text;
    EXPECT_NE(text.find("Client : Dupont, solde 1 250,00 \xE2\x82\xAC"), std::string::npos) << text;
    // Fatal on failure, since the next check reads the image made here. The name pdf-1.png also
    // depends on the document having fewer than ten pages, as pdftoppm pads the number otherwise.
    ASSERT_EQ(judge::RunCommand("pdftoppm -r 150 -png '" + pdf + "' '" + root + "/pdf'").status, 0);
    EXPECT_EQ(judge::RunCommand("zbarimg -q '" + root + "/pdf-1.png'").out, "EAN-13:3700123456780\n");
    // The reader takes the bytes sent to the printer and writes its page images under the given
    // prefix; its JSON answer is passed on to the next script.
    const judge::Run read = judge::RunPythonFile("tests/vm/page_object/pcl_reader.py", {com3, root + "/pcl"});
    const judge::Run pcl = judge::RunPython(
        "import json,sys\nr = json.loads(sys.stdin.read())\np = r['pages'][0]\n"
        "print(r['errors'], len(r['pages']), [t['text'] for t in p['texts']], len(p['rules']), len(p['rasters']))",
        {}, read.out);
    // No errors, one page, two texts, four rules and one raster. The euro sign arrives as "?" in
    // the printer's text, unlike in the PDF file, where it is kept.
    EXPECT_EQ(pcl.out, "[] 1 ['Relev\xC3\xA9 de compte', 'Client : Dupont, solde 1 250,00 ?'] 4 1\n") << read.out;
    EXPECT_EQ(judge::RunCommand("zbarimg -q '" + root + "/pcl-1.png'").out, "EAN-13:3700123456780\n");
}

// The client list report, printed as a PDF file and an HTML page after the
// text file: the lines pdftotext reads and the page's texts by their top
// are the rows sqlite3 reads, between the page header and the footer.
TEST(Host, MainJobPrintsTheClientListAsPdfAndHtml) {
    const std::string root = Root();
    const judge::Run run = RunMainJob(root);
    EXPECT_EQ(run.status, 0) << run.out;
    // Looked for as one piece, so the three client list runs must be the first of the 13 and
    // follow each other. Records read and records printed are both 12: none was left out.
    EXPECT_NE(run.out.find("Report runs: 13\n"
                           "  LISTE_CLIENTS: NbEnrLu 12, NbEnrImprim\xC3\xA9 12\n"
                           "  LISTE_CLIENTS: NbEnrLu 12, NbEnrImprim\xC3\xA9 12\n"
                           "  LISTE_CLIENTS: NbEnrLu 12, NbEnrImprim\xC3\xA9 12\n"),
              std::string::npos)
        << run.out;
    const std::string pdf = root + "/Etats/clients.pdf", html = root + "/Etats/clients.htm";
    EXPECT_EQ(judge::RunCommand("qpdf --check '" + pdf + "' >/dev/null 2>&1").status, 0);
    EXPECT_EQ(judge::RunCommand("xmllint --html --noout '" + html + "' 2>&1").out, "");
    // The tools above judge only the form of the two files; this script compares their contents
    // with the records.
    const judge::Run judged = judge::RunPythonFile("tests/vm/report_list_judge.py", {"documents", root, pdf, html});
    EXPECT_EQ(judged.out, "12 records in both documents\n");
}

// The label sheet and the client table as PDF files: each client's name
// and town lie in the rectangle the sheet model gives its label, two
// positions skipped as the script's property write asks, and each page of
// the table begins with its column header, the rows as sqlite3 reads them.
TEST(Host, MainJobPrintsTheLabelSheetAndTheTableAsPdf) {
    const std::string root = Root();
    const judge::Run run = RunMainJob(root);
    EXPECT_EQ(run.status, 0) << run.out;
    // Starting label 3 leaves positions 1 and 2 empty, which the judge of the labels relies on.
    // The line end in front ties the heading to the start of a line.
    EXPECT_NE(run.out.find("\nProperty writes: 1\n  ETIQUETTES..NumEtiquetteDeD\xC3\xA9part = 3: written\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  ETIQUETTES: NbEnrLu 12, NbEnrImprim\xC3\xA9 12\n"
                           "  TABLEAU_CLIENTS: NbEnrLu 12, NbEnrImprim\xC3\xA9 12\n"),
              std::string::npos)
        << run.out;
    const std::string labels = root + "/Etats/etiquettes.pdf", table = root + "/Etats/tableau.pdf";
    // Both files are checked for form first, so that a failure of the judges below points at the
    // contents.
    for (const std::string& pdf : {labels, table})
        EXPECT_EQ(judge::RunCommand("qpdf --check '" + pdf + "' >/dev/null 2>&1").status, 0) << pdf;
    EXPECT_EQ(judge::RunPythonFile("tests/vm/label_table_judge.py", {"labels", root, labels}).out,
              "12 labels in their rectangles\n");
    EXPECT_EQ(judge::RunPythonFile("tests/vm/label_table_judge.py", {"table", root, table}).out,
              "12 rows on 2 pages, each under the column header\n");
}

// Without the page object each page document shows its box once, the
// reports' PDF and HTML runs included (their documents do not open, so they
// do not fall to the printer), and no page is written.
TEST(Host, MainJobWithoutThePageObjectShowsItsBoxesAndWritesNoPage) {
    const std::string root = Root();
    // The third argument is set in the environment of the run and turns the page object off for it
    // alone.
    const judge::Run run = RunMainJob(root, "", "RAZORA_PAGE_OBJECT=off");
    EXPECT_EQ(run.status, 0) << run.out;
    // Fatal when absent, because the position is used to cut the output just below.
    const size_t boxes = run.out.find("Message boxes shown: 10\n");
    ASSERT_NE(boxes, std::string::npos) << run.out;
    std::string shown;
    std::istringstream lines(run.out.substr(boxes));
    // Reads past the heading line, whose text is dropped, so that the loop starts at the first
    // box.
    std::getline(lines, shown);
    shown.clear();
    // Keeps the title of each box: in "  Impression PDF: ..." the colon is at 16, so 14 characters
    // from position 2 give "Impression PDF". The first line that does not begin like a box ends
    // the list.
    for (std::string line; std::getline(lines, line) && line.rfind("  Impression ", 0) == 0;)
        shown += line.substr(2, line.find(':') - 2) + ",";
    // Ten titles, as many as the heading tells, in the order in which the documents were asked
    // for.
    EXPECT_EQ(shown,
              "Impression HTML,Impression PDF,Impression PCL,Impression PDF,Impression HTML,Impression PDF,"
              "Impression PDF,Impression PDF,Impression PDF,Impression PDF,")
        << run.out;
    // COM3's two files are among them: the job for the PCL printer writes nothing either.
    for (const char* file : {"/Pages/releve.htm", "/Pages/releve.pdf", "/COM3.prn", "/Temp/COM3.PCL",
                             "/Etats/clients.pdf", "/Etats/clients.htm", "/Etats/dossier.pdf", "/Etats/etiquettes.pdf",
                             "/Etats/tableau.pdf", "/Etats/ventes.pdf", "/Etats/croise.pdf"})
        EXPECT_FALSE(std::filesystem::exists(root + file)) << file;
}

// The main job's data-source section, run beside the sample reports on the
// sample files scripts/run-main makes: each report's text page lists what
// Python's sqlite3 and codecs read with the same SQL, bounds and file.
TEST(Host, MainJobPrintsItsDataSourceReportsToTextFiles) {
    namespace fs = std::filesystem;
    const std::string root = Root(), samples = std::string(tree::Source()) + "/vm/samples";
    // This test runs the program itself on one section of the job, so it has to empty the root and
    // make the sample files in it first.
    fs::remove_all(root);
    ASSERT_EQ(judge::RunPythonFile("vm/samples/make_sample_files.py", {root}).status, 0);
    // The section gets a project folder of its own with copies of the reports, so the sample
    // folder is only read.
    const fs::path project = root + "-project";
    fs::remove_all(project);
    fs::create_directories(project);
    for (const auto& entry : fs::directory_iterator(samples))
        if (entry.path().extension() == ".report") fs::copy_file(entry.path(), project / entry.path().filename());
    const std::string section = judge::MainJobSection("data sources");
    // An empty section would run as an empty script and print nothing, so the test stops here when
    // the section is not found.
    ASSERT_FALSE(section.empty());
    // The stream is closed at the end of this statement, before the host reads the script.
    std::ofstream(project / "main.calls") << section;
    const judge::Run run = RunHost(Lib() + (project / "main.calls").string());
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* line : {"  SOLDES: NbEnrLu 7, NbEnrImprim\xC3\xA9 7\n", "  CLIENTS_BORNES: NbEnrLu 6, NbEnrImprim\xC3\xA9 6\n",
                             "  VILLES: NbEnrLu 5, NbEnrImprim\xC3\xA9 5\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    EXPECT_EQ(judge::RunPythonFile("tests/vm/data_source_reports_judge.py", {root}).out, "ok\n");
    fs::remove_all(project);
}

// In the whole job the data-source reports print to text files after the
// client list and the nested report went to PDF files: their texts are
// measured as on a first run, not with what the PDF runs left behind.
TEST(Host, MainJobTextReportsAfterItsPdfReportsKeepTheirTexts) {
    // Same judge as in the test above, on the same three reports, so a difference between the two
    // tests points to what the earlier runs of the job left behind.
    const judge::Run run = RunMainJob(Root());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(judge::RunPythonFile("tests/vm/data_source_reports_judge.py", {Root()}).out, "ok\n");
}

// A script's property writes wait for a report that has the element and
// go through the element's own write; those the element's kind does not
// allow, those of no component and those whose element never opens are
// each told, and count as not run.
TEST(Host, PropertyWritesReachTheElementsOfTheReportsTheyOpen) {
    namespace fs = std::filesystem;
    // The project holds one report only, so an element it lacks, such as AILLEURS, can never open
    // during the run.
    const fs::path project = Root() + "-project";
    fs::remove_all(project);
    fs::create_directories(project);
    fs::copy_file(std::string(tree::Source()) + "/vm/samples/etiquettes.report", project / "etiquettes.report");
    std::ofstream(project / "writes.calls") << "ETIQUETTES..NumEtiquetteDeD\xC3\xA9part = 3\n"
                                               "ETIQUETTES..NbEnrLu = 5\n"
                                               "ETIQUETTES..Inconnue = 1\n"
                                               "NOM..Visible = Faux\n"
                                               "AILLEURS..Visible = Faux\n"
                                               "ETIQUETTES..X = Police(\"Arial\", 10)\n"
                                               "iDestination(iFichier, \"\\\\etiquettes.txt\")\n"
                                               "iImprimeEtat(\"ETIQUETTES\")\n";
    const judge::Run run = RunHost(Lib() + (project / "writes.calls").string());
    // The report prints, yet the writes that were refused or never made are enough for status 4.
    EXPECT_EQ(run.status, 4) << run.out;
    const std::string held = ", written when a report that has it opens\n";
    EXPECT_NE(run.out.find("line 1: ETIQUETTES..NumEtiquetteDeD\xC3\xA9part = 3: held for ETIQUETTES" + held +
                           "line 2: ETIQUETTES..NbEnrLu = 5: held for ETIQUETTES" + held +
                           "line 3: ETIQUETTES..Inconnue = 1: not run, no component has the property Inconnue\n"
                           "line 4: NOM..Visible = Faux: held for NOM" + held +
                           "line 5: AILLEURS..Visible = Faux: held for AILLEURS" + held +
                           "line 6: ETIQUETTES..X = Police(\"Arial\", 10, 1, 0, -3): not run, a property takes a "
                           "number, a text or a truth value\n"),
              std::string::npos)
        << run.out;
    // Four of the six writes are counted, the held ones, in script order; those refused earlier
    // are left out. NbEnrLu is found only now to be read-only, when the element is there to take
    // the write.
    EXPECT_NE(run.out.find("\nProperty writes: 4\n"
                           "  ETIQUETTES..NumEtiquetteDeD\xC3\xA9part = 3: written\n"
                           "  ETIQUETTES..NbEnrLu = 5: failed, not writable on an element of kind 0\n"
                           "  NOM..Visible = Faux: written\n"
                           "  AILLEURS..Visible = Faux: not made, no report opened with AILLEURS\n"),
              std::string::npos)
        << run.out;
    fs::remove_all(project);
}

TEST(Host, FailuresHaveTheirOwnStatus) {
    // Each status has its own cause: 1 for a wrong command line or a file that cannot be read, 2
    // for a script that does not parse, 3 for a component that does not load, 4 for calls that did
    // not run.
    const judge::Run usage = RunHost("");
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.out.find("usage: razora-vm"), std::string::npos);
    // An option without its value, an option that is not known and a script that does not exist
    // share status 1 with the empty command line.
    EXPECT_EQ(RunHost("--lib").status, 1);
    EXPECT_EQ(RunHost("--bad x").status, 1);
    EXPECT_EQ(RunHost(Lib() + "/no/such/script.calls").status, 1);

    const std::string bad = Script("bad.calls", "ok()\nf(1 2)\n");
    const judge::Run script = RunHost(Lib() + bad);
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.out.find(bad + ":2:5: \",\" or \")\" is expected"), std::string::npos) << script.out;

    // The script holds a comment only, so nothing but the loading can fail.
    const judge::Run missing = RunHost("--lib /nonexistent " + Script("empty.calls", "# nothing\n"));
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.out.find("cannot load Tabulon.DLL"), std::string::npos) << missing.out;

    // Both lines are told, so a call that cannot run does not keep the next one from being tried.
    const judge::Run calls = RunHost(Lib() + Script("calls.calls", "iTraitH(1, 2, 3, 4, \"x\")\niPosH(1, iNulle)\n"));
    EXPECT_EQ(calls.status, 4);
    EXPECT_NE(calls.out.find("line 1: iTraitH(1, 2, 3, 4, \"x\"): not available on this platform"), std::string::npos)
        << calls.out;
    EXPECT_NE(calls.out.find("line 2: iPosH(1, iNulle): not run, no component has the constant iNulle"),
              std::string::npos)
        << calls.out;
}

}  // namespace

namespace {

// Every source of the compile corpus prints exactly its expected lines.
TEST(Host, CompileCorpusPrintsItsExpectedLines) {
    // expected.txt holds, for each source, a heading "=== name mode" and under it the lines its
    // compile prints. The name is read up to a space, so a source's name cannot contain one.
    const std::string folder = std::string(tree::Source()) + "/tests/vm/compile_corpus";
    std::ifstream in(folder + "/expected.txt");
    std::string line, name, expected;
    uint32_t mode = 0, sources = 0;
    // Runs the source gathered so far and compares it with the lines gathered for it. It works on
    // the variables by reference, so it has to be called before they are set for the next source.
    auto check = [&] {
        // At the first heading nothing has been gathered yet.
        if (name.empty()) return;
        ++sources;
        // Run from the corpus folder, as the expected lines begin with the bare name of the
        // source.
        const judge::Run run = judge::RunCommand("cd " + folder + " && RAZORA_ROOT=" + Root() + " " + tree::Build() +
                                                 "/bin/razora-vm " + Lib() + "--compile --mode " +
                                                 std::to_string(mode) + " " + name + " 2>&1");
        EXPECT_EQ(run.out, expected) << name;
        // Warnings and notes alone leave the compile a success.
        EXPECT_EQ(run.status, expected.find(": error ") == std::string::npos ? 0 : 5) << name;
    };
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            // A heading also ends the source before it, so that one is checked before its name,
            // mode and lines are replaced.
            check();
            std::istringstream head(line.substr(4));
            head >> name >> mode;
            expected.clear();
        } else if (!name.empty() && !line.empty()) {
            // Blank lines, and lines before the first heading, are not part of what is expected,
            // so the file can be spaced out freely.
            expected += line + "\n";
        }
    }
    // The last source has no heading after it and is checked here.
    check();
    // Without this a missing or emptied expected.txt would run no compile and pass.
    EXPECT_GE(sources, 20u);
}

}  // namespace
