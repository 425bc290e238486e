/*
 * Browses the records of a data file for a report, in key order or in the order of the report's
 * sort list. Open chooses between two ways of working: the database is browsed live, or the
 * records are read once into entries_, with filter and sort keys applied, and replayed from there.
 * loaded_ records that choice, and ReadFirst, ReadNext and ReadPrevious follow it. An entry holds
 * a record number or a saved position of the database, depending on the file's type. Close gives
 * saved positions and the bounds filter back, so it has to follow Open.
 */
#include "report/run/record_set_source.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>

#include "abi/database_context.h"
#include "abi/report_vm_object.h"
#include "frame/errors/xerror.h"
#include "report/elements/job_requests.h"
#include "report/elements/report_object.h"
#include "report/run/decimal_text.h"
#include "report/run/run_engine.h"
#include "report/run/sort_key.h"
#include "report/run/wait_window.h"
#include "values/value.h"

namespace report {
namespace {

// The status an error object carries when nothing went wrong: an error object alone is no sign of
// failure.
constexpr uint32_t kNoError = 1;
constexpr uint32_t kReadErrorStatus = 3;
constexpr uint32_t kIdentity = 0, kObjectType = 12, kLogicalName = 20;
constexpr uint32_t kCountOption = 1;
// The first description version whose sort entries carry compiled code.
constexpr uint16_t kCompiledSortVersion = 58;
// These serve expressions and items that are not keys; a key item takes its folding from the
// file's own key options instead.
constexpr uint16_t kAscendingOptions = 0x08A0, kDescendingOptions = 0x04A0;

// The object type of files browsed by record number.
constexpr int32_t kBrowsedByNumber = 56;

// Object types of files whose records are addressed by number.
bool AddressedByNumber(int32_t type) { return type == 51 || type == 55 || type == 56; }

// Database item types that cannot be sorted on.
bool Unsortable(uint32_t databaseType) {
    return databaseType == 30 || databaseType == 18 || databaseType == 28 || databaseType == 29;
}

// Key options of the file's key as sort-key folding options.
uint16_t KeyFolding(uint32_t keyOptions) {
    // Each bit is carried over by itself: options of 5 give kSortFoldCase and kSortFoldAccents.
    return uint16_t((keyOptions & 1 ? kSortFoldCase : 0) | (keyOptions & 2 ? kSortDropIgnorable : 0) |
                    (keyOptions & 4 ? kSortFoldAccents : 0));
}

bool SameNoCase(const std::u16string& a, const std::u16string& b) {
    CXString left(a.c_str());
    return left.EqualsNoCaseText(b.c_str()) != 0;
}

bool SplitFileItem(const std::u16string& text, std::u16string& file, std::u16string& item) {
    // The split is at the first dot, so "A.B.C" gives file "A" and item "B.C". Without a dot both
    // outputs keep their content.
    const size_t dot = text.find(u'.');
    if (dot == std::u16string::npos) return false;
    file = text.substr(0, dot);
    item = text.substr(dot + 1);
    return true;
}

// The smallest or largest value of a type, for a bound not given.
void Extreme(uint32_t type, bool largest, CXValue& out) {
    // Types not listed leave the output as it was. Types 10, 11 and 13 get their limit as a
    // double, which ApplyBounds then converts to the item's own type; type 11 takes the float
    // range so that this conversion fits.
    switch (type) {
        case 1: CXValue::SetType1(&out, largest ? 1 : 0); return;
        case 2: CXValue::SetType2(&out, largest ? UINT8_MAX : 0); return;
        case 3: CXValue::SetType3(&out, largest ? UINT16_MAX : 0); return;
        case 4: CXValue::SetType4(&out, largest ? UINT32_MAX : 0); return;
        case 5: CXValue::SetType5(&out, largest ? UINT64_MAX : 0); return;
        case 6: CXValue::SetType6(&out, largest ? INT8_MAX : INT8_MIN); return;
        case 7: CXValue::SetType7(&out, largest ? INT16_MAX : INT16_MIN); return;
        case 8: CXValue::SetType8(&out, largest ? INT32_MAX : INT32_MIN); return;
        case 9: CXValue::SetType9(&out, largest ? INT64_MAX : INT64_MIN); return;
        case 10:
        case 12:
        case 13: CXValue::SetType12(&out, largest ? DBL_MAX : -DBL_MAX); return;
        case 11: CXValue::SetType12(&out, largest ? double(FLT_MAX) : -double(FLT_MAX)); return;
        default: break;
    }
    if (type < 17 || type > 23) return;
    // The text of one character 0 sorts as the empty text.
    const char16_t largestText[] = {0xFF, 0};
    CXValue::SetType18(&out, largest ? largestText : u"");
}

}  // namespace

int32_t ObjectType(const char16_t* text) {
    int32_t type = 0;
    if (!text || !*text) return -1;
    for (; *text; ++text) {
        // The limit is tested before the multiplication, so the number never exceeds 1000009 and
        // cannot overflow. Null, empty or non-digit text gives -1, which matches none of the types
        // tested here.
        if (*text < u'0' || *text > u'9' || type > 100000) return -1;
        type = type * 10 + (*text - u'0');
    }
    return type;
}

RecordSetSource::RecordSetSource(ReportObject* owner, ReportProxy* reportService, void* context)
    : DataSource(owner, reportService, context) {
    if (report) keyItem_ = report->browsedItem.GetText() ? report->browsedItem.GetText() : u"";
}

// Only the item objects are released here; saved positions and the bounds filter are left to
// Close.
RecordSetSource::~RecordSetSource() { ReleaseCriteria(); }

// Each criterion in the list owns one reference to its item object, if it has one.
void RecordSetSource::ReleaseCriteria() {
    for (Criterion& criterion : criteria_)
        if (criterion.item) criterion.item->Release();
    criteria_.clear();
}

// An empty key item means browsing without a key, and the report's bounds are then not applied.
void RecordSetSource::SetKeyItem(const char16_t* item) { keyItem_ = item ? item : u""; }
void RecordSetSource::SetName(const char16_t* newName) { name = newName ? newName : u""; }
// The loading loops run the real event through DataSource's version while they fill entries_.
// Passing every record here keeps the event from running a second time on records that were
// already accepted.
uint32_t RecordSetSource::RunFilterEvent(ReportObject*) { return 1; }

bool RecordSetSource::HasFilterEvent() const {
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    // The execution object takes the 64-bit identifier as its low and high halves.
    const uint64_t id = report->UniqueId();
    return execution && execution->HasEventCode(uint32_t(id), uint32_t(id >> 32), kFilterEvent);
}

// Called after a read that returned 0, to tell a failure from the plain absence of a record. A
// failure is merged into the service's error on the way.
bool RecordSetSource::ReadFailed() {
    CXError* error = Context()->LastError();
    if (!error || error->GetStatus() == kNoError) return false;
    MergeContextError();
    return true;
}

// Both arguments are ignored: the file is the one given to SetName.
uint32_t RecordSetSource::Open(const char16_t*, uint32_t) {
    cabi::DatabaseContext* context = Context();
    if (!context || !report) return 0;
    if (!context->BeginAccess(nullptr, 0)) {
        MergeContextError();
        return 0;
    }
    SelectionWaitWindow wait(report);
    // The opening proper is a method of its own so that its early returns all still reach
    // EndAccess.
    const uint32_t opened = OpenWithAccess();
    context->EndAccess();
    return opened;
}

uint32_t RecordSetSource::OpenWithAccess() {
    cabi::DatabaseContext* context = Context();
    const char16_t* type = context->ObjectInformation(name.GetText(), kObjectType);
    if (!type) {
        MergeContextError();
        return 0;
    }
    // Three types are remembered by record number, but only type 56 is also loaded by counting
    // through the numbers, and then only when there is no key item.
    recordNumberAddressing = AddressedByNumber(ObjectType(type)) ? 1 : 0;
    byNumber_ = ObjectType(type) == kBrowsedByNumber;
    const char16_t* logical = context->ObjectInformation(name.GetText(), kLogicalName);
    logicalName_ = logical ? logical : u"";
    if (report->sortList.empty()) return OpenUnsorted();
    return LoadSorted();
}

uint32_t RecordSetSource::OpenUnsorted() {
    cabi::DatabaseContext* context = Context();
    if (keyItem_.empty() && byNumber_) return LoadByNumber();
    if (!keyItem_.empty() && !ApplyBounds()) return 0;
    const bool filter = HasFilterEvent();
    // With nothing to leave out, no record is read here: the database gives the count and the
    // later reads browse live.
    if (!boundsActive_ && !filter) {
        recordCount = int32_t(context->RecordCount(name.GetText(), kCountOption));
        return 1;
    }
    recordCount = 0;
    int32_t& read = ReadCounter();
    read = 0;
    const char16_t* key = keyItem_.c_str();
    uint32_t found = context->ReadFirst(name.GetText(), key, cabi::kReadNoLock);
    // An empty file is no failure: the loop is skipped and the source opens with a count of 0.
    if (!found && ReadFailed()) return 0;
    // A filter forces loading, since its answers must be remembered. With bounds alone this loop
    // just counts, and ReadFirst starts the live browse afresh.
    if (filter) loaded_ = true;
    for (; found && !context->IsOut(name.GetText()); found = context->ReadNext(name.GetText(), key, cabi::kReadNoLock)) {
        ++read;
        if (filter) {
            const uint32_t answer = DataSource::RunFilterEvent(report);
            // Answer 2 ends the selection but keeps the records stored so far; an answer other
            // than 1 or 2 leaves out this record alone. No sort keys are stored, because load
            // order is the final order here.
            if (answer == 2) return 1;
            if (answer != 1) continue;
            if (!StoreRecord(false)) return 0;
        }
        ++recordCount;
    }
    return ReadFailed() ? 0 : 1;
}

// Returns 0 on a failure, 1 to go on whether the record was kept or filtered out, and 2 when the
// filter ends the selection.
uint32_t RecordSetSource::LoadCurrent(bool filter) {
    ++ReadCounter();
    const uint32_t answer = filter ? DataSource::RunFilterEvent(report) : 1;
    if (answer == 2) return 2;
    if (answer != 1) return 1;
    if (!StoreRecord(true)) {
        ReadCounter() = 0;
        return 0;
    }
    ++recordCount;
    return 1;
}

// The engine's count of records read (NbEnrLu) runs while the records
// load; a source on no engine counts for nobody.
int32_t& RecordSetSource::ReadCounter() {
    return report && report->runEngine ? report->runEngine->recordsRead : unseenReads_;
}

uint32_t RecordSetSource::LoadByNumber() {
    cabi::DatabaseContext* context = Context();
    if (!BuildCriteria()) return 0;
    loaded_ = true;
    recordCount = 0;
    ReadCounter() = 0;
    const bool filter = HasFilterEvent();
    for (uint64_t number = 1;; ++number) {
        // A number that gives no record without an error does not end the loop: IsOut does.
        // Numbers start at 1.
        if (!context->ReadByNumber(name.GetText(), number) && ReadFailed()) return 0;
        if (context->IsOut(name.GetText())) break;
        // A record whose state is 0 is passed over before it is counted as read or shown to the
        // filter.
        if (!context->RecordState(name.GetText())) continue;
        const uint32_t loaded = LoadCurrent(filter);
        if (loaded == 0) return 0;
        if (loaded == 2) break;
    }
    // When called without a sort list there are no criteria, every comparison is a tie and the
    // number order stays.
    SortLoaded();
    return 1;
}

uint32_t RecordSetSource::LoadSorted() {
    cabi::DatabaseContext* context = Context();
    // Must come before any record is stored, because CriterionKey reads linked items through the
    // paths this fills in.
    ResolveLinkedSortItems();
    if (keyItem_.empty() && byNumber_) return LoadByNumber();
    // The bounds must be in place before the first read, so that the loop meets only the records
    // within them.
    if (!keyItem_.empty() && !ApplyBounds()) return 0;
    if (!BuildCriteria()) return 0;
    const char16_t* key = keyItem_.c_str();
    uint32_t found = context->ReadFirst(name.GetText(), key, cabi::kReadNoLock);
    if (!found && ReadFailed()) return 0;
    loaded_ = true;
    recordCount = 0;
    ReadCounter() = 0;
    const bool filter = HasFilterEvent();
    for (; found && !context->IsOut(name.GetText()); found = context->ReadNext(name.GetText(), key, cabi::kReadNoLock)) {
        const uint32_t loaded = LoadCurrent(filter);
        if (loaded == 0) return 0;
        if (loaded == 2) break;
    }
    // found is 0 only when a read brought nothing. Leaving the loop through IsOut or a filter's
    // stop keeps it set, and the error is then not consulted.
    if (!found && ReadFailed()) return 0;
    SortLoaded();
    return 1;
}

void RecordSetSource::SortLoaded() {
    // Equal keys keep their load order.
    std::stable_sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        for (size_t n = 0; n < criteria_.size(); ++n) {
            // The first criterion that differs decides. Its direction is part of its options, so
            // the result is not reversed here.
            const int order = CompareSortKeys(a.keys[n], b.keys[n], criteria_[n].options);
            if (order) return order < 0;
        }
        return false;
    });
    // The keys serve the sort alone; replaying the records needs just their identities.
    for (Entry& entry : entries_) entry.keys.clear();
    ReadCounter() = 0;
}

