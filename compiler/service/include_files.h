// IncludeFiles: the EXTERNE files of one compile, each found by the input
// sources' file search (under the platform's root) and parsed with the
// compile service's keywords as dynamic code.
#pragma once
#include <string>

#include "compiler/context/include_parser.h"
#include "compiler/front/scanner_session.h"

namespace compiler {

class NameHashTable;

class IncludeFiles final : public IncludeParser, private ScannerOwner {
public:
    // The two folders searched after the name as given; empty ones are skipped.
    IncludeFiles(NameHashTable* keywords, std::u16string firstDirectory, std::u16string secondDirectory)
        : keywords_(keywords), first_(std::move(firstDirectory)), second_(std::move(secondDirectory)) {}

    AstNode* ParseFile(const char16_t* name, ErrorReporter& reporter, bool& found,
                       cabi::IProgramElement*& syntaxError) override;
    void ReleaseTree(AstNode* root) override;

private:
    // Keeps the first report of a parse.
    void AddSyntaxError(const SyntaxErrorReport& report, uint32_t targetValue) override;

    NameHashTable* keywords_;
    std::u16string first_, second_;
    bool reported_ = false;
    SyntaxErrorReport report_;
};

}  // namespace compiler
