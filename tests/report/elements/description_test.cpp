// Compiled descriptions against the outside judge: it writes golden
// descriptions (one stored codec block) for each version and source kind,
// the report reads them, checks its fields, writes back version 61 through
// the codec, and the judge reads what was written once decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errors/xerror.h"
#include "frame/streams/memory_stream.h"
#include "report/elements/report_description.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"

namespace {

const char kJudge[] = "tests/report/elements/description_judge.py";

// A lone character left after the last pair is ignored, so the five characters "0a1b\n" give the
// two bytes 0x0A and 0x1B.
std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const uint8_t* bytes, uint32_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint32_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// A judge that fails is recorded with its output, but the function carries on with whatever was
// printed, since gtest's ASSERT macros cannot be used in a function that returns a value.
std::vector<uint8_t> Golden(const std::string& name, int version) {
    judge::Run run = judge::RunPythonFile(kJudge, {"write", name, std::to_string(version)});
    EXPECT_EQ(run.status, 0) << run.out;
    return FromHex(run.out);
}

// Each UTF-16 unit from 0x80 up becomes one '?', which is why expected paths below read "Donn?es".
// A null text gives an empty string.
std::string Utf8(const CXString& text) {
    std::string out;
    for (const char16_t* c = text.GetText(); c && *c; ++c) out += *c < 0x80 ? char(*c) : '?';
    return out;
}

class DescriptionTest : public ReportFixture {
protected:
    // Swaps the report the base class prepared for a blank one, so that whatever a test finds in
    // it came from the description or from the constructor's defaults.
    void SetUp() override {
        ReportFixture::SetUp();
        report->Release();
        report = new report::ReportObject();
    }
    // The bytes go in as a stored block and Decode is not called here, unlike in WrittenPlain; a
    // caller therefore passes the five header bytes along with the record.
    uint32_t Read(const std::vector<uint8_t>& bytes, CXError* error = nullptr) {
        CXMemoryStream stream(1, 0, 64);
        stream.WriteEncoded(bytes.data(), uint32_t(bytes.size()));
        return report::ReadReportDescription(*report, error, stream);
    }
    // The plain record the report writes, decoded from its codec block.
    std::string WrittenPlain() {
        std::vector<uint8_t> encoded;
        report::WriteReportDescription(*report, encoded);
        CXMemoryStream stream(1, 0, 64);
        stream.WriteEncoded(encoded.data(), uint32_t(encoded.size()));
        EXPECT_TRUE(stream.Decode());
        EXPECT_NE(encoded.size(), 0u);
        // A first byte of 0 marks a block whose record follows unpacked, the form the cut tests
        // below build by hand.
        EXPECT_NE(encoded[0], 0u) << "the writer packs its record";
        return ToHex(stream.GetBuffer(), stream.GetLength());
    }
};

const char* const kCases[] = {"kind1", "kind3", "kind5", "kind6", "kind7", "notail", "partial"};

TEST_F(DescriptionTest, EveryVersionAndSourceKindReadsAndWritesBackAsTheJudgeExpects) {
    for (const char* name : kCases) {
        for (int version = 58; version <= 61; ++version) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(version));
            // Reading must start from a blank report each time, or a field that one version lacks
            // could still show the value read from the previous one.
            report->Release();
            report = new report::ReportObject();
            ASSERT_EQ(Read(Golden(name, version)), 1u);
            // A successful read leaves the report at the current version: a description stored at
            // 58 no longer says 58 here.
            EXPECT_EQ(report->descriptionVersion, report::kDescriptionVersion);
            // The judge is given the version that was read, not the one written, so it can tell
            // which fields the source could hold.
            judge::Run check = judge::RunPythonFile(kJudge, {"check", name, std::to_string(version)}, WrittenPlain());
            EXPECT_EQ(check.status, 0) << check.out;
        }
    }
}

TEST_F(DescriptionTest, FieldsReadAsTheDescriptionHolds) {
    ASSERT_EQ(Read(Golden("kind5", 60)), 1u);
    EXPECT_EQ(Utf8(report->Name()), "BORNES");
    EXPECT_EQ(report->UniqueId(), 0x1122334455667788u);
    EXPECT_EQ(report->sourceKind, 5u);
    ASSERT_EQ(report->sourceItems.size(), 2u);
    EXPECT_EQ(Utf8(report->sourceItems[0]->name), "ZONE");
    EXPECT_EQ(report->sourceItems[0]->data.GetLength(), 5u);
    EXPECT_EQ(report->minimumBoundWord, 1u);
    EXPECT_EQ(report->descriptionLimit, 255u) << "127 before version 61 reads as 255";
    EXPECT_DOUBLE_EQ(report->rightMargin, 11.25);
    EXPECT_EQ(report->descriptionCode, 0x1234u);
    EXPECT_EQ(report->BlockCount(), 1);
    EXPECT_EQ(report->descriptionBlob, (std::vector<uint8_t>{0, 1, 2, 250}));
    EXPECT_EQ(report->modifiableFlags, 6u);
    EXPECT_EQ(Utf8(report->savedDescriptionPath), "\\Etats\\anciens\\f.etat");

    report->Release();
    report = new report::ReportObject();
    ASSERT_EQ(Read(Golden("kind1", 61)), 1u);
    // At version 61 a limit of 127 is kept, where the version 60 read above turned it into 255.
    EXPECT_EQ(report->descriptionLimit, 127u);
    report::ControlObject* t24 = report->FindControlByName(u"T24");
    ASSERT_NE(t24, nullptr);
    // 65285 is 0xFF05, so the mask leaves 5 whatever the upper bytes of the word hold.
    EXPECT_EQ(t24->extensionWord & 0xFFu, 5u) << "65285 gives the byte 5";
    EXPECT_EQ(t24->extensionHalf2, 2u);
}

