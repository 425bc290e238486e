// The keyword dictionary, an owner that records syntax errors, and a
// readable dump of a token stream.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/symbols/name_hash_table.h"
#include "values/decimal/decimal.h"
#include "values/value_type.h"

namespace scanner_test {

// Gives scanner tests their input and a printable form of their output. Widen turns bytes into the
// UTF-16 text a session opens, and Scan pulls tokens and turns each into one line through
// DumpToken, which uses DumpValue for a value held by the leaf. Quoted text passes through Escape,
// so control and non-ASCII bytes show up as visible escapes. RecordingOwner gathers the errors a
// session reports, to be read once scanning is done.
inline constexpr const char16_t* kMarker = compiler::marker_keyword::kDynamic;

// The language's keyword dictionary.
class KeywordTable : public compiler::NameHashTable {
public:
    KeywordTable() : NameHashTable(109) { compiler::RegisterKeywords(*this); }
};

class RecordingOwner : public compiler::ScannerOwner {
public:
    // Both lists grow together, so targets[i] belongs to errors[i].
    void AddSyntaxError(const compiler::SyntaxErrorReport& report, uint32_t targetValue) override {
        errors.push_back(report);
        targets.push_back(targetValue);
    }
    std::vector<compiler::SyntaxErrorReport> errors;
    std::vector<uint32_t> targets;
};

// Each byte as the UTF-16 unit of the same number, so that the session's
// conversion gives the bytes back.
inline std::u16string Widen(const std::string& bytes) {
    std::u16string wide;
    // The unsigned type matters where char is signed: byte 0xE9 must become 0x00E9, not 0xFFE9.
    for (unsigned char c : bytes) wide.push_back(c);
    return wide;
}

inline std::string Escape(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        // The named escapes come before the range test, which would otherwise print a line feed as
        // \x0A. Backslash and quote are escaped so that the text can be quoted and read back.
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else out.push_back(static_cast<char>(c));
    }
    return out;
}

inline std::string EscapeWide(const char16_t* text) {
    std::string bytes;
    for (; text && *text; ++text) {
        if (*text < 0x100) {
            bytes.push_back(static_cast<char>(*text));
            continue;
        }
        char hex[12];
        std::snprintf(hex, sizeof hex, "\\u%04X", *text);
        bytes += hex;
    }
    return Escape(bytes);
}

// The type code and the value as text.
inline std::string DumpValue(const CXValue& value) {
    std::string text;
    char number[40];
    switch (value.Type()) {
        case 8: std::snprintf(number, sizeof number, "%d", *value.As<int32_t>()); text = number; break;
        case 9: std::snprintf(number, sizeof number, "%lld", static_cast<long long>(*value.As<int64_t>())); text = number; break;
        // Seventeen significant digits tell any two different doubles apart; 0.1 prints as
        // 0.10000000000000001.
        case 12: std::snprintf(number, sizeof number, "%.17g", *value.As<double>()); text = number; break;
        case 10: {
            char16_t digits[CXDecimal::kTextCapacity];
            CXDecimal::GetText(value.As<CXDecimal>(), digits);
            text = EscapeWide(digits);
            break;
        }
        case 18: text = EscapeWide(compiler::ValueText(value).c_str()); break;
        case 28: {
            // The bytes are taken by size, not up to a terminator, so zero bytes inside the value
            // are dumped too.
            uint32_t size = 0;
            const void* bytes = nullptr;
            value.type->GetDataSize(&value, &size);
            value.type->GetDataAddress(&value, &bytes);
            text = Escape(std::string(static_cast<const char*>(bytes), size));
            break;
        }
        // Other types keep an empty text, and the dump shows just their code.
        default: break;
    }
    return std::to_string(value.Type()) + " \"" + text + "\"";
}

// One line per token: code, span, text, and the leaf the token left.
inline std::string DumpToken(const compiler::ScannerSession& session) {
    const compiler::SourceSpan& s = session.GetTokenSpan();
    char head[64];
    std::snprintf(head, sizeof head, "%d %u:%u-%u:%u", session.TokenCode(), s.line, s.column, s.endLine, s.endColumn);
    std::string line = std::string(head) + " \"" + Escape(session.GetTokenText()) + "\"";
    if (const compiler::AstNode* node = session.TokenNode()) {
        // A node may have no leaf, which is dumped as leaf code 0.
        const compiler::AstLeaf* leaf = node->GetLeafRaw();
        line += " leaf " + std::to_string(leaf ? leaf->span.code : 0) + " \"" + EscapeWide(node->GetText()) + "\"";
        if (leaf && leaf->value) line += " holding " + DumpValue(leaf->value->value);
    }
    return line;
}

// Scans until the end of input or `limit` tokens.
inline std::vector<std::string> Scan(compiler::ScannerSession& session, size_t limit = 100000) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < limit; ++i) {
        const int32_t code = session.NextToken();
        // The line is added before the end test, so the end token is the last line of a complete
        // scan. Without it, the limit cut the scan short.
        lines.push_back(DumpToken(session));
        if (code == 0) break;
    }
    return lines;
}

}  // namespace scanner_test
