// The print component's windows over the VM's window engine: a device root
// and registry of their own, the engine bound, the scripted user and the
// message boxes reset.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/window/message_box_script.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"
#include "print/engine/windows/window_engine_binding.h"
#include "tests/platform/files/file_root_fixture.h"
#include "vm/binding/vm_host.h"
#include "vm/print_services/print_service_objects.h"
#include "vm/windows/window_engine.h"

namespace printtest {

// Puts the window engine, the print service objects, the registry and the message box script into
// a fresh state before each test, then binds the engine through the VM host. The VM interface goes
// in before ReleaseVmObjects and BindWindowEngine run, and the tear-down counts the open engine
// windows before it withdraws that interface. Both directions nest inside FileRootTest, whose own
// set-up comes first and tear-down last.
class WindowTest : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        platform::registry::ClearRegistryFailures();
        platform::registry::ReloadRegistry();
        platform::window::ResetMessageBoxScript();
        vm::ResetWindowEngine();
        vm::ResetPrintServiceObjects();
        print::SetVmInterface(&vm::TheVMHost());
        print::ReleaseVmObjects();
        // A refusal here is fatal to the set-up: the test body is skipped, while TearDown still
        // runs.
        ASSERT_TRUE(print::BindWindowEngine(&vm::TheVMHost()));
    }
    void TearDown() override {
        EXPECT_EQ(vm::OpenEngineWindowCount(), 0);
        print::SetVmInterface(nullptr);
        vm::ResetPrintServiceObjects();
        platform::registry::ClearRegistryFailures();
        platform::registry::ReloadRegistry();
        FileRootTest::TearDown();
    }
    static bool Logged(const std::vector<std::u16string>& log, const std::u16string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    static std::vector<std::u16string> MessageTexts() {
        std::vector<std::u16string> texts;
        for (const auto& box : platform::window::MessageBoxRecords()) texts.push_back(box.text);
        return texts;
    }

    // Built with the fixture object, thus before SetUp installs the VM interface.
    print::PrintController job{nullptr, nullptr};
};

}  // namespace printtest