TEST_F(DescriptionTest, TailDefaultsAndOldTextFileFields) {
    // With the tail absent, these fields must still get usable values: the limit falls to 2047 and
    // the flag is worked out from another text of the record.
    ASSERT_EQ(Read(Golden("notail", 58)), 1u);
    EXPECT_EQ(report->textD1Flag, 1u) << "taken from text D1";
    EXPECT_EQ(report->reserveHiddenFooter, 1u);
    EXPECT_EQ(report->descriptionLimit, 2047u);
    EXPECT_EQ(Utf8(report->connectionKind), "ODBC");

    for (int version : {58, 59}) {
        report->Release();
        report = new report::ReportObject();
        ASSERT_EQ(Read(Golden("kind6", version)), 1u);
        EXPECT_EQ(Utf8(report->textFileName), "\\Donn?es\\c.txt");
        EXPECT_EQ(report->textFileWord, 4u);
    }
}

TEST_F(DescriptionTest, VersionsBelow58AreRefusedWithTheVersion) {
    std::vector<uint8_t> bytes = Golden("kind1", 61);
    // The header takes bytes 0 to 4, so byte 5 is the low byte of the record's version. Patching
    // it in place works because the golden block is stored unpacked.
    bytes[5] = 57;
    CXError error;
    EXPECT_EQ(Read(bytes, &error), 0u);
    EXPECT_EQ(error.GetErrorId(), 210076u);
    EXPECT_NE(std::u16string(error.GetMessage()).find(u"57"), std::u16string::npos);
    EXPECT_EQ(Read({}), 0u) << "an empty description fails";
}

// Every cut of the stored block fails; every cut of the record inside a
// sound block fails before the tail and reads after it.
TEST_F(DescriptionTest, CutDescriptionsGiveAStatus) {
    const std::vector<uint8_t> golden = Golden("kind7", 61);
    // Stops one short of the full size, since the whole block is the one length that must read.
    for (size_t n = 0; n < golden.size(); ++n) {
        report->Release();
        report = new report::ReportObject();
        EXPECT_EQ(Read(std::vector<uint8_t>(golden.begin(), golden.begin() + n)), 0u) << n;
    }
    const std::vector<uint8_t> plain(golden.begin() + 5, golden.end());
    uint32_t firstGood = 0;
    for (size_t n = 0; n <= plain.size(); ++n) {
        // The header states the cut length, low byte first: n = 300 gives 0x2C, 0x01, 0x00. The
        // block thus agrees with its content and only the record inside is short.
        std::vector<uint8_t> block{0, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), 0};
        block.insert(block.end(), plain.begin(), plain.begin() + n);
        report->Release();
        report = new report::ReportObject();
        // Zero stands for "nothing has read yet", so only the shortest length that reads is kept.
        if (Read(block) && !firstGood) firstGood = uint32_t(n);
    }
    // Fails if no length read at all, the full record included.
    EXPECT_GT(firstGood, 0u);
    EXPECT_LT(firstGood, plain.size()) << "the optional tail may be cut";
}

TEST_F(DescriptionTest, FlippedBytesAndHugeCountsGiveAStatus) {
    const std::vector<uint8_t> golden = Golden("kind5", 61);
    // Starts after the header so that the damage reaches the record's fields. The result is
    // ignored because a flipped byte may land in a plain value and still read; the test is that
    // each read returns.
    for (size_t i = 5; i < golden.size(); ++i) {
        std::vector<uint8_t> bytes = golden;
        bytes[i] ^= 0xFF;
        report->Release();
        report = new report::ReportObject();
        Read(bytes);
    }
    // A block count beyond what the bytes can hold fails at once.
    report->Release();
    report = new report::ReportObject();
    report->SetName(u"X");
    std::vector<uint8_t> encoded;
    report::WriteReportDescription(*report, encoded);
    CXMemoryStream stream(1, 0, 64);
    stream.WriteEncoded(encoded.data(), uint32_t(encoded.size()));
    ASSERT_TRUE(stream.Decode());
    std::vector<uint8_t> plain(stream.GetBuffer(), stream.GetBuffer() + stream.GetLength());
    // Without blocks, blob or texts in the tail, the block count stands
    // before the blob length and the 41 bytes of the tail.
    const size_t at = plain.size() - 41 - 4 - 4;
    // Guards the offset: a report without blocks must show a zero here.
    ASSERT_EQ(plain[at], 0u);
    // Sets the top byte of the little-endian count, making it 0x7F000000, over two thousand
    // million blocks and still positive as a signed number.
    plain[at + 3] = 0x7F;
    // Only two length bytes are filled in, so the plain record must stay below 65536 bytes.
    std::vector<uint8_t> block{0, uint8_t(plain.size()), uint8_t(plain.size() >> 8), 0, 0};
    block.insert(block.end(), plain.begin(), plain.end());
    report->Release();
    report = new report::ReportObject();
    EXPECT_EQ(Read(block), 0u);
    // The count must be refused before any block is added to the report.
    EXPECT_EQ(report->BlockCount(), 0);
}

}  // namespace
