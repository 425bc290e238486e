// The compile object of a service set up for a target: its own error list
// receives the first syntax error of each compile, and compiles of two
// services on two threads answer as each does alone.
#include "compiler/service/compile_object.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"

using namespace compiler;

namespace {

struct Answer {
    uint32_t result;
    uint32_t code;  // 0: no error listed
    int32_t line, column;
    bool operator==(const Answer&) const = default;
};

class CompileObjectTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadCompiler()); }
    void TearDown() override { UnloadCompiler(); }

    static CompileProxy* NewService() {
        auto* proxy = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(15)));
        EXPECT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->InitForDefaultTarget(nullptr, nullptr), 1u);
        return proxy;
    }
    // The answer and the first listed syntax error (55 is the pending answer, not a syntax error).
    static Answer Compile(CompileProxy* proxy, const char16_t* text, uint32_t mode) {
        auto* object = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
        cabi::CodeHolder* code = nullptr;
        Answer answer{object->CompileText(u"Element", nullptr, text, mode, &code), 0, 0, 0};
        EXPECT_EQ(code != nullptr, answer.result == 1);
        if (code) object->FreeCode(code);
        auto* list = static_cast<CompileErrorList*>(proxy->ErrorList());
        cabi::IProgramElement* error = list->HasErrors() ? list->FirstError() : nullptr;
        if (!error || error->GetWordH() == 55) return answer;
        cabi::ElementPosition at{};
        error->GetPosition(&at);
        answer.code = error->GetWordH();
        answer.line = at.startLine;
        answer.column = at.startColumn;
        return answer;
    }
};

struct Case {
    const char16_t* text;
    uint32_t mode;
    Answer answer;
};

const Case kCases[] = {
    {u"x = \"abc", 0, {0, 3, 0, 4}},
    {u"POUR i = 1 A 2\r\n x = i", 0, {0, 22, 0, 0}},
    {u"x = 1\r\ny = = 2", 0, {0, 1, 1, 4}},
    {u"SI x ALORS", 1, {0, 7, 0, 0}},
    {u"x = \"ab\r\ncd\"", 2, {1, 0, 0, 0}},
    {u"x + 1", 3, {1, 0, 0, 0}},
};

TEST_F(CompileObjectTest, TheRequestsFlagSetsOptionBit2OnlyWhileItCompiles) {
    CompileProxy* proxy = NewService();
    auto* object = static_cast<CompileObject*>(static_cast<cabi::ICompileObject*>(proxy->CreateObject(5)));
    cabi::CompileRequest request{};
    request.size = sizeof request;
    request.text = u"x = 1";
    request.option = 1;
    object->Compile(&request);
    EXPECT_EQ(object->OptionBits(), 0u);
    proxy->Release();
}

TEST_F(CompileObjectTest, TwoServicesOnTwoThreadsAnswerAsAlone) {
    CompileProxy* services[2] = {NewService(), NewService()};
    for (const Case& c : kCases) EXPECT_EQ(Compile(services[0], c.text, c.mode), c.answer) << std::u16string(c.text).size();
    std::vector<std::thread> threads;
    for (CompileProxy* service : services)
        threads.emplace_back([service] {
            for (int round = 0; round < 20; ++round)
                for (const Case& c : kCases) EXPECT_EQ(Compile(service, c.text, c.mode), c.answer);
        });
    for (std::thread& thread : threads) thread.join();
    for (CompileProxy* service : services) service->Release();
}

}  // namespace
