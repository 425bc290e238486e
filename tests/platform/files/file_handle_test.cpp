/*
 * Checks the Windows file calls against a directory on the host: what they return, which error
 * they leave and what ends up on disk. Tests set up files through the fixture's host helpers, act
 * on them with device paths, then look at the host side again. Failures that are hard to provoke,
 * such as short reads and a full disk, are injected before the call under test. Handles are closed
 * before file contents are checked on the host.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "tests/platform/files/file_root_fixture.h"

using namespace platform::files;

namespace {

// Shares reading and writing unless told otherwise, so that a sharing violation in a test comes
// from the other handle.
HANDLE Open(LPCWSTR path, DWORD access, DWORD creation, DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE) {
    return CreateFileW(path, access, share, nullptr, creation, 0, nullptr);
}

class FileHandleTest : public FileRootTest {};

TEST_F(FileHandleTest, CreationModesAnswerWindowsErrors) {
    // Pairs a creation mode with the file being there or not. Two modes succeed and still report
    // ERROR_ALREADY_EXISTS, so the error alone doesn't tell whether the open failed.
    struct Case {
        DWORD creation;
        bool exists;
        bool opens;
        DWORD error;
    } cases[] = {
        {CREATE_NEW, false, true, ERROR_SUCCESS},      {CREATE_NEW, true, false, ERROR_FILE_EXISTS},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS},   {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND}, {OPEN_EXISTING, true, true, ERROR_SUCCESS},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS},     {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS},
        {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND}, {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        // Each row starts from a known state, since the row before may have created or emptied the
        // file.
        std::filesystem::remove(Host("f.bin"));
        if (c.exists)
            PutHostFile("f.bin", "abc");
        // A value no row expects: it shows that the open sets the error itself, even to
        // ERROR_SUCCESS.
        SetLastError(12345);
        HANDLE h = Open(u"\\f.bin", GENERIC_READ | GENERIC_WRITE, c.creation);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens) << c.creation << " " << c.exists;
        EXPECT_EQ(GetLastError(), c.error) << c.creation << " " << c.exists;
        if (h != INVALID_HANDLE_VALUE) {
            bool truncated = c.creation == CREATE_ALWAYS || c.creation == TRUNCATE_EXISTING;
            // Three bytes remain when an existing file is merely opened; a mode that truncates, or
            // a new file, gives 0.
            EXPECT_EQ(GetFileSize(h, nullptr), c.exists && !truncated ? 3u : 0u);
            EXPECT_TRUE(CloseHandle(h));
        }
    }
    // A missing directory has its own error, distinct from the one for a missing file.
    EXPECT_EQ(Open(u"\\missing\\f.bin", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(Open(u"\\bad?name", GENERIC_READ, OPEN_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
}

TEST_F(FileHandleTest, NamesMatchWhateverTheirCaseAndStayUnderTheRoot) {
    PutHostFile("Data/Report.TXT", "hello");
    // The spellings lead to one file: other case, forward slashes, no leading slash, and dots. In
    // the third, the leading ".." parts stop at the root and "x" is cancelled by the ".." after
    // it.
    for (LPCWSTR path : {u"\\data\\report.txt", u"/DATA/REPORT.txt", u"\\..\\..\\Data\\.\\x\\..\\Report.txt",
                         u"Data\\Report.txt"}) {
        HANDLE h = Open(path, GENERIC_READ, OPEN_EXISTING);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        char buffer[8] = {};
        DWORD got = 0;
        EXPECT_TRUE(ReadFile(h, buffer, sizeof buffer, &got, nullptr));
        // The buffer is larger than the file, so the text is taken by the count read, 5, and not
        // by a terminator.
        EXPECT_EQ(std::string(buffer, got), "hello");
        CloseHandle(h);
    }
    // ".." above the root stays at the root: the file lands inside it.
    HANDLE h = Open(u"\\..\\..\\escape.txt", GENERIC_WRITE, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    EXPECT_TRUE(std::filesystem::exists(Host("escape.txt")));
    EXPECT_FALSE(std::filesystem::exists(root_.parent_path() / "escape.txt"));
}

TEST_F(FileHandleTest, PositionsSizesAndEndOfFile) {
    HANDLE h = Open(u"\\p.bin", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
    // The write left the position at 10, and 4 back from there is 6.
    EXPECT_EQ(SetFilePointer(h, -4, nullptr, FILE_CURRENT), 6u);
    LONG high = 1; // 4 GB + 2: a 64-bit move
    // The return value is the low half of the new position; the high half comes back through the
    // pointer.
    EXPECT_EQ(SetFilePointer(h, 2, &high, FILE_BEGIN), 2u);
    EXPECT_EQ(high, 1);
    // The high half is read as well as written, so a 1 left in it would send the next move beyond
    // 4 GB.
    high = 0;
    EXPECT_EQ(SetFilePointer(h, 3, &high, FILE_BEGIN), 3u);
    // Cuts the file at the current position, 3, which leaves "012".
    ASSERT_TRUE(SetEndOfFile(h));
    EXPECT_EQ(GetFileSize(h, nullptr), 3u);
    // A position before the start is refused with an error of its own.
    EXPECT_EQ(SetFilePointer(h, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_END), 3u);
    char buffer[4];
    EXPECT_TRUE(ReadFile(h, buffer, 4, &n, nullptr)); // end of file: success, 0 bytes
    EXPECT_EQ(n, 0u);
    CloseHandle(h);
    EXPECT_EQ(HostFile("p.bin"), "012");
    // The handle was closed above, so its use must fail rather than reach the file.
    EXPECT_FALSE(ReadFile(h, buffer, 4, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FileHandleTest, AccessAndShareModesAreEnforced) {
    PutHostFile("s.bin", "x");
    HANDLE reader = Open(u"\\s.bin", GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    // The file itself may be written; it is the access asked for when opening that forbids it.
    EXPECT_FALSE(WriteFile(reader, "y", 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // The first handle shares reading only, so a writer is turned away even though it offers to
    // share everything itself.
    EXPECT_EQ(Open(u"\\s.bin", GENERIC_WRITE, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    HANDLE second = Open(u"\\s.bin", GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ);
    EXPECT_NE(second, INVALID_HANDLE_VALUE);
    // Deleting is refused while handles are open and succeeds once both are closed.
    EXPECT_FALSE(DeleteFileW(u"\\s.bin"));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    CloseHandle(second);
    CloseHandle(reader);
    EXPECT_TRUE(DeleteFileW(u"\\s.bin"));
}

TEST_F(FileHandleTest, InjectedShortReadsDeliverPartAndFail) {
    PutHostFile("r.bin", "abcdefghij");
    HANDLE h = Open(u"\\r.bin", GENERIC_READ, OPEN_EXISTING);
    for (DWORD code : {ERROR_IO_PENDING, ERROR_SIGNAL_PENDING}) {
        // Goes back to the start, since the round before read the file to its end.
        SetFilePointer(h, 0, nullptr, FILE_BEGIN);
        // Asks for one short read: 3 bytes are delivered, then the call fails with the given code.
        InjectShortReads(3, code, 1);
        char buffer[10];
        DWORD n = 0;
        EXPECT_FALSE(ReadFile(h, buffer, 10, &n, nullptr));
        EXPECT_EQ(GetLastError(), code);
        EXPECT_EQ(n, 3u);
        // A failed read still moves the position by the bytes delivered. The caller has to add the
        // count and ask for the remaining 7, or data would be lost.
        EXPECT_TRUE(ReadFile(h, buffer + 3, 7, &n, nullptr));
        EXPECT_EQ(std::string(buffer, 10), "abcdefghij");
    }
    InjectFailure(FileCall::ReadFile, ERROR_NOT_ENOUGH_MEMORY);
    char byte;
    DWORD n = 0;
    EXPECT_FALSE(ReadFile(h, &byte, 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    CloseHandle(h);
}

TEST_F(FileHandleTest, FullDiskStoresWhatFitsAndFails) {
    SetFreeSpaceLimit(4);
    HANDLE h = Open(u"\\full.bin", GENERIC_WRITE, CREATE_ALWAYS);
    DWORD n = 0;
    // With room for 4 bytes, "abcd" is stored and the call fails, so the count must be looked at
    // even after a failure.
    EXPECT_FALSE(WriteFile(h, "abcdef", 6, &n, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_EQ(n, 4u);
    SetFilePointer(h, 0, nullptr, FILE_BEGIN);
    EXPECT_TRUE(WriteFile(h, "wxyz", 4, &n, nullptr)); // overwriting needs no room
    // Free starts at 1 so that the 0 expected below must have been written by the call.
    ULONGLONG free = 1, total = 0;
    EXPECT_TRUE(GetDiskFreeSpaceExW(u"\\", &free, &total, nullptr));
    EXPECT_EQ(free, 0u);
    EXPECT_GT(total, 0u);
    CloseHandle(h);
    EXPECT_EQ(HostFile("full.bin"), "wxyz");
}

TEST_F(FileHandleTest, ReadOnlyFilesRefuseWritesAndDeletes) {
    // The attribute takes effect for later opens; the handle that creates the file is still
    // granted write access.
    HANDLE h = CreateFileW(u"\\ro.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_READONLY, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    EXPECT_EQ(GetFileAttributesW(u"\\RO.TXT") & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Open(u"\\ro.txt", GENERIC_WRITE, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileW(u"\\ro.txt"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Clearing the attribute is what allows the delete that was refused just before.
    EXPECT_TRUE(SetFileAttributesW(u"\\ro.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileW(u"\\ro.txt"));
}

} // namespace
