// The database context of "NXManager" over SQLite: the data files are the
// tables of one SQLite file, their items its columns, keys indexed columns
// and record numbers row ids; the file's description table names them
// (data_file_description.h). The context opens the file read-only on first
// use and keeps, per data file, where it stands (file_cursor.h).
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "abi/database_context.h"
#include "frame/errors/xerror.h"
#include "values/value.h"
#include "vm/reports/database/column_values.h"
#include "vm/reports/database/data_file_description.h"
#include "vm/reports/database/database_objects.h"
#include "vm/reports/database/database_errors.h"
#include "vm/reports/database/file_cursor.h"
#include "vm/reports/database/forward_stream.h"
#include "vm/reports/database/query_results.h"
#include "vm/reports/database/recent_items.h"
#include "vm/reports/database/sqlite_connection.h"

namespace vm::database {

// Where an item object found its column in the record buffer: the same
// place while the buffer's columns are named as they were then.
struct ColumnSlot {
    uint64_t layout = 0;
    int32_t index = 0;
    size_t at = 0;
};

class SqliteDatabaseContext final : public cabi::DatabaseContext {
public:
    // `devicePath` names the SQLite file on the device.
    explicit SqliteDatabaseContext(std::u16string devicePath);
    ~SqliteDatabaseContext();
    SqliteDatabaseContext(const SqliteDatabaseContext&) = delete;
    SqliteDatabaseContext& operator=(const SqliteDatabaseContext&) = delete;

    // Contexts alive now.
    static int32_t Live();

    int32_t AddRef() override { return ++references_; }
    int32_t Release() override;
    uint32_t BeginAccess(void* vmInterface, uint32_t vmIdentifier) override;
    void EndAccess() override;
    // Its holder may write into it: it is cleared at the next operation.
    CXError* LastError() override {
        errorHeld_ = true;
        return &error_;
    }
    uint32_t ReadFirst(const char16_t* name, const char16_t* key, uint32_t options) override;
    uint32_t ReadNext(const char16_t* name, const char16_t* key, uint32_t options) override;
    uint32_t ReadPrevious(const char16_t* name, const char16_t* key, uint32_t options) override;
    uint32_t IsOut(const char16_t* name) override;
    uint32_t ReadByNumber(const char16_t* name, uint64_t number) override;
    uint32_t RecordState(const char16_t* name) override;
    int64_t CurrentRecordNumber(const char16_t* name) override;
    uint64_t RecordCount(const char16_t* name, uint32_t options) override;
    uintptr_t SavePosition(const char16_t* name, const char16_t* key) override;
    uint32_t UsePosition(uintptr_t handle, uint32_t operation) override;
    void FreePosition(uintptr_t handle) override;
    uint32_t ItemExists(const char16_t* file, const char16_t* item) override;
    cabi::DatabaseItem* ItemObject(const char16_t* file, const char16_t* item) override;
    cabi::DatabaseFile* FileObject(const char16_t* name) override;
    const char16_t* ObjectInformation(const char16_t* name, uint32_t code) override;
    const char16_t* LinkDescription(const char16_t* file) override;
    void FreeText(const char16_t* text) override;
    uint32_t SetBoundsFilter(const char16_t* name, const char16_t* key, const cabi::ValueCell* minimum,
                             const cabi::ValueCell* maximum) override;
    void CancelBoundsFilter(const char16_t* name) override;
    uint32_t Seek(const char16_t* file, const char16_t* key, const cabi::ValueCell* value, uint32_t options) override;
    uint32_t ExecuteQuery(const char16_t* name, const char16_t* text, uint32_t mode, uint32_t one, uint32_t count,
                          const cabi::ValueCell* values) override;
    uint32_t ExecuteEmbeddedQuery(const char16_t* name, const void* description, const char16_t* text,
                                  uint32_t mode, uint32_t one, uint32_t count,
                                  const cabi::ValueCell* values) override;
    uint32_t QueryExecuted(const char16_t* name) override;
    void ReleaseQuery(const char16_t* name) override;
    void CloseQuery(const char16_t* name) override;

    // A view of a data file, as the program builds one: its records whose
    // key lies between the two values (bound), in key order, with the
    // file's items; browsed as a query's result under its name.
    uint32_t BuildView(const char16_t* view, const char16_t* file, const char16_t* key,
                       const cabi::ValueCell* minimum, const cabi::ValueCell* maximum);

    // For the item and file objects: the description and the current
    // record's column of an item, found from its slot; false with the last
    // error set.
    std::optional<ItemDescription> Describe(const char16_t* file, const char16_t* item);
    bool ReadItem(const ItemDescription& item, int32_t index, ColumnSlot& slot, cabi::ValueCell* out);
    bool IsItemNull(const ItemDescription& item, int32_t index, ColumnSlot& slot);

private:
    enum class Direction : uint8_t { First, Last, Next, Previous };
    struct Browse {
        std::string file;
        const ItemDescription* key;
    };

