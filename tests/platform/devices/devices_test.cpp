// Device windows, register accessors, stream devices, C streams and debug output.
#include <gmock/gmock.h>

#include <cstdarg>

#include "platform/camera_hardware/camera_simulator.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/devices/device_io.h"
#include "platform/devices/device_windows.h"
#include "platform/devices/register_access.h"
#include "platform/devices/virtual_memory.h"
#include "platform/files/c_stdio.h"
#include "platform/files/file_api.h"
#include "platform/system/debug_output.h"
#include "platform/system/modules.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

namespace hw = platform::camera_hardware;
using testing::ElementsAre;

// Opens a window on device memory in two steps: it reserves an address range, then binds it to the
// device address. The caller ends the window with VirtualFree; null means that one of the steps
// failed.
void* Map(ULONG kernel, ULONG size) {
    void* reservation = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
    if (!reservation) return nullptr;
    if (!VirtualCopy(reservation, reinterpret_cast<void*>(uintptr_t(kernel)), size, PAGE_READWRITE | PAGE_NOCACHE)) {
        // Gives the reservation back so that a refused address leaves no range behind. Tests read
        // GetLastError after Map, so the code set by VirtualCopy has to outlast this call.
        VirtualFree(reservation, 0, MEM_RELEASE);
        return nullptr;
    }
    return reservation;
}

// Runs the base fixture's setup first, then clears the camera simulator, the count of stray
// accesses and the captured debug output, since these outlive a single test.
class DevicesTest : public FileRootTest {
protected:
    void SetUp() override {
        FileRootTest::SetUp();
        hw::Reset();
        platform::devices::ResetStrayAccesses();
        platform::debug_output::Reset();
    }
};

TEST_F(DevicesTest, MappingsReachTheDeviceThroughTheAccessorsOnly) {
    // Mappings are counted against this starting value, so windows left open elsewhere don't upset
    // the checks.
    size_t live = platform::devices::LiveMappings();
    auto* frame = static_cast<volatile UCHAR*>(Map(hw::kControllerAddress, hw::kFrameSize));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(platform::devices::LiveMappings(), live + 1);
    const UCHAR bytes[] = {1, 2, 3, 4, 5};
    WRITE_REGISTER_BUFFER_UCHAR(frame + 10, bytes, 5);
    EXPECT_EQ(hw::FrameBytes(10, 5), std::vector<uint8_t>(bytes, bytes + 5));
    // Offset 12 holds the bytes 3, 4, 5 and an untouched 0; read as little-endian they make
    // 0x00050403.
    EXPECT_EQ(READ_REGISTER_ULONG(reinterpret_cast<volatile ULONG*>(frame + 12)), 0x00050403u);
    // The window can't be read through a plain pointer: doing so ends the process. The death test
    // runs it in a child, so this process and its stray count are unaffected.
    EXPECT_DEATH((void)*frame, "");
    // Past the window, and after release: refused and counted.
    EXPECT_EQ(READ_REGISTER_ULONG(reinterpret_cast<volatile ULONG*>(frame + hw::kFrameSize)), 0u);
    EXPECT_EQ(platform::devices::StrayAccesses(), 1u);
    EXPECT_TRUE(VirtualFree(const_cast<UCHAR*>(frame), 0, MEM_RELEASE));
    // The pointer is used after release on purpose: the accessor must drop the write and count it
    // rather than crash.
    WRITE_REGISTER_ULONG(reinterpret_cast<volatile ULONG*>(frame), 1);
    EXPECT_EQ(platform::devices::StrayAccesses(), 2u);
    EXPECT_EQ(platform::devices::LiveMappings(), live);
}

