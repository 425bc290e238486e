/*
 * Turns script text into calls and errors, and turns calls back into text. ParseCallScript cuts
 * the text at newlines and gives each line to a new LineParser, which moves one position through
 * the name, the bracket or "..", the literals and the end of the line. A literal routine that
 * fails stores its error before it returns nothing, and the caller passes the stored error on. A
 * line gives at most one error, and the lines after it are still parsed. The formatting functions
 * write the same notation the parser reads.
 */
#include "vm/host/call_script.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace vm {
namespace {

// Bytes from 0x80 up are accepted one by one, so accented letters in UTF-8 can stand in names.
// Setting bit 0x20 folds capitals: 'A' (0x41) becomes 'a' (0x61).
bool IsNameStart(unsigned char c) { return c == '_' || c >= 0x80 || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
// The carriage return counts as a blank, so lines that end in CR LF parse like the others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Ignores the case of ASCII letters. The fold is exact for the words compared here, as one side is
// made of letters only.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

// Parses one line; reports the first error of the line.
class LineParser {
public:
    // The parser keeps a view of the line, so the text must stay alive until Parse returns.
    LineParser(std::string_view line, int number) : text_(line), number_(number) {}

    // Nothing for a blank or comment line, else a call or an error.
    std::optional<std::variant<ScriptCall, ScriptError>> Parse() {
        SkipBlanks();
        if (AtEnd()) return std::nullopt;
        ScriptCall call{number_, {}, {}};
        if (!IsNameStart(Peek())) return Error("a script-function name is expected");
        call.name = Name();
        // This is tested before blanks are skipped, so the ".." must touch the element's name:
        // "A..B = 1" is a property write, while "A ..B = 1" fails for want of a bracket.
        if (text_.substr(pos_, 2) == "..") return PropertyWrite(std::move(call));
        SkipBlanks();
        if (!Take('(')) return Error("\"(\" is expected after the name");
        SkipBlanks();
        // Only an empty list may close at once. After a comma the loop asks for a literal, so
        // "F(1,)" is an error.
        if (!Take(')')) {
            for (;;) {
                SkipBlanks();
                auto literal = Literal();
                // Returning the stored error relies on each failing path under Literal having
                // called Error first; a new kind of literal must do the same.
                if (!literal) return error_;
                call.arguments.push_back(std::move(*literal));
                SkipBlanks();
                if (Take(')')) break;
                if (!Take(',')) return Error("\",\" or \")\" is expected");
            }
        }
        return Ended(std::move(call));
    }

private:
    std::string Name() {
        const size_t start = pos_;
        while (!AtEnd() && IsNameChar(Peek())) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    std::variant<ScriptCall, ScriptError> Ended(ScriptCall call) {
        SkipBlanks();
        if (!AtEnd()) return Error("nothing may follow the call but a comment");
        return call;
    }

    // ELEMENT..PROPERTY = literal, the element's name read.
    std::variant<ScriptCall, ScriptError> PropertyWrite(ScriptCall call) {
        pos_ += 2;
        if (AtEnd() || !IsNameStart(Peek())) return Error("a property name is expected after \"..\"");
        // The first name read turns out to be the element, so it is moved away before the
        // property's name takes its place. FormatCall tells a property write by this element not
        // being empty.
        call.element = std::move(call.name);
        call.name = Name();
        SkipBlanks();
        if (!Take('=')) return Error("\"=\" is expected after the property");
        SkipBlanks();
        auto literal = Literal();
        if (!literal) return error_;
        call.arguments.push_back(std::move(*literal));
        return Ended(std::move(call));
    }

    // A '#' ends the line wherever this test is used. Text compares with the line's real end
    // instead, so a '#' within quotes is kept.
    bool AtEnd() const { return pos_ >= text_.size() || text_[pos_] == '#'; }
    unsigned char Peek() const { return static_cast<unsigned char>(text_[pos_]); }
    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    ScriptError Error(std::string message) {
        // The column is the byte position plus 1, so callers set pos_ back to the start of a
        // faulty literal before they report it.
        error_ = ScriptError{number_, static_cast<int>(pos_) + 1, std::move(message)};
        return error_;
    }

    std::optional<ScriptLiteral> Literal() {
        // The first character settles the kind: a quote starts a text, a name character a word
        // form, and everything else is tried as a number, whose error then covers it.
        if (pos_ < text_.size() && text_[pos_] == '"') return Text();
        if (!AtEnd() && IsNameStart(Peek())) return Truth();
        return Number();
    }

    std::optional<ScriptLiteral> Text() {
        ++pos_;
        std::string value;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c != '\\') {
                value += c;
                continue;
            }
            // A backslash at the very end of the line leaves the loop here and is reported below
            // as a missing closing quote.
            if (pos_ >= text_.size()) break;
            switch (char e = text_[pos_++]) {
            case 'n': value += '\n'; break;
            case 't': value += '\t'; break;
            case '"':
            case '\\': value += e; break;
            // Stepping back makes the column point at the unknown character: in "\q" alone, the q
            // stands in column 3.
            default: --pos_; Error("unknown escape in a text"); return std::nullopt;
            }
        }
        if (pos_ >= text_.size()) {
            Error("the text has no closing quote");
            return std::nullopt;
        }
        ++pos_;
        return value;
    }

    // A truth value, a constant's name, a byte string, a font or an image.
    std::optional<ScriptLiteral> Truth() {
        const size_t start = pos_;
        const std::string word = Name();
        if (SameWord(word, "vrai") || SameWord(word, "true")) return ScriptTruth{true};
        if (SameWord(word, "faux") || SameWord(word, "false")) return ScriptTruth{false};
        // The x must be lower case and touch its quote. An x without a quote goes on as a
        // constant's name.
        if (word == "x" && pos_ < text_.size() && text_[pos_] == '"') return Bytes();
        SkipBlanks();
        // A word with no bracket after it is taken as a constant without checking that the name
        // exists.
        if (!Take('(')) return ScriptConstant{word};
        if (SameWord(word, "police") || SameWord(word, "font")) return Font();
        if (SameWord(word, "image")) return Image();
        // Any other word before a bracket is refused, so a call cannot stand as an argument; the
        // column goes back to the word.
        pos_ = start;
        Error("a literal, a constant, x\"..\", Police(...) or Image(...) is expected");
        return std::nullopt;
    }

    std::optional<ScriptLiteral> Bytes() {
        const size_t start = pos_;
        auto text = Text();
        if (!text) return std::nullopt;
        const std::string& digits = std::get<std::string>(*text);
        ScriptBytes bytes;
        // An odd number of digits skips the loop, and a character that is not a digit ends it
        // early. Either way the size test below fails, while x"" passes as an empty string.
        for (size_t i = 0; digits.size() % 2 == 0 && i < digits.size(); i += 2) {
            const int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
            if (high < 0 || low < 0) break;
            // "4F" gives 4 * 16 + 15 = 79.
            bytes.bytes += char(high * 16 + low);
        }
        if (bytes.bytes.size() * 2 != digits.size()) {
            pos_ = start;
            Error("a byte string holds pairs of hexadecimal digits");
            return std::nullopt;
        }
        return bytes;
    }

    // Police("face", size[, attributes[, angle[, colour]]])
    std::optional<ScriptLiteral> Font() {
        SkipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != '"') return Expected("the font's face in quotes");
        auto face = Text();
        if (!face) return std::nullopt;
        ScriptFont font;
        font.face = std::get<std::string>(*face);
        // The order of these pointers is the order of the values in the script.
        int64_t* fields[] = {&font.size, &font.attributes, &font.angle, &font.colour};
        for (int64_t* field : fields) {
            SkipBlanks();
            // The first missing comma ends the list, and the fields not reached keep the values
            // ScriptFont starts with.
            if (!Take(',')) break;
            SkipBlanks();
            auto number = Number();
            if (!number) return std::nullopt;
            const int64_t* integer = std::get_if<int64_t>(&*number);
            // A number with a point or an exponent, such as 12.0, is read as a real and refused
            // here.
            if (!integer) return Expected("an integer");
            *field = *integer;
        }
        SkipBlanks();
        if (!Take(')')) return Expected("\")\"");
        return font;
    }

