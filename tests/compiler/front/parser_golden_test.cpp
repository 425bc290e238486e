// Golden syntax trees: each file under golden/ with the .trees extension
// holds cases (a title, the compile kind, the text); the test parses every
// text again and compares the whole file: the result, the tree, the errors
// and, where asked, the tokens the driver received. RAZORA_UPDATE_GOLDEN=1
// rewrites the files. Over the corpus every rule of the grammar is reduced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "grammar_report.h"
#include "parse_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

using namespace scanner_test;

std::map<int32_t, int> gReductions;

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

TEST(ParserGolden, TreesMatchAndEveryRuleIsReduced) {
    const std::filesystem::path folder = std::filesystem::path(tree::Source()) / "tests/compiler/front/golden";
    const bool update = std::getenv("RAZORA_UPDATE_GOLDEN") != nullptr;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".trees") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        const std::string expected = all.str();
        const std::string actual = Regenerate(expected);
        if (update && actual != expected) std::ofstream(entry.path(), std::ios::binary) << actual;
        else EXPECT_EQ(actual, expected) << entry.path();
    }
    EXPECT_GE(files, 3);
    // The scanner opens an unterminated multi-line string with its start
    // token, so the single-token form never reaches the parser.
    const std::string unreachable = "multiline_string: \"MLSTRING_OPEN\"";
    std::string unreduced;
    for (const auto& [number, text] : GrammarRules())
        if (number > 1 && !gReductions.count(number) && text != unreachable) unreduced += "\n  " + text;
    EXPECT_TRUE(unreduced.empty()) << "rules no golden text reduces:" << unreduced;
}

}  // namespace
