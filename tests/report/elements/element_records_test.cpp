// Block and control records against the outside judge: it writes golden
// records for each version, the report reads them, writes them back at
// version 61, and the judge reads what was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/streams/memory_stream.h"
#include "report/elements/item_description.h"
#include "report/run/running_calculation.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"

namespace {

const char kJudge[] = "tests/report/elements/record_judge.py";

// The command "cuts" returns a list of offsets instead of a record. Line ends are stripped from
// the output, since FromHex would take a final "\r\n" for a pair of digits and std::stoi would
// throw.
std::string Golden(const std::string& name, int version, const char* command = "write") {
    judge::Run run = judge::RunPythonFile(kJudge, {command, name, std::to_string(version)});
    EXPECT_EQ(run.status, 0) << run.out;
    while (!run.out.empty() && (run.out.back() == '\n' || run.out.back() == '\r')) run.out.pop_back();
    return run.out;
}

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Covers the stream from its first byte to its length, wherever the position stands.
std::string ToHex(const CXMemoryStream& stream) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint32_t i = 0; i < stream.GetLength(); ++i) {
        out += digits[stream.GetBuffer()[i] >> 4];
        out += digits[stream.GetBuffer()[i] & 15];
    }
    return out;
}

class RecordTest : public ReportFixture {
protected:
    // Reads a block record at `version`; answers the read's result.
    uint32_t Read(const std::vector<uint8_t>& bytes, uint16_t version, report::BlockObject** out) {
        // ReadRecord takes no version argument, so the version has to be set on the report before
        // the call.
        report->descriptionVersion = version;
        CXMemoryStream stream(1, 0, 64);
        stream.Write(bytes.data(), uint32_t(bytes.size()));
        // Writing leaves the position at the end; without the rewind the record would look empty.
        stream.Seek(0, 0);
        auto* block = new report::BlockObject(report);
        report->AppendBlock(block);
        uint32_t result = block->ReadRecord(stream);
        // A successful read must use up the record exactly, which catches a field read with the
        // wrong width or skipped for a version. A failed read may stop anywhere.
        if (result) {
            EXPECT_EQ(stream.GetPosition(), stream.GetLength());
        }
        // Restored on failure too, so that later writes and the next test step see the current
        // version. The block is also handed back after a failure, for callers that check what it
        // holds.
        report->descriptionVersion = report::kDescriptionVersion;
        *out = block;
        return result;
    }
    std::string Written(report::BlockObject* block) {
        CXMemoryStream stream(1, 0, 64);
        block->WriteRecord(stream);
        return ToHex(stream);
    }
};

TEST_F(RecordTest, EveryVersionReadsAndWritesBackAsTheJudgeExpects) {
    for (const char* name : {"full", "empty", "kind5empty", "t28padded", "olddesc"}) {
        // Block records are read from version 55 on, although whole descriptions below 58 are
        // refused.
        for (int version = 55; version <= 61; ++version) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(version));
            report::BlockObject* block = nullptr;
            ASSERT_EQ(Read(FromHex(Golden(name, version)), uint16_t(version), &block), 1u);
            judge::Run check = judge::RunPythonFile(kJudge, {"check", name, std::to_string(version)}, Written(block));
            EXPECT_EQ(check.status, 0) << check.out;
        }
    }
}

// Compares the report's own two outputs rather than the golden bytes, so a field that is written
// but not read back the same shows up here even if the judge accepts it.
TEST_F(RecordTest, WriteReadWriteAtVersion61IsIdentical) {
    report::BlockObject* first = nullptr;
    ASSERT_EQ(Read(FromHex(Golden("full", 61)), 61, &first), 1u);
    std::string once = Written(first);
    report::BlockObject* second = nullptr;
    ASSERT_EQ(Read(FromHex(once), 61, &second), 1u);
    EXPECT_EQ(Written(second), once);
}