    // Image(handle)
    std::optional<ScriptLiteral> Image() {
        SkipBlanks();
        auto number = Number();
        if (!number) return std::nullopt;
        const int64_t* handle = std::get_if<int64_t>(&*number);
        if (!handle) return Expected("an integer handle");
        SkipBlanks();
        if (!Take(')')) return Expected("\")\"");
        return ScriptImage{*handle};
    }

    std::optional<ScriptLiteral> Expected(const std::string& what) {
        Error(what + " is expected");
        return std::nullopt;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        // Both cases are folded to lower case first: 'F' becomes 'f' and gives 5 + 10 = 15.
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
        return -1;
    }

    std::optional<ScriptLiteral> Number() {
        const size_t start = pos_;
        // Taking a leading sign here also means the loop cannot meet a sign as its first
        // character, so its look at the character before stays inside the number.
        if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
        bool real = false, digits = false;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c >= '0' && c <= '9') {
                digits = true;
            } else if (c == '.' || c == 'e' || c == 'E' ||
                       ((c == '-' || c == '+') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E'))) {
                // The scan is loose on purpose of taking the whole run: "1.2.3" is collected
                // entire and then refused, as strtod stops before the second point.
                real = true;
            } else {
                break;
            }
            ++pos_;
        }
        const std::string number(text_.substr(start, pos_ - start));
        // A lone sign or point has no digit and is not a number; nothing is consumed.
        if (!digits) {
            pos_ = start;
            Error("arguments are literals: a number, a text in quotes or a truth value");
            return std::nullopt;
        }
        char* end = nullptr;
        // The conversions set errno on a range error but do not clear it on success, so an old
        // value would spoil the test.
        errno = 0;
        if (real) {
            double value = std::strtod(number.c_str(), &end);
            if (*end == 0 && errno == 0) return value;
        } else {
            long long value = std::strtoll(number.c_str(), &end, 10);
            // The whole run must be used and must fit: 9223372036854775807 is accepted, and one
            // more is an error.
            if (*end == 0 && errno == 0) return static_cast<int64_t>(value);
        }
        pos_ = start;
        Error("the number \"" + number + "\" cannot be read");
        return std::nullopt;
    }

    std::string_view text_;
    int number_;
    size_t pos_ = 0;
    ScriptError error_{};
};

}  // namespace

