// The file-system functions: each failure reported message by message, the
// same answers with a null error object, and the path normaliser.
#include "print/engine/file_functions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/errors/xerror.h"
#include "frame/files/file_system.h"
#include "platform/core/error_codes.h"
#include "platform/files/file_api.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

using platform::files::FileCall;
using platform::files::InjectFailure;

std::u16string Text(const char16_t* text) { return text ? text : u""; }

// Cuts each UTF-16 unit to one byte, so accented letters do not come out as UTF-8. It serves the
// failure output alone, not a comparison.
std::string Narrow(const char16_t* text) {
    const std::u16string wide = Text(text);
    return std::string(wide.begin(), wide.end());
}

class FileFunctionsTest : public FileRootTest {};

// Every case must fail twice: once with an error object, whose report is checked, and once with
// null, where the return value is all there is. For the attribute cases the number in the message
// differs: a failed query shows 4294967295, the all-ones value that GetFileAttributesW gives on
// failure, while setting shows the 1 that was passed in.
TEST_F(FileFunctionsTest, FailuresReportTheirMessageInsertsAndItem) {
    const struct {
        const char* what;
        std::function<int32_t(CXError*)> run;
        uint32_t message;
        const char16_t* item;     // item 1, null for none
        const char16_t* inMessage;  // a text the message holds
    } cases[] = {
        {"delete", [](CXError* e) { return print::bDeleteFile(u"\\absent.txt", e); }, 28123, u"\\absent.txt",
         u"<\\absent.txt>"},
        {"delete force", [](CXError* e) { return print::bDeleteFileForce(u"\\absent.txt", e); }, 28123,
         u"\\absent.txt", u"supprimer"},
        {"exists", [](CXError* e) { return print::bPathExists(u"\\absent", e); }, 28130, u"\\absent",
         u"(4294967295) de <\\absent>"},
        {"directory", [](CXError* e) { return print::bIsDirectory(u"\\absent", e); }, 28130, u"\\absent", u"<\\absent>"},
        {"set attributes", [](CXError* e) { return print::bSetFileAttributes(u"\\absent", 1, e); }, 28130,
         u"\\absent", u"(1) de <\\absent>"},
        {"network folder", [](CXError* e) { return print::bCreateDirectoryPath(u"\\\\serveur", e); }, 28126,
         u"\\\\serveur", u"<\\\\serveur>"},
        {"folder under a file", [](CXError* e) { return print::bCreateDirectoryPath(u"\\file.txt\\sub\\deeper", e); },
         28126, u"\\file.txt", u"<\\file.txt>"},
        {"temporary name", [](CXError* e) {
             char16_t name[261] = {};
             return print::bGetTempFileName(name, u"\\absent", u"vx", e);
         },
         28134, u"\\absent", u"<\\absent> avec le pr\u00e9fixe <vx>"},
    };
    // Needed by the "folder under a file" case, whose first level is this file. The lambdas run in
    // the loop below, so it is there in time.
    PutHostFile("file.txt", "x");
    for (const auto& c : cases) {
        CXError error;
        EXPECT_EQ(c.run(&error), 0) << c.what;
        EXPECT_EQ(error.GetStatus(), 3u) << c.what;
        ASSERT_EQ(error.GetMessageNumberCount(), 1) << c.what;
        EXPECT_EQ(error.GetMessageNumberAt(0), c.message) << c.what;
        // The angle brackets in most of the expected texts pin the whole path: "<\file.txt>" would
        // not match a message naming the deeper folder that was asked for.
        EXPECT_NE(Text(error.GetMessage()).find(c.inMessage), std::u16string::npos)
            << c.what << ": " << Narrow(error.GetMessage());
        EXPECT_EQ(Text(error.GetModuleName()), u"Pressoy.DLL") << c.what;
        const char16_t* item = nullptr;
        EXPECT_EQ(error.GetItem(1, &item), c.item ? 1 : 0) << c.what;
        if (c.item) {
            EXPECT_NE(Text(item).find(c.item), std::u16string::npos) << c.what;
        }
        EXPECT_EQ(c.run(nullptr), 0) << c.what << " without an error object";
    }
}

