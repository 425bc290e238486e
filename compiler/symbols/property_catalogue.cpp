#include "compiler/symbols/property_catalogue.h"

#include <new>

#include "compiler/service/compile_lock.h"
#include "compiler/symbols/name_folding.h"
#include "compiler/symbols/name_hash_table.h"
#include "compiler/symbols/property_entry.h"
#include "compiler/symbols/source_span.h"

namespace compiler {
namespace {

constexpr uint32_t kHiddenFlag = 0x800;
constexpr uint8_t kModeAOff = 8;
constexpr uint8_t kModeBOff = 4;
constexpr uint32_t kMapAKind = 3;
constexpr uint32_t kMapAKindSecondForm = 1;
constexpr uint32_t kFixedMapAIndex = 70;
constexpr int32_t kFixedMapAValue = 53;

PropertyEntryBase* EntryOf(NameItem* item) {
    return item ? reinterpret_cast<PropertyEntryBase*>(item->spareA) : nullptr;
}

std::u16string NameFrom1252(const char* name) { return name ? WideFrom1252(name) : std::u16string(); }

}  // namespace

// VM type identifier -> table index, in loading order.
const PropertyCatalogueBase::LoadedTable PropertyCatalogueBase::kLoadedTables[] = {
    {1, 3, false},  {31, 5, true}, {36, 6, true}, {43, 7, true},
    {21, 4, false}, {0, 2, false}, {7, 1, false}, {6, 8, false},
};

PropertyCatalogueBase::PropertyCatalogueBase(cabi::VMTypeRegistry* registry, HMODULE moduleA, HMODULE moduleB,
                                             uint32_t includeHidden)
    : registry_(registry), moduleA_(moduleA), moduleB_(moduleB), includeHidden_(includeHidden) {
    ClearSubFieldMap(mapA_);
    ClearSubFieldMap(mapB_);
}

PropertyCatalogueBase::~PropertyCatalogueBase() { Clear(); }

void PropertyCatalogueBase::Clear() {
    CompileGuard guard(CompileLock());
    if (entries_) {
        for (NameItem* item = entries_->First(); item; item = entries_->Next()) delete EntryOf(item);
        delete entries_;
        entries_ = nullptr;
    }
    for (ItemArrays& table : tables_) {
        delete[] table.first;
        delete[] table.second;
        table = ItemArrays{};
    }
}

bool PropertyCatalogueBase::Load(uint32_t kind, bool strict) {
    CompileGuard guard(CompileLock());
    Clear();
    const bool reduced = kind == kReducedKind;
    bool loaded = LoadSubFieldMap(moduleA_, mapA_);
    if (moduleA_) mapA_[kFixedMapAIndex] = kFixedMapAValue;
    if (!loaded && strict) return false;
    if (!reduced && !LoadSubFieldMap(moduleB_, mapB_) && strict) return false;
    entries_ = new (std::nothrow) NameHashTable(kEntryBuckets);
    if (!entries_) return !strict;
    for (const LoadedTable& table : kLoadedTables) {
        if (reduced && table.reduced) continue;
        if (!LoadTable(table.typeId, table.tableIndex) && strict) return false;
    }
    return true;
}

bool PropertyCatalogueBase::LoadTable(uint32_t typeId, uint32_t tableIndex) {
    cabi::VMTypeObject* type = registry_ ? registry_->TypeObject(typeId) : nullptr;
    if (!type) return false;
    const auto* records = reinterpret_cast<const cabi::PropertyRecord*>(type->Query(cabi::kTypePropertyRecords));
    const auto count = static_cast<uint32_t>(type->Query(cabi::kTypePropertyCount));
    const auto* flagBytes = reinterpret_cast<const uint8_t*>(type->Query(cabi::kTypeFlagBytes));
    const auto runLength = static_cast<uint32_t>(type->Query(cabi::kTypeFlagRunLength));
    if (!records || count == 0) return true;
    ItemArrays& arrays = tables_[tableIndex];
    arrays.first = new (std::nothrow) PropertyItemBase* [count]();
    arrays.second = new (std::nothrow) PropertyItemBase* [count]();
    if (!arrays.first || !arrays.second) return false;
    arrays.count = count;
    for (uint32_t r = 0; r < count; ++r) {
        const cabi::PropertyRecord& record = records[r];
        const uint8_t* run = flagBytes ? flagBytes + size_t{r} * runLength : nullptr;
        if ((record.flags & kHiddenFlag) && !includeHidden_) continue;
        PropertyItemData data{&record, run, runLength, tableIndex, typeId, 1, 1};
        for (uint32_t b = 0; run && b < runLength; ++b) {
            if (run[b] & kModeAOff) data.modeA = 0;
            if (run[b] & kModeBOff) data.modeB = 0;
        }
        if (data.modeA && data.modeB) continue;
        if (!FileProperty(data, r)) return false;
    }
    return true;
}

bool PropertyCatalogueBase::FileProperty(const PropertyItemData& data, uint32_t position) {
    try {
        const std::u16string french = NameFrom1252(data.record->french);
        const std::u16string english = NameFrom1252(data.record->english);
        if (french.empty()) return true;
        PropertyItemBase* item = FileUnder(french, PropertyEntryBase::kFrench, english, data);
        if (!item) return false;
        if (!english.empty() && !bFoldedNameEquals(english.c_str(), french.c_str())) {
            item = FileUnder(english, PropertyEntryBase::kEnglish, french, data);
            if (!item) return false;
        }
        tables_[data.tableIndex].first[position] = item;
        tables_[data.tableIndex].second[position] = item;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

PropertyItemBase* PropertyCatalogueBase::FileUnder(const std::u16string& name, uint32_t language,
                                                   const std::u16string& other, const PropertyItemData& data) {
    const std::u16string& french = language == PropertyEntryBase::kFrench ? name : other;
    const std::u16string& english = language == PropertyEntryBase::kFrench ? other : name;
    PropertyEntryBase* entry = EntryOf(entries_->Find(name.c_str()));
    if (!entry) {
        entry = new (std::nothrow) PropertyEntryBase(name, language, other);
        if (!entry) return nullptr;
        NameItem* item = entries_->Insert(name.c_str());
        if (!item) {
            delete entry;
            return nullptr;
        }
        item->spareA = reinterpret_cast<uintptr_t>(entry);
    }
    return entry->AddItem(data, french, english.empty() ? french : english);
}

int32_t PropertyCatalogueBase::MapSubField(int32_t index, uint32_t kind, uint32_t depth) {
    CompileGuard guard(CompileLock());
    return FollowSubFieldMap(kind == kMapAKind ? mapA_ : mapB_, index, depth);
}

int32_t PropertyCatalogueBase::MapSubFieldByKind1(int32_t index, uint32_t kind, uint32_t depth) {
    CompileGuard guard(CompileLock());
    return FollowSubFieldMap(kind == kMapAKindSecondForm ? mapA_ : mapB_, index, depth);
}

cabi::PropertyEntry* PropertyCatalogueBase::FindEntry(const char16_t* name) {
    CompileGuard guard(CompileLock());
    return entries_ ? EntryOf(entries_->Find(name)) : nullptr;
}

template <typename Match>
cabi::PropertyEntry* PropertyCatalogueBase::WalkFrom(bool first, Match match) {
    if (!entries_) return nullptr;
    for (NameItem* item = first ? entries_->First() : entries_->Next(); item; item = entries_->Next())
        if (match(*EntryOf(item))) return EntryOf(item);
    return nullptr;
}

cabi::PropertyEntry* PropertyCatalogueBase::FirstEntryOfTable(uint32_t tableIndex) {
    CompileGuard guard(CompileLock());
    return WalkFrom(true, [tableIndex](const PropertyEntryBase& e) { return e.HasTable(tableIndex); });
}

cabi::PropertyEntry* PropertyCatalogueBase::NextEntryOfTable(uint32_t tableIndex) {
    CompileGuard guard(CompileLock());
    return WalkFrom(false, [tableIndex](const PropertyEntryBase& e) { return e.HasTable(tableIndex); });
}

cabi::PropertyEntry* PropertyCatalogueBase::FirstEntryOfType(int32_t typeId) {
    CompileGuard guard(CompileLock());
    return WalkFrom(true, [typeId](const PropertyEntryBase& e) { return e.HasType(typeId); });
}

cabi::PropertyEntry* PropertyCatalogueBase::NextEntryOfType(int32_t typeId) {
    CompileGuard guard(CompileLock());
    return WalkFrom(false, [typeId](const PropertyEntryBase& e) { return e.HasType(typeId); });
}

const char16_t* PropertyCatalogueBase::NameAt(bool second, uint32_t tableIndex, int32_t position,
                                              uint32_t language) {
    if (tableIndex >= kTableCount) return nullptr;
    const ItemArrays& table = tables_[tableIndex];
    PropertyItemBase** items = second ? table.second : table.first;
    if (!items || position < 0 || static_cast<uint32_t>(position) >= table.count || !items[position]) return nullptr;
    return items[position]->NameIn(language);
}

const char16_t* PropertyCatalogueBase::PropertyName(uint32_t tableIndex, int32_t position, uint32_t language) {
    CompileGuard guard(CompileLock());
    return NameAt(false, tableIndex, position, language);
}

const char16_t* PropertyCatalogueBase::PropertyNameSecond(uint32_t tableIndex, int32_t position, uint32_t language) {
    CompileGuard guard(CompileLock());
    return NameAt(true, tableIndex, position, language);
}

}  // namespace compiler
