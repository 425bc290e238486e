// Compile jobs scan and parse their input; the first syntax error is listed
// in the service's error list with its code, French text and position.
#include <gtest/gtest.h>

#include <string>

#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_job.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"
#include "compiler/front/ast_node.h"
#include "tests/platform/files/file_root_fixture.h"

using namespace compiler;

namespace {

// The base class is a parameter so that the same service set-up can run over a plain test or over
// FileRootTest, which the file search test needs. Base::SetUp runs first and Base::TearDown last,
// so what the base provides lasts as long as the service.
template <class Base>
class CompileJobFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(LoadCompiler());
        // QueryCompileProxy answers an untyped pointer, so the cast goes through the interface
        // first. Casting straight to CompileProxy would skip any address adjustment between the
        // interface and the class.
        proxy_ = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(kSeparateService)));
        ASSERT_NE(proxy_, nullptr);
        proxy_->InitForDefaultTarget(nullptr, nullptr);
        ASSERT_NE(proxy_->ErrorList(), nullptr);
    }
    void TearDown() override {
        // Set-up is undone in reverse order: the service goes before the compiler state it was
        // made from is unloaded.
        proxy_->Release();
        UnloadCompiler();
        Base::TearDown();
    }
    CompileJob* NewJob(uint32_t kind) {
        return static_cast<CompileJob*>(static_cast<cabi::ICompileJob*>(proxy_->CreateObject(kind)));
    }
    CompileErrorList& Errors() { return *static_cast<CompileErrorList*>(proxy_->ErrorList()); }
    // Scans the text in a new text job, released right after.
    void ScanText(const char16_t* text) {
        // Object 52 takes its input as text, while 51 opens a file by name. The asserts here leave
        // this helper and not the calling test, so callers check the error list themselves. Scan
        // answers 1 for faulty text as well as for clean text, so its result says nothing about
        // errors.
        auto* job = static_cast<CompileJob*>(static_cast<cabi::ICompileJob*>(proxy_->CreateObject(52)));
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->SetInput(text, CompileJob::kEditorText, nullptr), 1u);
        EXPECT_EQ(job->Scan(), 1u);
        job->Release();
    }

    CompileProxy* proxy_ = nullptr;
};

using CompileJobTest = CompileJobFixture<::testing::Test>;
using CompileJobFileTest = CompileJobFixture<FileRootTest>;

// Lines count from 1 and columns from 0, and the end column is the last one covered. In x = "abc
// the quote stands at column 4 and the c at column 7.
struct Case {
    const char16_t* text;
    uint32_t code;
    const char16_t* message;
    int32_t line, column, endColumn;
};

TEST_F(CompileJobTest, FirstSyntaxErrorOfAScanIsListed) {
    // In the third text the tab counts as one column, so the quote after b = is at column 5 and
    // the x at column 6.
    const Case cases[] = {
        {u"x = \"abc\r\n", 3, u"La chaîne n'a pas de \" final.", 1, 4, 7},
        {u"x = 1\r\ny = 2 % 3\r\n", 1, u"Erreur de syntaxe sur le mot %.", 2, 6, 6},
        // The second error is not reported.
        {u"a = 1\r\n\tb = \"x\r\nc = \"y\r\nd % e\r\n", 3, u"La chaîne n'a pas de \" final.", 2, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        // The list belongs to the service and outlives each job, so without this the error of the
        // previous case would still be listed first.
        Errors().ClearErrors();
        ScanText(c.text);
        ASSERT_EQ(Errors().ListedCount(), 1u);
        cabi::IProgramElement* error = Errors().Outer()->FirstError();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->GetWordH(), c.code);
        EXPECT_EQ(error->GetCategory() & 0xFF, 2u);
        EXPECT_EQ(std::u16string(error->GetName()), c.message);
        EXPECT_EQ(error->GetWordI(), 2u);
        cabi::ElementPosition at{};
        error->GetPosition(&at);
        EXPECT_EQ(at.startLine, c.line);
        EXPECT_EQ(at.endLine, c.line);
        EXPECT_EQ(at.startColumn, c.column);
        EXPECT_EQ(at.endColumn, c.endColumn);
    }
}

TEST_F(CompileJobTest, CleanTextListsNothing) {
    // A doubled quote inside a string stands for a quote and does not end the string, so this text
    // has no unclosed string to report.
    ScanText(u"x = \"a\"\"b\"\r\nSI x ALORS\r\n\ty = 0cx41\r\nFIN\r\n");
    EXPECT_EQ(Errors().HasErrors(), 0u);
}

TEST_F(CompileJobTest, ReportCarriesItsInsertAndTargetValue) {
    SyntaxErrorReport report;
    report.code = 7;
    report.positionKind = 1;
    // With position kind 1 the listed element keeps the lines, 3 to 4, but its start column reads
    // -1 although the report gives 5. The insert fills the message and can also be read back by
    // itself.
    report.position = {5, 3, 8, 4};
    report.insert = u"SI";
    proxy_->AddSyntaxError(report, 20);
    cabi::IProgramElement* error = Errors().Outer()->FirstError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::u16string(error->GetName()), u"'SI' est un mot clé du Quenlo, son utilisation dans ce cas est incorrecte.");
    EXPECT_EQ(std::u16string(error->GetTextN()), u"SI");
    EXPECT_EQ(error->GetWordQ(), 20u);
    cabi::ElementPosition at{};
    error->GetPosition(&at);
    EXPECT_EQ(at.startColumn, -1);
    EXPECT_EQ(at.startLine, 3);
    EXPECT_EQ(at.endLine, 4);
    // A code outside the error table lists nothing.
    Errors().ClearErrors();
    report.code = 65000;
    proxy_->AddSyntaxError(report, 0);
    EXPECT_EQ(Errors().HasErrors(), 0u);
}

