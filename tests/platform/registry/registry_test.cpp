/*
 * Runs the registry calls against a store that lives in a file, registry.dat, and checks what a
 * program sees before and after that file is read again. Each test starts and ends with injected
 * failures cleared and the store reloaded, so nothing set in one test carries over. The tests
 * write through the ordinary Reg calls, call ReloadRegistry to drop back to what the file holds,
 * and read again. Damage is made by replacing the file's bytes before such a reload.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/error_codes.h"
#include "platform/registry/registry.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

using platform::registry::RegistryCall;

constexpr char16_t kBase[] = u"SOFTWARE\\Essai\\Print";

class RegistryTest : public FileRootTest {
protected:
    void SetUp() override {
        // The base set-up goes first here and its tear-down last below, so both reloads run while
        // the file root is in place.
        FileRootTest::SetUp();
        platform::registry::ClearRegistryFailures();
        platform::registry::ReloadRegistry();
    }
    void TearDown() override {
        platform::registry::ClearRegistryFailures();
        platform::registry::ReloadRegistry();
        FileRootTest::TearDown();
    }
    HKEY Create(const char16_t* path) {
        HKEY key = nullptr;
        DWORD disposition = 0;
        EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
                  LONG(ERROR_SUCCESS));
        return key;
    }
    // Answers an empty string when there is no subkey at that index. The size goes in as the
    // buffer's capacity and comes back as the name's length without its terminator.
    std::u16string Child(HKEY key, DWORD index) {
        char16_t name[261];
        DWORD size = 261;
        if (RegEnumKeyExW(key, index, name, &size, nullptr, nullptr, nullptr, nullptr) != LONG(ERROR_SUCCESS)) return u"";
        return std::u16string(name, size);
    }
};

TEST_F(RegistryTest, KeysKeepInsertionOrderAndSurviveAReload) {
    for (const char16_t* name : {u"Zeta", u"Alpha", u"Milieu"}) {
        std::u16string path = std::u16string(kBase) + u"\\" + name;
        HKEY key = Create(path.c_str());
        const DWORD one = 1;
        EXPECT_EQ(RegSetValueExW(key, u"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
                  LONG(ERROR_SUCCESS));
        const char16_t text[] = u"Imprimante";
        // sizeof counts the terminator: 10 letters and a zero, 2 bytes each, make the 22 bytes
        // read back below.
        EXPECT_EQ(RegSetValueExW(key, u"Printer", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
                  LONG(ERROR_SUCCESS));
        RegCloseKey(key);
    }
    platform::registry::ReloadRegistry();
    HKEY base = nullptr;
    // Spelled in another case than at creation: key and value names are matched without regard to
    // case.
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\ESSAI\\print", 0, KEY_READ, &base), LONG(ERROR_SUCCESS));
    EXPECT_EQ(Child(base, 0), u"Zeta");
    EXPECT_EQ(Child(base, 1), u"Alpha");
    EXPECT_EQ(Child(base, 2), u"Milieu");
    char16_t name[8];
    DWORD size = 8;
    EXPECT_EQ(RegEnumKeyExW(base, 3, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    HKEY alpha = nullptr;
    ASSERT_EQ(RegOpenKeyExW(base, u"alpha", 0, KEY_READ, &alpha), LONG(ERROR_SUCCESS));
    DWORD type = 0;
    BYTE data[64];
    DWORD dataSize = sizeof data;
    ASSERT_EQ(RegQueryValueExW(alpha, u"printer", nullptr, &type, data, &dataSize), LONG(ERROR_SUCCESS));
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(dataSize, 22u);  // (characters + 1) x 2
    // Too small for the 22 bytes: the call fails but still reports the full size, so a caller can
    // retry with enough room.
    dataSize = 10;
    EXPECT_EQ(RegQueryValueExW(alpha, u"Printer", nullptr, &type, data, &dataSize), LONG(ERROR_MORE_DATA));
    EXPECT_EQ(dataSize, 22u);
    dataSize = sizeof data;
    EXPECT_EQ(RegQueryValueExW(alpha, u"Absent", nullptr, &type, data, &dataSize), LONG(ERROR_FILE_NOT_FOUND));
    RegCloseKey(alpha);
    EXPECT_EQ(RegDeleteKeyW(base, u"ALPHA"), LONG(ERROR_SUCCESS));
    // Deleting index 1 closes the gap, so Milieu moves from 2 to 1. Code that deletes while
    // enumerating must allow for this.
    EXPECT_EQ(Child(base, 1), u"Milieu");
    EXPECT_EQ(RegOpenKeyExW(base, u"Alpha", 0, KEY_READ, &alpha), LONG(ERROR_FILE_NOT_FOUND));
    RegCloseKey(base);
}

TEST_F(RegistryTest, FailuresCanBeInjected) {
    HKEY key = Create(kBase);
    platform::registry::FailRegistryCall(RegistryCall::Set, LONG(ERROR_ACCESS_DENIED));
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExW(key, u"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              LONG(ERROR_ACCESS_DENIED));
    platform::registry::ClearRegistryFailures();
    EXPECT_EQ(RegSetValueExW(key, u"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              LONG(ERROR_SUCCESS));
    RegCloseKey(key);
}

TEST_F(RegistryTest, ADamagedFileReadsAsEmptyWithAFailureUntilRewritten) {
    // The explicit lengths matter: built from the literal alone, a string would stop at its first
    // zero byte and lose the rest.
    for (const std::string& bytes : {std::string("RZRG\x01\x00\x00\x00\xFF\xFF\xFF\x7F", 12), std::string("garbage"),
                                     std::string("RZRG\x01\x00\x00\x00", 8)}) {
        PutHostFile("registry.dat", bytes);
        platform::registry::ReloadRegistry();
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE", 0, KEY_READ, &key), ERROR_BADDB);
        EXPECT_EQ(key, nullptr);
    }
    // Creating a key still works on the damaged store, and the open after the next reload shows
    // that a readable file was written.
    HKEY key = Create(kBase);
    ASSERT_NE(key, nullptr);
    RegCloseKey(key);
    platform::registry::ReloadRegistry();
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kBase, 0, KEY_READ, &key), LONG(ERROR_SUCCESS));
    RegCloseKey(key);
}

}  // namespace
