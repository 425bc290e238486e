// DataSource: where a running report reads its records, one object per
// run engine, made by CreateDataSource from the report's source kind. The
// 26 operations every kind offers, in interface order.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/text/xstring.h"
#include "report/run/item_names.h"
#include "report/run/kept_item_objects.h"

class CXError;
class CXValue;

namespace cabi {
class DatabaseContext;
class DatabaseItem;
}

namespace report {

class ReportObject;
class ReportProxy;
class SourcePosition;

// A compiled expression of the source: its procedure handle and its text.
struct ParsingProcedure {
    uint32_t handle;
    std::u16string text;
};

// Events of the report the sources run.
constexpr uint32_t kReadDataEvent = 0x5000F;
constexpr uint32_t kFilterEvent = 0x50010;
// The VM's compile function: group 0, function 9.
constexpr uint32_t kCompileFunction = 9;

class DataSource {
public:
    DataSource(ReportObject* report, ReportProxy* service, void* databaseContext);
    virtual ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    // Deleting destructor (flags bit 0: free the object).
    virtual void DeleteThis(uint32_t flags);
    virtual CXValue* GetParameters();
    virtual uint32_t GetParameterCount();
    virtual uint32_t ReadFirst();
    virtual uint32_t ReadNext(uint32_t mode);
    virtual uint32_t ReadPrevious();
    virtual void Close();
    virtual void Finish();
    virtual uint32_t GetItemValue(const char16_t* item, CXValue* out);
    virtual uint32_t EvaluateExpression(const char16_t* expression, CXValue* out);
    virtual uint32_t GetControlValue(const char16_t* name, CXValue* out);
    virtual uint32_t Open(const char16_t* text, uint32_t mode);
    virtual void SetParameters(CXValue* values, uint32_t count);
    virtual void SetName(const char16_t* name);
    virtual uint32_t RunFilterEvent(ReportObject* report);
    virtual int32_t RunReadDataEvent();
    virtual const char16_t* GetName();
    virtual void* FindItem(const char16_t* name, int32_t* index);
    virtual uint32_t GetBinaryValue(const char16_t* name, CXValue* out);
    virtual uint32_t IsAlreadyOpen();
    virtual void Reset();
    virtual const char16_t* MapFileName(const char16_t* fileName);
    virtual uint32_t IsUnordered();
    virtual SourcePosition* SavePosition();
    virtual void RestorePosition(SourcePosition* position, uint32_t flag);
    virtual uint32_t ReadItemValue(const char16_t* file, const char16_t* item, CXValue* out);

    SourcePosition* GetKeptPosition();
    void RefreshPosition();
    // Copies into the position (or the kept one) the values of the controls
    // filled from the current record and, for a program-fed report, of
    // every control of the blocks of kinds 3 to 8.
    void CaptureControlValues(SourcePosition* position);

    // Compiles under the name "RENVOYER " and the expression: the handle,
    // or 0. `reportNumber` above 0 reports a compile error (210048 for the
    // answer "ERR", else 210047 with the number).
    uint32_t CompileExpression(const std::u16string& procedureName, const char16_t* expression,
                               uint32_t reportNumber);
    const std::vector<ParsingProcedure>& Cache() const { return procedureCache; }
    // The report's VM object was made again: its expressions compile anew.
    void ForgetProcedures() { procedureCache.clear(); }
    // Holds the database context's access while the body reads its
    // records, so that they share one read of the data file.
    class Reading {
    public:
        explicit Reading(DataSource& source);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        cabi::DatabaseContext* context_ = nullptr;
    };
    int32_t RecordCount() const { return recordCount; }
    uint32_t RecordNumberAddressing() const { return recordNumberAddressing; }

protected:
    cabi::DatabaseContext* Context() const { return static_cast<cabi::DatabaseContext*>(databaseContext); }
    CXError* ServiceError() const;
    // Merges the context's last error into the service's unless it only
    // says "no record".
    void MergeContextError();
    // Runs one of the report's events into a value: 1 ran, 0 failed (the
    // job is then stopped); `answer` the value as an integer, or `none`
    // when the event gave nothing.
    uint32_t RunReportEvent(uint32_t event, int32_t none, int32_t& answer);
    // The linked items of a name (up to three seek steps), the first step
    // read from `defaultFile` when it names no file.
    uint32_t ReadLinkedItem(const char16_t* itemName, const char16_t* defaultFile, CXValue* out);
    // One item without "[n]" of a file, at its index (-1 the whole item).
    uint32_t ReadBareItem(const char16_t* file, const std::u16string& item, int32_t index, CXValue* out);
    // A new object of the file's item, or null (the context's error merged).
    cabi::DatabaseItem* NewItemObject(const char16_t* file, const std::u16string& item);
    // The steps of an item name, parsed once for the source; null when the
    // name is not one.
    const std::vector<ItemStep>* ItemSteps(const char16_t* itemName);
    // Next and previous record of a query or view read without key: 1 on a
    // record.
    uint32_t ReadNextOf(const char16_t* file);
    uint32_t ReadPreviousOf(const char16_t* file);

    void* databaseContext = nullptr;
    ReportProxy* service = nullptr;
    ReportObject* report = nullptr;
    CXString name;
    int32_t recordCount = 0;
    uint32_t recordNumberAddressing = 1;
    std::vector<ParsingProcedure> procedureCache;
    // Found by view through a hash of its own: the standard text hash
    // makes a small map compare every key instead.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>{}(name); }
    };
    std::unordered_map<std::u16string, std::vector<ItemStep>, NameHash, std::equal_to<>> itemSteps;
    SourcePosition* keptPosition = nullptr;
    KeptItemObjects keptItems;
};

// The plain source of every other kind: one record, its items read from
// the data files' current records.
class PlainSource : public DataSource {
public:
    using DataSource::DataSource;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t ReadPrevious() override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t GetControlValue(const char16_t* name, CXValue* out) override;
    uint32_t RunFilterEvent(ReportObject* report) override;
};

// A program-fed report (kind 6 without a text file): each record is what
// the read-data event leaves current; items are read as linked items of
// the source's file.
class ProgramFedSource : public DataSource {
public:
    using DataSource::DataSource;
    uint32_t ReadFirst() override;
    uint32_t ReadNext(uint32_t mode) override;
    uint32_t GetItemValue(const char16_t* item, CXValue* out) override;
    uint32_t GetControlValue(const char16_t* name, CXValue* out) override;
    int32_t RunReadDataEvent() override;
};

// Clears the refresh flag of every control of every block of the report.
void ClearRefreshFlags(ReportObject& report);

DataSource* CreateDataSource(uint32_t kind, ReportObject* report, ReportProxy* service, void* databaseContext,
                             CXValue* parameters);

}  // namespace report
