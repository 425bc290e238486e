// PropertyCatalogueBase: the control properties of the VM's control types
// under their French and English names, read once from the VM's type
// registry, with the two sub-field maps of modules A and B. Entries live in
// a name table of 109 buckets; per table index, two arrays hold the items
// by property position (the English item where the names differ). Every
// operation takes the compile lock.
#pragma once
#include <cstdint>
#include <string>

#include "abi/property_catalogue.h"
#include "abi/vm_type_registry.h"
#include "compiler/symbols/sub_field_map.h"
#include "platform/win_types.h"

namespace compiler {

class NameHashTable;
class PropertyEntryBase;
class PropertyItemBase;
struct PropertyItemData;

class PropertyCatalogueBase final : public cabi::PropertyCatalogue {
public:
    static constexpr uint32_t kTableCount = 9;
    static constexpr uint32_t kEntryBuckets = 109;
    // Loaded for this kind, the catalogue has no map B and no tables 5 to 7.
    static constexpr uint32_t kReducedKind = 20;

    PropertyCatalogueBase(cabi::VMTypeRegistry* registry, HMODULE moduleA, HMODULE moduleB, uint32_t includeHidden);
    PropertyCatalogueBase(const PropertyCatalogueBase&) = delete;
    PropertyCatalogueBase& operator=(const PropertyCatalogueBase&) = delete;
    ~PropertyCatalogueBase();

    // Strict loading stops at the first failure with false; non-strict
    // loading files what it can and answers true.
    bool Load(uint32_t kind, bool strict);
    void Clear();

    int32_t MapSubField(int32_t index, uint32_t kind, uint32_t depth) override;
    cabi::PropertyEntry* FindEntry(const char16_t* name) override;
    cabi::PropertyEntry* FirstEntryOfTable(uint32_t tableIndex) override;
    cabi::PropertyEntry* NextEntryOfTable(uint32_t tableIndex) override;
    const char16_t* PropertyName(uint32_t tableIndex, int32_t position, uint32_t language) override;
    const char16_t* PropertyNameSecond(uint32_t tableIndex, int32_t position, uint32_t language) override;
    int32_t MapSubFieldByKind1(int32_t index, uint32_t kind, uint32_t depth) override;
    cabi::PropertyEntry* FirstEntryOfType(int32_t typeId) override;
    cabi::PropertyEntry* NextEntryOfType(int32_t typeId) override;

    // The two tables the compile service hands out.
    const int32_t* MapA() const { return mapA_; }
    const int32_t* MapB() const { return mapB_; }
    uint32_t TableCount(uint32_t tableIndex) const { return tableIndex < kTableCount ? tables_[tableIndex].count : 0; }

private:
    struct ItemArrays {
        PropertyItemBase** first = nullptr;
        PropertyItemBase** second = nullptr;
        uint32_t count = 0;
    };
    struct LoadedTable {
        uint32_t typeId;
        uint32_t tableIndex;
        bool reduced;  // left out for kReducedKind
    };
    static const LoadedTable kLoadedTables[];

    bool LoadTable(uint32_t typeId, uint32_t tableIndex);
    bool FileProperty(const PropertyItemData& data, uint32_t position);
    PropertyItemBase* FileUnder(const std::u16string& name, uint32_t language, const std::u16string& other,
                                const PropertyItemData& data);
    const char16_t* NameAt(bool second, uint32_t tableIndex, int32_t position, uint32_t language);
    template <typename Match>
    cabi::PropertyEntry* WalkFrom(bool first, Match match);

    cabi::VMTypeRegistry* registry_;
    HMODULE moduleA_;
    HMODULE moduleB_;
    uint32_t includeHidden_;
    SubFieldMap mapA_;
    SubFieldMap mapB_;
    ItemArrays tables_[kTableCount];
    NameHashTable* entries_ = nullptr;
};

}  // namespace compiler
