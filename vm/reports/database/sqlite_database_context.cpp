/*
 * Answers a report's moves, seeks, item reads and queries from a data file through SQLite. File
 * turns a name into a table, taking a query result before a described file, and a FileCursor is
 * kept for each table used. PlaceFromQuery sets the cursor and fills the one record buffer from
 * the same row, and CurrentValue serves items from that buffer for as long as the counter moves_
 * stands still. BeginAccess and EndAccess bracket a read transaction, within which forward moves
 * run on as one stream. RunQuery stores its rows in a table of their own, which is then read like
 * a file, and failures go through Fault into the held error.
 */
#include "vm/reports/database/sqlite_database_context.h"

#include <sqlite3.h>

#include "abi/value_cell.h"
#include "platform/files/ce_path.h"
#include "vm/binding/utf8_text.h"
#include "values/value.h"
#include "vm/reports/database/column_values.h"
#include "vm/reports/database/database_objects.h"
#include "vm/reports/database/link_descriptions.h"
#include "vm/reports/database/project_queries.h"
#include "vm/reports/database/query_executions.h"

namespace vm::database {
namespace {

// The columns a placing query answers before the record's own.
constexpr int kPlaceColumns = 2;

// The row id is column 0, the key value column 1, and the table's own columns start at 2, which
// kPlaceColumns has to match. keyColumn goes in as it stands, so it must already be quoted, or be
// NULL.
std::string PlaceQuery(const std::string& keyColumn, const std::string& file) {
    return "SELECT rowid, " + keyColumn + ", * FROM " + QuotedName(file);
}

// Comparisons and ORDER BY must both use this text. If just one of them ignored case, a move could
// skip records or meet them twice.
std::string Collated(const ItemDescription& key) {
    return QuotedName(key.Column(1)) + (key.keyOptions & kKeyIgnoreCase ? " COLLATE NOCASE" : "");
}

// A bounds filter adds its range, ?3 to ?4, on its own key.
std::string Where(std::string condition, const ItemDescription* bounds) {
    if (!bounds) return condition.empty() ? condition : " WHERE " + condition;
    // The condition may hold an OR, and AND binds tighter, so without the parentheses the range
    // would limit just its last alternative. Records whose bounds item is null drop out, as a
    // comparison with null is not true.
    const std::string range = Collated(*bounds) + " >= ?3 AND " + Collated(*bounds) + " <= ?4";
    return " WHERE " + (condition.empty() ? range : "(" + condition + ") AND " + range);
}

// The navigation queries answer (row id, key value, the record's columns)
// of one record, or of every record from there on when not `limited`, so
// that a move also fills the record buffer; ?1 is the current key value,
// ?2 the current row id.
std::string MoveQuery(const std::string& file, const ItemDescription* key, bool forward, bool from,
                      bool nullKey, const ItemDescription* bounds, bool limited) {
    const std::string limit = limited ? " LIMIT 1" : "";
    const std::string keyColumn = key ? QuotedName(key->Column(1)) : "NULL";
    const std::string sql = PlaceQuery(keyColumn, file);
    // Without a key the order is that of the row ids, and the key column is a constant NULL.
    if (!key) {
        const std::string condition = from ? (forward ? "rowid > ?2" : "rowid < ?2") : "";
        return sql + Where(condition, bounds) + (forward ? " ORDER BY rowid" : " ORDER BY rowid DESC") + limit;
    }
    const std::string k = Collated(*key);
    std::string condition;
    // SQLite sorts nulls before other values. Take the rows (1, null), (2, null), (3, 5), (4, 5)
    // as row id and key. Forward from row 1 the null branch finds row 2; forward from row 3 the
    // equal key with a higher row id finds row 4; backward from row 3 no lower or equal key is
    // left, so the IS NULL part finds row 2.
    if (from) {
        if (nullKey)
            condition = forward ? "(" + keyColumn + " IS NULL AND rowid > ?2) OR " + keyColumn + " IS NOT NULL"
                                : keyColumn + " IS NULL AND rowid < ?2";
        else
            condition = forward ? k + " > ?1 OR (" + k + " = ?1 AND rowid > ?2)"
                                : k + " < ?1 OR (" + k + " = ?1 AND rowid < ?2) OR " + keyColumn + " IS NULL";
    }
    // The row id settles the order among equal keys, and the descending order reverses both parts,
    // so going back retraces going forward.
    return sql + Where(condition, bounds) + (forward ? " ORDER BY " + k + ", rowid" : " ORDER BY " + k + " DESC, rowid DESC") +
           limit;
}

std::u16string Utf16(const std::string& text) { return vm::Utf16(text.data(), int(text.size())); }

std::u16string TextOf(const char16_t* text) { return text ? text : u""; }

// Binds the values to parameters 1 on: 0, or the first that cannot be bound.
uint32_t UnboundParameter(sqlite3_stmt* statement, uint32_t count, const cabi::ValueCell* values) {
    for (uint32_t n = 0; n < count; ++n)
        if (!BindCell(statement, int(n) + 1, values[n])) return n + 1;
    return 0;
}

std::atomic<int32_t> gLiveContexts{0};

// Texts each name cache keeps, at most this many: a program names few files
// and items, and a long run does not make a cache grow past this.
constexpr size_t kNameCacheLimit = 4096;

}  // namespace

SqliteDatabaseContext::SqliteDatabaseContext(std::u16string devicePath) : devicePath_(std::move(devicePath)) {
    ++gLiveContexts;
}

SqliteDatabaseContext::~SqliteDatabaseContext() { --gLiveContexts; }

int32_t SqliteDatabaseContext::Live() { return gLiveContexts; }

// The count is copied first, because references_ is gone once the object has deleted itself.
int32_t SqliteDatabaseContext::Release() {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
}

// The result is always false, so a caller can return the call itself as its own false or 0.
bool SqliteDatabaseContext::Fault(DatabaseFault fault, const std::string& detail) {
    errorHeld_ = true;
    RaiseFault(error_, fault, detail);
    return false;
}

bool SqliteDatabaseContext::SqlFault() {
    return Fault(FaultOfSqliteCode(connection_.LastCode()), connection_.LastMessage());
}

// A name the description lacks, or a description that could not be read.
bool SqliteDatabaseContext::LookupFault(DatabaseFault missing) {
    // The lookups answer empty both when a name is not there and when the reading failed. The
    // connection's last code tells the two apart: after OK, ROW or DONE the name is missing, after
    // other codes SQLite's own error is reported.
    const int code = connection_.LastCode();
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return Fault(missing);
    return SqlFault();
}

void SqliteDatabaseContext::ClearHeldError() {
    error_.Clear();
    errorHeld_ = false;
}

bool SqliteDatabaseContext::Open() {
    platform::files::HostPath host;
    if (platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(devicePath_.c_str()), host) != 0 || !host.exists)
        return Fault(DatabaseFault::CannotOpen);
    if (connection_.Open(host.host) != SQLITE_OK) return Fault(DatabaseFault::CannotOpen);
    if (HasDescriptionTable(connection_)) return true;
    // The code is read before Close, since LastCode answers SQLITE_CANTOPEN once the handle is
    // gone.
    const int code = connection_.LastCode();
    connection_.Close();
    return Fault(code == SQLITE_OK || code == SQLITE_DONE ? DatabaseFault::NotDataFile : FaultOfSqliteCode(code));
}

