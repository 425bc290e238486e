/*
 * Fills series from items of data files by two routes. ItemSource::Refresh reads a file for its
 * own series; RefreshItemSources groups the due sources without a key item by file and fills each
 * group in one pass. Both open a DataContext, take item handles, let ReadFile walk the records in
 * key order with AddItemValue storing each value, and then release the handles while the context
 * is still open. Both also clear the series before reading and take away its due mark. Binding
 * opens a context as well and checks names through CheckItems.
 */
#include "chart/sources/item_source.h"

#include <map>
#include <vector>

#include "chart/component/chart_host.h"
#include "chart/control/interface_head.h"
#include "chart/messages/chart_errors.h"
#include "chart/object/chart_object.h"
#include "chart/series/series_collection.h"
#include "chart/sources/series_source.h"
#include "values/value.h"

namespace chart {
namespace {

constexpr uint32_t kTimeItem = 11;
constexpr uint32_t kDateItem = 14;
constexpr uint32_t kTimeFormat = 25;
constexpr uint32_t kDateFormat = 24;
constexpr uint16_t kNullFlags = 0x100 | 0x400;

// A context on the data files for the life of the holder.
class DataContext {
public:
    // files_ stays null when no context is begun, so the destructor ends only a context that this
    // object began.
    DataContext(cabi::ChartDataFiles* files, cabi::ChartWindowObject* window, uintptr_t context, bool begin)
        : files_(begin ? files : nullptr) {
        if (files_) files_->BeginContext(window, context);
    }
    ~DataContext() {
        if (files_) files_->EndContext();
    }
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

private:
    cabi::ChartDataFiles* files_;
};

// A refresh's context: the window object and the control's context value,
// while the host is bound.
DataContext RefreshContext(ChartObject& chart, cabi::ChartDataFiles* files) {
    const ControlReference& control = chart.Current().control;
    const bool bound = chart.WindowObject() && chart.Host() && chart.Host()->Flag() == 0;
    // Built directly in the caller's variable, as copying is deleted; begin and end therefore run
    // once each, and the context lasts as long as that variable.
    return DataContext(files, chart.WindowObject(), control ? control->ContextValue() : 0, bound);
}

// Describes a file by its name and key item for CheckDescriptor. It holds references to the
// strings, so both must outlive it.
class FileDescriptor final : public InterfaceHead<cabi::ChartFileDescriptor, 1> {
public:
    FileDescriptor(const std::u16string& file, const std::u16string& key) : file_(file), key_(key) {}
    const char16_t* FileName() override { return file_.c_str(); }
    uint32_t Zero1() override { return 0; }
    uint32_t Zero2() override { return 0; }
    const char16_t* KeyItem() override { return key_.c_str(); }
    uint32_t Options() override { return cabi::kReadFirstOption; }

private:
    const std::u16string& file_;
    const std::u16string& key_;
};

bool Empty(const char16_t* text) { return !text || !*text; }

// One item to read and the series it fills. The item is a counted reference that whoever fills the
// list must release; series and source are borrowed.
struct HeldItem {
    cabi::ChartDataItem* item;
    Series* series;
    SourceRoot* source;
};

// Reads the file by the key, every record's values into each series
// held; the file's position is restored after. False when a read failed:
// the records read before stay.
bool ReadFile(cabi::ChartDataFiles& files, const std::u16string& file, const std::u16string& key,
              const std::vector<HeldItem>& items, cabi::RegionalSettings* settings) {
    uintptr_t position = 0;
    const bool saved = files.SavePosition(&position, file.c_str(), 0) != 0;
    bool taken = true;
    for (uint32_t read = files.ReadFirst(file.c_str(), key.c_str(), cabi::kReadFirstOption); read && taken;
         read = files.ReadNext(file.c_str(), nullptr, cabi::kReadNextOption)) {
        // AddItemValue stands left of && so that it runs for each held series even after one has
        // refused a value. Swapped, the series after a full one would miss this record. The loop
        // ends once the record is done.
        for (const HeldItem& held : items) taken = AddItemValue(*held.item, *held.series, settings) && taken;
    }
    // A read that answers 0 may mean the end of the file or an error, and ReadFailed tells them
    // apart. It is asked before the position is restored, and not at all when a series took no
    // more values, which is no failure.
    const bool failed = taken && files.ReadFailed(file.c_str());
    if (saved) files.RestorePosition(position, cabi::kRestoreOption);
    return !failed;
}

}  // namespace

const char16_t* ItemSource::Text(int index) const {
    if (index == 0) return file_.c_str();
    return index == 1 ? item_.c_str() : index == 2 ? key_.c_str() : nullptr;
}

void ItemSource::SetTexts(const char16_t* const texts[3]) {
    file_ = texts[0] ? texts[0] : u"";
    item_ = texts[1] ? texts[1] : u"";
    key_ = texts[2] ? texts[2] : u"";
}

uint32_t ItemSource::Bind(const SourceSpec* spec, uint32_t* error) {
    if (!spec) return 0;
    // The texts are kept unchecked. Only the file name is required; an absent item or key leaves
    // the former one in place.
    if (spec->noLookup) {
        if (!spec->texts[0]) return 0;
        file_ = spec->texts[0];
        if (spec->texts[1]) item_ = spec->texts[1];
        if (spec->texts[2]) key_ = spec->texts[2];
        return 1;
    }
    cabi::ChartDataFiles* files = spec->chart ? spec->chart->DataFiles() : nullptr;
    if (!files) return 0;
    // Begun before the first question to the files and ended on each return below.
    const DataContext context(files, spec->chart->WindowObject(), 0, true);
    if (Empty(spec->texts[0]) || Empty(spec->texts[1])) {
        if (error) *error = Empty(spec->texts[0]) ? kNoSuchFile : kNoSuchItem;
        return 0;
    }
    if (!CheckItems(*files, *spec, error)) return 0;
    // File and item are taken over only once the check has passed; CheckItems has already set the
    // key.
    file_ = spec->texts[0];
    item_ = spec->texts[1];
    return 1;
}

// Answers 1 when the file and item may be bound. The file's status decides how much is tested: an
// ordinary file has its items looked up, a described file only if its descriptor is accepted, and
// an unchecked file is taken as it is. Any other status is reported as a missing file.
uint32_t ItemSource::CheckItems(cabi::ChartDataFiles& files, const SourceSpec& spec, uint32_t* error) {
    const std::u16string file = spec.texts[0], item = spec.texts[1];
    // Set before the status is asked, because the descriptor below refers to it.
    key_ = spec.texts[2] ? spec.texts[2] : u"";
    bool check = false;
    switch (files.FileStatus(file.c_str())) {
        case cabi::kOrdinaryFile: check = true; break;
        case cabi::kDescribedFile: {
            FileDescriptor descriptor(file, key_);
            check = files.CheckDescriptor(&descriptor) != 0;
            break;
        }
        case cabi::kUncheckedFile: break;
        default:
            if (error) *error = kNoSuchFile;
            return 0;
    }
    if (!check) return 1;
    if (!files.ItemExists(file.c_str(), item.c_str())) {
        if (error) *error = kNoSuchItem;
        return 0;
    }
    // An unknown key is dropped without an error: the source then reads by the file's default key
    // and can join the shared pass.
    if (!key_.empty() && !files.ItemExists(file.c_str(), key_.c_str())) key_.clear();
    return 1;
}

uint32_t ItemSource::Refresh(ChartObject* chart, int32_t seriesNumber) {
    // The base clears the series first, so the returns below leave it empty: with answer 1 when
    // there are no data files, with 0 when the item has no handle.
    if (!SourceRoot::Refresh(chart, seriesNumber)) return 0;
    const HeldSettings settings(chart->WindowObject());
    cabi::ChartDataFiles* files = chart->DataFiles();
    if (!files) return 1;
    const DataContext context = RefreshContext(*chart, files);
    cabi::ChartDataItem* item = files->ItemHandle(file_.c_str(), item_.c_str());
    if (!item) return 0;
    const std::u16string key = key_.empty() ? DefaultKey(*files, file_) : key_;
    const bool read = ReadFile(*files, file_, key, {{item, Owner(), this}}, settings.Get());
    item->Release();
    return read;
}

// A value is null if it cannot be read, if its code carries a null flag or if the item's indicator
// says so. It is still passed to the series, whose answer is returned: 0 ends the caller's
// reading.
uint32_t AddItemValue(cabi::ChartDataItem& item, Series& series, cabi::RegionalSettings* settings) {
    CXValue cell, indicator;
    const bool read = item.ReadValue(&cell, -1, 0) != 0;
    int32_t isNull = 0;
    // An indicator that cannot be read or converted counts as not null; the next test can still
    // make the value null.
    if (!item.ReadProperty(-1, cabi::kNullIndicator, &indicator, 0) || CXValue::nGetInt32(&indicator, &isNull))
        isNull = 0;
    if (!read || (cell.code & kNullFlags)) isNull = 1;
    const uint32_t type = item.Type();
    // Item type 14 gives format 24 and type 11 gives 25; the others give 0.
    const uint32_t format = type == kTimeItem ? kTimeFormat : type == kDateItem ? kDateFormat : 0;
    return series.AddFormatted(&cell, isNull != 0, format, settings);
}

// The text is returned as a string of its own, since the cell that was read ends with this call.
std::u16string DefaultKey(cabi::ChartDataFiles& files, const std::u16string& file) {
    CXValue cell;
    const char16_t* text = nullptr;
    if (!files.FileProperty(file.c_str(), -1, cabi::kDefaultKey, &cell, 0) || CXValue::nGetString(&cell, &text) ||
        !text)
        return u"";
    return text;
}

uint32_t RefreshItemSources(ChartObject* chart, SeriesCollection& collection, uint32_t* passes) {
    cabi::ChartDataFiles* files = chart ? chart->DataFiles() : nullptr;
    if (!files) return 0;
    const HeldSettings settings(chart->WindowObject());
    const DataContext context = RefreshContext(*chart, files);
    // The due item sources without a key item, by file in order of first use.
    std::vector<std::u16string> order;
    // The map sorts by file name, so `order` keeps the sequence in which the files were first met.
    std::map<std::u16string, std::vector<std::pair<ItemSource*, Series*>>> byFile;
    auto collect = [&](Series* series) {
        auto* source = series ? dynamic_cast<ItemSource*>(series->Source()) : nullptr;
        // A source with its own key needs another record order, so it is left out and stays due.
        if (!source || !source->Due() || !source->Key().empty()) return;
        auto& list = byFile[source->File()];
        if (list.empty()) order.push_back(source->File());
        list.push_back({source, series});
    };
    for (int32_t i = 0; i < collection.Count(); ++i) collect(collection.SeriesAt(i));
    // The labels series may read from the same file and then shares its pass.
    collect(collection.Labels());
    uint32_t all = 1;
    for (const std::u16string& file : order) {
        std::vector<HeldItem> held;
        for (const auto& [source, series] : byFile[file]) {
            cabi::ChartDataItem* item = files->ItemHandle(file.c_str(), source->Item().c_str());
            if (!item) break;
            // Cleared only once the item is found, so a source whose item has no handle keeps its
            // values and its due mark.
            series->Clear();
            held.push_back({item, series, source});
        }
        // A failed file turns the answer to 0, but the remaining files are still read.
        if (!ReadFile(*files, file, DefaultKey(*files, file), held, settings.Get())) all = 0;
        for (const HeldItem& h : held) {
            h.item->Release();
            // Done here because this route does not go through SourceRoot::Refresh, which
            // otherwise takes the mark away. It goes after a failed pass too.
            h.source->SetDue(false);
        }
        if (passes) ++*passes;
    }
    return all;
}

}  // namespace chart
