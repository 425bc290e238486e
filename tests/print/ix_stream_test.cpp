// IXStream over the frame's file class: every failing operation leaves its
// own report in the stream's error object, checked message by message.
#include "print/engine/ix_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/errors/xerror.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

using platform::files::FileCall;
using platform::files::InjectFailure;
using platform::files::InjectShortReads;

constexpr uint32_t kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr uint32_t kReadWrite = GENERIC_READ | GENERIC_WRITE;

std::u16string Text(const char16_t* text) { return text ? text : u""; }

const char16_t* SourceFileItem(const CXError& error) {
    const char16_t* item = nullptr;
    return error.GetItem(1, &item) ? item : nullptr;
}

class IXStreamTest : public FileRootTest {
protected:
    print::IXStream& Opened(const char16_t* path, uint32_t creation = OPEN_EXISTING) {
        EXPECT_EQ(stream.Open(path, kReadWrite, kShare, creation, 0, nullptr), 1);
        return stream;
    }
    // The recipe every report follows, for a stream named `name`.
    void ExpectReport(uint32_t message, uint32_t systemError, const char16_t* name) {
        const CXError& error = *stream.GetError();
        EXPECT_EQ(error.GetStatus(), 3u);
        EXPECT_EQ(Text(error.GetModuleName()), u"Pressoy.DLL");
        EXPECT_EQ(Text(error.GetModuleVersion()), u"12.00Bvb");
        EXPECT_EQ(error.GetSystemError(), systemError);
        EXPECT_NE(Text(error.GetDebug()).find(u"##(IXStream)-Handle=<"), std::u16string::npos) << message;
        EXPECT_EQ(Text(SourceFileItem(error)), Text(name));
        if (!message) {
            EXPECT_EQ(error.GetMessageNumberCount(), 0);
            return;
        }
        ASSERT_EQ(error.GetMessageNumberCount(), 1) << message;
        EXPECT_EQ(error.GetMessageNumberAt(0), message);
        EXPECT_NE(Text(error.GetMessage()).find(Text(name)), std::u16string::npos) << message;
    }
    print::IXStream stream;
};

TEST_F(IXStreamTest, OpenFailuresByCreation) {
    const struct {
        uint32_t creation;
        uint32_t message;
    } cases[] = {{CREATE_ALWAYS, 28140}, {OPEN_EXISTING, 28139}, {OPEN_ALWAYS, 28002}, {TRUNCATE_EXISTING, 0}};
    for (const auto& c : cases) {
        int32_t created = 7;
        EXPECT_EQ(stream.Open(u"\\nowhere\\f.txt", kReadWrite, kShare, c.creation, 0, &created), 0);
        EXPECT_EQ(created, 0);
        EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND) << "the error seen at the failure is restored";
        ExpectReport(c.message, ERROR_PATH_NOT_FOUND, stream.GetPath());
    }
    EXPECT_NE(Text(stream.GetPath()).find(u"f.txt"), std::u16string::npos);
}