uint32_t RecordSetSource::ApplyBounds() {
    // A bound counts when its word is set and its value has a type. With neither, the method
    // succeeds and boundsActive_ stays false.
    const bool lower = report->minimumBoundWord && report->lowerBound.Type();
    const bool upper = report->maximumBoundWord && report->upperBound.Type();
    if (!lower && !upper) return 1;
    cabi::DatabaseContext* context = Context();
    cabi::DatabaseItem* item = context->ItemObject(name.GetText(), keyItem_.c_str());
    if (!item) {
        MergeContextError();
        return 0;
    }
    const uint32_t type = item->ValueType();
    item->Release();
    CXValue low, high;
    if (lower) CXValue::CopyTo(&report->lowerBound, &low);
    else Extreme(type, false, low);
    // A missing side is filled with the extreme of the item's type: for a type 3 item with only a
    // lower bound of 10, the range is 10 to 65535.
    if (upper) CXValue::CopyTo(&report->upperBound, &high);
    else Extreme(type, true, high);
    // Both ends must have the item's own type before they reach the filter; results of 100 and
    // above mean the conversion failed.
    if (CXValue::ConvertTo(&low, type) >= 100 || CXValue::ConvertTo(&high, type) >= 100) return 0;
    boundsPosition_ = context->SavePosition(name.GetText(), keyItem_.c_str());
    // Set before the filter is tried, so that Close gives the saved position back even when the
    // filter is refused.
    boundsActive_ = true;
    if (context->SetBoundsFilter(name.GetText(), keyItem_.c_str(), &low, &high)) return 1;
    MergeContextError();
    return 0;
}