// The outermost access holds one read transaction, so that its reads do
// not each lock and check the file again.
uint32_t SqliteDatabaseContext::BeginAccess(void*, uint32_t) {
    if (!Ready()) return 0;
    // Inner accesses are just counted. If BEGIN fails, the access still counts and reading_ stays
    // false, so moves run as single statements instead of a stream.
    if (accesses_++ == 0) reading_ = connection_.Execute("BEGIN") == SQLITE_OK;
    return 1;
}

void SqliteDatabaseContext::EndAccess() {
    // Three begins need three ends before the transaction closes, and an end without a begin does
    // nothing.
    if (accesses_ == 0 || --accesses_ > 0 || !reading_) return;
    // The stream goes first: a SELECT still running would hold its read lock past the COMMIT.
    stream_.Stop();
    connection_.Execute("COMMIT");
    reading_ = false;
}

// A null name folds like an empty one. The reference is good until a later call empties the full
// cache, so it should be used at once, as Result does.
const std::string& SqliteDatabaseContext::Folded(const char16_t* name) const {
    const std::u16string_view text = name ? name : u"";
    if (auto known = folded_.find(text); known != folded_.end()) return known->second;
    if (folded_.size() >= kNameCacheLimit) folded_.clear();
    return folded_.emplace(std::u16string(text), FoldedName(name ? name : u"")).first->second;
}

const QueryResult* SqliteDatabaseContext::Result(const char16_t* name) const {
    if (!name || results_.empty()) return nullptr;
    // The last hit is compared by its exact text, which spares folding the name. ForgetResult
    // clears lastResult_, so it never outlives its entry.
    if (lastResult_ && SameText(lastResultText_, name)) return lastResult_;
    auto found = results_.find(Folded(name));
    if (found == results_.end()) return nullptr;
    lastResultText_.assign(name);
    return lastResult_ = &found->second;
}

// A query result hides a data file of the same name. On failure the fault is already held when
// null comes back, so callers just return.
const std::string* SqliteDatabaseContext::File(const char16_t* name) {
    if (!Ready()) return nullptr;
    if (const QueryResult* result = Result(name)) return &result->table;
    if (lastFile_ && name && SameText(lastFileText_, name)) return lastFile_;
    const std::u16string_view text = name ? name : u"";
    if (auto known = files_.find(text); name && known != files_.end()) return KeepLastFile(text, &known->second);
    std::optional<std::string> file = FindFile(connection_, name);
    if (!file) {
        LookupFault(DatabaseFault::UnknownFile);
        return nullptr;
    }
    // Emptying the cache takes away the string lastFile_ points to; KeepLastFile sets it to the
    // new entry right after.
    if (files_.size() >= kNameCacheLimit) files_.clear();
    return KeepLastFile(text, &files_.emplace(std::u16string(text), std::move(*file)).first->second);
}

const std::string* SqliteDatabaseContext::KeepLastFile(std::u16string_view text, const std::string* file) {
    lastFileText_.assign(text);
    return lastFile_ = file;
}

