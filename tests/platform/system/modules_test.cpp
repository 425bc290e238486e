/*
 * Exercises the module calls on three kinds of module: the program itself, a fixture library
 * loaded from the build folder, and pseudo modules such as KERNEL32.DLL that can be switched on
 * and off. Module names pass through a table that leads to a host library, which is then counted,
 * searched for exports and resources, and unloaded on the last free. Later tests check
 * device-style file names, resource ownership and the process listing. The fixture class sets the
 * library folder before each test, and loads are paired with frees because module state is shared
 * by the whole process.
 */
#include "platform/system/modules.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/error_codes.h"
#include "platform/core/kernel_object.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "platform/system/module_control.h"
#include "platform/system/process_status.h"
#include "platform/system/resources.h"
#include "platform/text/locale_info.h"
#include "tests/support/tree_paths.h"

namespace {

namespace control = platform::module_control;

const unsigned char kProgramData[] = {1, 2, 3};
// Attached when the program's static objects are built, so it belongs to the program and is found
// through a null module, not through the fixture library.
const platform::ModuleResource kProgramResource(MAKEINTRESOURCEW(7), u"Program", kProgramData, sizeof kProgramData);

// The fixture library stands in for the object library, in its own folder.
class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        control::SetLibraryFolder(std::string(tree::Build()) + "/tests/platform/system/fixture");
        // Reset before and after, since a test that switches PSAPI on or KERNEL32 off would
        // otherwise change what the next one finds.
        control::ResetPseudoModules();
    }
    void TearDown() override {
        control::SetLibraryFolder({});
        control::ResetPseudoModules();
    }
};

// Answers an empty string for a failed call, whose length is 0. The string is built from the
// returned length, not from the terminator.
std::u16string FileName(HMODULE module) {
    char16_t buffer[MAX_PATH];
    DWORD n = GetModuleFileNameW(module, buffer, MAX_PATH);
    return std::u16string(buffer, n);
}

