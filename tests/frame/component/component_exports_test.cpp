// The exports as the VM calls them, with the component's entry compiled
// into this test: attach ran before main.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abi/component_allocator.h"
#include "abi/component_exports.h"
#include "abi/component_proxy.h"
#include "abi/vm_link_records.h"
#include "frame/component/execution_link.h"
#include "frame/component/module_state.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/block_header.h"
#include "frame/memory/component_allocator.h"
#include "frame/memory/script_string.h"
#include "frame/messages/message_text.h"
#include "vm/binding/vm_allocator.h"
#include "vm/binding/vm_settings.h"
#include "vm/library/vm_module.h"

extern "C" {
uintptr_t InfoComposante(uint32_t code, uintptr_t arg);
void CommandeComposante(uint32_t code, uintptr_t arg);
uint32_t GeneralParam(uint32_t code, uintptr_t value);
uint32_t Execution(uint32_t code, void* record);
void* pQueryProxy(uint32_t id);
void DeclareProxy(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2);
}

namespace {

// An allocator the VM would install; counts its destruction.
class CountingAllocator final : public cabi::ComponentAllocator {
public:
    void* TakeBlock(uint32_t) override { return nullptr; }
    uint32_t GiveBackBlock(void*) override { return 0; }
    void FreePooledBlocks() override {}
    void DeleteThis(uint32_t) override { ++deleted; }
    uint32_t QueryOne() override { return 1; }
    uint32_t AllocateBlock(void*, uint32_t) override { return 100; }
    uint32_t ReallocateBlock(void*, uint32_t) override { return 100; }
    void ReleaseBlock(void*) override {}
    void FreeBlockMemory(void*) override {}
    int deleted = 0;
};

uint32_t FixedText(uint32_t id, char16_t* buffer, uint32_t size) {
    if (id != 4242) return 0;
    std::u16string_view text = u"du VM";
    text.copy(buffer, size - 1);
    buffer[std::min<size_t>(text.size(), size - 1)] = 0;
    return uint32_t(text.size());
}

TEST(ComponentExports, InfoComposanteCodes) {
    const struct {
        uint32_t code;
        uintptr_t answer;
    } cases[] = {{0, 2}, {1, 21}, {2, 140}, {3, 1}, {5, 0}, {12, 0}, {14, 16}, {22, 21},
                 {24, 6}, {25, 0}, {26, 0}, {28, 80}, {99, 0}};
    for (const auto& c : cases) EXPECT_EQ(InfoComposante(c.code, 0), c.answer) << c.code;
    for (uintptr_t language : {0, 1, 7})
        EXPECT_EQ(*reinterpret_cast<const char16_t*>(InfoComposante(4, language)), 0);
    for (uint32_t table : {13, 21, 23, 27}) EXPECT_NE(InfoComposante(table, 0), 0u) << table;
}

TEST(ComponentExports, CommandeComposante) {
    CommandeComposante(0, 1);
    EXPECT_EQ(frame::LanguageIndex(), 1u);
    CommandeComposante(7, 0);
    EXPECT_EQ(frame::LanguageIndex(), 1u);
    CommandeComposante(0, 0);
    EXPECT_EQ(frame::LanguageIndex(), 0u);

    char16_t buffer[32] = {u'x'};
    cabi::MessageRequest request{0, 65000, buffer, 32, 77};
    CommandeComposante(3, reinterpret_cast<uintptr_t>(&request));
    EXPECT_EQ(request.result, 0u);

    CommandeComposante(2, reinterpret_cast<uintptr_t>(&FixedText));
    request = {0, 4242, buffer, 32, 0};
    CommandeComposante(3, reinterpret_cast<uintptr_t>(&request));
    EXPECT_EQ(request.result, 5u);
    EXPECT_EQ(std::u16string(buffer), u"du VM");
    CommandeComposante(2, 0);
}

TEST(ComponentExports, GeneralParamInstallsTheVMsAllocatorOnce) {
    EXPECT_EQ(GeneralParam(2007, 5), 0u);
    EXPECT_EQ(GeneralParam(2005, 3), 1u);
    EXPECT_EQ(GeneralParam(2006, 0), 1u);
    ASSERT_FALSE(frame::AllocatorFromVM());
    CountingAllocator a, b;
    EXPECT_EQ(GeneralParam(2008, reinterpret_cast<uintptr_t>(static_cast<cabi::ComponentAllocator*>(&a))), 1u);
    EXPECT_EQ(GeneralParam(2008, reinterpret_cast<uintptr_t>(static_cast<cabi::ComponentAllocator*>(&b))), 1u);
    EXPECT_EQ(a.deleted, 0);
    EXPECT_EQ(frame::CurrentAllocator(), &b);
    // Back to a default allocator for the other tests.
    frame::FreeDefaultAllocator();
    ASSERT_EQ(frame::CreateDefaultAllocator(), 1u);
    EXPECT_EQ(b.deleted, 0);
}

// A string made before 2008 still grows and frees through the default
// allocator that made it; the strings after it are the VM's. The listed
// blocks of the replaced allocator go at the next 2008.
TEST(ComponentExports, BlocksMadeBeforeGeneralParam2008KeepALivingOwner) {
    uint32_t threadMode = 0;
    ASSERT_EQ(GeneralParam(2006, reinterpret_cast<uintptr_t>(&threadMode)), 1u);
    auto* defaultAllocator = static_cast<frame::ComponentAllocatorBase*>(frame::CurrentAllocator());
    auto* vmAllocator = static_cast<cabi::ComponentAllocator*>(&vm::TheVMAllocator());
    const int64_t vmBlocks = vm::TheVMAllocator().LiveHeapBlocks();
    auto before = std::make_unique<frame::CXScriptString>(u"avant");
    ASSERT_EQ(frame::OwnerOf(before->Data()), defaultAllocator);

    for (int send = 0; send < 2; ++send)
        EXPECT_EQ(GeneralParam(2008, reinterpret_cast<uintptr_t>(vmAllocator)), 1u);
    EXPECT_TRUE(frame::AllocatorFromVM());
    const std::u16string longer(200, u'x');
    ASSERT_EQ(before->AppendChars(longer.data(), uint32_t(longer.size())), 0u);
    EXPECT_EQ(frame::OwnerOf(before->Data()), defaultAllocator);
    EXPECT_EQ(before->Capacity(), 1000u);
    before.reset();
    EXPECT_EQ(defaultAllocator->ListCount(1000), 1u) << "the replaced allocator still lists its block";

    for (int round = 0; round < 3; ++round) {
        frame::CXScriptString after(u"apr\u00e8s");
        ASSERT_EQ(after.AppendChars(longer.data(), uint32_t(longer.size())), 0u);
        EXPECT_EQ(frame::OwnerOf(after.Data()), vmAllocator);
    }
    EXPECT_EQ(vm::TheVMAllocator().LiveHeapBlocks(), vmBlocks);
    EXPECT_EQ(GeneralParam(2008, reinterpret_cast<uintptr_t>(vmAllocator)), 1u);
    EXPECT_EQ(GeneralParam(2006, 0), 1u);
    // Back to a default allocator for the other tests.
    frame::FreeDefaultAllocator();
    ASSERT_EQ(frame::CreateDefaultAllocator(), 1u);
}

class ExecutionLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm::ResetVMSettingAnswers();
        vm::ResetVMExecutionCalls();
        frame::ResetVMSettings();
        frame::ResetExecutionLink();
    }
    void TearDown() override {
        frame::ResetExecutionLink();
        vm::ResetVMSettingAnswers();
    }
    cabi::LinkOpenRecord WithVM() { return {sizeof(cabi::LinkOpenRecord), vm::ThisModule(), 0, 0}; }
    cabi::LinkOpenRecord noVM{sizeof(cabi::LinkOpenRecord), nullptr, 0, 0};
};

