// IncludeParser: how the statement compiler has the file of an EXTERNE
// statement parsed. The compile that owns the context provides it.
#pragma once

namespace cabi {
class IProgramElement;
}

namespace compiler {

class AstNode;
class ErrorReporter;

class IncludeParser {
public:
    // The tree of the named file, found by the input sources' file search,
    // or null: `found` false when no file opens; after a syntax error,
    // `syntaxError` holds its report, built (not listed) by `reporter`.
    virtual AstNode* ParseFile(const char16_t* name, ErrorReporter& reporter, bool& found,
                               cabi::IProgramElement*& syntaxError) = 0;
    virtual void ReleaseTree(AstNode* root) = 0;

protected:
    ~IncludeParser() = default;
};

}  // namespace compiler
