/*
 * Exercises the path helpers on literal strings, then the disk helpers on files below a test root.
 * The on-disk tests set files up with PutHostFile, act on them through backslash paths and read
 * the outcome back with HostFile, so a result is not judged by the code that produced it. The
 * program folder, the free space limit and the module presence are set by free functions, not on
 * an object, so they stay in force for later calls until changed again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/files/file_system.h"
#include "frame/text/xstring.h"
#include "platform/files/file_api.h"
#include "platform/system/module_control.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

std::u16string S(const CXString& s) { return s.GetText(); }

TEST(FileSystemTest, NormalisesPaths) {
    // Relative paths resolve against this folder, so it must be set before the first case runs.
    platform::module_control::SetProgramFolder(u"\\Program Files\\App");
    // The drive path comes back with its .. untouched. In the paths without a drive, .. takes away
    // the folder before it, or nothing when it already stands at the root.
    struct Case {
        const char16_t* path;
        const char16_t* normal;
    } cases[] = {
        {u"data\\a.txt", u"\\Program Files\\App\\data\\a.txt"},
        {u"\\a\\b\\..\\c\\.\\d", u"\\a\\c\\d"},
        {u"X:\\a\\..\\b", u"X:\\a\\..\\b"},
        {u"\\..\\x", u"\\x"},
    };
    for (const Case& c : cases) {
        char16_t out[frame::kPathCapacity];
        uint32_t length = 0;
        EXPECT_GT(frame::NormalisePath(c.path, frame::kPathCapacity, out, &length), 0u);
        EXPECT_EQ(std::u16string(out), c.normal);
    }
    // Too small on purpose: the folder has 18 units and the path 10, so 18 + 10 + 2 = 30 comes
    // back, above the given capacity. The length pointer may be null.
    char16_t small[10];
    EXPECT_EQ(frame::NormalisePath(u"data\\a.txt", 10, small, nullptr), 30u); // needed: folder + path + 2
    EXPECT_EQ(frame::NormalisePath(u"", 10, small, nullptr), 0u);
}

TEST(FileSystemTest, SplitsAndBuildsPaths) {
    CXString root, folder, name, extension;
    // A network root takes both server and share, the folder keeps its outer backslashes, and the
    // extension starts at the last dot, so f.tar stays together.
    frame::SplitPath(u"\\\\srv\\share\\dir\\f.tar.gz", &root, &folder, &name, &extension);
    EXPECT_EQ(S(root), u"\\\\srv\\share");
    EXPECT_EQ(S(folder), u"\\dir\\");
    EXPECT_EQ(S(name), u"f.tar");
    EXPECT_EQ(S(extension), u".gz");
    CXString path;
    for (const char16_t* ext : {u"txt", u".txt"}) {
        frame::MakePath(path, u"\\a", u"b", ext);
        EXPECT_EQ(S(path), u"\\a\\b.txt");
    }
    EXPECT_EQ(frame::bIsValidFileName(u"a?b"), 0);
    EXPECT_EQ(frame::bIsValidFileName(u"ab.txt"), 1);
    EXPECT_EQ(std::u16string(frame::FileNamePart(u"C:name.txt")), u"name.txt");
    // The folder name holds a dot and the file name none, so a search for the last dot that ran
    // past the backslash would cut the path at \dir.
    char16_t p[32] = u"\\dir.x\\file";
    EXPECT_EQ(frame::SetExtension(p, 32, u"bmp"), 15u);
    EXPECT_EQ(std::u16string(p), u"\\dir.x\\file.bmp");
    frame::SetExtension(p, 32, u".gif");
    EXPECT_EQ(std::u16string(p), u"\\dir.x\\file.gif");
    frame::RemoveExtension(p);
    EXPECT_EQ(std::u16string(p), u"\\dir.x\\file");
    EXPECT_TRUE(frame::IsRelativePath(u"a\\b"));
    EXPECT_FALSE(frame::IsRelativePath(u"\\a"));
    EXPECT_TRUE(frame::IsUncPath(u"\\\\s\\x"));
}

TEST(FileSystemTest, RelativeAndAbsolutePaths) {
    CXString out;
    EXPECT_TRUE(frame::MakeRelativePath(out, u"\\a\\b\\c.txt", u"\\a\\x", 0));
    EXPECT_EQ(S(out), u"..\\b\\c.txt");
    EXPECT_TRUE(frame::MakeRelativePath(out, u"\\a\\b\\c.txt", u"\\a", 0));
    EXPECT_EQ(S(out), u".\\b\\c.txt");
    EXPECT_FALSE(frame::MakeRelativePath(out, u"X:\\a", u"Y:\\a", 0));
    EXPECT_TRUE(frame::MakeAbsolutePath(out, u"..\\b\\c.txt", u"\\a\\x"));
    EXPECT_EQ(S(out), u"\\a\\b\\c.txt");
    EXPECT_TRUE(frame::MakeAbsolutePath(out, u".\\b", u"\\a\\"));
    EXPECT_EQ(S(out), u"\\a\\b");
    EXPECT_TRUE(frame::SamePath(u"\\\u00C9t\u00E9\\A", u"\\ete\\a"));
    EXPECT_TRUE(frame::SameFolder(u"\\a\\", u"\\A"));
    // The two differ in case and in the closing backslash, so this does not tell which of them the
    // exact comparison minds.
    EXPECT_FALSE(frame::SameFolderExact(u"\\a\\", u"\\A"));
}

TEST(FileSystemTest, BackslashesInBuffersAndStrings) {
    const struct {
        const char16_t* path;
        // Counts the terminator: \a needs 2 + 1 + 1 = 4 units, so 3 must fail and leave the text
        // as it was.
        uint32_t capacity;
        int32_t ok;
        const char16_t* result;
    } cases[] = {
        {u"\\a", 4, 1, u"\\a\\"}, {u"\\a", 3, 0, u"\\a"}, {u"\\a\\", 4, 1, u"\\a\\"},
        {u"", 1, 1, u""},         {u"a/", 4, 1, u"a/\\"},
    };
    for (const auto& c : cases) {
        char16_t buffer[8];
        // The filler makes a write past the stated capacity visible, since the buffer is larger
        // than the capacities in the table.
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        std::copy_n(c.path, std::char_traits<char16_t>::length(c.path) + 1, buffer);
        EXPECT_EQ(frame::AppendBackslash(buffer, c.capacity), c.ok) << c.capacity;
        EXPECT_EQ(std::u16string(buffer), c.result);
        EXPECT_TRUE(std::all_of(buffer + c.capacity, std::end(buffer), [](char16_t u) { return u == u'#'; }));
    }
    // No terminator lies within the capacity, so the search for the end has to stop after 3 units
    // and change nothing.
    char16_t unterminated[3] = {u'a', u'b', u'c'};
    EXPECT_EQ(frame::AppendBackslash(unterminated, 3), 0);
    EXPECT_EQ(std::u16string(unterminated, 3), u"abc");

    CXString path(u"\\a/b\\c");
    frame::BackslashToSlash(path);
    EXPECT_EQ(S(path), u"/a/b/c");
    frame::SlashToBackslash(path);
    EXPECT_EQ(S(path), u"\\a\\b\\c");
    CXString empty;
    frame::BackslashToSlash(empty);
    EXPECT_EQ(S(empty), u"");
}

class FileSystemOnDiskTest : public FileRootTest {};

TEST_F(FileSystemOnDiskTest, WalksWithCodePagePaths) {
    PutHostFile("w/a.txt", "a");
    PutHostFile("w/sub/\xC3\xA9t\xC3\xA9.txt", "b");
    struct Walk {
        std::vector<std::string> seen;
        // Zero never stops the walk, because the callback adds its entry first and so compares
        // with 1 or more.
        size_t stopAfter = 0;
    };
    auto collect = [](const char* path, void* context) {
        auto* walk = static_cast<Walk*>(context);
        walk->seen.push_back(path);
        return int32_t(walk->seen.size() != walk->stopAfter);
    };
    Walk all;
    // The callback's char parameter selects 8-bit paths: the UTF-8 bytes C3 A9 in the host's file
    // name arrive as the single byte E9.
    EXPECT_TRUE(frame::ForEachEntry(u"\\w\\", u"*.txt", collect, &all, 0, 1));
    EXPECT_EQ(all.seen, (std::vector<std::string>{"\\w\\a.txt", "\\w\\sub\\\xE9t\xE9.txt"}));
    Walk first;
    first.stopAfter = 1;
    // A callback that returns 0 ends the walk, and ForEachEntry passes that on as failure.
    EXPECT_FALSE(frame::ForEachEntry(u"\\w\\", u"*.txt", collect, &first, 0, 1));
    EXPECT_EQ(first.seen.size(), 1u);
}

TEST_F(FileSystemOnDiskTest, FoldersFilesAndWalks) {
    EXPECT_TRUE(frame::CreateFolderTree(u"\\x\\y\\z\\"));
    EXPECT_TRUE(frame::bIsDirectory(u"\\x\\y\\z"));
    EXPECT_TRUE(frame::CreateFolderTree(u"\\x\\y\\z")); // exists already
    PutHostFile("x/file", "1");
    EXPECT_FALSE(frame::CreateFolderTree(u"\\x\\file"));
    PutHostFile("x/y/a.txt", "a");
    PutHostFile("x/y/z/b.txt", "b");
    PutHostFile("x/y/z/c.bin", "c");
    std::vector<std::u16string> seen;
    auto collect = [](const char16_t* path, void* context) {
        static_cast<std::vector<std::u16string>*>(context)->push_back(path);
        return int32_t(1);
    };
    // The pattern applies to files and not to folders: y and z do not match *.txt and are still
    // entered. The comparison also fixes the order, with \x\y\a.txt ahead of the file in its
    // subfolder.
    EXPECT_TRUE(frame::ForEachEntry(u"\\x\\", u"*.txt", collect, &seen, 0, 1));
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"\\x\\y\\a.txt", u"\\x\\y\\z\\b.txt"}));
    SetFileAttributesW(u"\\x\\y\\a.txt", FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(frame::DeleteFileForce(u"\\x\\y\\a.txt"));
    EXPECT_EQ(frame::DeleteFolderContent(u""), 0);
    EXPECT_TRUE(frame::RemoveFolderTree(u"\\x\\y"));
    EXPECT_FALSE(frame::bPathExists(u"\\x\\y"));
    EXPECT_TRUE(frame::bIsExistingFile(u"\\x\\file"));
    char16_t expanded[frame::kPathCapacity];
    EXPECT_TRUE(frame::ExpandShortNames(expanded, frame::kPathCapacity, u"\\X\\FI~1"));
    EXPECT_EQ(std::u16string(expanded), u"\\x"); // spelled as stored; FI~1 is not found
}

TEST_F(FileSystemOnDiskTest, CopiesAppendsTempFilesAndFreeSpace) {
    PutHostFile("a", "abc");
    PutHostFile("b", "de");
    EXPECT_TRUE(frame::AppendFile(u"\\a", u"\\b"));
    EXPECT_EQ(HostFile("a"), "abcde");
    platform::files::SetFreeSpaceLimit(1);
    EXPECT_FALSE(frame::AppendFile(u"\\a", u"\\b"));
    EXPECT_EQ(HostFile("a"), "abcde"); // cut back to where it was
    platform::files::SetFreeSpaceLimit(1000);
    uint64_t total = 0, free = 0;
    EXPECT_TRUE(frame::GetDiskFreeSpace(u"\\a", &total, &free));
    EXPECT_EQ(free, 1000u);
    // free still holds 1000 from the call before, so the 0 expected below is written by the
    // failing call itself.
    platform::module_control::SetPseudoModulePresent(u"coredll.DLL", false);
    EXPECT_FALSE(frame::GetDiskFreeSpace(u"\\a", &total, &free));
    EXPECT_EQ(free, 0u);
    // Both settings would outlive this test if not undone. The checks above are EXPECT, which lets
    // the code run on to here after a mismatch.
    platform::module_control::ResetPseudoModules();
    platform::files::ClearFreeSpaceLimit();
    EXPECT_TRUE(frame::MoveFileReplace(u"\\c", u"\\b"));
    EXPECT_EQ(HostFile("c"), "de");
    EXPECT_EQ(frame::GetFileSizeByPath(u"\\a"), 5);
    EXPECT_EQ(frame::GetFileSizeByPath(u"\\none"), -1);
    EXPECT_TRUE(frame::ExtractFileRange(u"\\r", u"\\a", 1, 3));
    EXPECT_EQ(HostFile("r"), "bcd");
    char16_t temp[frame::kPathCapacity];
    // Takes no capacity, so the buffer is given kPathCapacity units. The file itself exists on
    // return, not just its name.
    EXPECT_TRUE(frame::MakeTempFile(temp, u"tmp"));
    EXPECT_TRUE(frame::bIsExistingFile(temp));
}

TEST_F(FileSystemOnDiskTest, FileTimesRoundTripThroughLocalTime) {
    CXOsFile* f = new CXOsFile;
    f->AddRef();
    ASSERT_TRUE(f->Open(u"\\t", GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
    CXFileTimeFields when{2024, 2, 29, 13, 5, 7, 0}, back{};
    EXPECT_TRUE(f->SetFileTimes(nullptr, nullptr, &when));
    EXPECT_TRUE(f->GetFileTimes(nullptr, nullptr, &back));
    EXPECT_EQ(frame::CompareFileTimes(when, back), 0);
    CXFileTimeFields later = when;
    later.minute = 9;
    // The earlier time stands first and the answer is still positive, so its sign must not be read
    // as strcmp's.
    EXPECT_EQ(frame::CompareFileTimes(when, later), 4);
    f->Release();
}

} // namespace