// Returns a copy, which stays good when the item cache is emptied or a result is dropped. The
// pointer from Described does not.
std::optional<ItemDescription> SqliteDatabaseContext::Describe(const char16_t* file, const char16_t* item) {
    const ItemDescription* found = Described(file, item);
    return found ? std::optional<ItemDescription>(*found) : std::nullopt;
}

const ItemDescription* SqliteDatabaseContext::Described(const char16_t* file, const char16_t* item) {
    if (!Ready()) return nullptr;
    return DescribedIn(Result(file), file, item);
}

const ItemDescription* SqliteDatabaseContext::DescribedIn(const QueryResult* result, const char16_t* file,
                                                          const char16_t* item) {
    // A result's own items decide alone: an item missing there is not looked up in the file
    // descriptions.
    if (result) {
        if (const ItemDescription* found = FindResultItem(*result, item)) return found;
        Fault(DatabaseFault::UnknownItem);
        return nullptr;
    }
    const ItemDescription* found = DescribedItem(file, item);
    if (!found) LookupFault(DatabaseFault::UnknownItem);
    return found;
}

// Raises no fault for a missing item, so that ItemExists can ask freely; DescribedIn adds the
// fault. The lookup goes from the recent items to the cache and last to the description table.
const ItemDescription* SqliteDatabaseContext::DescribedItem(const char16_t* file, const char16_t* item) {
    if (!file || !item) return nullptr;
    if (const ItemDescription* recent = recentItems_.Find(file, item)) return recent;
    // The zero between the texts keeps pairs apart: without it file AB with item C and file A with
    // item BC would share one entry.
    itemKey_.assign(file).push_back(u'\0');
    itemKey_ += item;
    const ItemDescription* kept = nullptr;
    if (auto known = items_.find(std::u16string_view(itemKey_)); known != items_.end()) {
        kept = &known->second;
    } else {
        std::optional<ItemDescription> found = FindItem(connection_, file, item);
        if (!found) return nullptr;
        if (items_.size() >= kNameCacheLimit) {
            items_.clear();
            // The recent items hold pointers into items_, so both have to be emptied together.
            recentItems_.Forget();
        }
        kept = &items_.emplace(itemKey_, std::move(*found)).first->second;
    }
    recentItems_.Keep(file, item, kept);
    return kept;
}

std::optional<SqliteDatabaseContext::Browse> SqliteDatabaseContext::BrowseOn(const char16_t* name,
                                                                            const char16_t* key) {
    // Checks the file and key names for a browse. An empty optional means a fault is held, while a
    // Browse with a null key means row id order, as for a null or empty key name. The key points
    // into the item cache, so it is for use within the current call.
    const std::string* file = File(name);
    if (!file) return std::nullopt;
    Browse browse{*file, nullptr};
    if (!key || !*key) return browse;
    const QueryResult* result = Result(name);
    const ItemDescription* item = DescribedIn(result, name, key);
    if (!item) return std::nullopt;
    // A result comes in its query's order, whatever item it is read on.
    if (result) return browse;
    if (!item->key) {
        Fault(DatabaseFault::NotKey);
        return std::nullopt;
    }
    browse.key = item;
    return browse;
}

// Takes one step of a statement built by PlaceQuery. A row places the cursor, and its absence
// sends the cursor out, with a fault just when SQLite failed; callers that get 0 have to look at
// the held error to tell the two apart.
uint32_t SqliteDatabaseContext::PlaceFromQuery(sqlite3_stmt* statement, FileCursor& cursor, const std::string& file,
                                               const std::string& key, uint64_t run) {
    // Counted before the step, because BufferRecord stamps the buffer with this number. When no
    // row comes, the old stamp no longer matches and the previous record is not served again.
    ++moves_;
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const int64_t record = sqlite3_column_int64(statement, 0);
        cursor.Place(record, key, sqlite3_column_value(statement, 1));
        BufferRecord(statement, kPlaceColumns, file, record, run);
        return 1;
    }
    cursor.GoOut();
    if (code != SQLITE_DONE) SqlFault();
    return 0;
}