TEST_F(IXStreamTest, OpenAlwaysAndCreateAlwaysSetCreated) {
    int32_t created = -1;
    ASSERT_EQ(stream.Open(u"\\a.txt", kReadWrite, kShare, OPEN_ALWAYS, 0, &created), 1);
    EXPECT_EQ(created, 1);
    stream.Close();
    ASSERT_EQ(stream.Open(u"\\a.txt", kReadWrite, kShare, OPEN_ALWAYS, 0, &created), 1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    stream.Close();
    ASSERT_EQ(stream.Open(u"\\a.txt", kReadWrite, kShare, CREATE_ALWAYS, 0, &created), 1);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(stream.GetError()->GetStatus(), 1u);
}

TEST_F(IXStreamTest, ExactReadsFailShortWithSystemErrorZero) {
    PutHostFile("r.bin", "abcde");
    Opened(u"\\r.bin");
    char buffer[16] = {};
    EXPECT_EQ(stream.Read(buffer, 8, nullptr), 0);
    ExpectReport(28003, 0, stream.GetPath());
    const std::u16string debug = Text(stream.GetError()->GetDebug());
    EXPECT_NE(debug.find(u"##(IXStream)-bExact=<1>##"), std::u16string::npos) << std::string(debug.begin(), debug.end());
    EXPECT_NE(debug.find(u"##(IXStream)-A lire=<8>, lu=<5>##"), std::u16string::npos);

    ASSERT_TRUE(stream.Seek(0, FILE_BEGIN));
    uint32_t read = 0;
    EXPECT_EQ(stream.Read(buffer, 8, &read), 1);
    EXPECT_EQ(read, 5u);
    EXPECT_EQ(stream.GetError()->GetStatus(), 1u) << "each operation clears the previous report";
    EXPECT_EQ(stream.GetPosition(), 5u);
}

TEST_F(IXStreamTest, ReadsRetryPendingAndReportOtherErrors) {
    PutHostFile("p.bin", "0123456789");
    Opened(u"\\p.bin");
    char buffer[10] = {};
    InjectShortReads(3, ERROR_IO_PENDING, 2);
    EXPECT_EQ(stream.Read(buffer, 10, nullptr), 1);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");

    ASSERT_TRUE(stream.Seek(0, FILE_BEGIN));
    InjectFailure(FileCall::ReadFile, ERROR_ACCESS_DENIED);
    uint32_t read = 0;
    EXPECT_EQ(stream.Read(buffer, 4, &read), 0);
    ExpectReport(28003, ERROR_ACCESS_DENIED, stream.GetPath());
    EXPECT_NE(Text(stream.GetError()->GetDebug()).find(u"bExact=<0>"), std::u16string::npos);
}

TEST_F(IXStreamTest, WriteSeekFlushAndSetEndFailures) {
    Opened(u"\\w.bin", CREATE_ALWAYS);
    const struct {
        FileCall call;
        uint32_t message;
        int32_t (*run)(print::IXStream&);
    } cases[] = {
        {FileCall::WriteFile, 28008, [](print::IXStream& s) { return s.Write("xy", 2, nullptr); }},
        {FileCall::SetFilePointer, 28005, [](print::IXStream& s) { return s.Seek(1, FILE_BEGIN); }},
        {FileCall::FlushFileBuffers, 28001, [](print::IXStream& s) { return s.Flush(); }},
        {FileCall::SetEndOfFile, 28004, [](print::IXStream& s) { return s.SetEnd(0, 0); }},
    };
    for (const auto& c : cases) {
        InjectFailure(c.call, ERROR_NOT_SUPPORTED);
        EXPECT_EQ(c.run(stream), 0) << c.message;
        ExpectReport(c.message, ERROR_NOT_SUPPORTED, stream.GetPath());
        EXPECT_EQ(c.run(stream), 1) << c.message << " works again once the fault is gone";
        EXPECT_EQ(stream.GetError()->GetStatus(), 1u);
    }
}

TEST_F(IXStreamTest, SetEndWithAnotherModeAnswersZeroSilently) {
    Opened(u"\\m.bin", CREATE_ALWAYS);
    EXPECT_EQ(stream.SetEnd(0, 2), 0);
    EXPECT_EQ(stream.GetError()->GetStatus(), 1u);
}

TEST_F(IXStreamTest, TheNameGivenNamesTheReports) {
    Opened(u"\\n.bin", CREATE_ALWAYS);
    ASSERT_EQ(stream.SetName(u"journal"), 1);
    InjectFailure(FileCall::WriteFile, ERROR_DISK_FULL);
    EXPECT_EQ(stream.Write("z", 1, nullptr), 0);
    ExpectReport(28008, ERROR_DISK_FULL, u"journal");
    EXPECT_EQ(Text(stream.GetError()->GetMessage()), u"Impossible d'\u00e9crire dans le fichier <journal>.");
}

TEST_F(IXStreamTest, CopyToCountsAndLocks) {
    PutHostFile("src.bin", "0123456789");
    Opened(u"\\src.bin");
    print::IXStream target;
    ASSERT_EQ(target.Open(u"\\dst.bin", kReadWrite, kShare, CREATE_ALWAYS, 0, nullptr), 1);
    ASSERT_TRUE(stream.Seek(3, FILE_BEGIN));
    EXPECT_EQ(stream.CopyTo(target, 0), 1);
    EXPECT_EQ(stream.GetPosition(), 3u) << "a count of 0 reads nothing";
    EXPECT_EQ(stream.CopyTo(target, -1), 1);
    target.Close();
    EXPECT_EQ(HostFile("dst.bin"), "3456789");
    EXPECT_EQ(stream.LockRange(0, 4), 1);
    EXPECT_EQ(stream.UnlockRange(0, 4), 1);
    EXPECT_EQ(stream.ExportToFile(u"\\part.bin", 2, 3), 1);
    EXPECT_EQ(HostFile("part.bin"), "234");
}

}  // namespace