TEST_F(FileFunctionsTest, SuccessClearsAnEarlierReport) {
    CXError error;
    // Stands for the report of an earlier failure; the successful call below must bring the status
    // back to 1.
    error.SetStatus(3);
    PutHostFile("here.txt", "x");
    EXPECT_EQ(print::bPathExists(u"\\here.txt", &error), 1);
    EXPECT_EQ(error.GetStatus(), 1u);
    // The answer 0 alone does not tell "not a folder" from "could not be read". The status does: 1
    // here, 3 for the absent path in the table above.
    EXPECT_EQ(print::bIsDirectory(u"\\here.txt", &error), 0) << "a file is no folder, and that is no failure";
    EXPECT_EQ(error.GetStatus(), 1u);
    uint32_t attributes = 0;
    EXPECT_EQ(print::bGetFileAttributes(&attributes, u"\\here.txt", &error), 1);
    EXPECT_EQ(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST_F(FileFunctionsTest, ForcedDeleteClearsReadOnly) {
    PutHostFile("ro.txt", "x");
    ASSERT_TRUE(SetFileAttributesW(u"\\ro.txt", FILE_ATTRIBUTE_READONLY));
    CXError error;
    // The plain delete must fail and leave the file in place, or the forced delete would have
    // nothing to prove. The same error object then shows that success clears the refusal.
    EXPECT_EQ(print::bDeleteFile(u"\\ro.txt", &error), 0);
    EXPECT_EQ(error.GetSystemError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(print::bDeleteFileForce(u"\\ro.txt", &error), 1);
    EXPECT_EQ(error.GetStatus(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Host("ro.txt")));
}

TEST_F(FileFunctionsTest, FolderTreesAndTemporaryFiles) {
    CXError error;
    // Three missing levels are made in one call, and the two trailing backslashes add no further
    // level.
    EXPECT_EQ(print::bCreateDirectoryPath(u"\\a\\b\\c\\\\", &error), 1);
    EXPECT_TRUE(std::filesystem::is_directory(Host("a/b/c")));
    EXPECT_EQ(print::bCreateDirectoryPath(u"\\a\\b", &error), 1) << "an existing folder is success";
    // The injected failure strikes at the second level, so the message names \x\y and not the
    // \x\y\z that was asked for.
    InjectFailure(FileCall::CreateDirectory, ERROR_ACCESS_DENIED, 1, 1);
    EXPECT_EQ(print::bCreateDirectoryPath(u"\\x\\y\\z", &error), 0);
    EXPECT_EQ(Text(error.GetMessage()), u"Impossible de cr\u00e9er le r\u00e9pertoire <\\x\\y>.");

    char16_t folder[261] = {};
    ASSERT_EQ(print::bGetTempPath(folder, &error), 1);
    // The temporary path is only a name until its folder is made, and bGetTempFileName fails when
    // the folder is absent, as the table above shows.
    ASSERT_EQ(print::bCreateDirectoryPath(folder, &error), 1);
    char16_t name[261] = {};
    EXPECT_EQ(print::bGetTempFileName(name, folder, u"vx", &error), 1);
    EXPECT_EQ(print::bPathExists(name, &error), 1) << "the system makes the file";
    char16_t program[261] = {};
    EXPECT_EQ(print::bGetModuleDirectory(program, &error), 1);
}

TEST_F(FileFunctionsTest, NormalizePath) {
    char16_t program[261] = {};
    ASSERT_EQ(frame::bGetModuleDirectory(program), 1);
    const std::u16string base = program;
    // A relative path is put under the program's folder, a path with a drive comes back as it is,
    // even with its "\.\", and a rooted path is reduced in place. A ".." with nothing left to
    // remove is dropped: in \a\..\..\b the first takes away a, the second finds the root, and \b
    // remains.
    const struct {
        const char16_t* path;
        std::u16string expected;
    } cases[] = {
        {u"a\\b\\..\\c", base + u"\\a\\c"},
        {u"X:\\d\\.\\e", u"X:\\d\\.\\e"},
        {u"\\r\\.\\s", u"\\r\\s"},
        {u"\\..\\x", u"\\x"},
        {u"\\a\\..\\..\\b", u"\\b"},
    };
    for (const auto& c : cases) {
        char16_t out[261] = {};
        // On success the result is the length without the terminating null.
        EXPECT_EQ(print::nNormalizePath(c.path, 261, out), c.expected.size()) << std::string(c.expected.begin(), c.expected.end());
        EXPECT_EQ(std::u16string(out), c.expected);
    }
    char16_t small[4] = {};
    // The 4 is for "name" and the 2 for the backslash before it and the terminating null, so a
    // short buffer gets the size to allocate, one more than the length returned on success.
    EXPECT_EQ(print::nNormalizePath(u"name", 4, small), base.size() + 4 + 2) << "the length needed, nothing written";
    EXPECT_EQ(small[0], 0);
    // An empty path gives 0 and is not taken as the program's folder.
    EXPECT_EQ(print::nNormalizePath(u"", 4, small), 0u);
}

}  // namespace
