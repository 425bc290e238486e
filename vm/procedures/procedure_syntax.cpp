#include "vm/procedures/procedure_syntax.h"

#include <cstdlib>

#include "vm/procedures/procedure_names.h"

namespace vm::procedures {
namespace {

struct Token {
    enum class Kind : uint8_t { Name, Number, Text, Symbol, End } kind = Kind::End;
    std::u16string text;
    Value value;
};


bool IsNameUnit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c >= 0xC0;
}


// The tokens of one line; false with a message on a bad character or text.
bool Scan(const std::u16string& line, std::vector<Token>& out, std::string& why) {
    size_t i = 0;
    while (i < line.size()) {
        const char16_t c = line[i];
        if (c == u' ' || c == u'\t') {
            ++i;
            continue;
        }
        if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/') break;
        Token token;
        if (c == u'"') {
            token.kind = Token::Kind::Text;
            std::u16string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        text += u'"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                text += line[i++];
            }
            if (!closed) return why = "a text is not closed", false;
            token.value.data = text;
        } else if (c >= u'0' && c <= u'9') {
            token.kind = Token::Kind::Number;
            std::string digits;
            bool real = false;
            while (i < line.size() && ((line[i] >= u'0' && line[i] <= u'9') || line[i] == u'.')) {
                real = real || line[i] == u'.';
                digits += char(line[i++]);
            }
            if (real) token.value.data = std::strtod(digits.c_str(), nullptr);
            else token.value.data = int64_t(std::strtoll(digits.c_str(), nullptr, 10));
        } else if (IsNameUnit(c)) {
            token.kind = Token::Kind::Name;
            while (i < line.size() && IsNameUnit(line[i])) token.text += line[i++];
        } else {
            token.kind = Token::Kind::Symbol;
            static const char16_t* const kPairs[] = {u"<>", u"<=", u">="};
            for (const char16_t* pair : kPairs)
                if (i + 1 < line.size() && line[i] == pair[0] && line[i + 1] == pair[1]) token.text = pair;
            if (token.text.empty()) {
                if (std::u16string(u"()+-*/=<>,.").find(c) == std::u16string::npos)
                    return why = "unexpected character", false;
                token.text = std::u16string(1, c);
            }
            i += token.text.size();
        }
        out.push_back(std::move(token));
    }
    out.push_back(Token{});
    return true;
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::unique_ptr<Statement> ParseStatement() {
        auto statement = std::make_unique<Statement>();
        if (Word(u"SI")) {
            ++at_;
            statement->kind = Statement::Kind::If;
            statement->expression = ParseExpression();
            if (!statement->expression) return nullptr;
            if (!Word(u"ALORS")) return Fail("ALORS expected");
            ++at_;
            statement->then = ParseSimple();
            if (!statement->then) return nullptr;
            if (Word(u"SINON")) {
                ++at_;
                statement->otherwise = ParseSimple();
                if (!statement->otherwise) return nullptr;
            }
            return statement;
        }
        return ParseSimple();
    }

