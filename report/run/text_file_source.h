// TextFileSource: a report over a UTF-16LE text file, one line a record,
// the columns cut at the report's separator read as "RUBRIQUEn" or
// "ITEMn". The record count stays 0 (not known).
#pragma once
#include <cstdint>
#include <string>

#include "frame/files/file_object.h"
#include "report/run/data_source.h"

namespace report {

class TextFileSource : public DataSource {
public:
    TextFileSource(ReportObject* report, ReportProxy* service, void* databaseContext);
    ~TextFileSource() override;

    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void Close() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t GetControlValue(const char16_t* name, CXValue* out) override;
    uint32_t Open(const char16_t* text, uint32_t mode) override;
    void SetName(const char16_t* newName) override;
    SourcePosition* SavePosition() override;
    void RestorePosition(SourcePosition* position, uint32_t flag) override;

    const std::u16string& Path() const { return path_; }
    const std::u16string& Separator() const { return separator_; }

private:
    // Reads the line at the read offset into the current line (the current
    // one becomes the previous): 1 when a line was read or the end gave
    // text, 0 at the end or when the read failed (its error merged).
    uint32_t ReadLine();

    std::u16string path_;
    std::u16string separator_;
    std::u16string currentLine_;
    std::u16string previousLine_;
    CXFile file_;
    uint64_t readOffset_ = 0;
    uint64_t currentStart_ = 0;
    uint64_t previousStart_ = 0;
};

// The separator text with every "TAB" made one TAB character.
std::u16string TextFileSeparator(const char16_t* text);
// The 0-based column an item name reads ("RUBRIQUEn", else "ITEMn"); -1 for none.
int32_t TextFileColumn(const char16_t* item);

}  // namespace report
