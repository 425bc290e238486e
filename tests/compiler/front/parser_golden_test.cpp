// Golden syntax trees: each file under golden/ with the .trees extension
// holds cases (a title, the compile kind, the text); the test parses every
// text again and compares the whole file: the result, the tree, the errors
// and, where asked, the tokens the driver received. RAZORA_UPDATE_GOLDEN=1
// rewrites the files. Over the corpus every rule of the grammar is reduced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/memory/block_heap.h"
#include "grammar_report.h"
#include "parse_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

using namespace scanner_test;

std::map<int32_t, int> gReductions;
std::set<uint32_t> gDumpedCodes;

// The statement heads and expression codes the statement compiler reads.
constexpr uint32_t kCompilerCodes[] = {
    273, 278, 279, 280, 281, 305, 315, 318, 322, 323, 325, 326, 327, 328, 329, 330, 352, 362, 363, 364, 365,
    367, 368, 370, 371, 372, 375, 376, 380, 381, 398, 399, 400, 406, 409, 415, 466, 467, 478, 487, 488, 481,
    324, 410, 411, 373, 374, 358, 297, 489, 490, 492, 494, 495, 500, 508, 510, 511, 356, 357, 291, 284, 287,
    288, 506, 507, 275, 282, 283, 286, 289, 290, 292, 293, 294, 295, 296, 314, 353, 354, 355, 383, 391, 408,
    271, 272, 298, 407, 420, 421, 422, 486, 483, 412, 461, 462, 465, 471, 266, 346, 377, 401, 402, 387, 388,
    389, 390};

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char e = text[++i];
        if (e == 'n') out.push_back('\n');
        else if (e == 'r') out.push_back('\r');
        else if (e == 't') out.push_back('\t');
        else if (e == 'x') {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else out.push_back(e);
    }
    return out;
}

std::vector<std::string> Run(const std::string& mode, const std::string& text, bool showTokens) {
    const ParseOutcome outcome = Parse(mode.empty() ? "dynamic" : mode, text);
    for (const auto& [rule, count] : outcome.reductions) gReductions[rule] += count;
    std::vector<std::string> lines{"result " + std::to_string(outcome.result)};
    lines.insert(lines.end(), outcome.tree.begin(), outcome.tree.end());
    for (const std::string& line : outcome.tree) {
        const size_t at = line.find_first_not_of(' ');
        if (std::isdigit(static_cast<unsigned char>(line[at]))) gDumpedCodes.insert(std::stoul(line.substr(at)));
    }
    for (const auto& e : outcome.errors) lines.push_back(DumpError(e));
    if (showTokens) {
        std::string tokens = "tokens:";
        for (int32_t code : outcome.tokens) tokens += " " + std::to_string(code);
        lines.push_back(tokens);
    }
    EXPECT_EQ(outcome.orphansLeft, 0u) << text;
    return lines;
}

std::string Regenerate(const std::string& original) {
    std::istringstream in(original);
    std::ostringstream out;
    std::string line, mode, text;
    bool inCase = false, hasText = false, showTokens = false;
    auto flush = [&] {
        if (inCase && hasText)
            for (const std::string& l : Run(mode, Unescape(text), showTokens)) out << l << "\n";
        if (inCase) out << "\n";
        inCase = hasText = showTokens = false;
        mode.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            flush();
            out << line << "\n";
            inCase = true;
            continue;
        }
        if (!inCase) {
            out << line << "\n";
            continue;
        }
        if (line.rfind("mode: ", 0) == 0) mode = line.substr(6);
        else if (line == "show: tokens") showTokens = true;
        else if (line.rfind("<<< ", 0) == 0) text = line.substr(4), hasText = true;
        else continue;
        out << line << "\n";
    }
    flush();
    return out.str();
}

std::vector<std::filesystem::path> GoldenFiles() {
    const std::filesystem::path folder = std::filesystem::path(tree::Source()) / "tests/compiler/front/golden";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".trees") files.push_back(entry.path());
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(ParserGolden, TreesMatchAndEveryRuleIsReduced) {
    const bool update = std::getenv("RAZORA_UPDATE_GOLDEN") != nullptr;
    int files = 0;
    for (const std::filesystem::path& path : GoldenFiles()) {
        ++files;
        const std::string expected = ReadFile(path);
        const std::string actual = Regenerate(expected);
        if (update && actual != expected) std::ofstream(path, std::ios::binary) << actual;
        else EXPECT_EQ(actual, expected) << path;
    }
    EXPECT_GE(files, 3);
    // The scanner opens an unterminated multi-line string with its start
    // token, so the single-token form never reaches the parser.
    const std::string unreachable = "multiline_string: \"MLSTRING_OPEN\"";
    std::string unreduced;
    for (const auto& [number, text] : GrammarRules())
        if (number > 1 && !gReductions.count(number) && text != unreachable) unreduced += "\n  " + text;
    EXPECT_TRUE(unreduced.empty()) << "rules no golden text reduces:" << unreduced;
    for (uint32_t code : kCompilerCodes) EXPECT_TRUE(gDumpedCodes.count(code)) << "no golden tree holds code " << code;
}

// An armed failure hook sends every node, leaf and text to the builders'
// full path, which must build the same trees as their short one.
TEST(ParserGolden, TheFullAllocationPathBuildsTheSameTrees) {
    for (const std::filesystem::path& path : GoldenFiles()) {
        const std::string expected = ReadFile(path);
        frame::FailHeapAfter(1 << 30);
        const std::string actual = Regenerate(expected);
        frame::FailHeapAfter(-1);
        EXPECT_EQ(actual, expected) << path;
    }
}

}  // namespace