TEST_F(Modules, NamesMapThroughTheTableWhateverTheirSpelling) {
    HMODULE a = LoadLibraryW(u"VX120OBJ.DLL");
    ASSERT_NE(a, nullptr) << platform::modules::LastLoadError();
    // Case, a missing extension and any leading folder are all ignored, so each spelling answers
    // the same handle. Each load is freed at once, leaving only the count held by the first.
    for (const char16_t* name : {u"vx120obj.dll", u"VX120OBJ", u"\\Program Files\\Other\\Vx120Obj.DLL", u"/x/VX120OBJ.dll"}) {
        HMODULE b = LoadLibraryW(name);
        EXPECT_EQ(b, a);
        FreeLibrary(b);
    }
    // Only one extension is dropped, so a doubled one matches nothing. The host's own file name is
    // no module name either.
    for (const char16_t* name : {u"VX120OBJ.DLL.DLL", u"Unknown.DLL", u"", u"libVX120OBJ.so"}) {
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(name), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    }
    // In the table but not built in this folder.
    EXPECT_EQ(LoadLibraryW(u"Tabulon.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    FreeLibrary(a);
}

TEST_F(Modules, LoadsAreCountedAndTheLastFreeUnloads) {
    // Asking for a handle never loads: it answers null until LoadLibraryW has brought the library
    // in.
    EXPECT_EQ(GetModuleHandleW(u"VX120OBJ.DLL"), nullptr);
    HMODULE first = LoadLibraryW(u"VX120OBJ.DLL");
    HMODULE second = LoadLibraryW(u"VX120OBJ.DLL");
    ASSERT_EQ(first, second);
    auto attached = reinterpret_cast<int (*)()>(GetProcAddress(first, "FixtureAttachCount"));
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached(), 1);  // one attach however many loads
    EXPECT_EQ(GetModuleHandleW(u"vx120obj"), first);
    EXPECT_TRUE(FreeLibrary(first));
    // Two loads need two frees. After the first the count is still one, so the handle remains
    // good; the second unloads the library.
    EXPECT_EQ(GetModuleHandleW(u"VX120OBJ.DLL"), first);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(GetModuleHandleW(u"VX120OBJ.DLL"), nullptr);
    SetLastError(0);
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(&first)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(Modules, GetProcAddressFindsOnlyTheModulesOwnExports) {
    HMODULE fixture = LoadLibraryW(u"VX120OBJ.DLL");
    ASSERT_NE(fixture, nullptr);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(fixture, "malloc"), nullptr);  // a dependency's, not the module's
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(GetProcAddress(fixture, "fixtureattachcount"), nullptr);  // names keep their case
    // A small integer in place of a name is an ordinal, which finds nothing here.
    EXPECT_EQ(GetProcAddress(fixture, reinterpret_cast<LPCSTR>(uintptr_t{3})), nullptr);
    int local;
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(&local), "FixtureAttachCount"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    FreeLibrary(fixture);
}

// A library its host loaded with plain dlopen is a module like any other,
// while it stays loaded; the platform frees only the loads it made.
TEST_F(Modules, LibrariesLoadedByOthersAreModulesWhileLoaded) {
    const std::string path = control::LibraryFolder() + "/libVX120OBJ.so";
    void* foreign = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(foreign, nullptr) << dlerror();
    // The pointer from dlopen serves directly as the module handle, with no LoadLibraryW before
    // it.
    auto module = static_cast<HMODULE>(foreign);
    auto attached = reinterpret_cast<int (*)()>(GetProcAddress(module, "FixtureAttachCount"));
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(GetProcAddress(module, "malloc"), nullptr);
    EXPECT_EQ(FileName(module), u"\\Program Files\\Razora\\VX120OBJ.DLL");
    // Both frees succeed yet release nothing, because the platform made no load of its own to give
    // back.
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleW(u"VX120OBJ.DLL"), module);  // still the host's
    // Must really unload, hence the assertions: the loop below needs this handle to be stale.
    ASSERT_EQ(dlclose(foreign), 0);
    ASSERT_EQ(GetModuleHandleW(u"VX120OBJ.DLL"), nullptr);

    // Live memory that can be read but holds no module, so a handle has to be checked against the
    // loaded modules and not merely for being a plausible pointer.
    auto heap = std::make_unique<char[]>(4096);
    for (HMODULE forged : {module, reinterpret_cast<HMODULE>(heap.get())}) {  // freed, then never a module
        SetLastError(0);
        EXPECT_EQ(GetProcAddress(forged, "FixtureAttachCount"), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        char16_t name[MAX_PATH];
        EXPECT_EQ(GetModuleFileNameW(forged, name, MAX_PATH), 0u);
        SetLastError(0);
        EXPECT_FALSE(FreeLibrary(forged));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
}

TEST_F(Modules, PseudoModulesAreSwitchable) {
    HMODULE kernel = GetModuleHandleW(u"KERNEL32.DLL");
    ASSERT_NE(kernel, nullptr);
    // Loading a pseudo module answers the handle that GetModuleHandleW gives.
    EXPECT_EQ(LoadLibraryW(u"kernel32"), kernel);
    EXPECT_NE(GetProcAddress(kernel, "CreateToolhelp32Snapshot"), nullptr);
    // Each pseudo module has its own list of entries, so a name from one is not found through
    // another.
    EXPECT_EQ(GetProcAddress(kernel, "EnumProcesses"), nullptr);  // a PSAPI name
    EXPECT_NE(GetModuleHandleW(u"coredll.dll"), nullptr);

    EXPECT_EQ(LoadLibraryW(u"PSAPI.DLL"), nullptr);  // absent by default, as on the device
    ASSERT_TRUE(control::SetPseudoModulePresent(u"psapi.dll", true));
    HMODULE psapi = LoadLibraryW(u"PSAPI.DLL");
    ASSERT_NE(psapi, nullptr);
    // The entry is the address of the function linked into the program itself.
    EXPECT_EQ(GetProcAddress(psapi, "EnumProcesses"), reinterpret_cast<FARPROC>(&EnumProcesses));
    EXPECT_EQ(GetProcAddress(psapi, "NoSuchEntry"), nullptr);
    EXPECT_TRUE(FreeLibrary(psapi));

    ASSERT_TRUE(control::SetPseudoModulePresent(u"KERNEL32.DLL", false));
    EXPECT_EQ(GetModuleHandleW(u"KERNEL32.DLL"), nullptr);
    // Refused because this name is in the table as a library, not as a pseudo module.
    EXPECT_FALSE(control::SetPseudoModulePresent(u"Tabulon.DLL", false));
}

// Entries that other areas implement: a declaration that drifts from their
// definition would leave the entry missing.
TEST_F(Modules, PseudoModuleEntriesReachTheirImplementations) {
    EXPECT_EQ(GetProcAddress(GetModuleHandleW(u"KERNEL32.DLL"), "SetThreadLocale"),
              reinterpret_cast<FARPROC>(&SetThreadLocale));
    EXPECT_EQ(GetProcAddress(GetModuleHandleW(u"coredll.DLL"), "GetDiskFreeSpaceExW"),
              reinterpret_cast<FARPROC>(&GetDiskFreeSpaceExW));
}

TEST_F(Modules, FileNamesAreDevicePaths) {
    // A null module stands for the running program.
    EXPECT_EQ(FileName(nullptr), u"\\Program Files\\Razora\\platform_modules_test.exe");
    EXPECT_EQ(FileName(GetModuleHandleW(u"KERNEL32.DLL")), u"\\Windows\\KERNEL32.DLL");
    HMODULE fixture = LoadLibraryW(u"vx120obj");
    // The name comes back as the table spells it, not as the caller did.
    EXPECT_EQ(FileName(fixture), u"\\Program Files\\Razora\\VX120OBJ.DLL");
    control::SetProgramFolder(u"\\Apps");
    // The path is put together when asked for, so a new program folder shows at once on a library
    // already loaded.
    EXPECT_EQ(FileName(fixture), u"\\Apps\\VX120OBJ.DLL");
    // Put back by hand, since the process listing test expects this folder.
    control::SetProgramFolder(u"\\Program Files\\Razora");

    char16_t small[6];
    SetLastError(0);
    // With room for 6, five characters and a terminator are stored. The answer is then the
    // buffer's size, not the length of the text, and the last error tells that it was cut.
    EXPECT_EQ(GetModuleFileNameW(fixture, small, 6), 6u);
    EXPECT_EQ(std::u16string(small), u"\\Prog");
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(small), small, 6), 0u);
    FreeLibrary(fixture);
}