// The path is: check the names, turn the direction into a start point, go on with the running
// stream if it fits, otherwise build the query, bind it and take one step. Running out of records
// gives 0 without a fault.
uint32_t SqliteDatabaseContext::Move(const char16_t* name, const char16_t* keyName, Direction direction) {
    std::optional<Browse> browse = BrowseOn(name, keyName);
    if (!browse) return 0;
    FileCursor& cursor = cursors_[browse->file];
    const std::string key = browse->key ? browse->key->item : std::string();
    if (direction == Direction::Next || direction == Direction::Previous) {
        if (cursor.state() == FileCursor::State::Out) return 0;
        // An inactive record has no key value to go on from.
        const bool inactive = cursor.state() == FileCursor::State::Inactive;
        // A cursor nothing was read with starts at the first or last record. An inactive one does
        // so just when a key is used; in row id order it goes on from its number, so Next at
        // number 7 asks for row ids above 7.
        if (cursor.state() == FileCursor::State::Unread || (inactive && browse->key))
            direction = direction == Direction::Next ? Direction::First : Direction::Last;
    }
    const bool from = direction == Direction::Next || direction == Direction::Previous;
    const bool forward = direction == Direction::First || direction == Direction::Next;
    // The running statement already stands at this record, so one more step replaces preparing and
    // binding.
    if (direction == Direction::Next && reading_ && stream_.Follows(browse->file, key, cursor))
        return Streamed(stream_.statement(), true, cursor, browse->file, key);
    // The current record's value of the key browsed on now.
    const KeyValue* keyValue = cursor.keyValue();
    // Declared outside the block because keyValue may point into it until the value is bound
    // below.
    FileCursor rekeyed;
    // The stored key value belongs to another key, or to none. The current record is read again
    // with the new key's column into rekeyed, so the real cursor keeps its place unless that
    // record cannot be read.
    if (from && browse->key && cursor.key() != key) {
        Statement current =
            connection_.Prepare(PlaceQuery(QuotedName(browse->key->Column(1)), browse->file) + " WHERE rowid = ?1");
        if (!current) return SqlFault();
        sqlite3_bind_int64(current.get(), 1, cursor.record());
        // The current record is gone: nothing follows it.
        if (!PlaceFromQuery(current.get(), rekeyed, browse->file, key)) {
            cursor.GoOut();
            return 0;
        }
        keyValue = rekeyed.keyValue();
    }
    // A null key value needs its own SQL, since comparing with a bound null matches nothing.
    const bool nullKey = keyValue && keyValue->IsNull();
    auto filter = filters_.find(browse->file);
    const Bounds* bounds = filter == filters_.end() ? nullptr : &filter->second;
    // Forward moves under the read transaction run on as a stream.
    const bool streamed = forward && reading_;
    const std::string sql =
        MoveQuery(browse->file, browse->key, forward, from, nullKey, bounds ? &bounds->key : nullptr, !streamed);
    // A streamed statement belongs to stream_ and stays open after this call. A cached one goes
    // back at the end of Move, so it has to be held here until its step is done.
    Statement cached = streamed ? Statement(nullptr) : connection_.Prepare(sql);
    sqlite3_stmt* statement = streamed ? stream_.Start(connection_, sql, browse->file, key) : cached.get();
    if (!statement) return SqlFault();
    if (from) {
        // For a null key the SQL has no ?1, so nothing is bound to it.
        if (keyValue && !nullKey) keyValue->Bind(statement, 1);
        sqlite3_bind_int64(statement, 2, cursor.number());
    }
    // These two parameters exist in the SQL just when a bounds filter was passed to MoveQuery.
    if (bounds && (!BindCell(statement, 3, bounds->minimum) || !BindCell(statement, 4, bounds->maximum)))
        return Fault(DatabaseFault::BadValue);
    return Streamed(statement, streamed, cursor, browse->file, key);
}

// Steps either kind of statement. A stream is told the record reached, or -1 when none was, and
// its run number goes down to BufferRecord; 0 stands for a statement outside a stream.
uint32_t SqliteDatabaseContext::Streamed(sqlite3_stmt* statement, bool streamed, FileCursor& cursor,
                                         const std::string& file, const std::string& key) {
    const uint32_t placed = PlaceFromQuery(statement, cursor, file, key, streamed ? stream_.run() : 0);
    if (streamed) stream_.Placed(placed ? cursor.record() : -1);
    return placed;
}

uint32_t SqliteDatabaseContext::ReadFirst(const char16_t* name, const char16_t* key, uint32_t) {
    return Move(name, key, Direction::First);
}

uint32_t SqliteDatabaseContext::ReadNext(const char16_t* name, const char16_t* key, uint32_t) {
    return Move(name, key, Direction::Next);
}

uint32_t SqliteDatabaseContext::ReadPrevious(const char16_t* name, const char16_t* key, uint32_t) {
    return Move(name, key, Direction::Previous);
}

// Answers 1 also for an unknown name and for a cursor nothing was read with. An inactive record
// counts as a position, so it is not out.
uint32_t SqliteDatabaseContext::IsOut(const char16_t* name) {
    const std::string* file = File(name);
    if (!file) return 1;
    const FileCursor::State state = cursors_[*file].state();
    return state == FileCursor::State::Current || state == FileCursor::State::Inactive ? 0 : 1;
}

uint32_t SqliteDatabaseContext::ReadByNumber(const char16_t* name, uint64_t number) {
    const std::string* file = File(name);
    if (!file) return 0;
    FileCursor& cursor = cursors_[*file];
    std::optional<ItemDescription> key;
    // The cursor's key is kept: its value is read with the record, so a following move on that key
    // can go on from here without reading the record again.
    if (!cursor.key().empty()) key = FindItemNamed(connection_, *file, cursor.key());
    const std::string keyColumn = key ? QuotedName(key->Column(1)) : "NULL";
    Statement statement = connection_.Prepare(PlaceQuery(keyColumn, *file) + " WHERE rowid = ?1");
    if (!statement) return SqlFault();
    sqlite3_bind_int64(statement.get(), 1, int64_t(number));
    if (PlaceFromQuery(statement.get(), cursor, *file, key ? key->item : std::string())) return 1;
    // PlaceFromQuery answered 0 either for a missing record or for a fault, and just the missing
    // record goes on to the check below.
    if (error_.GetStatus() == kFaultStatus) return 0;
    // A number below the last record's holds a deleted record.
    Statement last = connection_.Prepare("SELECT max(rowid) FROM " + QuotedName(*file));
    if (!last || last.Step() != SQLITE_ROW) return SqlFault();
    // With 10 as the highest row id, a missing 4 leaves the cursor inactive at 4, while 0 or 12
    // leave it out, where PlaceFromQuery put it. An empty table gives a null maximum, which reads
    // as 0, so the cursor stays out there too.
    if (number >= 1 && int64_t(number) < sqlite3_column_int64(last.get(), 0)) cursor.GoInactive(int64_t(number));
    return 0;
}

