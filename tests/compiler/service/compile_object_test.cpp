// The compile object of a service set up for a target: its own error list
// receives the first syntax error of each compile, and compiles of two
// services on two threads answer as each does alone.
#include "compiler/service/compile_object.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/context/name_source.h"
#include "compiler/service/compile_services.h"
#include "frame/memory/block_heap.h"
#include "tests/compiler/symbols/fake_name_registry.h"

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
    if (request.result) object->FreeCode(request.result);
    proxy->Release();
}

// Slot 6 answers from the registry's function record, English entry first;
// an unusable or unknown function gives message 362, freed through slot 7.
TEST_F(CompileObjectTest, ElementInfoAnswersUsableFunctions) {
    const cabi::SyntaxRecord syntaxes[] = {{nullptr, {}, 0, 8}};
    const cabi::ScriptFunctionRecord french{"Somme", "Sum", 0x10, 0x01020003, syntaxes};
    const cabi::ScriptFunctionRecord english{"Somme", "Sum", 0x20, 0x01020004, syntaxes};
    struct Case {
        const void* frenchEntry;
        const void* englishEntry;
        uint32_t flags;
        const char16_t* asked;
        uint32_t answer;
        uint32_t idWord, description, callFlag;
    };
    const Case cases[] = {
        {&french, &english, 0, u"Sum", 1, 0x01020004, 0x20, 0},
        {&french, nullptr, cabi::kRecordCallFlag, u"Sum", 1, 0x01020003, 0x10, 1},
        {&french, &english, cabi::kRecordUnusableA, u"Sum", 0, 0, 0, 0},
        {&french, &english, cabi::kRecordUnusableB, u"Sum", 0, 0, 0, 0},
        {&french, &english, 0, u"Autre", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        doubles::FakeNameRegistry registry;
        const cabi::RegistryRecord record{{c.frenchEntry, c.englishEntry}, c.flags};
        registry.known = u"Sum";
        registry.function = &record;
        auto* proxy = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(15)));
        ASSERT_EQ(proxy->InitForDefaultTarget(nullptr, &registry), 1u);
        auto* object = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
        cabi::ElementInfoRequest info{};
        info.identifier = c.asked;
        EXPECT_EQ(object->ElementInfo(&info), c.answer);
        if (c.answer) {
            EXPECT_EQ(info.typeWords[0], c.idWord);
            EXPECT_EQ(info.typeWords[1], 8u);
            EXPECT_EQ(info.marker, 255u);
            EXPECT_EQ(info.descriptionWord, c.description);
            EXPECT_EQ(info.flags, c.callFlag);
            EXPECT_EQ(info.message, nullptr);
        } else {
            ASSERT_NE(info.message, nullptr);
            EXPECT_EQ(std::u16string(info.message), u"Identificateur '" + std::u16string(c.asked) +
                                                        u"' inconnu ou inaccessible ici : pour acc\u00e9der \u00e0 un "
                                                        u"\u00e9l\u00e9ment hors port\u00e9e, utilisez une d\u00e9claration EXTERNE.");
            object->FreeText(info.message);
        }
        proxy->Release();
    }
}

// A name source that asks the compile object, while names are looked up,
// which element it compiles.
class AskingNameSource final : public NameSource {
public:
    explicit AskingNameSource(cabi::ICompileObject* object) : object_(object) {}
    void* FindElement(const char16_t*) override {
        const char16_t* text = object_->CurrentElementText();
        seen.push_back(text ? text : u"(none)");
        return nullptr;
    }
    const char16_t* ElementName(void*) override { return nullptr; }
    TypeDescription* FindClass(const char16_t*) override { return nullptr; }
    std::vector<std::u16string> seen;

private:
    cabi::ICompileObject* object_;
};

// Slot 5 names the element of the compile that runs, and nothing between compiles.
TEST_F(CompileObjectTest, CurrentElementTextIsTheCompiledElements) {
    CompileProxy* proxy = NewService();
    auto* object = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
    AskingNameSource source(object);
    object->SetNameSource(&source);
    EXPECT_EQ(object->CurrentElementText(), nullptr);
    cabi::CodeHolder* code = nullptr;
    object->CompileText(u"Element", nullptr, u"total = 1", 0, &code);
    object->FreeCode(code);
    ASSERT_FALSE(source.seen.empty());
    EXPECT_EQ(source.seen.front(), u"Element");
    EXPECT_EQ(object->CurrentElementText(), nullptr);
    proxy->Release();
}

// The code bytes of one compile, empty when it fails.
std::vector<uint8_t> CodeOf(CompileProxy* proxy, const char16_t* text) {
    auto* object = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
    cabi::CodeHolder* code = nullptr;
    if (object->CompileText(u"Element", nullptr, text, 0, &code) != 1 || !code) return {};
    std::vector<uint8_t> bytes(code->data, code->data + code->size);
    object->FreeCode(code);
    return bytes;
}

