// EXTERNE through the compile object: the file is found by the input
// sources' search under the platform's root and compiled in place.
#include "compiler/service/include_files.h"

#include <gtest/gtest.h>

#include <string>

#include "abi/program_element.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"
#include "tests/platform/files/file_root_fixture.h"

using namespace compiler;

namespace {

// Gives each test a file root, a loaded compiler and one initialised proxy. Setup goes in that
// order and teardown in reverse, because the proxy is the compiler's object and must be released
// before the compiler is unloaded.
class IncludeFilesTest : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        ASSERT_TRUE(LoadCompiler());
        proxy_ = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(15)));
        ASSERT_NE(proxy_, nullptr);
        ASSERT_EQ(proxy_->InitForDefaultTarget(nullptr, nullptr), 1u);
    }
    void TearDown() override {
        proxy_->Release();
        UnloadCompiler();
        FileRootTest::TearDown();
    }

    // The compile's answer; `first` gets the first error's code and text.
    uint32_t Compile(const char16_t* text, uint32_t& first, std::u16string& message) {
        auto* object = static_cast<cabi::ICompileObject*>(proxy_->CreateObject(5));
        cabi::CodeHolder* code = nullptr;
        const uint32_t result = object->CompileText(u"Element", nullptr, text, 0, &code);
        // A compile may leave no code holder, hence the check; one that exists goes back to the
        // object that produced it.
        if (code) object->FreeCode(code);
        auto* list = static_cast<CompileErrorList*>(proxy_->ErrorList());
        // The first error is asked for only when the list has one. Without errors the caller gets
        // code 0 and an empty message.
        cabi::IProgramElement* error = list->HasErrors() ? list->FirstError() : nullptr;
        first = error ? error->GetWordH() : 0;
        // The error element carries its message as its name. Assigning it to the string copies the
        // text, so it stays valid through the next compile.
        message = error ? error->GetName() : u"";
        return result;
    }

    CompileProxy* proxy_ = nullptr;
};

TEST_F(IncludeFilesTest, ACompileIncludesItsFilesOrReportsThem) {
    PutHostFile("sources/inc.wl", "x est entier = 1\r\n");
    PutHostFile("sources/bad.wl", "SI SI\r\n");
    uint32_t code = 0;
    std::u16string message;
    // `x` is declared only in inc.wl, so the assignment on the second line relies on the included
    // declaration being compiled in place.
    EXPECT_EQ(Compile(u"EXTERNE \"\\sources\\inc.wl\"\r\nx = 2", code, message), 1u);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(Compile(u"EXTERNE \"\\sources\\absent.wl\"", code, message), 0u);
    EXPECT_EQ(code, 31u);
    EXPECT_EQ(Compile(u"EXTERNE \"\\sources\\bad.wl\"", code, message), 0u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the message must open with the included file's path and line, and the wording after the
    // colon is left open.
    EXPECT_EQ(message.rfind(u"Fichier externe '\\sources\\bad.wl', ligne 1 :", 0), 0u);
}

}  // namespace
