/*
 * Serves a text file to a report as a data source, one record a line. ReadFirst, ReadNext and
 * RestorePosition go through ReadLine, which moves the current line into the previous slot and
 * reads on from the read offset. Item values are cut from the current line at each request. A
 * saved position is simply the byte offset where the current line starts. Open has to succeed
 * first, since ReadLine gives 0 while the file is closed.
 */
#include "report/run/text_file_source.h"

#include "frame/errors/xerror.h"
#include "platform/core/last_error.h"
#include "platform/files/file_api.h"
#include "report/component/report_proxy.h"
#include "report/elements/report_object.h"
#include "report/run/source_position.h"
#include "report/run/text_line_reader.h"
#include "values/value.h"

namespace report {
namespace {

constexpr uint32_t kTextFileError = 210059;
constexpr const char16_t* kColumnPrefixes[] = {u"RUBRIQUE", u"ITEM"};

// The digits after the first `prefix`, up to a later one; empty for none.
std::u16string AfterPrefix(const std::u16string& name, const std::u16string& prefix) {
    // For "ITEM12ITEM3" and the prefix "ITEM" the result is "12".
    const size_t at = name.find(prefix);
    if (at == std::u16string::npos) return {};
    const size_t start = at + prefix.size();
    const size_t stop = name.find(prefix, start);
    return name.substr(start, stop == std::u16string::npos ? std::u16string::npos : stop - start);
}

// Stops at the first unit that is not a digit: "12a" gives 12, and a text without a leading digit
// gives 0. The value is capped at INT32_MAX inside the loop, so the 64-bit sum cannot overflow.
int32_t LeadingNumber(const std::u16string& text) {
    int64_t number = 0;
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9') break;
        number = number * 10 + (unit - u'0');
        if (number > INT32_MAX) return INT32_MAX;
    }
    return int32_t(number);
}

// Cuts out the column at a 0-based index: "a;b;c" with ";" and index 1 gives "b". A line with too
// few columns gives an empty text. With an empty separator the whole line is column 0 and later
// columns are empty.
std::u16string Field(const std::u16string& line, const std::u16string& separator, int32_t index) {
    size_t start = 0;
    for (int32_t i = 0; i < index; ++i) {
        if (separator.empty()) return {};
        const size_t at = line.find(separator, start);
        if (at == std::u16string::npos) return {};
        start = at + separator.size();
    }
    const size_t stop = separator.empty() ? std::u16string::npos : line.find(separator, start);
    return line.substr(start, stop == std::u16string::npos ? std::u16string::npos : stop - start);
}

}  // namespace

std::u16string TextFileSeparator(const char16_t* text) {
    std::u16string separator = text ? text : u"";
    // The search resumes one unit further on, just past the TAB character put in, so "TABTAB"
    // becomes two of them.
    for (size_t at = separator.find(u"TAB"); at != std::u16string::npos; at = separator.find(u"TAB", at + 1)) {
        separator.replace(at, 3, u"\t");
    }
    return separator;
}

int32_t TextFileColumn(const char16_t* item) {
    const std::u16string name = item ? item : u"";
    for (const char16_t* prefix : kColumnPrefixes) {
        const std::u16string digits = AfterPrefix(name, prefix);
        // "ITEM3" gives 2. A name with no digits after the prefix gives 0 - 1 = -1, which
        // GetItemValue refuses.
        if (!digits.empty()) return LeadingNumber(digits) - 1;
    }
    return -1;
}

TextFileSource::TextFileSource(ReportObject* owner, ReportProxy* reportService, void* context)
    : DataSource(owner, reportService, context) {
    path_ = name.GetText() ? name.GetText() : u"";
    if (report) separator_ = TextFileSeparator(report->sourceText2.GetText());
}

TextFileSource::~TextFileSource() { file_.Close(); }

uint32_t TextFileSource::Open(const char16_t*, uint32_t) {
    file_.Close();
    // Both arguments are ignored: the file is the one set by the constructor or SetName. Others
    // may write to it while it is open, so its size can change, and ReadLine asks for it on each
    // call.
    if (file_.Open(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                   FILE_FLAG_RANDOM_ACCESS, nullptr)) {
        return 1;
    }
    if (CXError* error = ServiceError()) error->SetError(kTextFileError, path_.c_str());
    return 0;
}

void TextFileSource::Close() { file_.Close(); }

void TextFileSource::SetName(const char16_t* newName) {
    name = newName;
    path_ = newName ? newName : u"";
}

uint32_t TextFileSource::ReadLine() {
    // The swap comes before any test, so even a read that finds the end leaves the last record in
    // the previous slot, where ReadPrevious can fetch it.
    previousLine_.swap(currentLine_);
    previousStart_ = currentStart_;
    currentLine_.clear();
    currentStart_ = readOffset_;
    if (!file_.IsOpen()) return 0;
    const int64_t size = file_.GetSize();
    const ReadBytesAt read = [this](uint64_t offset, void* buffer, uint32_t n, uint32_t* got) {
        return file_.ReadAt(offset, buffer, n, got) != 0;
    };
    uint64_t consumed = 0;
    const LineRead result = size < 0 ? LineRead::kFailed
                                     : ReadTextLine(read, readOffset_, uint64_t(size), currentLine_, consumed);
    if (result == LineRead::kFailed) {
        if (CXError* error = ServiceError()) {
            error->SetError(kTextFileError, path_.c_str());
            error->SetSystemError(GetLastError());
        }
        return 0;
    }
    // Moves only after a read that worked, so a failed one leaves the offset at the start of the
    // same line.
    readOffset_ += consumed;
    // Text at the end of the file without a line end still counts as a record. The call after it
    // consumes nothing and gives 0.
    return result == LineRead::kLine || consumed > 0 ? 1 : 0;
}

uint32_t TextFileSource::ReadFirst() {
    // Cleared so that the swap in ReadLine leaves an empty previous line rather than one from an
    // earlier pass.
    currentLine_.clear();
    currentStart_ = 0;
    readOffset_ = 0;
    return ReadLine();
}

uint32_t TextFileSource::ReadNext(uint32_t mode) {
    if (mode != 0) return ReadLine();
    return ReadPrevious();
}

// Only one earlier line is remembered, so a second call in a row swaps the two back. The file is
// not read.
uint32_t TextFileSource::ReadPrevious() {
    currentLine_.swap(previousLine_);
    std::swap(currentStart_, previousStart_);
    return 1;
}

uint32_t TextFileSource::GetItemValue(const char16_t* item, CXValue* out) {
    const int32_t column = TextFileColumn(item);
    if (column < 0 || !out) return 0;
    CXValue::SetType18(out, Field(currentLine_, separator_, column).c_str());
    return 1;
}

uint32_t TextFileSource::GetControlValue(const char16_t* item, CXValue* out) { return GetItemValue(item, out); }

SourcePosition* TextFileSource::SavePosition() {
    // An offset of 0 means no line has been read, so there is no position to save.
    if (readOffset_ == 0) return nullptr;
    // The handle holds a byte offset here, not a database handle; the null context keeps
    // FreeHandle from passing it to a database.
    return new SourcePosition(nullptr, intptr_t(currentStart_));
}

void TextFileSource::RestorePosition(SourcePosition* position, uint32_t) {
    if (!position) return;
    // Goes back to the start of the saved line and reads it again, which also sets the offset for
    // the line after it.
    readOffset_ = uint64_t(position->handle());
    ReadLine();
}

}  // namespace report
