// DistinctValueSource: the distinct values of one item over another
// source's records, served one by one (the cross-table engine's headings).
// An ordered source gives each run of equal values once; an unordered one
// each value once, sorted ascending.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "report/run/query_source.h"
#include "values/value.h"

namespace report {

class DistinctValueSource : public QuerySource {
public:
    using QuerySource::QuerySource;

    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void Close() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    SourcePosition* SavePosition() override;
    void RestorePosition(SourcePosition* position, uint32_t flag) override;

    // Collects the values of `item` over the records of `source`'s file.
    uint32_t Fill(DataSource* source, const char16_t* item);
    size_t ValueCount() const { return values_.size(); }

private:
    uint32_t Collect(DataSource* source, const char16_t* file, const char16_t* item);

    std::vector<std::unique_ptr<CXValue>> values_;
    int32_t index_ = 0;
};

// The error of a distinct-value source whose source has no name.
constexpr uint32_t kDistinctWithoutName = 210077;

}  // namespace report