TEST_F(Modules, ResourcesBelongToTheLibraryThatAttachesThem) {
    HMODULE fixture = LoadLibraryW(u"VX120OBJ.DLL");
    ASSERT_NE(fixture, nullptr);
    // The first byte tells the fixture's two blocks apart, as both are 8 bytes long. The rows show
    // that names and types ignore case and that "#10" means the same as the integer 10, which is
    // also the value of RT_RCDATA.
    struct Case {
        LPCWSTR name, type;
        DWORD size;
        unsigned char first;
    } cases[] = {
        {u"PROPAVAIL", RT_RCDATA, 8, 2},
        {u"propavail", u"#10", 8, 2},
        {MAKEINTRESOURCEW(10), u"SousChamp", 8, 5},
        {u"#10", u"SOUSCHAMP", 8, 5},
    };
    for (const auto& c : cases) {
        HRSRC found = FindResourceW(fixture, c.name, c.type);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(SizeofResource(fixture, found), c.size);
        auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(fixture, found)));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data[0], c.first);
    }
    SetLastError(0);
    // The type exists here but not the name; below, no block has type 6. The two cases give
    // different errors.
    EXPECT_EQ(FindResourceW(fixture, u"NONE", RT_RCDATA), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(FindResourceW(fixture, u"PROPAVAIL", MAKEINTRESOURCEW(6)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    // The program's own block is not the library's, and the other way round.
    EXPECT_EQ(FindResourceW(fixture, u"Program", MAKEINTRESOURCEW(7)), nullptr);
    EXPECT_EQ(FindResourceW(nullptr, u"PROPAVAIL", RT_RCDATA), nullptr);
    HRSRC own = FindResourceW(nullptr, u"PROGRAM", MAKEINTRESOURCEW(7));
    ASSERT_NE(own, nullptr);
    // The very address of the array: a resource is handed out in place, not copied.
    EXPECT_EQ(LockResource(LoadResource(nullptr, own)), kProgramData);
    EXPECT_EQ(FindResourceW(GetModuleHandleW(u"KERNEL32.DLL"), u"PROPAVAIL", RT_RCDATA), nullptr);
    // A module without any resources gives a third error, apart from the missing name and the
    // missing type.
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);

    // Found while the library is loaded and used after it has gone: the handle must be refused
    // without its data being touched.
    HRSRC stale = FindResourceW(fixture, u"PROPAVAIL", RT_RCDATA);
    FreeLibrary(fixture);  // unloading detaches the library's blocks
    EXPECT_EQ(LoadResource(nullptr, stale), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, stale), 0u);
}

