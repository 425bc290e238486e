// The print component's values for the frame: the object library gate
// checked against "10.00A", and the "VXPRN" allocator keeping 20 spares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/component/object_gate.h"
#include "frame/errors/xerror.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "frame/memory/script_string.h"
#include "frame/messages/message_text.h"
#include "frame/support/version_compare.h"
#include "platform/system/modules.h"
#include "vm/binding/vm_host.h"
#include "vm/objlib/object_library.h"

namespace {

using vm::ObjectLibraryEntry;

TEST(PrintGate, VersionsAgainstTenZeroZeroA) {
    ASSERT_NE(vm::TheVMHost().GetObjectLibrary(1, nullptr), nullptr) << platform::modules::LastLoadError();
    frame::SetMessageTextCallback(nullptr);
    const struct {
        const char16_t* version;
        uint32_t accepts;
        uint32_t opened;
        uint32_t message;
    } cases[] = {
        {u"9.99Z", 1, 0, 28567}, {u"10.00", 1, 0, 28567}, {u"10.00A", 1, 1, 0},
        {u"10.50", 1, 1, 0},     {u"12.00Bvb", 0, 0, 28117},
    };
    for (const auto& c : cases) {
        ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
        ObjectLibraryEntry<objlib::SetVersionFn>("OBJ_SetGateVersion")(c.version);
        ObjectLibraryEntry<objlib::SetAcceptsFn>("OBJ_SetGateAccepts")(c.accepts);
        CXError error;
        EXPECT_EQ(frame::bOpenObjectGate(&vm::TheVMHost(), &error), c.opened);
        if (c.opened) {
            EXPECT_EQ(error.GetStatus(), 1u);
            frame::CloseObjectGate();
            continue;
        }
        EXPECT_EQ(error.GetStatus(), 3u);
        ASSERT_EQ(error.GetMessageNumberCount(), 1);
        EXPECT_EQ(error.GetMessageNumberAt(0), c.message);
        const std::u16string message = error.GetMessage();
        for (const char16_t* part : {u"<Pressoy.DLL> version 12.00Bvb", u"<VX120OBJ.DLL>"})
            EXPECT_NE(message.find(part), std::u16string::npos) << std::string(message.begin(), message.end());
        if (c.message == 28567) {
            EXPECT_NE(message.find(u"version 10.00A ou plus r\u00e9cente"), std::u16string::npos);
        }
        EXPECT_EQ(frame::bOpenObjectGate(&vm::TheVMHost(), nullptr), 0u) << "no error object: no raise";
    }
    ObjectLibraryEntry<objlib::ResetFn>("OBJ_ResetGate")();
}

TEST(PrintGate, VersionTexts) {
    EXPECT_GT(frame::CompareVersionStrings(u"12.00Bvb", u"10.00A"), 0);
    EXPECT_EQ(frame::CompareVersionStrings(u"10.00A", u"10.00A"), 0);
    EXPECT_LT(frame::CompareVersionStrings(u"9.99", u"10.00A"), 0) << "the numbers before the point by value";
    EXPECT_LT(frame::CompareVersionStrings(u"10.00", u"10.00A"), 0);
    // Longer than 24 characters or without a point: compared whole, no overrun.
    EXPECT_GT(frame::CompareVersionStrings(u"10.00AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", u"10.00AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), 0);
    EXPECT_GT(frame::CompareVersionStrings(u"11", u"10.00A"), 0);
}

class PrintAllocatorTest : public ::testing::Test {
protected:
    void SetUp() override { frame::SetThreadModeFlag(&threadMode); }
    void TearDown() override { frame::SetThreadModeFlag(nullptr); }
    frame::ComponentAllocatorBase& Allocator() {
        return *static_cast<frame::ComponentAllocatorBase*>(frame::CurrentAllocator());
    }
    // Releases n fresh blocks of `bytes`; answers the spares kept.
    uint32_t KeptAfterReleasing(int n, uint32_t bytes) {
        std::vector<void*> blocks(size_t(n), nullptr);
        for (void*& block : blocks) EXPECT_EQ(Allocator().AllocateBlock(&block, bytes), 0u);
        for (void* block : blocks) Allocator().ReleaseBlock(block);
        const uint32_t kept = Allocator().ListCount(bytes <= 104 ? 104 : 1000);
        Allocator().FreePooledBlocks();
        return kept;
    }
    uint32_t threadMode = 0;
};

TEST_F(PrintAllocatorTest, NamedVXPRNWithTwentySparesAClass) {
    EXPECT_STREQ(Allocator().Name(), "VXPRN");
    EXPECT_EQ(KeptAfterReleasing(21, 90), 20u);
    EXPECT_EQ(KeptAfterReleasing(21, 900), 20u);
    frame::SetThreadModeFlag(nullptr);
    EXPECT_EQ(KeptAfterReleasing(3, 90), 0u) << "without the VM's per-thread flag nothing is kept";
}

TEST_F(PrintAllocatorTest, AStringGrownPastItsClassMovesToTheNext) {
    frame::CXScriptString text;
    const std::u16string start(44, u'a');  // 88 bytes and the terminator
    ASSERT_EQ(text.SetChars(start.data(), uint32_t(start.size())), 0u);
    EXPECT_EQ(text.Capacity(), 104u);
    const std::u16string more(30, u'b');  // 148 bytes and the terminator
    ASSERT_EQ(text.AppendChars(more.data(), uint32_t(more.size())), 0u);
    EXPECT_EQ(text.Capacity(), 1000u);
    EXPECT_EQ(std::u16string(text.Text()), start + more);
}

}  // namespace
