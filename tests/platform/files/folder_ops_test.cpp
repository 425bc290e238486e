/*
 * Exercises searching, creating, removing, moving and copying through the Win32-style calls, and
 * compares the results with the host's view of the same folder. Tests prepare files with the
 * fixture's host helpers, call the API with backslash paths, then check the return value and,
 * after a failure, the last error. That error has to be read before another API call can replace
 * it. Limits and injected faults set in a test are cleared by the fixture afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

class FolderOpsTest : public FileRootTest {};

// Returns the names in the order the search gives them, so callers check the order too. No match
// and a failed search both give an empty list.
std::vector<std::u16string> Find(LPCWSTR pattern) {
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled in the first entry, so it is stored before the next one is
    // asked for.
    do
        names.push_back(data.cFileName);
    while (FindNextFileW(find, &data));
    // Read before FindClose, which could change the last error.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return names;
}

TEST_F(FolderOpsTest, FindPatternsListDotsAndMatchIgnoringCase) {
    PutHostFile("d/Alpha.txt", "12345");
    PutHostFile("d/beta.TXT", "");
    PutHostFile("d/gamma", "");
    PutHostFile("d/a1.bin", "");
    std::filesystem::create_directory(Host("d/Sub"));
    using V = std::vector<std::u16string>;
    struct Case {
        LPCWSTR pattern;
        V names;
    } cases[] = {
        {u"\\d\\*.*", V{u".", u"..", u"a1.bin", u"Alpha.txt", u"beta.TXT", u"gamma", u"Sub"}},
        {u"\\d\\*", V{u".", u"..", u"a1.bin", u"Alpha.txt", u"beta.TXT", u"gamma", u"Sub"}},
        {u"\\D\\*.txt", V{u"Alpha.txt", u"beta.TXT"}},
        {u"\\d\\a?.*", V{u"a1.bin"}},
        {u"\\d\\gamma.*", V{u"gamma"}},
        {u"\\d\\?????", V{u"gamma"}},
        {u"\\d\\zz*", V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.pattern), c.names);
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(u"\\d\\alpha.TXT", &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
    FindClose(find);
    // An existing folder without a match and a folder that does not exist give different errors.
    EXPECT_EQ(FindFirstFileW(u"\\d\\zz*", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileW(u"\\nowhere\\*", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FolderOpsTest, FoldersCreateRemoveAndReportErrors) {
    EXPECT_TRUE(CreateDirectoryW(u"\\a", nullptr));
    EXPECT_FALSE(CreateDirectoryW(u"\\A", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Only the last part of a path is created; the missing parent x makes the call fail.
    EXPECT_FALSE(CreateDirectoryW(u"\\x\\y", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesW(u"\\a"), FILE_ATTRIBUTE_DIRECTORY);
    PutHostFile("a/f", "");
    EXPECT_FALSE(RemoveDirectoryW(u"\\a"));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    // The path exists but names a file, which has its own error, apart from that of a folder with
    // something in it.
    EXPECT_FALSE(RemoveDirectoryW(u"\\a\\f"));
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
    EXPECT_TRUE(DeleteFileW(u"\\A\\F"));
    EXPECT_FALSE(DeleteFileW(u"\\a\\f"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(RemoveDirectoryW(u"\\a"));
    EXPECT_EQ(GetFileAttributesW(u"\\a"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FolderOpsTest, MoveAndCopyFiles) {
    PutHostFile("src.txt", "content");
    // TRUE refuses to replace an existing target, FALSE allows it.
    EXPECT_TRUE(CopyFileW(u"\\SRC.txt", u"\\copy.txt", TRUE));
    EXPECT_EQ(HostFile("copy.txt"), "content");
    EXPECT_FALSE(CopyFileW(u"\\src.txt", u"\\copy.txt", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    // New content in the source makes a real overwrite visible; the target keeps its first
    // spelling, copy.txt.
    PutHostFile("src.txt", "new");
    EXPECT_TRUE(CopyFileW(u"\\src.txt", u"\\COPY.txt", FALSE));
    EXPECT_EQ(HostFile("copy.txt"), "new");
    // A move never replaces here, and its error code differs from the one CopyFileW gives.
    EXPECT_FALSE(MoveFileW(u"\\src.txt", u"\\copy.txt"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(MoveFileW(u"\\src.txt", u"\\moved.txt"));
    EXPECT_FALSE(std::filesystem::exists(Host("src.txt")));
    // Both names find the same file when case is ignored, so the target must not count as already
    // existing.
    EXPECT_TRUE(MoveFileW(u"\\moved.txt", u"\\MOVED.TXT")); // a change of case only
    EXPECT_TRUE(std::filesystem::exists(Host("MOVED.TXT")));
    EXPECT_FALSE(MoveFileW(u"\\none", u"\\other"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // copy.txt holds the three bytes of "new", one more than the limit.
    platform::files::SetFreeSpaceLimit(2);
    EXPECT_FALSE(CopyFileW(u"\\copy.txt", u"\\c2.txt", FALSE));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
}

TEST_F(FolderOpsTest, TempFileNamesCreateUniqueFiles) {
    WCHAR folder[MAX_PATH];
    // When the buffer is too small the answer includes the terminator, 6 + 1 = 7; on success it
    // leaves it out and is 6.
    EXPECT_EQ(GetTempPathW(3, folder), 7u);
    ASSERT_EQ(GetTempPathW(MAX_PATH, folder), 6u);
    EXPECT_EQ(std::u16string(folder), u"\\Temp\\");
    std::set<std::u16string> names;
    for (int i = 0; i < 3; ++i) {
        WCHAR name[MAX_PATH];
        // Number 0 asks for a free name and creates the file, so later rounds cannot get the same
        // one. Only three characters of the prefix are used: IMGX becomes IMG.
        UINT number = GetTempFileNameW(folder, u"IMGX", 0, name);
        ASSERT_NE(number, 0u);
        EXPECT_EQ(std::u16string(name).rfind(u"\\Temp\\IMG", 0), 0u);
        EXPECT_EQ(GetFileAttributesW(name), FILE_ATTRIBUTE_ARCHIVE);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 3u);
    WCHAR name[MAX_PATH];
    // A number given by the caller is only formatted, as upper-case hex, and no file is created.
    EXPECT_EQ(GetTempFileNameW(u"\\Temp", u"ab", 0x1f, name), 0x1fu);
    EXPECT_EQ(std::u16string(name), u"\\Temp\\ab1F.TMP");
    EXPECT_EQ(GetFileAttributesW(name), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetTempFileNameW(u"\\nowhere", u"ab", 0, name), 0u);
}

TEST_F(FolderOpsTest, InjectedFailuresCarryTheirCode) {
    // With these arguments the first open succeeds and the second fails with the given code.
    platform::files::InjectFailure(platform::files::FileCall::CreateFile, ERROR_TOO_MANY_OPEN_FILES, 1, 1);
    HANDLE first = CreateFileW(u"\\one", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(first, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFileW(u"\\two", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_TOO_MANY_OPEN_FILES);
    CloseHandle(first);
}

} // namespace
