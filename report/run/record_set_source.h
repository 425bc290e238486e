// RecordSetSource: a report over a data file browsed on its key item,
// optionally between two bounds. Without sort criteria or filter event it
// browses the file itself; otherwise it loads the accepted records (their
// record numbers or saved positions, with their sort keys), sorts them and
// reads them back by position.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "report/elements/report_object.h"
#include "report/run/data_source.h"

namespace cabi {
class DatabaseItem;
}

namespace report {

// A file's object type (its object information 12) in decimal; -1 for
// anything else.
int32_t ObjectType(const char16_t* text);

class RecordSetSource : public DataSource {
public:
    RecordSetSource(ReportObject* report, ReportProxy* service, void* databaseContext);
    ~RecordSetSource() override;

    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void Close() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t GetControlValue(const char16_t* control, CXValue* out) override;
    uint32_t Open(const char16_t* text, uint32_t mode) override;
    void SetName(const char16_t* newName) override;
    // The filter runs while the records load.
    uint32_t RunFilterEvent(ReportObject* report) override;

    void SetKeyItem(const char16_t* item);
    // Reads the loaded record at the current position: 0 outside the list.
    uint32_t ReadAtPosition();
    // Appends the current record to the loaded list, with its sort keys
    // when `withKeys`.
    uint32_t StoreRecord(bool withKeys);

    const std::u16string& KeyItem() const { return keyItem_; }
    const std::u16string& LogicalName() const { return logicalName_; }
    size_t LoadedCount() const { return entries_.size(); }

protected:
    struct Entry {
        int64_t identity;
        std::vector<std::vector<uint8_t>> keys;
    };
    struct Criterion {
        size_t entry;                        // index in the report's sort list
        uint32_t procedure = 0;              // expression criteria
        cabi::DatabaseItem* item = nullptr;  // item criteria
        uint16_t options = 0;
        uint16_t type = 0;
    };

    uint32_t OpenWithAccess();
    uint32_t OpenUnsorted();
    uint32_t LoadSorted();
    // Loads the active records by record number, 1 upwards (object type 56).
    uint32_t LoadByNumber();
    // Loads the current record when the filter keeps it: 1 go on, 2 the
    // filter ended loading, 0 failed.
    uint32_t LoadCurrent(bool filter);
    void SortLoaded();
    uint32_t ApplyBounds();
    // Gives each sort entry on another file's item the path that reaches
    // it through the links of the source's file.
    void ResolveLinkedSortItems();
    // The object information 0 (identity) of a file; empty when none.
    std::u16string Identity(const char16_t* file);
    uint32_t BuildCriteria();
    // The key of one criterion for the current record.
    uint32_t CriterionKey(const Criterion& criterion, std::vector<uint8_t>& key);
    int32_t& ReadCounter();
    uint32_t LoadSortingCode(const std::u16string& procedureName, const ReportObject::SortEntry& entry);
    uint32_t RunSortingProcedure(uint32_t procedure, CXValue* out);
    // 1 when the report has a filter event.
    bool HasFilterEvent() const;
    // After a read that found nothing: whether the context reported an
    // error (merged) rather than no record.
    bool ReadFailed();
    void ReleaseCriteria();

    std::vector<Entry> entries_;
    bool loaded_ = false;
    int32_t unseenReads_ = 0;

private:
    std::u16string keyItem_;
    std::u16string logicalName_;
    std::vector<Criterion> criteria_;
    int32_t position_ = 0;
    uintptr_t boundsPosition_ = 0;
    bool boundsActive_ = false;
    bool byNumber_ = false;
};

}  // namespace report