CallScript ParseCallScript(std::string_view text) {
    CallScript script;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline; the rest then becomes empty and the loop ends. A
        // newline at the very end adds no further line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        auto parsed = LineParser(line, number).Parse();
        // Blank and comment lines yield nothing but have been counted, so error line numbers match
        // the text.
        if (!parsed) continue;
        if (auto* call = std::get_if<ScriptCall>(&*parsed)) script.calls.push_back(std::move(*call));
        else script.errors.push_back(std::get<ScriptError>(*parsed));
    }
    return script;
}

std::string FormatLiteral(const ScriptLiteral& literal) {
    struct Formatter {
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", v);
            std::string out = text;
            // Without the ".0", a real such as 3 would be read back as an integer. The 'n' in the
            // search leaves "inf" and "nan" as they are.
            if (out.find_first_of(".eEn") == std::string::npos) out += ".0";
            return out;
        }
        std::string operator()(const std::string& v) const {
            std::string out = "\"";
            for (char c : v) {
                // Quotes and backslashes get a backslash, and newlines and tabs become their
                // letter escapes, which are the four escapes Text understands.
                if (c == '"' || c == '\\') out += '\\';
                if (c == '\n') { out += "\\n"; continue; }
                if (c == '\t') { out += "\\t"; continue; }
                out += c;
            }
            return out + "\"";
        }
        std::string operator()(ScriptTruth v) const { return v.value ? "Vrai" : "Faux"; }
        std::string operator()(const ScriptConstant& v) const { return v.name; }
        std::string operator()(const ScriptBytes& v) const {
            static const char digits[] = "0123456789ABCDEF";
            std::string out = "x\"";
            // The unsigned type keeps bytes from 0x80 up from giving a negative index: 0xFF
            // becomes "FF".
            for (unsigned char c : v.bytes) {
                out += digits[c >> 4];
                out += digits[c & 15];
            }
            return out + "\"";
        }
        std::string operator()(const ScriptFont& v) const {
            // All four numbers are written, even those the script left out, and the face goes
            // through the text form so that its quotes are escaped.
            return "Police(" + (*this)(v.face) + ", " + std::to_string(v.size) + ", " + std::to_string(v.attributes) +
                   ", " + std::to_string(v.angle) + ", " + std::to_string(v.colour) + ")";
        }
        std::string operator()(const ScriptImage& v) const { return "Image(" + std::to_string(v.handle) + ")"; }
    };
    return std::visit(Formatter{}, literal);
}

std::string FormatCall(const ScriptCall& call) {
    // An empty argument list leaves nothing after the equals sign, as the first argument is read
    // only when there is one.
    if (!call.element.empty())
        return call.element + ".." + call.name + " = " + (call.arguments.empty() ? "" : FormatLiteral(call.arguments[0]));
    std::string out = call.name + "(";
    // The separator goes before each argument but the first, so "F(1, 2)" has no trailing comma.
    for (size_t i = 0; i < call.arguments.size(); ++i) out += (i ? ", " : "") + FormatLiteral(call.arguments[i]);
    return out + ")";
}

}  // namespace vm