std::u16string RecordSetSource::Identity(const char16_t* file) {
    const char16_t* identity = Context()->ObjectInformation(file, kIdentity);
    return identity ? identity : u"";
}

// A link description line: fields 1 and 2 a file and its key, 4 and 5 the
// linked file and its item.
void RecordSetSource::ResolveLinkedSortItems() {
    cabi::DatabaseContext* context = Context();
    const std::u16string own = Identity(name.GetText());
    for (ReportObject::SortEntry& entry : report->sortList) {
        std::u16string file, itemName;
        // An entry that already has a path is left alone, so opening again does not resolve it
        // twice. Text without a dot is an expression and gets no path.
        if (!entry.linkPath.empty() || !SplitFileItem(entry.text, file, itemName)) continue;
        if (!context->ItemExists(file.c_str(), itemName.c_str())) continue;
        const std::u16string identity = Identity(file.c_str());
        if (identity.empty()) continue;
        // An item of the browsed file itself needs no link: its path is its own text.
        if (identity == own) {
            entry.linkPath = entry.text;
            continue;
        }
        const char16_t* description = context->LinkDescription(name.GetText());
        if (!description) continue;
        // The description is copied first because the database's text is freed on the next line.
        const std::u16string links = description;
        context->FreeText(description);
        for (size_t start = 0; start < links.size();) {
            // The minimum covers a last line without a line break, where find gives npos.
            const size_t end = std::min(links.find(u'\n', start), links.size());
            std::vector<std::u16string> fields;
            // Running up to and including the end keeps an empty last field: "a" followed by a tab
            // gives two fields, the second empty.
            for (size_t field = start; field <= end;) {
                const size_t tab = std::min(links.find(u'\t', field), end);
                fields.push_back(links.substr(field, tab - field));
                field = tab + 1;
            }
            start = end + 1;
            if (fields.size() < 6) continue;
            const bool first = SameNoCase(fields[1], identity), second = SameNoCase(fields[4], identity);
            if (!first && !second) continue;
            // The link may name the sort item's file on either side, so the key is taken from that
            // side and the link item from the other.
            const std::u16string& linkItem = first ? fields[5] : fields[2];
            const std::u16string& key = first ? fields[2] : fields[5];
            // Sorting ORDERS by CLIENT.NAME, with a link between ORDERS.CLIENTID and CLIENT.ID,
            // gives "ORDERS.CLIENTID", a tab, then "CLIENT.ID.NAME". When the sort item is the key
            // itself the last part is left off.
            entry.linkPath = std::u16string(name.GetText()) + u"." + linkItem + u"\t" + identity + u"." + key;
            if (!SameNoCase(itemName, key)) entry.linkPath += u"." + itemName;
            // The first link that fits is used, even if others join the same file.
            break;
        }
    }
}

