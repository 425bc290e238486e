/*
 * Runs CXOsFile against files below the test root: opening, resizing, copying, reading lines and
 * coping with reads that come up short. Opened hands out files whose references the fixture keeps
 * and gives back in TearDown, while other tests make their own object and handle its reference
 * themselves. InjectShortReads makes coming reads deliver less, with or without an error, for a
 * given number of times. The line tests store their text as raw 16-bit units through Utf16.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/files/os_file.h"
#include "frame/text/xstring.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "tests/platform/files/file_root_fixture.h"

using platform::files::InjectShortReads;

namespace {

constexpr uint32_t kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

std::string Utf16(const std::u16string& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

class OsFileTest : public FileRootTest {
protected:
    // The caller must not release the result, because files_ holds its one reference. A failed
    // open is recorded by EXPECT and the object is returned all the same.
    CXOsFile& Opened(const char16_t* path, uint32_t creation = OPEN_EXISTING) {
        CXOsFile* file = new CXOsFile;
        file->AddRef();
        files_.push_back(file);
        EXPECT_TRUE(file->Open(path, GENERIC_READ | GENERIC_WRITE, kShare, creation, 0, nullptr));
        return *file;
    }
    void TearDown() override {
        // Released before the base fixture ends, since the files live in its root.
        for (CXOsFile* file : files_)
            file->Release();
        FileRootTest::TearDown();
    }
    std::vector<CXOsFile*> files_;
};

TEST_F(OsFileTest, OpenAlwaysReportsCreationAndExistence) {
    CXOsFile* f = new CXOsFile;
    f->AddRef();
    // Starts at neither 0 nor 1, so an Open that leaves it alone shows.
    int32_t created = -1;
    EXPECT_TRUE(f->Open(u"\\new.txt", GENERIC_WRITE, kShare, OPEN_ALWAYS, 0, &created));
    EXPECT_EQ(created, 1);
    f->Close();
    EXPECT_TRUE(f->Open(u"\\new.txt", GENERIC_WRITE, kShare, OPEN_ALWAYS, 0, &created));
    EXPECT_EQ(created, 0);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    f->Close();
    // CREATE_ALWAYS reports 1 although the file exists both times, so created does not mean that
    // the name was new.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(f->Open(u"\\new.txt", GENERIC_WRITE, kShare, CREATE_ALWAYS, 0, &created));
        EXPECT_EQ(created, 1);
        f->Close();
    }
    EXPECT_FALSE(f->Open(u"\\none\\x", GENERIC_READ, kShare, OPEN_EXISTING, 0, &created));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    f->Release();
}

TEST_F(OsFileTest, GrowSetEndAndCopyCount) {
    CXOsFile& f = Opened(u"\\g.bin", CREATE_ALWAYS);
    EXPECT_TRUE(f.Grow(10));
    EXPECT_EQ(f.GetSize(), 10);
    EXPECT_EQ(HostFile("g.bin"), std::string(10, '\0'));
    EXPECT_FALSE(f.SetEnd(0, 2));
    EXPECT_TRUE(f.SetEnd(4, 0));
    EXPECT_EQ(f.GetSize(), 4);

    PutHostFile("src.bin", std::string(150, 'x'));
    CXOsFile& src = Opened(u"\\src.bin");
    CXOsFile* target = new CXOsFile;
    target->AddRef();
    ASSERT_TRUE(target->Open(u"\\dst.bin", GENERIC_WRITE, kShare, CREATE_ALWAYS, 0, nullptr));
    src.Seek(100, FILE_BEGIN);
    // Copies from the current position, and -1 means up to the end: 150 - 100 = 50 bytes.
    EXPECT_TRUE(src.CopyTo(*target, -1));
    target->Close();
    target->Release();
    EXPECT_EQ(HostFile("dst.bin").size(), 50u);
}

TEST_F(OsFileTest, ReadRetriesPendingReadsAndFailsOnOthers) {
    PutHostFile("r.bin", "0123456789");
    CXOsFile& f = Opened(u"\\r.bin");
    char buffer[10];
    uint32_t got = 0;
    // Two reads deliver 3 bytes each with a pending error, and Read goes on until 3 + 3 + 4 = 10
    // are there.
    InjectShortReads(3, ERROR_IO_PENDING, 2);
    EXPECT_TRUE(f.Read(buffer, 10, &got));
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    EXPECT_EQ(f.GetPosition(), 10u);
    f.Seek(0, FILE_BEGIN);
    InjectShortReads(3, ERROR_ACCESS_DENIED, 1);
    EXPECT_FALSE(f.Read(buffer, 10, &got));
    // Even on failure the count reports the bytes that came before the error.
    EXPECT_EQ(got, 3u);
    f.Seek(0, FILE_BEGIN);
    InjectShortReads(4, 0, 1); // a plain short read without a count out fails
    EXPECT_FALSE(f.Read(buffer, 10, nullptr));
    f.Seek(0, FILE_BEGIN);
    InjectShortReads(0, ERROR_SIGNAL_PENDING, 1000); // pending for ever: given up, no spin
    EXPECT_FALSE(f.Read(buffer, 10, &got));
    // Faults left over from the 1000 would otherwise cut the reads of later tests.
    platform::files::ResetFileFaults();
}

TEST_F(OsFileTest, ChunkedLineReaders) {
    // Capacity counts the terminator, so 5 gives pieces of 4 units. The readers work in chunks of
    // 80 units: after 79 y the CR is the last unit of the first chunk and the LF the first of the
    // next. Without flag 1 a lone CR ends the line and swallows the unit after it, here the B.
    struct Case {
        const char* name;
        std::u16string text;
        uint32_t flags;
        uint32_t capacity;
        std::vector<std::u16string> lines;
    } cases[] = {
        {"crlf and lone ends", u"ab\r\ncd\ne\r", 0, 64, {u"ab", u"cd", u"e"}},
        {"lone cr takes the next unit", u"A\rBC", 0, 64, {u"A", u"C"}},
        {"flag 1 keeps lone cr", u"A\rBC\r\nD", 1, 64, {u"A\rBC", u"D"}},
        {"exactly one chunk", std::u16string(80, u'x'), 0, 200, {std::u16string(80, u'x')}},
        {"crlf across chunks", std::u16string(79, u'y') + u"\r\nz", 0, 200, {std::u16string(79, u'y'), u"z"}},
        {"truncated lines continue", u"0123456789", 0, 5, {u"0123", u"4567", u"89"}},
    };
    for (const Case& c : cases) {
        PutHostFile("lines.txt", Utf16(c.text));
        // Both readers have to split these texts in the same way.
        for (bool crLf : {false, true}) {
            CXOsFile f;
            f.AddRef();
            ASSERT_TRUE(f.Open(u"\\lines.txt", GENERIC_READ, kShare, OPEN_EXISTING, 0, nullptr));
            std::vector<std::u16string> lines;
            char16_t buffer[200];
            int32_t truncated = 0;
            while (crLf ? f.ReadLineCrLf(buffer, c.capacity, &truncated, c.flags)
                        : f.ReadLine(buffer, c.capacity, &truncated, c.flags))
                lines.push_back(buffer);
            EXPECT_EQ(lines, c.lines) << c.name;
            f.Close();
        }
    }
}

TEST_F(OsFileTest, BufferedLinesAndPrintf) {
    PutHostFile("b.txt", Utf16(u"one\r\ntwo\nthree;four"));
    CXOsFile& f = Opened(u"\\b.txt");
    char16_t buffer[8];
    CXString overflow;
    // Use the returned pointer, not buffer: three needs 6 units, so with capacity 3 it lies in
    // overflow instead.
    EXPECT_EQ(std::u16string(f.ReadLineBuffered(buffer, 8, overflow, nullptr)), u"one");
    EXPECT_EQ(std::u16string(f.ReadLineBuffered(buffer, 8, overflow, nullptr)), u"two");
    EXPECT_EQ(std::u16string(f.ReadLineBuffered(buffer, 3, overflow, u";")), u"three"); // into the overflow
    EXPECT_EQ(std::u16string(f.ReadLineBuffered(buffer, 8, overflow, u";")), u"four");
    EXPECT_EQ(f.ReadLineBuffered(buffer, 8, overflow, nullptr), nullptr);

    CXOsFile& p = Opened(u"\\p.txt", CREATE_ALWAYS);
    EXPECT_TRUE(p.Printf(u"%s=%d", u"n", 42));
    EXPECT_EQ(HostFile("p.txt"), Utf16(u"n=42"));
}

TEST_F(OsFileTest, RangesSaveAndAppend) {
    PutHostFile("all.bin", "0123456789");
    CXOsFile& f = Opened(u"\\all.bin");
    EXPECT_TRUE(f.SaveRangeAs(u"\\part.bin", 2, 5));
    EXPECT_EQ(HostFile("part.bin"), "23456");
    // The range lands at the end of all.bin: 2 bytes from offset 1 of 23456 are 34.
    EXPECT_TRUE(f.AppendRangeOf(u"\\part.bin", 1, 2));
    EXPECT_EQ(HostFile("all.bin"), "012345678934");
    EXPECT_FALSE(f.AppendRangeOf(u"\\missing.bin", 0, 2));
}

} // namespace