uint32_t SqliteDatabaseContext::RecordState(const char16_t* name) {
    const std::string* file = File(name);
    if (!file) return 0;
    return cursors_[*file].state() == FileCursor::State::Current ? 1 : 0;
}

int64_t SqliteDatabaseContext::CurrentRecordNumber(const char16_t* name) {
    const std::string* file = File(name);
    if (!file) return -1;
    return cursors_[*file].record();
}

// Counts the whole table; a bounds filter does not narrow the number.
uint64_t SqliteDatabaseContext::RecordCount(const char16_t* name, uint32_t) {
    const std::string* file = File(name);
    if (!file) return 0;
    Statement statement = connection_.Prepare("SELECT count(*) FROM " + QuotedName(*file));
    if (!statement) return SqlFault();
    if (statement.Step() != SQLITE_ROW) return SqlFault();
    return uint64_t(sqlite3_column_int64(statement.get(), 0));
}

// The key name is checked but not stored, as the copied cursor carries its own key. A bounds
// filter is not part of the position.
uintptr_t SqliteDatabaseContext::SavePosition(const char16_t* name, const char16_t* key) {
    std::optional<Browse> browse = BrowseOn(name, key);
    if (!browse) return 0;
    const uintptr_t handle = nextPosition_++;
    const FileCursor& cursor = cursors_[browse->file];
    if (sparePosition_.empty()) {
        positions_.emplace(handle, SavedPosition{browse->file, cursor});
        return handle;
    }
    // A report saves a position for each record and frees the one before:
    // its node and buffers serve again.
    sparePosition_.key() = handle;
    sparePosition_.mapped().file = browse->file;
    sparePosition_.mapped().cursor = cursor;
    // The insert moves the node out, so the spare is empty again until the next position is
    // dropped.
    positions_.insert(std::move(sparePosition_));
    return handle;
}

// Takes the entry out of the map without freeing it. There is one spare at most: a node held
// before is freed by the assignment.
void SqliteDatabaseContext::DropPosition(std::map<uintptr_t, SavedPosition>::iterator position) {
    sparePosition_ = positions_.extract(position);
}

uint32_t SqliteDatabaseContext::UsePosition(uintptr_t handle, uint32_t operation) {
    if (!Ready()) return 0;
    auto found = positions_.find(handle);
    if (found == positions_.end()) return Fault(DatabaseFault::BadPosition);
    // Either flag puts the saved cursor back. The count makes the buffer stale, so the next item
    // read fetches the restored record.
    if (operation & (cabi::kPositionRestore | cabi::kPositionBounds)) {
        cursors_[found->second.file] = found->second.cursor;
        ++moves_;
    }
    // Comes after the restore, because dropping takes the entry out of the map; one call can do
    // both.
    if (operation & cabi::kPositionFree) DropPosition(found);
    return 1;
}

void SqliteDatabaseContext::FreePosition(uintptr_t handle) {
    if (auto found = positions_.find(handle); found != positions_.end()) DropPosition(found);
}

// A missing item is an answer here, not a fault, so this goes around Described, which would raise
// one.
uint32_t SqliteDatabaseContext::ItemExists(const char16_t* file, const char16_t* item) {
    if (!Ready()) return 0;
    if (const QueryResult* result = Result(file)) return FindResultItem(*result, item) ? 1 : 0;
    return DescribedItem(file, item) ? 1 : 0;
}

cabi::DatabaseItem* SqliteDatabaseContext::ItemObject(const char16_t* file, const char16_t* item) {
    const ItemDescription* found = Described(file, item);
    return found ? spareItems_.HandOut(*this, *found) : nullptr;
}

cabi::DatabaseFile* SqliteDatabaseContext::FileObject(const char16_t* name) {
    if (!File(name)) return nullptr;
    return NewFileObject(*this, TextOf(name));
}

// Fetches a record again without moving a cursor, so moves_ stays as it is and the buffer gets the
// current stamp. It serves when the buffer holds another file's record or is stale; a record that
// is gone gives false without a fault.
bool SqliteDatabaseContext::FillBuffer(const std::string& file, int64_t record) {
    Statement statement = connection_.Prepare("SELECT * FROM " + QuotedName(file) + " WHERE rowid = ?1");
    if (!statement) return SqlFault();
    sqlite3_bind_int64(statement.get(), 1, record);
    const int code = statement.Step();
    if (code == SQLITE_ROW) {
        BufferRecord(statement.get(), 0, file, record);
        return true;
    }
    buffer_.record = -1;
    return code == SQLITE_DONE ? false : SqlFault();
}

