#include "vm/windows/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "abi/value_cell.h"

#include "vm/values/argument_cells.h"

namespace vm {
namespace {

constexpr uint32_t kIntegerType = 8;
constexpr uint32_t kRealType = 12;
constexpr uint32_t kTextType = 18;
constexpr uint32_t kDateType = 24;
constexpr uint32_t kTimeType = 25;
constexpr uint32_t kTimeItem = 11;
constexpr uint32_t kDateItem = 14;

class DataItem final : public cabi::ChartDataItem {
public:
    DataItem(DataFiles& files, std::u16string file, std::u16string item)
        : files_(files), file_(std::move(file)), item_(std::move(item)) {
        ++files_.liveItems;
    }
    int32_t Release() override {
        --files_.liveItems;
        delete this;
        return 0;
    }
    uint32_t ReadValue(cabi::ValueCell* out, int32_t, uint32_t) override {
        bool isNull = false;
        return files_.ReadItem(file_, item_, out, &isNull);
    }
    uint32_t ReadProperty(int32_t, uint32_t property, cabi::ValueCell* out, uint32_t) override {
        bool isNull = false;
        if (property != cabi::kNullIndicator || !files_.ReadItem(file_, item_, nullptr, &isNull)) return 0;
        const int32_t word = isNull ? 1 : 0;
        return vm::values::FillArgumentCell(out, &word, kIntegerType, kIntegerType) < 100;
    }
    uint32_t Type() override { return files_.ItemType(file_, item_); }

private:
    DataFiles& files_;
    std::u16string file_, item_;
};

bool IsNumber(const std::u16string& text, double* out) {
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F) return false;
        narrow += char(c);
    }
    char* end = nullptr;
    *out = std::strtod(narrow.c_str(), &end);
    return !narrow.empty() && end && *end == 0;
}

}  // namespace

void DataFiles::BeginContext(cabi::ChartWindowObject*, uintptr_t context) {
    ++openContexts;
    lastContext = context;
}

uint32_t DataFiles::FileStatus(const char16_t* file) {
    const auto found = files.find(file ? file : u"");
    return found == files.end() ? 2 : found->second.status;
}

uint32_t DataFiles::CheckDescriptor(cabi::ChartFileDescriptor* descriptor) {
    ++describedChecks;
    return descriptor && descriptor->ComponentNumber() == 6 && descriptor->Options() == cabi::kReadFirstOption &&
           files.count(descriptor->FileName()) && acceptDescriptors;
}

uint32_t DataFiles::ItemExists(const char16_t* file, const char16_t* item) { return ItemType(file, item ? item : u"") != 0; }

uint32_t DataFiles::ItemType(const std::u16string& file, const std::u16string& item) const {
    const auto found = files.find(file);
    if (found == files.end()) return 0;
    for (const auto& [name, type] : found->second.items)
        if (name == item) return type ? type : 1;
    return 0;
}

cabi::ChartDataItem* DataFiles::ItemHandle(const char16_t* file, const char16_t* item) {
    if (!file || !item || !ItemType(file, item)) return nullptr;
    return new DataItem(*this, file, item);
}

uint32_t DataFiles::SavePosition(uintptr_t* state, const char16_t* file, uint32_t) {
    if (!state || !file) return 0;
    saved_.push_back({file, cursors_[file]});
    *state = saved_.size();
    return 1;
}

uint32_t DataFiles::RestorePosition(uintptr_t state, uint32_t) {
    if (state < 1 || state > saved_.size()) return 0;
    cursors_[saved_[state - 1].first] = saved_[state - 1].second;
    return 1;
}

uint32_t DataFiles::FileProperty(const char16_t* file, int32_t, uint32_t property, cabi::ValueCell* out, uint32_t) {
    const auto found = files.find(file ? file : u"");
    if (found == files.end() || property != cabi::kDefaultKey || found->second.defaultKey.empty()) return 0;
    const char16_t* key = found->second.defaultKey.c_str();
    return vm::values::FillArgumentCell(out, &key, kTextType, kTextType) < 100;
}

uint32_t DataFiles::ReadFirst(const char16_t* file, const char16_t* key, uint32_t) {
    const auto found = files.find(file ? file : u"");
    if (found == files.end()) return 0;
    ++passes;
    const DataFile& data = found->second;
    Cursor cursor;
    cursor.order.resize(data.records.size());
    std::iota(cursor.order.begin(), cursor.order.end(), 0);
    const std::u16string byKey = key ? key : u"";
    auto text = [&](size_t i) {
        const auto value = data.records[i].find(byKey);
        return value == data.records[i].end() || !value->second ? std::u16string() : *value->second;
    };
    if (!byKey.empty()) std::stable_sort(cursor.order.begin(), cursor.order.end(), [&](size_t a, size_t b) { return text(a) < text(b); });
    cursor.on = !cursor.order.empty();
    cursors_[file] = cursor;
    return cursor.on;
}

uint32_t DataFiles::ReadNext(const char16_t* file, const char16_t*, uint32_t) {
    Cursor& cursor = cursors_[file ? file : u""];
    if (!cursor.on) return 0;
    const auto found = files.find(file);
    const std::optional<size_t> failAfter = found == files.end() ? std::nullopt : found->second.failAfter;
    cursor.failed = failAfter && cursor.at + 1 >= *failAfter;
    cursor.on = !cursor.failed && ++cursor.at < cursor.order.size();
    return cursor.on;
}

uint32_t DataFiles::ReadFailed(const char16_t* file) { return cursors_[file ? file : u""].failed; }

bool DataFiles::ReadItem(const std::u16string& file, const std::u16string& item, cabi::ValueCell* out, bool* isNull) {
    const auto found = files.find(file);
    const auto cursor = cursors_.find(file);
    if (found == files.end() || cursor == cursors_.end() || !cursor->second.on) return false;
    const auto& record = found->second.records[cursor->second.order[cursor->second.at]];
    const auto value = record.find(item);
    *isNull = value == record.end() || !value->second;
    if (*isNull || !out) return true;
    const std::u16string& text = *value->second;
    const uint32_t type = ItemType(file, item);
    const char16_t* pointer = text.c_str();
    double real = 0;
    if (type == kDateItem) return vm::values::FillArgumentCell(out, &pointer, kTextType, kDateType) < 100;
    if (type == kTimeItem) return vm::values::FillArgumentCell(out, &pointer, kTextType, kTimeType) < 100;
    if (IsNumber(text, &real)) return vm::values::FillArgumentCell(out, &real, kRealType, kRealType) < 100;
    return vm::values::FillArgumentCell(out, &pointer, kTextType, kTextType) < 100;
}

}  // namespace vm