// What one compile declares, names and looks up leaves nothing for the next:
// declarations, loop counters, the file of a FOR EACH, arrays; the last text
// uses names the others declare, which it does not know alone.
TEST_F(CompileObjectTest, UnitsCompiledInTurnGiveTheBytesEachGivesAlone) {
    const char16_t* const texts[] = {
        u"x est un entier = 2\r\ny est un entier\r\ny = 3\r\nx = 4",
        u"s est une cha\u00eene = \"ab\"\r\nt est un r\u00e9el\r\nt = 1.5\r\ns = \"cd\"\r\ny est un entier = 7",
        u"PROCEDURE P()\r\nPOUR i = 1 A 10\r\n  k est un entier = i\r\nFIN\r\nRENVOYER k",
        u"x est un entier\r\nPOUR TOUT Client\r\n  x = Nom\r\nFIN",
        u"z est un tableau de 3 entiers\r\nz[1] = 2\r\nTrace(z[1])",
        u"SELON u\r\n  CAS 1 : u = 2\r\n  AUTRE CAS : u = 3\r\nFIN\r\nt = s + x\r\nNom = k + z[1]",
    };
    std::vector<std::vector<uint8_t>> alone;
    for (const char16_t* text : texts) {
        CompileProxy* service = NewService();
        alone.push_back(CodeOf(service, text));
        ASSERT_FALSE(alone.back().empty());
        service->Release();
    }
    CompileProxy* service = NewService();
    for (int round = 0; round < 2; ++round)
        for (size_t n = 0; n < std::size(texts); ++n) EXPECT_EQ(CodeOf(service, texts[n]), alone[n]) << n;
    service->Release();
}

// A name source that, at its first look-up, compiles another text on the
// compile object that asks it, then asks which element it compiles.
class CompilingNameSource final : public NameSource {
public:
    CompilingNameSource(cabi::ICompileObject* object, const char16_t* text) : object_(object), text_(text) {}
    void* FindElement(const char16_t*) override {
        if (!text_) return nullptr;
        const char16_t* text = std::exchange(text_, nullptr);
        cabi::CodeHolder* code = nullptr;
        frame::FailHeapAfter(failAfter);
        answer = object_->CompileText(u"Element", nullptr, text, 0, &code);
        frame::FailHeapAfter(-1);
        if (answer == 1 && code) nested.assign(code->data, code->data + code->size);
        object_->FreeCode(code);
        const char16_t* element = object_->CurrentElementText();
        elementAfter = element ? element : u"(none)";
        return nullptr;
    }
    const char16_t* ElementName(void*) override { return nullptr; }
    TypeDescription* FindClass(const char16_t*) override { return nullptr; }
    int failAfter = -1;  // heap allocations of the nested compile before one fails
    uint32_t answer = 0;
    std::vector<uint8_t> nested;
    std::u16string elementAfter;

private:
    cabi::ICompileObject* object_;
    const char16_t* text_;
};

// A compile entered while another runs on the object compiles as alone, and
// the one it interrupts goes on as alone, its request current again.
TEST_F(CompileObjectTest, ACompileInsideAnotherGivesTheBytesItGivesAlone) {
    const char16_t* inner = u"s est une cha\u00eene = \"ab\"\r\ns = \"cd\"";
    const char16_t* outer = u"x est un entier = 2\r\nx = total + x";
    CompileProxy* service = NewService();
    const std::vector<uint8_t> alone = CodeOf(service, inner);
    ASSERT_FALSE(alone.empty());
    auto* object = static_cast<cabi::ICompileObject*>(service->CreateObject(5));
    CompilingNameSource quiet(object, nullptr);
    object->SetNameSource(&quiet);
    const std::vector<uint8_t> outerAlone = CodeOf(service, outer);
    ASSERT_FALSE(outerAlone.empty());
    CompilingNameSource source(object, inner);
    object->SetNameSource(&source);
    EXPECT_EQ(CodeOf(service, outer), outerAlone);
    EXPECT_EQ(source.nested, alone);
    EXPECT_EQ(source.elementAfter, u"Element");
    object->SetNameSource(nullptr);
    EXPECT_EQ(CodeOf(service, inner), alone);
    service->Release();
}

// A nested compile whose buffers cannot all be made answers 0; the one it
// interrupts goes on as alone.
TEST_F(CompileObjectTest, ANestedCompileShortOfMemoryFailsAlone) {
    const char16_t* outer = u"x est un entier = 2\r\nx = total + x";
    CompileProxy* service = NewService();
    auto* object = static_cast<cabi::ICompileObject*>(service->CreateObject(5));
    CompilingNameSource quiet(object, nullptr);
    object->SetNameSource(&quiet);
    const std::vector<uint8_t> outerAlone = CodeOf(service, outer);
    ASSERT_FALSE(outerAlone.empty());
    for (int failAfter : {0, 1, 3}) {
        CompilingNameSource source(object, u"s = \"cd\"");
        source.failAfter = failAfter;
        object->SetNameSource(&source);
        EXPECT_EQ(CodeOf(service, outer), outerAlone) << failAfter;
        EXPECT_EQ(source.answer, 0u) << failAfter;
    }
    object->SetNameSource(nullptr);
    service->Release();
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
