// The window object's derived object over data files the tests declare:
// each file with its status, items (name and type), default key and
// records (a text per item, none for a null value). Records are read in
// the order of the key item's texts; reading counts its passes.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "abi/chart_sources.h"

namespace vm {

struct DataFile {
    uint32_t status = cabi::kOrdinaryFile;
    std::vector<std::pair<std::u16string, uint32_t>> items;  // name, type (11 time, 14 date)
    std::u16string defaultKey;
    std::vector<std::map<std::u16string, std::optional<std::u16string>>> records;
    // Reading past this many records fails (none: the file reads whole).
    std::optional<size_t> failAfter;
};

class DataFiles final : public cabi::ChartDataFiles {
public:
    int32_t AddRef() override { return ++refCount_; }
    int32_t Release() override { return --refCount_; }
    void BeginContext(cabi::ChartWindowObject*, uintptr_t context) override;
    void EndContext() override { --openContexts; }
    uint32_t FileStatus(const char16_t* file) override;
    uint32_t CheckDescriptor(cabi::ChartFileDescriptor* descriptor) override;
    uint32_t ItemExists(const char16_t* file, const char16_t* item) override;
    cabi::ChartDataItem* ItemHandle(const char16_t* file, const char16_t* item) override;
    uint32_t SavePosition(uintptr_t* state, const char16_t* file, uint32_t) override;
    uint32_t RestorePosition(uintptr_t state, uint32_t option) override;
    uint32_t FileProperty(const char16_t* file, int32_t, uint32_t property, cabi::ValueCell* out, uint32_t) override;
    uint32_t ReadFirst(const char16_t* file, const char16_t* key, uint32_t option) override;
    uint32_t ReadNext(const char16_t* file, const char16_t* key, uint32_t option) override;
    uint32_t ReadFailed(const char16_t* file) override;

    // The current record's value of an item into the cell (when given) and
    // whether it is null; false off a record.
    bool ReadItem(const std::u16string& file, const std::u16string& item, cabi::ValueCell* out, bool* isNull);
    uint32_t ItemType(const std::u16string& file, const std::u16string& item) const;

    std::map<std::u16string, DataFile> files;
    uint32_t passes = 0;          // ReadFirst calls
    int32_t openContexts = 0;
    uintptr_t lastContext = 0;
    uint32_t describedChecks = 0;
    uint32_t acceptDescriptors = 1;
    int32_t References() const { return refCount_; }
    // Items handed out and not released yet.
    int32_t liveItems = 0;

private:
    struct Cursor {
        std::vector<size_t> order;
        size_t at = 0;
        bool on = false;
        bool failed = false;
    };
    int32_t refCount_ = 0;
    std::map<std::u16string, Cursor> cursors_;
    std::vector<std::pair<std::u16string, Cursor>> saved_;
};

}  // namespace vm