// One buffer serves all files, so reading items of two files in turn fills it anew at each change
// of file.
void SqliteDatabaseContext::BufferRecord(sqlite3_stmt* statement, int first, const std::string& file, int64_t record,
                                         uint64_t run) {
    // Leaves out the placing columns: for a table of five columns PlaceQuery answers seven, and a
    // first of 2 leaves five.
    const size_t count = size_t(sqlite3_column_count(statement) - first);
    buffer_.file = file;
    buffer_.record = record;
    buffer_.move = moves_;
    // A run's rows name the same columns: the file cannot change under it.
    const bool named = run != 0 && run == buffer_.run && buffer_.columns.size() == count;
    buffer_.run = run;
    if (!named) NameColumns(statement, first, count);
    buffer_.values.resize(count);
    for (size_t c = 0; c < count; ++c) buffer_.values[c].Take(statement, first + int(c));
}

// The layout number rises just when the count or a name of the columns changes. Places remembered
// in a ColumnSlot therefore hold from record to record.
void SqliteDatabaseContext::NameColumns(sqlite3_stmt* statement, int first, size_t count) {
    if (buffer_.columns.size() != count) ++buffer_.layout;
    buffer_.columns.resize(count);
    for (size_t c = 0; c < count; ++c) {
        // The same statement names the same columns: a name is copied when it changed.
        const char* name = sqlite3_column_name(statement, first + int(c));
        if (!name) name = "";
        if (buffer_.columns[c] != name) {
            buffer_.columns[c] = name;
            ++buffer_.layout;
        }
    }
}

// The pointer goes into the record buffer and is good until the buffer is filled again. Null
// without a fault means there is no current record. The slot must be one kept for this item alone,
// since just its layout and index are compared.
const StoredColumn* SqliteDatabaseContext::CurrentValue(const ItemDescription& item, int32_t index,
                                                        ColumnSlot& slot) {
    if (!Ready()) return nullptr;
    if (!item.HasElement(index)) {
        Fault(DatabaseFault::UnknownItem, item.item + "[" + std::to_string(index) + "]");
        return nullptr;
    }
    // Each cursor's move or loss counts in `moves_`, so a buffer of the
    // file filled since holds the record its cursor stands on.
    const bool buffered = buffer_.move == moves_ && buffer_.record >= 0 && buffer_.file == item.file;
    if (!buffered) {
        const int64_t record = cursors_[item.file].record();
        if (record < 0 || !FillBuffer(item.file, record)) return nullptr;
    }
    // A column's place holds while the buffer's columns keep their names.
    if (slot.layout == buffer_.layout && slot.index == index) return &buffer_.values[slot.at];
    // An item with several elements has a column for each, named by Column; a single one uses its
    // own name, which is not copied.
    const std::string element = item.elements > 1 ? item.Column(index) : std::string();
    const std::string& column = item.elements > 1 ? element : item.item;
    const std::optional<size_t> at = FindColumn(column);
    if (!at) {
        // A described column the table lacks: SQLite's own error.
        if (!connection_.Prepare("SELECT " + QuotedName(column) + " FROM " + QuotedName(item.file))) SqlFault();
        return nullptr;
    }
    slot = {buffer_.layout, index, *at};
    return &buffer_.values[*at];
}

std::optional<size_t> SqliteDatabaseContext::FindColumn(const std::string& column) {
    // From the column found last on: a record's items are read in order.
    const size_t count = buffer_.columns.size();
    // With five columns and the last hit at 3, the order is 3, 4, 0, 1, 2. The remainder also
    // brings a place left from a wider table back into range, and with no columns the loop does
    // not run.
    for (size_t n = 0; n < count; ++n) {
        const size_t at = (buffer_.lastColumn + n) % count;
        const std::string& name = buffer_.columns[at];
        if (name.size() != column.size() || sqlite3_stricmp(name.c_str(), column.c_str()) != 0) continue;
        buffer_.lastColumn = at;
        return at;
    }
    return std::nullopt;
}

// Fills the cell from the current record. A null out or no current record gives false without a
// fault; a value that does not fit the item's type raises one naming the item.
bool SqliteDatabaseContext::ReadItem(const ItemDescription& item, int32_t index, ColumnSlot& slot,
                                     cabi::ValueCell* out) {
    if (!out) return false;
    const StoredColumn* value = CurrentValue(item, index, slot);
    if (!value) return false;
    const uint32_t code = item.type == 19 ? 18 : item.type;
    if (FillCell(out, *value, code)) return true;
    return Fault(DatabaseFault::BadValue, item.item);
}

// False also stands for no current record or a fault, so it does not prove that there is a value.
bool SqliteDatabaseContext::IsItemNull(const ItemDescription& item, int32_t index, ColumnSlot& slot) {
    const StoredColumn* value = CurrentValue(item, index, slot);
    return value && value->IsNull();
}

