// A fresh device for each camera test: its own RAZORA_ROOT, the virtual
// clock, new camera hardware, no message boxes or debug lines recorded.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/camera_hardware/camera_simulator.h"
#include "platform/devices/device_windows.h"
#include "platform/system/clock_control.h"
#include "platform/system/debug_output.h"
#include "platform/system/pseudo_modules.h"
#include "platform/window/message_box_script.h"
#include "platform/window/window.h"
#include "platform/window/window_class.h"
#include "tests/platform/files/file_root_fixture.h"

namespace hw = platform::camera_hardware;

class CameraTest : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        platform::clock_control::UseVirtualClock(SYSTEMTIME{2026, 12, 4, 31, 9, 0, 0, 0}, 0, 1000);
        hw::Reset();
        platform::devices::ResetStrayAccesses();
        platform::devices::FailReservations(0);
        platform::devices::FailCopies(0);
        platform::window::ResetMessageBoxScript();
        platform::debug_output::Reset();
        platform::pseudo_modules::ResetPresence();
    }
    void TearDown() override {
        EXPECT_EQ(platform::devices::StrayAccesses(), 0u);
        platform::clock_control::UseRealClock();
        FileRootTest::TearDown();
    }

    // A top-level window of the plain class, of the preview's size.
    static HWND MakeWindow(const char16_t* title) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = u"CameraView";
        RegisterClassW(&windowClass);
        return CreateWindowExW(0, u"CameraView", title, 0, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
    }

    static std::vector<std::u16string> Boxes() {
        std::vector<std::u16string> texts;
        for (const auto& box : platform::window::MessageBoxRecords()) texts.push_back(box.text);
        return texts;
    }
};
