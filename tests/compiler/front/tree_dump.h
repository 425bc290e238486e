// A readable dump of a syntax tree: one line per node, children indented
// under it in order. A node shows its leaf's code, name and stored position,
// its text and its value; "empty" is a node with neither leaf nor children,
// "null" a missing child.
#pragma once
#include <string>
#include <vector>

#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "scanner_fixture.h"

namespace scanner_test {

inline std::string DumpLeaf(const compiler::AstLeaf& leaf) {
    const compiler::SourceSpan& s = leaf.span;
    const compiler::token::CodeRow* row = compiler::token::FindCode(static_cast<int32_t>(s.code));
    char head[96];
    if (s.code == 0) std::snprintf(head, sizeof head, "at %u:%u-%u:%u", s.line, s.column, s.endLine, s.endColumn);
    else
        std::snprintf(head, sizeof head, "%u %s %u:%u-%u:%u", s.code, row ? row->name : "?", s.line, s.column,
                      s.endLine, s.endColumn);
    std::string line = head;
    if (s.text) line += " \"" + EscapeWide(s.text) + "\"";
    if (leaf.value) line += " value " + DumpValue(leaf.value->value);
    return line;
}

inline void DumpTree(const compiler::AstNode* node, int depth, std::vector<std::string>& out) {
    const std::string indent(2 * depth, ' ');
    if (!node) {
        out.push_back(indent + "null");
        return;
    }
    const compiler::AstNode* children[] = {node->child1, node->child2, node->child3, node->child4};
    int count = 4;
    while (count > 0 && !children[count - 1]) --count;
    if (!node->GetLeafRaw()) out.push_back(indent + (count == 0 ? "empty" : "node"));
    else out.push_back(indent + DumpLeaf(*node->GetLeafRaw()));
    for (int i = 0; i < count; ++i) DumpTree(children[i], depth + 1, out);
}

}  // namespace scanner_test