TEST_F(ExecutionLinkTest, OpensCountAndTheLastReleaseFrees) {
    ASSERT_EQ(Execution(3985, &noVM), 1u);
    ASSERT_EQ(Execution(3985, &noVM), 1u);
    EXPECT_EQ(Execution(4875, nullptr), 1u);
    EXPECT_NE(frame::ExecutionLink(), nullptr);
    EXPECT_EQ(Execution(4875, nullptr), 1u);
    EXPECT_EQ(frame::ExecutionLink(), nullptr);
    EXPECT_EQ(Execution(4875, nullptr), 1u);
    EXPECT_EQ(frame::ExecutionUseCount(), -1);
    EXPECT_EQ(Execution(1234, &noVM), 0u);
}

TEST_F(ExecutionLinkTest, WithoutAVMModuleTheDefaultsStay) {
    ASSERT_EQ(Execution(3985, &noVM), 1u);
    const struct {
        uint32_t setting;
        uintptr_t value;
    } defaults[] = {{1, 6}, {5, 6}, {2, 12}, {4, 0}, {7, 0}, {8, 12}};
    for (const auto& d : defaults) EXPECT_EQ(frame::VMSetting(d.setting), d.value) << d.setting;
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(frame::VMSetting(3))), u"Dravix");
    EXPECT_EQ(vm::VMExecutionCalls(3053), 0u);
}