uint32_t RecordSetSource::BuildCriteria() {
    ReleaseCriteria();
    cabi::DatabaseContext* context = Context();
    std::vector<ReportObject::SortEntry>& list = report->sortList;
    // n advances only past entries that are kept. Since an erase happens at n, the indexes already
    // stored in earlier criteria stay right.
    for (size_t n = 0; n < list.size();) {
        const ReportObject::SortEntry& entry = list[n];
        Criterion criterion{n};
        criterion.options = entry.ascending ? kAscendingOptions : kDescendingOptions;
        std::u16string file, itemName;
        // Text that does not name an existing item is taken as an expression and gets a sorting
        // procedure.
        if (SplitFileItem(entry.text, file, itemName) && context->ItemExists(file.c_str(), itemName.c_str())) {
            criterion.item = context->ItemObject(file.c_str(), itemName.c_str());
            if (!criterion.item) {
                MergeContextError();
                return 0;
            }
            if (Unsortable(criterion.item->DatabaseType())) {
                criterion.item->Release();
                // entry refers to the element being erased, so nothing may use it after this. The
                // next entry moves into place n, and the loop looks at n again.
                list.erase(list.begin() + std::ptrdiff_t(n));
                continue;
            }
            criterion.type = uint16_t(criterion.item->ValueType());
            if (criterion.item->IsKey()) {
                cabi::DatabaseFile* owner = context->FileObject(file.c_str());
                const uint32_t keyOptions = owner ? owner->KeyOptions(itemName.c_str()) : 0;
                if (owner) owner->Release();
                // The key's own folding is applied so that case, accents and ignorable characters
                // weigh in the sort as the key's options ask.
                criterion.options = uint16_t((entry.ascending ? kSortAscending : kSortDescending) | KeyFolding(keyOptions));
            }
        } else {
            // The number is the entry's place from 1: the second entry of a report named Invoice
            // gives "Invoice._SORTING_PROC_2". Descriptions older than kCompiledSortVersion have
            // the expression's text compiled under that name.
            const std::u16string procedureName = std::u16string(report->GetName() ? report->GetName() : u"") +
                                                 u"._SORTING_PROC_" + DecimalText(int64_t(n + 1));
            criterion.procedure = report->descriptionVersion >= kCompiledSortVersion
                                      ? LoadSortingCode(procedureName, entry)
                                      : CompileExpression(procedureName, entry.text.c_str(), uint32_t(n + 1));
            if (!criterion.procedure) return 0;
        }
        criteria_.push_back(criterion);
        ++n;
    }
    return 1;
}

