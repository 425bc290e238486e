// Watch expressions compiled through the compile object into whole code
// blocks, judged by the independent block decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/front/ast_node.h"
#include "compiler/service/compile_error_list.h"
#include "compiler/service/compile_object.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "tests/compiler/codegen/block_decoder.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

using namespace compiler;

namespace {

class WatchCompileTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&threadMode_);
        values::ResetBindings();
        values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
        values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
        ASSERT_TRUE(LoadCompiler());
        proxy_ = static_cast<CompileProxy*>(static_cast<cabi::ICompileService*>(QueryCompileProxy(15)));
        ASSERT_NE(proxy_, nullptr);
        ASSERT_EQ(proxy_->InitForDefaultTarget(nullptr, nullptr), 1u);
        object_ = static_cast<cabi::ICompileObject*>(proxy_->CreateObject(5));
    }
    void TearDown() override {
        proxy_->Release();
        UnloadCompiler();
        values::ResetBindings();
        frame::SetThreadModeFlag(nullptr);
        frame::FreeDefaultAllocator();
    }

    std::vector<uint32_t> Errors() {
        std::vector<uint32_t> codes;
        for (cabi::IProgramElement* e : static_cast<CompileErrorList*>(proxy_->ErrorList())->Listed())
            codes.push_back(e->GetWordH());
        return codes;
    }

    uint32_t threadMode_ = 0;
    CompileProxy* proxy_ = nullptr;
    cabi::ICompileObject* object_ = nullptr;
};

std::string CodeLine(const std::string& decoded) {
    const size_t at = decoded.find("\ncode ");
    if (at == std::string::npos) return decoded;
    return decoded.substr(at + 1, decoded.find('\n', at + 1) - at - 1);
}

TEST_F(WatchCompileTest, ConstantWatchesGiveWholeBlocksInBothForms) {
    struct Case {
        const char16_t* text;
        uint32_t mode;
        const char* code;
    };
    const Case cases[] = {
        {u"1 + 2", 1, "code a303000000"},
        {u"1 + 2", 3, "code a303000000"},
        {u"\"ab\" + \"c\"", 1, "code e00000000000000000"},
        {u"SELON(2, 5, 6 SINON 7)", 1,
         "code a3020000000732020000000c0000001600000020000000a305000000140f000000a3060000001405000000a307000000"},
    };
    for (const Case& c : cases) {
        cabi::CodeHolder* code = nullptr;
        ASSERT_EQ(object_->CompileText(u"Watch", nullptr, c.text, c.mode, &code), 1u) << c.mode;
        ASSERT_NE(code, nullptr);
        const std::string decoded = DecodeBlock(code->data, code->size);
        EXPECT_EQ(decoded.find("fault"), std::string::npos) << decoded;
        EXPECT_EQ(CodeLine(decoded), c.code);
        object_->FreeCode(code);
        EXPECT_EQ(OrphanCount(), 0u);
    }
}

TEST_F(WatchCompileTest, TheCopyOutlivesLaterCompiles) {
    cabi::CodeHolder* first = nullptr;
    cabi::CodeHolder* second = nullptr;
    ASSERT_EQ(object_->CompileText(u"W", nullptr, u"40 + 2", 1, &first), 1u);
    const std::vector<uint8_t> kept(first->data, first->data + first->size);
    ASSERT_EQ(object_->CompileText(u"W", nullptr, u"\"long text\" + \"more\"", 1, &second), 1u);
    EXPECT_EQ(std::vector<uint8_t>(first->data, first->data + first->size), kept);
    object_->FreeCode(first);
    object_->FreeCode(second);
}

TEST_F(WatchCompileTest, ErrorsLeaveNoCode) {
    struct Case {
        const char16_t* text;
        std::vector<uint32_t> errors;
    };
    // The first error listed; what an operation still pending adds after it is not looked at.
    const Case cases[] = {
        {u"1 +", {1}},
        {u"{1}", {533}},
        {u"1 ET 2", {523}},
        {u"1 < 2 > 3", {536}},
        {u"Null < 1", {537}},
    };
    for (const Case& c : cases) {
        cabi::CodeHolder* code = nullptr;
        EXPECT_EQ(object_->CompileText(u"W", nullptr, c.text, 0 + 1, &code), 0u);
        EXPECT_EQ(code, nullptr);
        std::vector<uint32_t> listed = Errors();
        listed.resize(std::min(listed.size(), c.errors.size()));
        EXPECT_EQ(listed, c.errors);
        EXPECT_EQ(OrphanCount(), 0u);
    }
}

}  // namespace

namespace {

std::u16string Repeat(const std::u16string& piece, int n) {
    std::u16string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// The deepest trees fold and emit on a stack sized for them.
TEST_F(WatchCompileTest, DeepTreesFoldAndEmitWithoutOverflow) {
    struct Case {
        std::u16string text;
        const char* code;
    };
    const Case cases[] = {
        {Repeat(u"(", 49000) + u"7" + Repeat(u")", 49000), "code a307000000"},
        {u"1" + Repeat(u" + 1", 39999), "code a3409c0000"},
    };
    for (const Case& c : cases) {
        cabi::CodeHolder* code = nullptr;
        ASSERT_EQ(object_->CompileText(u"W", nullptr, c.text.c_str(), 1, &code), 1u) << Errors().size();
        EXPECT_EQ(CodeLine(DecodeBlock(code->data, code->size)), c.code);
        object_->FreeCode(code);
        EXPECT_EQ(OrphanCount(), 0u);
    }
    // Deeper than any stack it would size: refused with error 5.
    cabi::CodeHolder* code = nullptr;
    const std::u16string longest = u"1" + Repeat(u" + 1", 400000);
    EXPECT_EQ(object_->CompileText(u"W", nullptr, longest.c_str(), 1, &code), 0u);
    EXPECT_EQ(code, nullptr);
    EXPECT_EQ(Errors(), std::vector<uint32_t>{5});
}

}  // namespace