TEST_F(Modules, ProcessStatusShowsThisProcessAndItsModules) {
    DWORD ids[4], needed = 0;
    ASSERT_TRUE(EnumProcesses(ids, sizeof ids, &needed));
    // Sizes are in bytes, so this means one process although there was room for four.
    ASSERT_EQ(needed, sizeof(DWORD));
    EXPECT_EQ(ids[0], GetCurrentProcessId());
    EXPECT_EQ(OpenProcess(0x80000000u, FALSE, ids[0] + 1), nullptr);
    HANDLE process = OpenProcess(0x80000000u, FALSE, ids[0]);
    ASSERT_NE(process, nullptr);

    HMODULE fixture = LoadLibraryW(u"VX120OBJ.DLL");
    HMODULE modules[64];
    ASSERT_TRUE(EnumProcessModules(process, modules, sizeof modules, &needed));
    ASSERT_GE(needed, 2 * sizeof(HMODULE));
    std::u16string names;
    char16_t name[MAX_PATH];
    // The size reported may exceed the array, so the loop is held to its 64 slots as well.
    for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 64; ++i) {
        GetModuleBaseNameW(process, modules[i], name, MAX_PATH);
        names += std::u16string(name) + u";";
    }
    // An rfind limited to position 0 tests for a prefix: the program must come first, while the
    // order of the others is left open.
    EXPECT_EQ(names.rfind(u"platform_modules_test.exe;", 0), 0u);
    EXPECT_NE(names.find(u"VX120OBJ.DLL;"), std::u16string::npos);
    EXPECT_GT(GetModuleFileNameExW(process, fixture, name, MAX_PATH), 0u);
    EXPECT_EQ(std::u16string(name), u"\\Program Files\\Razora\\VX120OBJ.DLL");
    EXPECT_EQ(GetModuleBaseNameW(nullptr, fixture, name, MAX_PATH), 0u);
    CloseHandle(process);
    FreeLibrary(fixture);

    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    // The caller must fill in dwSize before the first call; a zeroed entry is refused.
    EXPECT_FALSE(Process32First(snapshot, &entry));  // dwSize not set
    entry.dwSize = sizeof entry;
    ASSERT_TRUE(Process32First(snapshot, &entry));
    EXPECT_EQ(entry.th32ProcessID, GetCurrentProcessId());
    EXPECT_EQ(std::u16string(entry.szExeFile), u"platform_modules_test.exe");
    // The list holds this process alone, so the second step already ends it.
    EXPECT_FALSE(Process32Next(snapshot, &entry));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(CloseToolhelp32Snapshot(snapshot));
}

}  // namespace