// Places the cursor on the first record with the given key value, by row id where several match. A
// bounds filter is not applied. A query result always ends in NotKey, as BrowseOn gives it no key.
uint32_t SqliteDatabaseContext::Seek(const char16_t* file, const char16_t* keyName, const cabi::ValueCell* value,
                                     uint32_t) {
    std::optional<Browse> browse = BrowseOn(file, keyName);
    if (!browse) return 0;
    if (!browse->key) return Fault(DatabaseFault::NotKey);
    if (!value) return Fault(DatabaseFault::BadValue);
    // A null is looked for with IS NULL, since "= ?1" with a null would match no record.
    const bool isNull = value->code & 0x100;
    const std::string column = QuotedName(browse->key->Column(1));
    Statement statement = connection_.Prepare(PlaceQuery(column, browse->file) + " WHERE " + (isNull ? column + " IS NULL" : Collated(*browse->key) + " = ?1") +
                                              " ORDER BY rowid LIMIT 1");
    if (!statement) return SqlFault();
    // A value that cannot be bound leaves the cursor where it was; a value that is not found sends
    // it out.
    if (!isNull && !BindCell(statement.get(), 1, *value)) return Fault(DatabaseFault::BadValue);
    return PlaceFromQuery(statement.get(), cursors_[browse->file], browse->file, browse->key->item);
}

// Object information: 0 the file's identity and 20 its logical name (both
// the file as the description names it), 12 its object type.
const char16_t* SqliteDatabaseContext::ObjectInformation(const char16_t* name, uint32_t code) {
    const std::string* file = File(name);
    if (!file) return nullptr;
    const QueryResult* result = Result(name);
    switch (code) {
        case 0:
        case 20: information_ = result ? result->name : Utf16(*file); break;
        case 12: {
            const std::string type = std::to_string(result ? 55 : FileObjectType(connection_, *file));
            information_ = Utf16(type);
            break;
        }
        default: Fault(DatabaseFault::Unavailable); return nullptr;
    }
    // The text lives in a member and is good until the next successful call replaces it.
    return information_.c_str();
}

// The text stays valid until the next description.
const char16_t* SqliteDatabaseContext::LinkDescription(const char16_t* name) {
    const std::string* file = File(name);
    if (!file) return nullptr;
    // A result has no links: the answer is an empty text, while null is left for failures.
    if (Result(name)) {
        links_.clear();
        return links_.c_str();
    }
    std::string text;
    if (!DescribeLinks(connection_, *file, text)) {
        SqlFault();
        return nullptr;
    }
    links_ = Utf16(text);
    return links_.c_str();
}

// The texts handed out belong to members of the context, so there is nothing to free.
void SqliteDatabaseContext::FreeText(const char16_t*) {}

// The range holds for later moves on the file, whichever key they browse by, and includes both
// ends. The cursor is not moved, even if its record lies outside.
uint32_t SqliteDatabaseContext::SetBoundsFilter(const char16_t* name, const char16_t* key,
                                                const cabi::ValueCell* minimum, const cabi::ValueCell* maximum) {
    std::optional<Browse> browse = BrowseOn(name, key);
    if (!browse) return 0;
    if (!browse->key) return Fault(DatabaseFault::NotKey);
    if (!minimum || !maximum) return Fault(DatabaseFault::BadValue);
    // A running stream was prepared without the new range and would go on past it.
    stream_.Stop();
    // try_emplace leaves an existing entry alone, so the old filter has to go first.
    filters_.erase(browse->file);
    filters_.try_emplace(browse->file, *browse->key, *static_cast<const CXValue*>(minimum),
                         *static_cast<const CXValue*>(maximum));
    return 1;
}

void SqliteDatabaseContext::CancelBoundsFilter(const char16_t* name) {
    const std::string* file = File(name);
    if (!file) return;
    stream_.Stop();
    filters_.erase(*file);
}

// Shared by named queries, embedded queries and views. The query is checked and bound first, then
// the old result of the name is dropped, the rows are stored in a new table, and the result is
// registered last. A failure on the way leaves nothing new in results_.
uint32_t SqliteDatabaseContext::RunQuery(const std::u16string& name, const std::string& sql, const char16_t* text,
                                         uint32_t mode, uint32_t count, const cabi::ValueCell* values,
                                         const std::vector<ItemDescription>* items) {
    if (name.empty()) return Fault(DatabaseFault::UnknownQuery);
    // Results are written under the transaction: no statement runs on.
    stream_.Stop();
    std::string problem;
    OwnedStatement query = connection_.PrepareQuery(sql, problem);
    if (!query) return Fault(FaultOfSqliteCode(connection_.LastCode()), problem);
    const int parameters = sqlite3_bind_parameter_count(query.get());
    // Fewer values than parameters are accepted: a query with three parameters given two reads the
    // third as null.
    if (count > uint32_t(parameters) || (count && !values))
        return Fault(DatabaseFault::BadValue, "the query takes " + std::to_string(parameters) + " parameters");
    // Binding comes before ForgetResult, so a bad value leaves the earlier result of this name in
    // place. It also puts the values into the expanded text recorded below.
    if (const uint32_t failed = UnboundParameter(query.get(), count, values))
        return Fault(DatabaseFault::BadValue, "parameter " + std::to_string(failed));
    // SQLite may answer null here, for instance when memory runs out; the text is then recorded
    // with its parameters unfilled.
    char* expanded = sqlite3_expanded_sql(query.get());
    RecordQueryExecution(name, TextOf(text), expanded ? expanded : sql);
    sqlite3_free(expanded);
    ForgetResult(name.c_str());
    // The number rises with each result, so cached statements that name an earlier result's table
    // are never taken for this one's.
    QueryResult result{name, "nx_result_" + std::to_string(nextResult_++), {}, TextOf(text), mode};
    const BindParameters bind = [&](sqlite3_stmt* statement) { return !UnboundParameter(statement, count, values); };
    const SqlProblem failed = FillResult(connection_, query.get(), bind, result);
    if (failed.code != SQLITE_OK) return Fault(FaultOfSqliteCode(failed.code), failed.message);
    // A view brings the descriptions of its source file. They are pointed at the new table and
    // lose their key mark, as results are browsed in their own order.
    if (items) {
        result.items = *items;
        for (ItemDescription& item : result.items) {
            item.file = result.table;
            item.key = false;
        }
    }
    results_.emplace(FoldedName(name.c_str()), std::move(result));
    return 1;
}

