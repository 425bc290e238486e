// ElementRowSource: a report over the rows of one of the VM's table
// elements (source kind 2), read through a record cursor; the items are the
// element's columns. SelectedRowSource reads only the rows selected in the
// element (the report's selection-only setting). Other names: the query
// data source and its selected-rows variant.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "report/run/data_source.h"
#include "report/run/record_cursor.h"

namespace cabi {
class TableElement;
}

namespace report {

class ElementRowSource : public DataSource {
public:
    ElementRowSource(ReportObject* report, ReportProxy* service, void* databaseContext, bool selectedOnly = false);
    ~ElementRowSource() override;

    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void Close() override;
    void Finish() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t Open(const char16_t* text, uint32_t mode) override;
    void SetName(const char16_t* newName) override;
    SourcePosition* SavePosition() override;
    void RestorePosition(SourcePosition* position, uint32_t flag) override;

    int32_t CurrentRow() const { return currentRow_; }
    bool HasElement() const { return element_ != nullptr; }

protected:
    // A cursor move, bracketed by the VM's hold while reprints run.
    template <typename Step>
    uint32_t Held(Step step);
    uint32_t Loaded(uint32_t moved);

    std::unique_ptr<CXRecordCursor> cursor_;
    int32_t currentRow_ = 0;

private:
    void Release();
    void MakeCursor();

    cabi::TableElement* element_ = nullptr;
    int32_t rowCount_ = 0;
    bool selectedOnly_;
};

// The rows selected in the element; the current row is the cursor's.
class SelectedRowSource : public ElementRowSource {
public:
    SelectedRowSource(ReportObject* report, ReportProxy* service, void* databaseContext)
        : ElementRowSource(report, service, databaseContext, true) {}

    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void RestorePosition(SourcePosition* position, uint32_t flag) override;

private:
    uint32_t Track(uint32_t moved);
};

}  // namespace report
