/*
 * Keeps table contents in one process-wide registry and hands out heap objects that read them. An
 * element starts its own TableState, and its browses and their columns share it, so a move through
 * a browse changes the row that the element reports and the columns read. Contents are held by
 * shared pointer to const, so an element already handed out keeps its data when its name is set
 * again or removed. The registry lock covers the map and the request log.
 */
#include "vm/reports/table_elements.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "abi/table_element.h"
#include "frame/errors/xerror.h"
#include "values/value.h"
#include "vm/procedures/procedure_run.h"

namespace vm {
namespace {

constexpr uint32_t kFailedStatus = 3;

struct Tables {
    std::mutex lock;
    std::map<std::u16string, std::shared_ptr<TableData>, procedures::NoCaseLess> byName;
    std::vector<std::string> requests;
};

// Allocated once and not deleted, so code that runs during program exit can still use it.
Tables& TheTables() {
    static auto* tables = new Tables;
    return *tables;
}

// Column, Browse and Element objects all count here.
std::atomic<int32_t> gLive{0};

uint32_t Fail(CXError* error) {
    if (error) error->SetStatus(kFailedStatus);
    return 0;
}

void StoreNumber(int64_t number, cabi::ValueCell* out) { procedures::StoreInCell(procedures::Value{number}, out); }

// The element and its browse share the current row.
struct TableState {
    std::shared_ptr<const TableData> data;
    int32_t row = 0;  // from 1; 0 before the first
    // Index into data->selected of the next row to hand out, not a row number.
    size_t selection = 0;
};

class Column final : public cabi::TablePart {
public:
    Column(std::shared_ptr<TableState> state, size_t index) : state_(std::move(state)), index_(index) { ++gLive; }
    ~Column() { --gLive; }
    // A copy would skip the count in the constructor yet still be subtracted by the destructor.
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    void Release() override { delete this; }
    uint32_t ReadProperty(uint32_t code, cabi::ValueCell* out, CXError* error) override {
        const TableColumn& column = state_->data->columns[index_];
        // Type, kind and visibility belong to the column, so they are answered before the row
        // check, even on row 0.
        if (code == cabi::kPropertyType) return StoreNumber(column.type, out), 1;
        if (code == cabi::kPropertyKind) return StoreNumber(column.kind, out), 1;
        if (code == cabi::kPropertyVisible) return procedures::StoreInCell(procedures::Value{column.visible}, out), 1;
        const auto& rows = state_->data->rows;
        if (state_->row < 1 || size_t(state_->row) > rows.size()) return Fail(error);
        const std::vector<procedures::Value>& row = rows[size_t(state_->row) - 1];
        // A row may hold fewer values than there are columns: with 3 columns and 2 values, the
        // last column reads as a default Value.
        const procedures::Value value = index_ < row.size() ? row[index_] : procedures::Value{};
        if (code == cabi::kPropertyValue) return procedures::StoreInCell(value, out), 1;
        if (code == cabi::kPropertyAlternative) return procedures::StoreInCell(procedures::Value{value.Text()}, out), 1;
        return Fail(error);
    }

private:
    std::shared_ptr<TableState> state_;
    size_t index_;
};

class Browse final : public cabi::TableBrowse {
public:
    explicit Browse(std::shared_ptr<TableState> state) : state_(std::move(state)) { ++gLive; }
    ~Browse() { --gLive; }
    Browse(const Browse&) = delete;
    Browse& operator=(const Browse&) = delete;

