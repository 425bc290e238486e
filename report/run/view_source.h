// ViewSource: a report over a view of its data file that the program built
// with the database manager (source kind 4), named by the report's view
// name or else its view value. The report's file items are read from the
// view's current record.
#pragma once
#include <cstdint>
#include <string>

#include "report/run/data_source.h"

namespace report {

class ViewSource : public DataSource {
public:
    using DataSource::DataSource;

    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void Close() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t Open(const char16_t* text, uint32_t mode) override;
    void SetName(const char16_t* newName) override;
    void* FindItem(const char16_t* item, int32_t* index) override;
    // The view, whatever file's items are read.
    const char16_t* MapFileName(const char16_t* fileName) override;

    void SetViewName(const char16_t* view);
    const std::u16string& ViewName() const { return viewName_; }

private:
    std::u16string viewName_;
};

}  // namespace report
