// The text-file source over files Python's codecs writes: records cut at
// CR LF, LF or CR, columns at the report's separator, long lines, a last
// line without end, positions, a missing file and a read failing mid-file.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "frame/errors/xerror.h"
#include "platform/files/file_faults.h"
#include "report/component/report_proxy.h"
#include "report/run/source_position.h"
#include "report/run/text_file_source.h"
#include "tests/report/elements/report_fixture.h"
#include "tests/support/python_judge.h"

namespace {

std::string Hex(const std::u16string& text) {
    std::string out;
    char digits[5];
    for (char16_t unit : text) {
        std::snprintf(digits, sizeof digits, "%02x%02x", unit & 0xFF, unit >> 8);
        out += digits;
    }
    return out;
}

class TextFileSourceTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        report->sourceKind = 6;
        report->textFileName = u"1";
        service_ = new report::ReportProxy();
    }
    void TearDown() override {
        if (source_) source_->DeleteThis(1);
        service_->DeleteThis(1);
        ReportFixture::TearDown();
    }
    report::DataSource& Source(const std::u16string& name, const std::u16string& separator) {
        if (source_) source_->DeleteThis(1);
        report->sourceName = name.c_str();
        report->sourceText2 = separator.c_str();
        source_ = report::CreateDataSource(6, report, service_, nullptr, nullptr);
        return *source_;
    }
    std::u16string Column(int n) {
        CXValue value;
        const std::u16string item = u"RUBRIQUE" + std::u16string(1, char16_t(u'0' + n));
        EXPECT_EQ(source_->GetItemValue(item.c_str(), &value), 1u);
        const char16_t* text = nullptr;
        EXPECT_EQ(CXValue::nGetString(&value, &text), 0u);
        return text ? text : u"";
    }
    std::string Record(const std::string& file) {
        std::string line = file + "\t";
        for (int n = 1; n <= 6; ++n) line += (n > 1 ? "," : "") + Hex(Column(n));
        return line + "\n";
    }
    CXError* Error() { return service_->GetErrorObject(); }

    report::ReportProxy* service_ = nullptr;
    report::DataSource* source_ = nullptr;
};

std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

TEST_F(TextFileSourceTest, RecordsAndColumnsAreWhatCodecsWrote) {
    const auto made = judge::RunPythonFile("tests/report/run/text_file_judge.py", {"make", root_.string()});
    ASSERT_EQ(made.status, 0);
    std::istringstream fixtures(made.out);
    std::string read, line;
    while (std::getline(fixtures, line)) {
        const size_t tab = line.find('\t');
        const std::string file = line.substr(0, tab);
        report::DataSource& source = Source(u"\\" + Wide(file), Wide(line.substr(tab + 1)));
        ASSERT_EQ(source.Open(nullptr, 0), 1u) << file;
        for (uint32_t more = source.ReadFirst(); more; more = source.ReadNext(1)) read += Record(file);
        source.Close();
    }
    const auto judged = judge::RunPythonFile("tests/report/run/text_file_judge.py", {"judge", root_.string()}, read);
    EXPECT_EQ(judged.out.substr(0, 8), "checked ") << judged.out;
}

TEST_F(TextFileSourceTest, SeparatorsAndColumnNames) {
    EXPECT_EQ(report::TextFileSeparator(u"TAB"), u"\t");
    EXPECT_EQ(report::TextFileSeparator(u";TAB;"), u";\t;");
    struct Case {
        const char16_t* item;
        int32_t column;
    } const cases[] = {
        {u"RUBRIQUE1", 0}, {u"RUBRIQUE0", -1}, {u"ITEM", -1}, {u"ITEM12", 11}, {u"NOM", -1},
        {u"RUBRIQUE", -1}, {u"RUBRIQUEITEM3", -1}, {u"xRUBRIQUE2RUBRIQUE5", 1}, {u"item2", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(report::TextFileColumn(c.item), c.column) << Hex(c.item);
    CXValue value;
    PutHostFile("a.txt", std::string("a\0;\0b\0", 6));
    Source(u"\\a.txt", u";");
    ASSERT_EQ(source_->Open(nullptr, 0), 1u);
    ASSERT_EQ(source_->ReadFirst(), 1u);
    EXPECT_EQ(source_->GetItemValue(u"ITEM", &value), 0u);
    EXPECT_EQ(source_->GetControlValue(u"ITEM2", &value), 1u);
    EXPECT_EQ(Column(2), u"b");
}

TEST_F(TextFileSourceTest, PreviousTwiceAndPositions) {
    PutHostFile("p.txt", std::string("1\0\n\0002\0\n\0003\0\n\0", 12));
    report::DataSource& source = Source(u"\\p.txt", u";");
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    EXPECT_EQ(source.SavePosition(), nullptr) << "nothing read yet";
    ASSERT_EQ(source.ReadFirst(), 1u);
    ASSERT_EQ(source.ReadNext(1), 1u);
    EXPECT_EQ(Column(1), u"2");
    EXPECT_EQ(source.ReadPrevious(), 1u);
    EXPECT_EQ(Column(1), u"1");
    EXPECT_EQ(source.ReadPrevious(), 1u);
    EXPECT_EQ(Column(1), u"2");
    report::SourcePosition* position = source.SavePosition();
    ASSERT_NE(position, nullptr);
    ASSERT_EQ(source.ReadNext(1), 1u);
    EXPECT_EQ(Column(1), u"3");
    EXPECT_EQ(source.ReadNext(1), 0u);
    source.RestorePosition(position, 0);
    EXPECT_EQ(Column(1), u"2");
    EXPECT_EQ(source.ReadNext(1), 1u);
    EXPECT_EQ(Column(1), u"3");
    position->Release();
}

TEST_F(TextFileSourceTest, AMissingFileFailsWithItsPath) {
    report::DataSource& source = Source(u"\\absent.txt", u";");
    EXPECT_EQ(source.Open(nullptr, 0), 0u);
    EXPECT_EQ(Error()->GetErrorId(), 210059u);
    source.SetName(u"\\other.txt");
    EXPECT_EQ(std::u16string(source.GetName()), u"\\other.txt");
    EXPECT_EQ(static_cast<report::TextFileSource&>(source).Path(), u"\\other.txt");
}

TEST_F(TextFileSourceTest, AReadFailingMidFileEndsTheRecordsWithItsError) {
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += std::string(i % 100 == 99 ? "\n\0" : "z\0", 2);
    PutHostFile("big.txt", bytes);
    report::DataSource& source = Source(u"\\big.txt", u";");
    ASSERT_EQ(source.Open(nullptr, 0), 1u);
    ASSERT_EQ(source.ReadFirst(), 1u);
    platform::files::InjectFailure(platform::files::FileCall::ReadFile, 23, 1, 20);
    uint32_t records = 1;
    while (source.ReadNext(1)) ++records;
    EXPECT_LT(records, 30u);
    EXPECT_EQ(Error()->GetErrorId(), 210059u);
}

}  // namespace