    void Release() override { delete this; }
    // The new row is worked out aside and kept only when allowed. With 3 rows, next from 3 gives 4
    // and is refused, leaving row 3; next from 0 gives 1. On an empty table first is refused too.
    // kBrowseEnd succeeds and puts the browse back to row 0.
    uint32_t Move(uint32_t code) override {
        const int32_t count = int32_t(state_->data->rows.size());
        int32_t row = state_->row;
        if (code == cabi::kBrowseFirst) row = 1;
        else if (code == cabi::kBrowseNext) row += 1;
        else if (code == cabi::kBrowsePrevious) row -= 1;
        else row = 0;
        const uint32_t moved = code == cabi::kBrowseEnd || (row >= 1 && row <= count) ? 1 : 0;
        if (moved) state_->row = row;
        RecordTableRequest("move " + std::to_string(code) + ": " + std::to_string(moved));
        return moved;
    }
    // Logged before the check, so refused rows appear as well. -1 means before the first row and
    // succeeds, while 0 is refused.
    uint32_t GoToRow(int32_t row) override {
        RecordTableRequest("go to " + std::to_string(row));
        if (row == -1) {
            state_->row = 0;
            return 1;
        }
        if (row < 1 || size_t(row) > state_->data->rows.size()) return 0;
        state_->row = row;
        return 1;
    }
    uint32_t HasRows() override { return state_->data->rows.empty() ? 0 : 1; }
    int32_t FirstSelectedRow() override {
        state_->selection = 0;
        return NextSelectedRow();
    }
    // Selected rows {4, 2} come out as 4, 2, then -1 on further calls. The current row does not
    // move.
    int32_t NextSelectedRow() override {
        const std::vector<int32_t>& selected = state_->data->selected;
        return state_->selection < selected.size() ? selected[state_->selection++] : -1;
    }
    uint32_t ColumnCount() override { return uint32_t(state_->data->columns.size()); }
    cabi::TablePart* ColumnByIndex(uint32_t index) override {
        return index < state_->data->columns.size() ? new (std::nothrow) Column(state_, index) : nullptr;
    }
    cabi::TablePart* ColumnByName(const char16_t* name) override {
        const std::vector<TableColumn>& columns = state_->data->columns;
        for (size_t i = 0; name && i < columns.size(); ++i)
            if (!procedures::NoCaseLess()(columns[i].name, name) && !procedures::NoCaseLess()(name, columns[i].name))
                return new (std::nothrow) Column(state_, i);
        return nullptr;
    }

private:
    std::shared_ptr<TableState> state_;
};

class Element final : public cabi::TableElement {
public:
    explicit Element(std::shared_ptr<const TableData> data) : state_(std::make_shared<TableState>()) {
        state_->data = std::move(data);
        ++gLive;
    }
    ~Element() { --gLive; }
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    void Release() override { delete this; }
    // The element's current row (1) and its row count (26).
    uint32_t ReadProperty(uint32_t code, cabi::ValueCell* out, CXError* error) override {
        // A nonzero reportedRow hides the real position here but not from the columns: with
        // reportedRow 7 and row 2 this answers 7, while columns read row 2.
        if (code == cabi::kPropertyValue)
            return StoreNumber(state_->data->reportedRow ? state_->data->reportedRow : state_->row, out), 1;
        if (code == cabi::kPropertyRowCount) return StoreNumber(int64_t(state_->data->rows.size()), out), 1;
        return Fail(error);
    }
    uint32_t ElementKind() override { return state_->data->kind; }
    uint32_t ElementType() override { return state_->data->elementType; }
    cabi::TableBrowse* GetBrowse() override { return new (std::nothrow) Browse(state_); }

private:
    std::shared_ptr<TableState> state_;
};

// Cuts at the first dot: A.B.C gives B.C, and a name without a dot stays whole.
std::u16string OwnName(const std::u16string& fullName) {
    const size_t dot = fullName.find(u'.');
    return dot == std::u16string::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

void SetTableElement(const std::u16string& fullName, TableData data) {
    std::lock_guard hold(TheTables().lock);
    TheTables().byName[fullName] = std::make_shared<TableData>(std::move(data));
}

void RemoveTableElements() {
    std::lock_guard hold(TheTables().lock);
    TheTables().byName.clear();
    TheTables().requests.clear();
}

cabi::TableElement* FindTableElement(const std::u16string& fullName) {
    std::lock_guard hold(TheTables().lock);
    auto found = TheTables().byName.find(fullName);
    // The Element takes its share of the data while the lock is held, so a removal cannot free it
    // in between.
    return found == TheTables().byName.end() ? nullptr : new (std::nothrow) Element(found->second);
}

cabi::TableElement* FindTableElementByOwnName(const std::u16string& name) {
    std::lock_guard hold(TheTables().lock);
    const procedures::NoCaseLess less;
    // Goes in the map's order of full names, not the order of setting: A.T is found before B.T.
    for (const auto& [fullName, data] : TheTables().byName)
        if (!less(OwnName(fullName), name) && !less(name, OwnName(fullName))) return new (std::nothrow) Element(data);
    return nullptr;
}

int32_t LiveTableElements() { return gLive; }

std::vector<std::string> TableRequests() {
    std::lock_guard hold(TheTables().lock);
    return TheTables().requests;
}

// Takes the registry lock, which is not recursive, so do not call it while holding that lock.
void RecordTableRequest(const std::string& line) {
    std::lock_guard hold(TheTables().lock);
    TheTables().requests.push_back(line);
}

}  // namespace vm