TEST_F(DevicesTest, OnlyTheDevicesAddressesMap) {
    EXPECT_EQ(Map(0xA6500000, 0x2000), nullptr);
    EXPECT_EQ(Map(0x80000000, 4096), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Memory can be reserved through this call, but a request to commit it is refused.
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_COMMIT, PAGE_READWRITE), nullptr);
    void* i2c = Map(0xA6501000, 4096 + 36);
    EXPECT_NE(i2c, nullptr);
    EXPECT_TRUE(VirtualFree(i2c, 0, MEM_RELEASE));
    // The first call ended the mapping, so releasing the same address again fails.
    EXPECT_FALSE(VirtualFree(i2c, 0, MEM_RELEASE));
    // The same address and size mapped a moment ago, so the failure below comes from the injected
    // shortage and not from the arguments.
    platform::devices::FailReservations(1);
    EXPECT_EQ(Map(0xA6501000, 4096 + 36), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
}

TEST_F(DevicesTest, StreamDevicesOpenByNameOnly) {
    // OPEN_ALWAYS would create an ordinary file that is missing. A name ending in a colon must
    // reach a device instead, and an unknown one has to fail without leaving a file on the host.
    HANDLE imc = CreateFileW(u"IMC1:", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(imc, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(DeviceIoControl(imc, 0xFFFF0120, nullptr, 0, nullptr, 0, nullptr, nullptr));
    EXPECT_FALSE(DeviceIoControl(imc, 0x1234, nullptr, 0, nullptr, 0, nullptr, nullptr));
    EXPECT_TRUE(CloseHandle(imc));
    EXPECT_EQ(CreateFileW(u"XYZ9:", GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(Host("XYZ9:")));
    HANDLE file = CreateFileW(u"\\plain.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The handle is open and valid, but belongs to a file, so device control answers with the
    // invalid handle error.
    EXPECT_FALSE(DeviceIoControl(file, 0xFFFF0120, nullptr, 0, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    CloseHandle(file);
}

TEST_F(DevicesTest, CStreamsByCePath) {
    FILE* file = _wfopen(u"\\Log.TXT", u"a+t");
    ASSERT_NE(file, nullptr);
    std::fputs("one\n", file);
    std::fclose(file);
    // The path differs in case from the first one, yet must append to the same file, which keeps
    // the name it was created with.
    file = _wfopen(u"\\log.txt", u"a+t");
    ASSERT_NE(file, nullptr);
    std::fputs("two\n", file);
    std::fclose(file);
    EXPECT_EQ(HostFile("Log.TXT"), "one\ntwo\n");
    EXPECT_EQ(_wfopen(u"\\missing\\x.jpg", u"wb"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // An unknown mode or a null path yields null, as a missing directory does.
    EXPECT_EQ(_wfopen(u"\\x", u"q"), nullptr);
    EXPECT_EQ(_wfopen(nullptr, u"wb"), nullptr);
}

TEST_F(DevicesTest, DebugOutputAndTheConsolePrint) {
    OutputDebugStringW(u"plain\r\n");
    NKDbgPrintfW(u"%s=0x%x\r\n", u"size", 0x1024u);
    // Both calls land in the same list in call order, the formatted one already expanded.
    EXPECT_THAT(platform::debug_output::DebugLines(), ElementsAre(u"plain\r\n", u"size=0x1024\r\n"));
    HMODULE core = LoadLibraryW(u"coredll.dll");
    ASSERT_NE(core, nullptr);
    // The entry point is looked up by name and cast to its variadic type, so that the call passes
    // its arguments as the function expects.
    auto print = platform::modules::EntryPoint<int (*)(const char16_t*, ...)>(core, "wprintf");
    ASSERT_NE(print, nullptr);
    // The result counts units written: four letters, a space, a digit and the line end make 7.
    EXPECT_EQ(print(u"%s %d\n", u"caf\u00e9", 7), 7);
    EXPECT_THAT(platform::debug_output::ConsoleLines(), ElementsAre(u"caf\u00e9 7\n"));
    // The module is released last because print points into it.
    FreeLibrary(core);
}

}  // namespace