    // Clears the last error and opens the file when it is not open yet.
    bool Ready() {
        ClearError();
        return connection_.IsOpen() || Open();
    }
    void ClearError() {
        if (errorHeld_) ClearHeldError();
    }
    void ClearHeldError();
    // Opens the data file, checking that it is one.
    bool Open();
    bool Fault(DatabaseFault fault, const std::string& detail = {});
    bool SqlFault();
    bool LookupFault(DatabaseFault missing);
    // The file as the description names it, or a result's table; null
    // with the last error set.
    const std::string* File(const char16_t* name);
    const std::string* KeepLastFile(std::u16string_view text, const std::string* file);
    // The file and the key to browse on (none for a null or empty key).
    std::optional<Browse> BrowseOn(const char16_t* name, const char16_t* key);
    uint32_t Move(const char16_t* name, const char16_t* key, Direction direction);
    // Runs a query answering (row id, key value, the record's columns) on
    // the file and places the cursor on its first row, with the record in
    // the buffer, or out of the file when there is none. `run` is the
    // stream's run when the statement is the stream's, else 0.
    uint32_t PlaceFromQuery(sqlite3_stmt* statement, FileCursor& cursor, const std::string& file,
                            const std::string& key, uint64_t run = 0);
    // PlaceFromQuery, the stream following the record placed on when the
    // statement is its.
    uint32_t Streamed(sqlite3_stmt* statement, bool streamed, FileCursor& cursor, const std::string& file,
                      const std::string& key);
    // Describe's answer in place: a result's item or the kept description.
    const ItemDescription* Described(const char16_t* file, const char16_t* item);
    // The same once the file is open, `result` the result named `file`, if any.
    const ItemDescription* DescribedIn(const QueryResult* result, const char16_t* file, const char16_t* item);
    // The description table's row of the item, kept once found.
    const ItemDescription* DescribedItem(const char16_t* file, const char16_t* item);
    // The current record's value of the item's column, from the record
    // buffer; null on failure or when the record is gone.
    const StoredColumn* CurrentValue(const ItemDescription& item, int32_t index, ColumnSlot& slot);
    // Where the buffer holds the column, searched by name.
    std::optional<size_t> FindColumn(const std::string& column);
    // Reads the file's record into the buffer; false when it is gone.
    bool FillBuffer(const std::string& file, int64_t record);
    // The statement's row, from column `first` on, as the file's record;
    // the names are read again unless the row comes from the stream's run
    // that filled the buffer last.
    void BufferRecord(sqlite3_stmt* statement, int first, const std::string& file, int64_t record,
                      uint64_t run = 0);
    // The buffer's column names, those of the statement's columns from `first` on.
    void NameColumns(sqlite3_stmt* statement, int first, size_t count);
    // The name as results are keyed: in capitals, as UTF-8.
    const std::string& Folded(const char16_t* name) const;
    // The executed query or view of that name, or null.
    const QueryResult* Result(const char16_t* name) const;
    // Runs the query into a result under the name (replacing one of the
    // same name); `items`, when given, describe its columns instead.
    uint32_t RunQuery(const std::u16string& name, const std::string& sql, const char16_t* text, uint32_t mode,
                      uint32_t count, const cabi::ValueCell* values, const std::vector<ItemDescription>* items);
    void ForgetResult(const char16_t* name);
    std::u16string ResultName(const char16_t* name) const;

    std::atomic<int32_t> references_{1};
    // Released item objects; freed last, after anything that reads through them.
    SpareItemObjects spareItems_;
    // Accesses begun and not ended; the outermost holds a read transaction.
    uint32_t accesses_ = 0;
    bool reading_ = false;
    std::u16string devicePath_;
    SqliteConnection connection_;
    CXError error_;
    // Whether the error may hold anything: raised, or handed out.
    bool errorHeld_ = false;
    // Cursors by file, as the description names it.
    std::map<std::string, FileCursor> cursors_;
    struct SavedPosition {
        std::string file;
        FileCursor cursor;
    };
    std::map<uintptr_t, SavedPosition> positions_;
    // The position freed last, kept for the next one saved.
    std::map<uintptr_t, SavedPosition>::node_type sparePosition_;
    // Frees the position, keeping its node in `sparePosition_`.
    void DropPosition(std::map<uintptr_t, SavedPosition>::iterator position);
    // Bounds filters by file: records whose key lies in the range.
    struct Bounds {
        Bounds(ItemDescription k, const CXValue& low, const CXValue& high) : key(std::move(k)), minimum(low), maximum(high) {}
        ItemDescription key;
        CXValue minimum, maximum;
    };
    std::map<std::string, Bounds> filters_;
    // Executed queries and views by folded name; the one found last by its
    // text, as a report reads one result most.
    std::map<std::string, QueryResult> results_;
    mutable std::u16string lastResultText_;
    mutable const QueryResult* lastResult_ = nullptr;
    // Names by the program's text, as the caches key them: each text is
    // folded once, and each file and item looked up in the description once.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
    };
    template <typename T>
    using TextMap = std::unordered_map<std::u16string, T, TextHash, std::equal_to<>>;
    mutable TextMap<std::string> folded_;
    // Files as the description names them; items by the texts of file and
    // item joined by a zero unit, that key written in `itemKey_`; the last
    // few found in `recentItems_`.
    TextMap<std::string> files_;
    // The file found last, by its text: a program names one file most.
    std::u16string lastFileText_;
    const std::string* lastFile_ = nullptr;
    TextMap<ItemDescription> items_;
    std::u16string itemKey_;
    RecentItems recentItems_;
    // The record read last, column by column, as the move that placed the
    // cursor found it. `moves_` counts the cursors' moves and the results
    // dropped, so a buffer of an earlier move is read again at its first item.
    struct RecordBuffer {
        std::string file;
        int64_t record = -1;
        uint64_t move = 0;
        std::vector<std::string> columns;
        std::vector<StoredColumn> values;
        // Counts the changes of the columns' names, for the item slots.
        uint64_t layout = 1;
        // Where the last column search ended.
        size_t lastColumn = 0;
        // The stream's run whose names the columns hold; 0 for none.
        uint64_t run = 0;
    };
    RecordBuffer buffer_;
    ForwardStream stream_;
    uint64_t moves_ = 0;
    std::u16string information_;
    std::u16string links_;
    uintptr_t nextPosition_ = 1;
    uint32_t nextResult_ = 1;
};

}  // namespace vm::database