void SqliteDatabaseContext::ForgetResult(const char16_t* name) {
    const QueryResult* result = Result(name);
    if (!result) return;
    // SQLite does not drop a table while a statement is reading it.
    stream_.Stop();
    DropResult(connection_, *result);
    cursors_.erase(result->table);
    // The cursor of the table is gone, so a buffer filled from it must no longer count as current.
    ++moves_;
    filters_.erase(result->table);
    // The entry is erased last: result points into it, and its table name is needed up to here.
    // lastResult_ is cleared because it points there too.
    lastResult_ = nullptr;
    results_.erase(FoldedName(name));
}

// A named query is found by its name or its query file's base name, and
// its result takes that base name.
uint32_t SqliteDatabaseContext::ExecuteQuery(const char16_t* name, const char16_t* text, uint32_t mode, uint32_t,
                                             uint32_t count, const cabi::ValueCell* values) {
    if (!Ready()) return 0;
    const std::u16string base = QueryBaseName(name);
    std::optional<std::string> sql = FindQuery(connection_, base);
    // Tells a query that is not there from a description that could not be read.
    if (!sql) return LookupFault(DatabaseFault::UnknownQuery);
    return RunQuery(base, *sql, text, mode, count, values, nullptr);
}

uint32_t SqliteDatabaseContext::ExecuteEmbeddedQuery(const char16_t* name, const void* description,
                                                     const char16_t* text, uint32_t mode, uint32_t, uint32_t count,
                                                     const cabi::ValueCell* values) {
    if (!Ready()) return 0;
    const auto* embedded = static_cast<const cabi::QueryDescription*>(description);
    if (!embedded || !embedded->bytes || !embedded->length) return Fault(DatabaseFault::Query, "no query text");
    const std::string sql(reinterpret_cast<const char*>(embedded->bytes), embedded->length);
    // SQLite stops reading at a zero even when given a longer length, so what follows would escape
    // the check for a second statement.
    if (sql.find('\0') != std::string::npos) return Fault(DatabaseFault::Query, "a query text holds a zero");
    return RunQuery(TextOf(name), sql, text, mode, count, values, nullptr);
}

// A result by the name executed, or by a query file's base name.
std::u16string SqliteDatabaseContext::ResultName(const char16_t* name) const {
    // The name as given comes first, because embedded queries and views are stored under it;
    // ExecuteQuery stores under the base name.
    return Result(name) ? TextOf(name) : QueryBaseName(name);
}

uint32_t SqliteDatabaseContext::QueryExecuted(const char16_t* name) {
    ClearError();
    return Result(ResultName(name).c_str()) ? 1 : 0;
}

void SqliteDatabaseContext::ReleaseQuery(const char16_t* name) {
    ClearError();
    ForgetResult(ResultName(name).c_str());
}

void SqliteDatabaseContext::CloseQuery(const char16_t* name) {
    ClearError();
    ForgetResult(ResultName(name).c_str());
}

// Builds the view as an ordinary query result: a copy, in key order, of the records whose key lies
// between the two values, both included. Records with a null key are left out. Later moves on the
// view name read that copy.
uint32_t SqliteDatabaseContext::BuildView(const char16_t* view, const char16_t* file, const char16_t* key,
                                          const cabi::ValueCell* minimum, const cabi::ValueCell* maximum) {
    std::optional<Browse> browse = BrowseOn(file, key);
    if (!browse) return 0;
    if (!browse->key) return Fault(DatabaseFault::NotKey);
    if (!minimum || !maximum) return Fault(DatabaseFault::BadValue);
    const std::vector<ItemDescription> items = FileItems(connection_, browse->file);
    std::string columns;
    // Elements count from 1, so an item with three elements adds three columns. The columns follow
    // the order of items, which RunQuery then uses to describe the result.
    for (const ItemDescription& item : items)
        for (int32_t element = 1; element <= int32_t(item.elements); ++element)
            columns += (columns.empty() ? "" : ", ") + QuotedName(item.Column(element));
    const std::string k = Collated(*browse->key);
    const std::string sql = "SELECT " + columns + " FROM " + QuotedName(browse->file) + " WHERE " + k + " >= ?1 AND " +
                            k + " <= ?2 ORDER BY " + k + ", rowid";
    // Puts the two cells side by side, since RunQuery binds an array: the minimum becomes ?1 and
    // the maximum ?2.
    const cabi::ValueCell bounds[] = {*minimum, *maximum};
    return RunQuery(TextOf(view), sql, nullptr, cabi::kQueryOrdered, 2, bounds, &items);
}

}  // namespace vm::database
