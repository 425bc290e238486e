// Golden token dumps: each file under golden/ holds cases (a title, the
// input and optional session flags); the test scans every input again and
// compares the whole file. RAZORA_UPDATE_GOLDEN=1 rewrites the files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "compiler/front/counted_value.h"
#include "compiler/front/token_codes.h"
#include "scanner_fixture.h"
#include "tests/support/python_judge.h"
#include "tests/support/tree_paths.h"

namespace {

using namespace compiler;
using namespace scanner_test;

// Rebuilds each golden file from its own inputs and compares the result with the file as a whole.
// Regenerate copies titles, inputs and flags, drops the old dump lines, and puts in their place
// what Run yields for the unescaped input. A case is written only when the next title or the end
// of the file is reached, because its input and flags are known only then. The last test instead
// hands the number dumps to a Python script and requires exit status 0.
std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is copied as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char e = text[++i];
        if (e == 'n') out.push_back('\n');
        else if (e == 'r') out.push_back('\r');
        else if (e == 't') out.push_back('\t');
        else if (e == 'x' && i + 2 < text.size() + 1) {
            // For \x41 the index stands on the x, the two digits give 65, and the index moves to
            // the last digit so that the loop steps past it.
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else out.push_back(e);
    }
    return out;
}

// Asks the session for the value of the current token, using the getter that fits its code. Other
// tokens add nothing to the line, while a getter that returns null is shown as "value none".
std::string ValueText(ScannerSession& session) {
    CountedValue* value = nullptr;
    switch (session.TokenCode()) {
        case token::kString: value = session.StringValue(); break;
        case token::kMultiLineLine: value = session.MultiLineValue(); break;
        case token::kInteger: value = session.IntegerValue(); break;
        case token::kHexInteger: value = session.HexValue(); break;
        case token::kByte: value = session.ByteValue(); break;
        case token::kHexByte: value = session.HexByteValue(); break;
        case token::kReal: value = session.RealValue(); break;
        default: return {};
    }
    if (!value) return " value none";
    // The reference is held while the value is dumped. The text is a copy, so nothing reads the
    // value after Release, which may free it.
    value->AddRef();
    const std::string text = " value " + DumpValue(value->value);
    value->Release();
    return text;
}

// Flags are words separated by blanks, applied in the order written. An unknown word fails the
// test but does not stop the rest.
void ApplyFlags(ScannerSession& session, const std::string& flags) {
    std::istringstream words(flags);
    for (std::string w; words >> w;) {
        if (w == "keywordsOff") session.DisableKeywords();
        else if (w == "typeContext") session.SetTypeContext();
        else if (w == "targetContext") session.SetTargetContext();
        else if (w == "errorContext") session.SetErrorCaseContext();
        else if (w == "spanLines") session.SetStringsMaySpanLines(true);
        else if (w == "colonCheck") session.SetCaseColonCheck();
        else ADD_FAILURE() << "unknown flag " << w;
    }
}

// The tokens after the marker line, then the errors reported.
std::vector<std::string> Run(const std::string& input, const std::string& flags) {
    KeywordTable keywords;
    RecordingOwner owner;
    std::vector<std::string> lines;
    {
        ScannerSession session(&keywords, &owner);
        const std::u16string wide = Widen(input);
        session.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), kMarker);
        // Flags take effect before the first token is read, so the marker line is scanned under
        // them too.
        ApplyFlags(session, flags);
        bool inMarker = true;
        for (int i = 0; i < 10000; ++i) {
            const int32_t code = session.NextToken();
            // Tested before inMarker is cleared below, so the line end that closes the marker line
            // is not dumped either.
            if (!inMarker) lines.push_back(DumpToken(session) + ValueText(session));
            if (code == token::kLineEnd) inMarker = false;
            if (code == 0) break;
        }
    }
    for (const SyntaxErrorReport& e : owner.errors) {
        char head[96];
        std::snprintf(head, sizeof head, "error %u kind %u at %d:%d-%d:%d", e.code, e.positionKind, e.position.line,
                      e.position.column, e.position.endLine, e.position.endColumn);
        lines.push_back(std::string(head) + " \"" + EscapeWide(e.insert.c_str()) + "\"");
    }
    return lines;
}

std::string Regenerate(const std::string& original) {
    std::istringstream in(original);
    std::ostringstream out;
    std::string line, input, flags;
    bool inCase = false, skipping = false;
    // Does nothing outside a case, which covers the first title and a file without cases.
    // Otherwise it writes the new dump and one blank line, replacing the blank line dropped with
    // the old dump.
    auto flush = [&] {
        if (!inCase) return;
        for (const std::string& l : Run(Unescape(input), flags)) out << l << "\n";
        out << "\n";
        inCase = false;
    };
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            // The previous case must be written before this title, and before its input and flags
            // are cleared.
            flush();
            out << line << "\n";
            inCase = true;
            skipping = false;
            input.clear();
            flags.clear();
            continue;
        }
        if (inCase && line.rfind("<<< ", 0) == 0) {
            input = line.substr(4);
            out << line << "\n";
            continue;
        }
        if (inCase && line.rfind("flags: ", 0) == 0) {
            flags = line.substr(7);
            out << line << "\n";
            skipping = true;
            continue;
        }
        // Old dump lines and blank lines inside a case are dropped. Dump lines start with a token
        // code or "error", so the prefix tests above do not take them for a title, input or flags.
        if (inCase) {
            skipping = true;
            continue;
        }
        // Text ahead of the first title is kept.
        out << line << "\n";
    }
    (void)skipping;
    flush();
    return out.str();
}

TEST(ScannerGolden, DumpsMatch) {
    const std::filesystem::path folder =
        std::filesystem::path(tree::Source()) /
        "tests/compiler/front/golden";
    // Only the presence of the variable counts; a value of 0 also turns rewriting on.
    const bool update = std::getenv("RAZORA_UPDATE_GOLDEN") != nullptr;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tokens") continue;
        ++files;
        // Binary mode keeps line ends as stored, so the comparison is byte for byte.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        const std::string expected = all.str();
        const std::string actual = Regenerate(expected);
        if (update && actual != expected) std::ofstream(entry.path(), std::ios::binary) << actual;
        else EXPECT_EQ(actual, expected) << entry.path();
    }
    // Keeps the test from passing when the folder holds no dumps or has lost some.
    EXPECT_GE(files, 6);
}

}  // namespace

namespace {

// The literal values of the number dumps, judged by Python's int and Decimal.
TEST(ScannerGolden, LiteralValuesAgreeWithPython) {
    const judge::Run run = judge::RunPythonFile("tests/compiler/front/judge_literal_values.py",
                                                {judge::SourcePath("tests/compiler/front/golden/numbers.tokens")});
    EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