// Descriptions from version 58 carry each expression's sorting procedure
// compiled: the VM makes it from that code.
uint32_t RecordSetSource::LoadSortingCode(const std::u16string& procedureName, const ReportObject::SortEntry& entry) {
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    if (!execution) return 0;
    return execution->LoadCompiledProcedure(procedureName.c_str(), entry.code.data(), uint32_t(entry.code.size()),
                                            ServiceError());
}

uint32_t RecordSetSource::RunSortingProcedure(uint32_t procedure, CXValue* out) {
    cabi::ReportVMObject* execution = report->GetExecutionObject();
    // A stopping job runs no more sorting code. The 0 makes CriterionKey fail, which ends a load
    // in progress.
    if (!execution || JobStopping(report)) return 0;
    execution->PushCallContext();
    return execution->RunProcedure(procedure, out, ServiceError()) ? 1 : 0;
}

uint32_t RecordSetSource::CriterionKey(const Criterion& criterion, std::vector<uint8_t>& key) {
    const ReportObject::SortEntry& entry = report->sortList[criterion.entry];
    CXValue value;
    if (criterion.item) {
        const std::u16string& read = entry.linkPath.empty() ? entry.text : entry.linkPath;
        // A linked record that is not there sorts as an empty value.
        if (!GetItemValue(read.c_str(), &value)) {
            // Separates a missing linked record, which still gets a key, from a read error, which
            // ends the load.
            if (ReadFailed()) return 0;
            CXValue::Clear(&value);
        }
        key = SortKey(value, criterion.type, criterion.options);
        return 1;
    }
    if (!RunSortingProcedure(criterion.procedure, &value)) return 0;
    // A procedure has no item type to impose, so type 0 is passed, where an item's key is built
    // with the type from BuildCriteria.
    key = SortKey(value, 0, criterion.options);
    return 1;
}

