// The golden listings of statements: every case is compiled as a body of
// dynamic code, its GOTOs resolved, and the code disassembled by the tests'
// disassembler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/codegen/code_buffer.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/labels.h"
#include "compiler/statements/statement_compiler.h"
#include "tests/compiler/declare/declaration_fixture.h"
#include "tests/support/python_judge.h"
#include "tests/compiler/codegen/golden_file.h"

using namespace compiler;
using compiler::doubles::DeclarationFixture;

namespace {

// Globals are allowed (bit 0 of the code kind).
constexpr uint32_t kGlobalsAllowed = 1;

// The reports, then the listing lines (or the disassembler's fault).
std::vector<std::string> Run(const std::string& text) {
    DeclarationFixture fixture(text);
    std::vector<std::string> lines;
    if (fixture.syntaxErrors) return {"syntax error"};
    fixture.context->declarations.codeKind = kGlobalsAllowed;
    CompileStatementList(*fixture.context, fixture.root->child3, block_kind::kBody);
    ResolveGotos(*fixture.context);
    for (const uint32_t code : fixture.Reports()) lines.push_back("report " + std::to_string(code));
    const std::string code(reinterpret_cast<const char*>(fixture.code->Data()), fixture.code->Used());
    if (code.empty()) return lines;
    // With FIN: the disassembler checks that no return before the end code is left in its pending form.
    const ExitState& exits = fixture.context->statements.exits;
    std::vector<std::string> arguments;
    if (exits.endCodeSeen) arguments.push_back(std::to_string(exits.sections.endCode));
    std::istringstream listing(judge::RunPythonFile("tests/compiler/codegen/disassemble_code.py", arguments, code).out);
    for (std::string line; std::getline(listing, line);) lines.push_back(line);
    return lines;
}

std::string Regenerate(const std::string& original) {
    std::istringstream in(original);
    std::ostringstream out;
    std::string text;
    bool inCase = false;
    auto flush = [&] {
        if (text.empty()) return;
        for (const std::string& line : Run(text)) out << line << "\n";
        text.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("<<< ", 0) == 0) {
            text += (text.empty() ? "" : "\n") + line.substr(4);
            out << line << "\n";
            continue;
        }
        flush();
        if (line.rfind("=== ", 0) == 0) {
            inCase = true;
            out << line << "\n";
        } else if (!inCase || line.empty()) {
            out << line << "\n";
        }
    }
    flush();
    return out.str();
}

TEST(StatementListingGolden, ListingsMatch) {
    compiler::doubles::CheckGoldenFile("tests/compiler/statements/golden/statements.listing", Regenerate);
}

TEST(StatementListingGolden, TraversalListingsMatch) {
    compiler::doubles::CheckGoldenFile("tests/compiler/statements/golden/for_each.listing", Regenerate);
}

}  // namespace
