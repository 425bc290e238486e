// Parses a text of one compile kind and keeps what the parse left: its
// result, the tree, the errors, the tokens the driver received and the
// rules it reduced.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "compiler/front/ast_node.h"
#include "compiler/front/grammar/parser.h"
#include "compiler/front/keyword_table.h"
#include "scanner_fixture.h"
#include "tree_dump.h"

namespace scanner_test {

// An unknown mode falls back to the dynamic marker, so a misspelled one parses without complaint.
inline const char16_t* MarkerOf(const std::string& mode) {
    if (mode == "editor") return compiler::marker_keyword::kEditor;
    if (mode == "watch") return compiler::marker_keyword::kWatch;
    if (mode == "external") return compiler::marker_keyword::kExternalLanguage;
    return compiler::marker_keyword::kDynamic;
}

// The outcome is itself the trace handed to the parser, which fills the tokens and reductions
// while it runs; the other fields are set afterwards.
struct ParseOutcome : compiler::ParseTrace {
    void Token(int32_t code) override { tokens.push_back(code); }
    void Reduce(int32_t rule) override { ++reductions[rule]; }

    int32_t result = -1;
    std::vector<std::string> tree;
    std::vector<compiler::SyntaxErrorReport> errors;
    std::vector<int32_t> tokens;
    std::map<int32_t, int> reductions;
    uint32_t blocksLeft = 0;
    uint32_t orphansLeft = 0;  // after the session is gone
};

inline std::string DumpError(const compiler::SyntaxErrorReport& e) {
    // Six 32-bit numbers and the fixed words take at most 83 characters, so nothing is cut.
    char head[96];
    std::snprintf(head, sizeof head, "error %u kind %u at %d:%d-%d:%d", e.code, e.positionKind, e.position.line,
                  e.position.column, e.position.endLine, e.position.endColumn);
    return std::string(head) + " \"" + EscapeWide(e.insert.c_str()) + "\"";
}

inline ParseOutcome Parse(const std::string& mode, const std::string& text) {
    // One keyword table serves every call, while owner and session are new each time.
    static KeywordTable keywords;
    RecordingOwner owner;
    ParseOutcome outcome;
    {
        // The inner block ends the session before the orphans are counted. The owner stands
        // outside it, so its errors outlive the session.
        compiler::ScannerSession session(&keywords, &owner);
        const std::u16string wide = Widen(text);
        session.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), MarkerOf(mode));
        outcome.result = compiler::RunParser(session, &outcome);
        compiler::AstNode* root = session.TakeAstRoot();
        // The tree is dumped before it is deleted; without a root the dump stays empty.
        if (root) DumpTree(root, 0, outcome.tree);
        compiler::ScannerSession::DeleteAst(root);
        // Must be read here, while the session still exists.
        outcome.blocksLeft = session.BlockRecords().Count();
    }
    outcome.errors = owner.errors;
    outcome.orphansLeft = compiler::OrphanCount();
    return outcome;
}

}  // namespace scanner_test