uint32_t RecordSetSource::StoreRecord(bool withKeys) {
    cabi::DatabaseContext* context = Context();
    Entry entry{0, {}};
    if (withKeys) {
        // The keys come before the position is saved, so a key that fails leaves no handle behind
        // to be freed.
        entry.keys.resize(criteria_.size());
        for (size_t n = 0; n < criteria_.size(); ++n)
            if (!CriterionKey(criteria_[n], entry.keys[n])) return 0;
    }
    if (recordNumberAddressing) {
        entry.identity = context->CurrentRecordNumber(name.GetText());
    } else {
        const uintptr_t handle = context->SavePosition(name.GetText(), keyItem_.c_str());
        if (!handle) {
            MergeContextError();
            return 0;
        }
        // The handle shares the field with record numbers; recordNumberAddressing tells which it
        // is, and ReadAtPosition and Close convert it back.
        entry.identity = int64_t(intptr_t(handle));
    }
    entries_.push_back(std::move(entry));
    return 1;
}

uint32_t RecordSetSource::ReadAtPosition() {
    // -1 and the size of the list are resting places before the first and after the last record;
    // both read nothing.
    if (position_ < 0 || size_t(position_) >= entries_.size()) return 0;
    cabi::DatabaseContext* context = Context();
    const int64_t identity = entries_[size_t(position_)].identity;
    // The position is restored without the free flag, so the same record can be read again until
    // Close frees the handle.
    const uint32_t found = recordNumberAddressing ? context->ReadByNumber(name.GetText(), uint64_t(identity))
                                                  : context->UsePosition(uintptr_t(identity), cabi::kPositionRestore);
    if (!found) MergeContextError();
    return found;
}