TEST_F(ExecutionLinkTest, SettingsFromTheVMAndSettingEightOnlyRises) {
    const struct {
        std::vector<uintptr_t> answersForEight;
        uintptr_t kept;
    } cases[] = {{{5, 20}, 20}, {{7}, 12}, {{30, 14}, 30}};
    for (const auto& c : cases) {
        frame::ResetVMSettings();
        vm::SetVMSettingAnswer(1, 30);
        for (uintptr_t answer : c.answersForEight) {
            vm::SetVMSettingAnswer(8, answer);
            cabi::LinkOpenRecord open = WithVM();
            ASSERT_EQ(Execution(3985, &open), 1u);
            ASSERT_EQ(Execution(4875, nullptr), 1u);
        }
        EXPECT_EQ(frame::VMSetting(8), c.kept);
        EXPECT_EQ(frame::VMSetting(1), 30u);
    }
    EXPECT_EQ(vm::VMExecutionCalls(3053), 7u * 5);
}

TEST_F(ExecutionLinkTest, LocaleRecords) {
    cabi::LocaleRecord locale{0, nullptr, nullptr};
    EXPECT_EQ(Execution(4876, &locale), 1u);
    EXPECT_EQ(Execution(4877, &locale), 1u);
}

TEST(ComponentExports, QueryProxyAndDeclareProxy) {
    void* first = pQueryProxy(60);
    void* second = pQueryProxy(60);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    auto* service = static_cast<cabi::ComponentProxy*>(first);
    EXPECT_EQ(service->GetObjectKind(), 6u);
    EXPECT_EQ(service->GetObjectLevel(), 2u);
    EXPECT_EQ(service->GetComponentNumber(), 21u);
    EXPECT_EQ(service->Destroy(), 0u);
    static_cast<cabi::ComponentProxy*>(second)->Destroy();

    EXPECT_EQ(pQueryProxy(80), pQueryProxy(80));
    EXPECT_EQ(pQueryProxy(70), nullptr);
    const struct {
        uint32_t id, kind, level;
    } interfaces[] = {{80, 5, 5}, {90, 5, 1}};
    for (const auto& i : interfaces) {
        auto* object = static_cast<cabi::VMObjectHeader*>(pQueryProxy(i.id));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetObjectKind(), i.kind);
        EXPECT_EQ(object->GetObjectLevel(), i.level);
        EXPECT_EQ(object->GetComponentNumber(), 21u);
    }

    uint32_t id1 = 9, id2 = 9;
    char16_t name1[4] = u"abc", name2[4] = u"abc";
    DeclareProxy(&id1, name1, &id2, name2);
    EXPECT_EQ(id1 | id2, 0u);
    EXPECT_EQ(name1[0] | name2[0], 0);
}

}  // namespace