    bool AtEnd() const { return Peek().kind == Token::Kind::End; }
    const std::string& why() const { return why_; }

private:
    const Token& Peek(size_t ahead = 0) const {
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    bool Word(const char16_t* word) const { return Peek().kind == Token::Kind::Name && SameWord(Peek().text, word); }
    bool Symbol(const char16_t* symbol, size_t ahead = 0) const {
        return Peek(ahead).kind == Token::Kind::Symbol && Peek(ahead).text == symbol;
    }
    template <typename T = Statement>
    std::unique_ptr<T> Fail(const std::string& why) {
        if (why_.empty()) why_ = why;
        return nullptr;
    }
    bool IsKeyword(const std::u16string& name) const {
        for (const char16_t* word : {u"SI", u"ALORS", u"SINON", u"RENVOYER", u"ET", u"OU"})
            if (SameWord(name, word)) return true;
        return false;
    }

    std::unique_ptr<Statement> ParseSimple() {
        auto statement = std::make_unique<Statement>();
        if (Word(u"RENVOYER")) {
            ++at_;
            statement->kind = Statement::Kind::Return;
            if (Peek().kind == Token::Kind::End || Word(u"SINON")) return statement;
            statement->expression = ParseExpression();
            return statement->expression ? std::move(statement) : nullptr;
        }
        if (Peek().kind == Token::Kind::Name && !IsKeyword(Peek().text) && Symbol(u"=", 1)) {
            statement->kind = Statement::Kind::Assign;
            statement->variable = Peek().text;
            at_ += 2;
        }
        statement->expression = ParseExpression();
        return statement->expression ? std::move(statement) : nullptr;
    }

    std::unique_ptr<Expression> Binary(std::u16string op, std::unique_ptr<Expression> left,
                                       std::unique_ptr<Expression> right) {
        if (!right) return nullptr;
        auto node = std::make_unique<Expression>();
        node->kind = Expression::Kind::Binary;
        node->op = std::move(op);
        node->operands.push_back(std::move(left));
        node->operands.push_back(std::move(right));
        return node;
    }

    // Nesting is bounded: a line of parentheses or minus signs cannot
    // exhaust the stack.
    std::unique_ptr<Expression> Nested(std::unique_ptr<Expression> (Parser::*parse)()) {
        if (depth_ >= kMaximumDepth) return Fail<Expression>("expression nested too deeply");
        ++depth_;
        auto parsed = (this->*parse)();
        --depth_;
        return parsed;
    }

    std::unique_ptr<Expression> ParseExpression() { return Nested(&Parser::ParseLogic); }

    std::unique_ptr<Expression> ParseLogic() {
        auto left = ParseComparison();
        while (left && (Word(u"ET") || Word(u"OU"))) {
            std::u16string op = SameWord(Peek().text, u"ET") ? u"ET" : u"OU";
            ++at_;
            left = Binary(op, std::move(left), ParseComparison());
        }
        return left;
    }

    std::unique_ptr<Expression> ParseComparison() {
        auto left = ParseAdditive();
        for (const char16_t* op : {u"=", u"<>", u"<=", u">=", u"<", u">"}) {
            if (!left || !Symbol(op)) continue;
            ++at_;
            return Binary(op, std::move(left), ParseAdditive());
        }
        return left;
    }

    // One level of left-associative operators over the next level.
    std::unique_ptr<Expression> LeftToRight(const char16_t* first, const char16_t* second,
                                            std::unique_ptr<Expression> (Parser::*next)()) {
        auto left = (this->*next)();
        while (left && (Symbol(first) || Symbol(second))) {
            std::u16string op = Peek().text;
            ++at_;
            left = Binary(op, std::move(left), (this->*next)());
        }
        return left;
    }

    std::unique_ptr<Expression> ParseAdditive() { return LeftToRight(u"+", u"-", &Parser::ParseTerm); }
    std::unique_ptr<Expression> ParseTerm() { return LeftToRight(u"*", u"/", &Parser::ParseUnary); }

    std::unique_ptr<Expression> ParseUnary() {
        if (!Symbol(u"-")) return ParsePrimary();
        ++at_;
        auto operand = Nested(&Parser::ParseUnary);
        if (!operand) return nullptr;
        auto node = std::make_unique<Expression>();
        node->kind = Expression::Kind::Unary;
        node->op = u"-";
        node->operands.push_back(std::move(operand));
        return node;
    }

    std::unique_ptr<Expression> ParsePrimary() {
        const Token& token = Peek();
        auto node = std::make_unique<Expression>();
        if (token.kind == Token::Kind::Number || token.kind == Token::Kind::Text) {
            node->literal = token.value;
            ++at_;
            return node;
        }
        if (Symbol(u"(")) {
            ++at_;
            auto inner = ParseExpression();
            if (!inner) return nullptr;
            if (!Symbol(u")")) return Fail<Expression>(") expected");
            ++at_;
            return inner;
        }
        if (token.kind != Token::Kind::Name || IsKeyword(token.text))
            return Fail<Expression>(token.kind == Token::Kind::End ? "incomplete line" : "unexpected \"" + Narrow(token.text) + "\"");
        node->name = token.text;
        ++at_;
        if (SameWord(node->name, u"VRAI") || SameWord(node->name, u"FAUX")) {
            node->literal.data = SameWord(node->name, u"VRAI");
            node->name.clear();
            return node;
        }
        if (Symbol(u".")) {
            ++at_;
            if (Peek().kind != Token::Kind::Name) return Fail<Expression>("an item name expected after \".\"");
            node->kind = Expression::Kind::Item;
            node->item = Peek().text;
            ++at_;
            return node;
        }
        if (!Symbol(u"(")) {
            node->kind = Expression::Kind::Variable;
            return node;
        }
        ++at_;
        node->kind = Expression::Kind::Call;
        node->builtin = FindBuiltin(node->name);
        if (Symbol(u")")) {
            ++at_;
            return node;
        }
        for (;;) {
            auto argument = ParseExpression();
            if (!argument) return nullptr;
            node->operands.push_back(std::move(argument));
            if (Symbol(u")")) {
                ++at_;
                return node;
            }
            if (!Symbol(u",")) return Fail<Expression>(", or ) expected");
            ++at_;
        }
    }

    static constexpr int kMaximumDepth = 64;
    std::vector<Token> tokens_;
    size_t at_ = 0;
    int depth_ = 0;
    std::string why_;
};

}  // namespace

std::shared_ptr<const Procedure> ParseProcedure(const std::u16string& text, SyntaxError& error) {
    auto procedure = std::make_shared<Procedure>();
    int number = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        std::u16string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        std::vector<Token> tokens;
        std::string why;
        if (!Scan(line, tokens, why)) {
            error = {number, why};
            return nullptr;
        }
        if (tokens.size() == 1) continue;
        Parser parser(std::move(tokens));
        std::unique_ptr<Statement> statement = parser.ParseStatement();
        if (statement && !parser.AtEnd()) {
            statement.reset();
            error = {number, "unexpected text at the end of the line"};
            return nullptr;
        }
        if (!statement) {
            error = {number, parser.why().empty() ? "bad line" : parser.why()};
            return nullptr;
        }
        statement->line = number;
        procedure->statements.push_back(std::move(statement));
    }
    return procedure;
}

}  // namespace vm::procedures