uint32_t RecordSetSource::ReadFirst() {
    if (loaded_) {
        position_ = 0;
        return ReadAtPosition();
    }
    cabi::DatabaseContext* context = Context();
    if (!context) return 0;
    if (context->ReadFirst(name.GetText(), keyItem_.c_str(), cabi::kReadNoLock)) return 1;
    CXError* error = context->LastError();
    // No record and no error is an empty selection: the method returns 0 and the job goes on.
    if (!error || error->GetStatus() == kNoError) return 0;
    // The status is changed before the merge so that the service's error carries it. A real read
    // error then closes the source and asks the job to stop.
    error->SetStatus(kReadErrorStatus);
    MergeContextError();
    Close();
    RequestJobStop(report);
    return 0;
}

uint32_t RecordSetSource::ReadNext(uint32_t) {
    if (loaded_) {
        // The position stops one past the end. With 3 entries, ReadNext from 2 goes to 3 and
        // returns 0, and ReadPrevious then comes back to 2, the last record.
        if (position_ < int32_t(entries_.size())) ++position_;
        return ReadAtPosition();
    }
    cabi::DatabaseContext* context = Context();
    return context && context->ReadNext(name.GetText(), keyItem_.c_str(), cabi::kReadNoLock) ? 1 : 0;
}

uint32_t RecordSetSource::ReadPrevious() {
    if (loaded_) {
        if (position_ >= 0) --position_;
        return ReadAtPosition();
    }
    cabi::DatabaseContext* context = Context();
    return context && context->ReadPrevious(name.GetText(), keyItem_.c_str(), cabi::kReadNoLock) ? 1 : 0;
}

void RecordSetSource::Close() {
    cabi::DatabaseContext* context = Context();
    if (!context) return;
    if (!recordNumberAddressing) {
        // Saved positions are held by the database and must each be freed once; emptying the list
        // keeps a second Close from freeing them again. Record numbers hold nothing there.
        for (const Entry& entry : entries_) context->UsePosition(uintptr_t(entry.identity), cabi::kPositionFree);
        entries_.clear();
    }
    if (!boundsActive_) return;
    context->CancelBoundsFilter(name.GetText());
    context->UsePosition(boundsPosition_, cabi::kPositionBounds | cabi::kPositionFree);
    // ReadFirst closes the source itself on an error, so a later Close must find the bounds
    // already gone.
    boundsActive_ = false;
}

uint32_t RecordSetSource::GetItemValue(const char16_t* item, CXValue* out) {
    return ReadLinkedItem(item, name.GetText(), out);
}

// Group and break values: the key item, or a sort criterion's value.
uint32_t RecordSetSource::GetControlValue(const char16_t* control, CXValue* out) {
    if (!control || !report) return 0;
    const std::u16string text = control;
    std::u16string file, itemName;
    // The file part may be the name the source was opened with or its logical name, in any case of
    // letters.
    if (!keyItem_.empty() && SplitFileItem(text, file, itemName) && SameNoCase(itemName, keyItem_) &&
        (SameNoCase(file, name.GetText() ? name.GetText() : u"") || SameNoCase(file, logicalName_)))
        return ReadItemValue(file.c_str(), itemName.c_str(), out);
    for (const Criterion& criterion : criteria_) {
        const ReportObject::SortEntry& entry = report->sortList[criterion.entry];
        // The control is matched against the entry's original text, not its link path; the path is
        // used only for the read.
        if (!SameNoCase(entry.text, text)) continue;
        if (criterion.item) return GetItemValue((entry.linkPath.empty() ? entry.text : entry.linkPath).c_str(), out);
        // An expression has no stored value, since its key was dropped after the sort, so its
        // procedure runs again on the current record.
        return RunSortingProcedure(criterion.procedure, out);
    }
    return 0;
}

}  // namespace report
