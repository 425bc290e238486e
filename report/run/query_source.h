// QuerySource: a report over a query of the database manager (source kinds
// 1 and 9), executed through the database context with the report's
// parameter values and browsed as a file of its own. The query is named
// (the source name, or the report's query file) or embedded in the report,
// then executed under the report's name and a number of its own. A query
// the program executed before printing is used as it stands and left open.
// Kind 9 (`NamedQuerySource`) reads "query.item" names and defaults to
// records in no defined order.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "report/run/data_source.h"
#include "values/value.h"

namespace cabi {
class DatabaseItem;
}

namespace report {

class QuerySource : public DataSource {
public:
    QuerySource(ReportObject* report, ReportProxy* service, void* databaseContext, CXValue* parameters);
    ~QuerySource() override;

    CXValue* GetParameters() override;
    uint32_t GetParameterCount() override;
    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    void Close() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t Open(const char16_t* text, uint32_t mode) override;
    void SetParameters(CXValue* values, uint32_t count) override;
    void SetName(const char16_t* newName) override;
    void* FindItem(const char16_t* item, int32_t* index) override;
    uint32_t IsAlreadyOpen() override;
    void Reset() override;
    uint32_t IsUnordered() override;

    // Parameters 1 and 2, which the report's bounds read.
    const CXValue& FirstParameter() const { return firstParameter_; }
    const CXValue& SecondParameter() const { return secondParameter_; }
    bool Owned() const { return owned_; }

protected:
    // Kind 1 falls back on the report's query file and ends the job on a
    // failure; kind 9 does neither.
    uint32_t OpenQuery(const char16_t* text, uint32_t mode, bool strict);
    // Reads the item the whole name gives from the current record of the
    // query: 1 found (a null item empty), 0 not an item or a failed read.
    uint32_t ReadQueryItem(const char16_t* item, CXValue* out);
    // Sets the service's error, if any.
    void SetServiceError(uint32_t id);
    bool HasEmbeddedQuery() const;

private:
    uint32_t OpenWithAccess(bool strict);
    // Executes the query named by a name or a query file's path.
    uint32_t ExecuteNamed(const std::u16string& queryName);
    bool RealError() const;
    // The item object of a name of the query, made on its first read and
    // kept while the query stays open: null when the query has no such item.
    cabi::DatabaseItem* KnownItem(const char16_t* item);
    void ReleaseItems();

    std::u16string text_;
    uint32_t mode_ = 0;
    std::unique_ptr<CXValue[]> parameters_;
    uint32_t parameterCount_ = 0;
    CXValue firstParameter_, secondParameter_;
    bool owned_ = true;
    bool unordered_ = false;
    // A report reads a handful of items: a short list searched in order.
    std::vector<std::pair<std::u16string, cabi::DatabaseItem*>> items_;
};

class NamedQuerySource : public QuerySource {
public:
    using QuerySource::QuerySource;
    uint32_t Open(const char16_t* text, uint32_t mode) override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
};

// The error of a report without database context.
constexpr uint32_t kNoDatabaseContext = 210016;

}  // namespace report