TEST_F(CompileJobTest, JobKeepsItsServiceAlive) {
    // The count goes from 1 to 2 here and to 3 with the job, so the Release below answers 2.
    // Releasing the job leaves 1, the reference that TearDown drops.
    proxy_->AddRef();
    auto* job = static_cast<CompileJob*>(static_cast<cabi::ICompileJob*>(proxy_->CreateObject(52)));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(proxy_->Release(), 2);
    job->SetInput(u"x = \"\r\n", CompileJob::kEditorText, nullptr);
    EXPECT_EQ(job->Scan(), 1u);
    EXPECT_EQ(Errors().ListedCount(), 1u);
    job->Release();
    EXPECT_EQ(proxy_->RefCount(), 1);
    // Without input there is nothing to scan.
    job = static_cast<CompileJob*>(static_cast<cabi::ICompileJob*>(proxy_->CreateObject(51)));
    EXPECT_EQ(job->Scan(), 0u);
    job->Release();
}

// Parse keeps the option word and answers the parser's result; the tree
// stays until the next parse, which frees it.
TEST_F(CompileJobTest, ParseLeavesTheTreeOfTheLastParse) {
    CompileJob* job = NewJob(52);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->SetInput(u"x = 1\r\nSI x ALORS y = 2\r\n", CompileJob::kEditorText, nullptr), 1u);
    EXPECT_EQ(job->Parse(7), 0u);
    EXPECT_EQ(job->Options(), 7u);
    // The tree belongs to the job, so this pointer must not be followed after the next Parse.
    auto* root = static_cast<AstNode*>(job->SyntaxTree());
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->child3, nullptr);
    ASSERT_NE(root->child3->child1, nullptr);
    EXPECT_EQ(root->child3->child1->FormCode(), 305u);
    EXPECT_EQ(Errors().HasErrors(), 0u);

    // A listed error does not by itself make Parse fail: this text lists one and still answers 0
    // with a tree, whereas a lone closing bracket answers 1 and leaves none.
    ASSERT_EQ(job->SetInput(u"x = 1 2 3 )\r\n", CompileJob::kEditorText, nullptr), 1u);
    EXPECT_EQ(job->Parse(1), 0u);
    EXPECT_NE(job->SyntaxTree(), nullptr);
    EXPECT_EQ(Errors().ListedCount(), 1u);
    ASSERT_EQ(job->SetInput(u")\r\n", CompileJob::kEditorText, nullptr), 1u);
    EXPECT_EQ(job->Parse(1), 1u);
    EXPECT_EQ(job->SyntaxTree(), nullptr);
    // The input is used up.
    EXPECT_EQ(job->Parse(1), 1u);
    job->Release();
}

TEST_F(CompileJobTest, WatchTextParsesAsOneExpressionAndKindTwoYieldsNoTree) {
    CompileJob* job = NewJob(52);
    ASSERT_EQ(job->SetInput(u"x + 1", CompileJob::kWatchText, nullptr), 1u);
    EXPECT_EQ(job->Parse(0), 0u);
    auto* root = static_cast<AstNode*>(job->SyntaxTree());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FormCode(), 292u);
    // Kind 2 is refused and gives the job no input. The Parse that follows therefore answers 1,
    // and the tree of the watch text is gone as well.
    EXPECT_EQ(job->SetInput(u"x = 1\r\n", 2, nullptr), 0u);
    EXPECT_EQ(job->Parse(0), 1u);
    EXPECT_EQ(job->SyntaxTree(), nullptr);
    job->Release();
}

// The name as given, then in the first directory, then in the second; a
// missing first directory goes on to the second.
TEST_F(CompileJobFileTest, OpenFileSearchesTheNameThenBothDirectories) {
    // The file exists in the second directory alone, so each case that opens it must have got past
    // the bare name and the first directory.
    PutHostFile("second/code.txt", "x = 1");
    struct Case {
        const char16_t* first;
        const char16_t* second;
        uint32_t opened;
    } cases[] = {{u"\\first", u"\\second", 1}, {nullptr, u"\\second", 1}, {u"", u"\\second", 1},
                 {u"\\first", nullptr, 0}};
    for (const Case& c : cases) {
        CompileJob* job = NewJob(51);
        ASSERT_NE(job, nullptr);
        // A file job reads the second argument as the address of a directory name, where a text
        // job reads a kind number, hence the cast to an integer.
        EXPECT_EQ(job->SetInput(u"code.txt", reinterpret_cast<uintptr_t>(c.first), c.second), c.opened);
        EXPECT_EQ(job->Parse(0), c.opened ? 0u : 1u);
        EXPECT_EQ(job->SyntaxTree() != nullptr, c.opened == 1);
        job->Release();
    }
}

}  // namespace
