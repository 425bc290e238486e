// Compile jobs scan their input; the first syntax error of a scan is listed
// in the service's error list with its code, French text and position.
#include <gtest/gtest.h>

#include <string>

#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_job.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"

using namespace compiler;

namespace {

class CompileJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadCompiler());
        proxy_ = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(kSeparateService)));
        ASSERT_NE(proxy_, nullptr);
        int first = 0;
        proxy_->InitForDefaultTarget(&first, nullptr);
        ASSERT_NE(proxy_->ErrorList(), nullptr);
    }
    void TearDown() override {
        proxy_->Release();
        UnloadCompiler();
    }
    CompileErrorList& Errors() { return *static_cast<CompileErrorList*>(proxy_->ErrorList()); }
    // Scans the text in a new text job, released right after.
    void ScanText(const char16_t* text) {
        auto* job = static_cast<CompileJob*>(static_cast<cabi::ICompileJob*>(proxy_->CreateObject(52)));
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->SetInput(text, CompileJob::kEditorText, nullptr), 1u);
        EXPECT_EQ(job->Scan(), 1u);
        job->Release();
    }

    CompileProxy* proxy_ = nullptr;
};

struct Case {
    const char16_t* text;
    uint32_t code;
    const char16_t* message;
    int32_t line, column, endColumn;
};

TEST_F(CompileJobTest, FirstSyntaxErrorOfAScanIsListed) {
    const Case cases[] = {
        {u"x = \"abc\r\n", 3, u"La chaîne n'a pas de \" final.", 1, 4, 7},
        {u"x = 1\r\ny = 2 % 3\r\n", 1, u"Erreur de syntaxe sur le mot %.", 2, 6, 6},
        // The second error is not reported.
        {u"a = 1\r\n\tb = \"x\r\nc = \"y\r\nd % e\r\n", 3, u"La chaîne n'a pas de \" final.", 2, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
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
    ScanText(u"x = \"a\"\"b\"\r\nSI x ALORS\r\n\ty = 0cx41\r\nFIN\r\n");
    EXPECT_EQ(Errors().HasErrors(), 0u);
}

TEST_F(CompileJobTest, ReportCarriesItsInsertAndTargetValue) {
    SyntaxErrorReport report;
    report.code = 7;
    report.positionKind = 1;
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

}  // namespace