TEST_F(RecordTest, FieldsReadAsTheRecordHolds) {
    report::BlockObject* block = nullptr;
    // Version 59 lies below both later additions, so the fields that came with 60 and 61 must be
    // left at zero.
    ASSERT_EQ(Read(FromHex(Golden("full", 59)), 59, &block), 1u);
    EXPECT_EQ(block->layoutValueE, 0.0);  // no fields 23 to 25 before 60
    EXPECT_EQ(block->wordF, 5u);
    EXPECT_EQ(block->initialRect.bottom, 25.5);
    EXPECT_EQ(block->visible, 2u);  // kept as read
    ASSERT_EQ(block->ControlCount(), 8);
    report::ControlObject* text = block->ControlAt(0);
    EXPECT_EQ(std::u16string(text->font.lfFaceName), u"Arial");
    // Puts the three separate flags back together as one number: 1 + 0 + 4 = 5, so the first and
    // third are set.
    EXPECT_EQ(text->optionFlags[0] + text->optionFlags[1] * 2 + text->optionFlags[2] * 4, 5u);
    EXPECT_EQ(text->layoutWordQ, 0u);  // no word Q before 61
    EXPECT_EQ(Text(text->displayedValue), "Libell? ?t?");  // type 14 shows its caption
    CXString rich;
    text->GetRichText(rich);
    EXPECT_EQ(std::u16string(rich.GetText()), u"{\\rtf1\\fs20 x}");
    report::ControlObject* calc = block->ControlAt(1);
    ASSERT_NE(calc->runningCalculation, nullptr);
    EXPECT_EQ(calc->runningCalculation->kind, 6u);
    EXPECT_EQ(Text(calc->inputMask), "999 999,99");
    report::ControlObject* internal = block->ControlAt(6);
    ASSERT_NE(internal->embeddedDescription, nullptr);
    EXPECT_EQ(std::u16string(internal->embeddedDescription->textE.GetText()), u"Total");
    EXPECT_EQ(internal->embeddedDescription->kind5Number, 2);
    EXPECT_EQ(Text(block->ControlAt(7)->displayedValue), "logo.bmp");  // type 18 shows its image
    // U+0152 lies above 0xFF, so widening single bytes to UTF-16 could not produce it.
    EXPECT_EQ(std::u16string(block->ControlAt(7)->font.lfFaceName), u"Caf\u00e9 \u0152uvre");
    // The margin must keep its sign through the read.
    EXPECT_EQ(block->ControlAt(4)->type28Margins.words[2], -5);
}

TEST_F(RecordTest, RecordsCutAtEveryFieldBoundaryFail) {
    std::vector<uint8_t> bytes = FromHex(Golden("full", 61));
    std::string cuts = Golden("full", 61, "cuts");
    size_t checked = 0;
    for (size_t at = 0; at < cuts.size();) {
        size_t end = cuts.find(' ', at);
        // At the last number find answers npos, and substr then simply takes the rest of the text.
        uint32_t cut = uint32_t(std::stoul(cuts.substr(at, end - at)));
        at = end == std::string::npos ? cuts.size() : end + 1;
        // An offset at the end of the record cuts nothing off, and such a record would rightly
        // read.
        if (cut >= bytes.size()) continue;
        report::BlockObject* block = nullptr;
        EXPECT_EQ(Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut), 61, &block), 0u) << cut;
        ++checked;
    }
    // Keeps the test from passing on an empty or shortened list of offsets.
    EXPECT_GT(checked, 300u);
}

TEST_F(RecordTest, FlippedBytesGiveAStatus) {
    std::vector<uint8_t> bytes = FromHex(Golden("full", 60));
    // Every third byte is enough to touch the different fields while keeping the run short.
    for (size_t at = 0; at < bytes.size(); at += 3) {
        std::vector<uint8_t> damaged = bytes;
        damaged[at] ^= 0xFF;
        report::BlockObject* block = nullptr;
        uint32_t result = Read(damaged, 60, &block);
        // Either outcome is accepted, but Read still demands that a success consumed the whole
        // record.
        EXPECT_LE(result, 1u);
    }
}

TEST_F(RecordTest, CountsBeyondTheBytesLeftFail) {
    std::vector<uint8_t> bytes = FromHex(Golden("empty", 61));
    // The last four bytes of the empty record are its control count, removed here to make room for
    // another.
    bytes.resize(bytes.size() - 4);
    for (uint32_t count : {1u, 0x00FFFFFFu, 0xFFFFFFFFu}) {
        std::vector<uint8_t> damaged = bytes;
        // Low byte first: a count of 1 becomes 01 00 00 00 with no control behind it. 0xFFFFFFFF
        // also covers a count that would be -1 if taken as signed.
        for (int i = 0; i < 4; ++i) damaged.push_back(uint8_t(count >> (8 * i)));
        report::BlockObject* block = nullptr;
        EXPECT_EQ(Read(damaged, 61, &block), 0u) << count;
        // Not even a partly read control may stay in the block.
        EXPECT_EQ(block->ControlCount(), 0);
    }
}

}  // namespace
