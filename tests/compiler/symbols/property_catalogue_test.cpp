/*
 * Loads a property catalogue from a fake type registry and a resource of number pairs, then
 * queries it by name, table, type and position. Each distinct name has an entry, and an entry
 * holds an item for each table that files the property. Two maps, A and B, translate sub-field
 * indexes step by step. The fixture prepares the registry and the resource before each test, and
 * Loaded then builds the catalogue, so changes to either must come before that call.
 */
#include "compiler/symbols/property_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "compiler/symbols/property_dictionary.h"
#include "platform/system/modules.h"
#include "platform/system/resources.h"
#include "tests/compiler/symbols/fake_type_registry.h"
#include "tests/platform/text/utf8_text.h"

using compiler::ControlIndex;
using compiler::ControlIndexTable;
using compiler::ElementClassRecord;
using compiler::PropertyDescriptor;
using compiler::PropertyDictionary;
using compiler::PropertyCatalogueBase;
using compiler::doubles::FakeTypeObject;
using compiler::doubles::FakeTypeRegistry;

namespace {

// Bit 8 in a record's flag bytes makes ModeA 0 and bit 4 makes ModeB 0. A record with neither bit
// is in no use and gets no entry.
constexpr uint8_t kOffA = 8, kOffB = 4;

// The program's own "SOUSCHAMP" resource, which a test replaces; held in
// the program's data so that the resource belongs to the program.
std::vector<uint8_t> gSubFieldBytes;
std::optional<platform::ModuleResource> gSubFieldResource;

void SetSubFields(std::vector<uint8_t> bytes) {
    // The resource was given a pointer into gSubFieldBytes, so it is dropped before that vector's
    // storage is replaced.
    gSubFieldResource.reset();
    gSubFieldBytes = std::move(bytes);
    gSubFieldResource.emplace(u"SOUSCHAMP", MAKEINTRESOURCEW(10), gSubFieldBytes.data(), gSubFieldBytes.size());
}

// Writes each pair as two 16-bit numbers, low byte first: {70, 12} becomes 46 00 0C 00. No closing
// {0, 0} is added, so a caller that wants one must list it.
std::vector<uint8_t> Pairs(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
    std::vector<uint8_t> bytes;
    for (auto [key, value] : pairs)
        bytes.insert(bytes.end(), {uint8_t(key), uint8_t(key >> 8), uint8_t(value), uint8_t(value >> 8)});
    return bytes;
}

HMODULE Program() { return GetModuleHandleW(nullptr); }

// Shows null as "(null)", so that a failed comparison tells a missing name from an empty one.
std::string Text(const char16_t* text) { return text ? Utf8(text) : "(null)"; }

class PropertyCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSubFields(Pairs({{1, 2}, {2, 3}, {4, 40}, {0, 0}}));
        registry_.AddEveryType();
        // Type 1, table 3: a run of two flag bytes per record.
        FakeTypeObject& edit = registry_.types[1];
        // Record i owns flag bytes 2i and 2i+1. Record 1, Visible, owns bytes 2 and 3, which are 0
        // and kOffB; the six records need exactly the twelve bytes below.
        edit.runLength = 2;
        edit.records = {
            {"Libell\xE9", "Caption", 0x20, 0x21000001},
            {"Visible", "VISIBLE", 0x10, 0x22000002},
            {"Cl\xE9", "CLE", 0, 0},
            {"Cach\xE9", "Concealed", 0x800, 0},
            {"Inutile", "Unused", 0, 0},
            {"Couleur", "Color", 0x1, 0},
        };
        edit.flags = {kOffA, 0, 0, kOffB, kOffA | kOffB, 0, kOffA, 0, 0, 0, 0, kOffA};
        // Type 31, table 5, and type 21, table 4: 0x200 counts only outside tables 5 to 7.
        registry_.types[31].records = {{"Hauteur", "Height", 0x202, 0}};
        // No run length is set here, and one flag byte per record is given.
        registry_.types[31].flags = {kOffA};
        // Libellé and Caption come back here after type 1, so their entries end up with two items,
        // one for table 3 and one for table 4.
        registry_.types[21].records = {{"Largeur", "Width", 0x200, 0}, {"Libell\xE9", "Caption", 0x40, 0}};
        registry_.types[21].flags = {kOffA, kOffB};
        registry_.types[6].records = {{"Valeur", "Value", 0, 0}};
        registry_.types[6].flags = {kOffB};
    }
    void TearDown() override { gSubFieldResource.reset(); }

    // Builds the catalogue in the fixture's single slot and checks a strict load. A second call
    // destroys the previous catalogue, so entries and names taken from it must not be used
    // afterwards.
    PropertyCatalogueBase& Loaded(uint32_t includeHidden = 0, uint32_t kind = 6) {
        catalogue_.emplace(&registry_, Program(), Program(), includeHidden);
        EXPECT_TRUE(catalogue_->Load(kind, true));
        return *catalogue_;
    }

    FakeTypeRegistry registry_;
    std::optional<PropertyCatalogueBase> catalogue_;
};

TEST_F(PropertyCatalogueTest, LoadsTheEightTablesInOrderAndKind20LeavesOutThree) {
    Loaded();
    // Tables are not loaded by table number: type 1 is table 3, type 31 is table 5 and type 21 is
    // table 4. The order matters because items are later walked newest first.
    EXPECT_EQ(registry_.asked, (std::vector<uint32_t>{1, 31, 36, 43, 21, 0, 7, 6}));
    EXPECT_EQ(catalogue_->MapSubField(1, 0, 1), 2) << "map B read";
    // Emptied so that the next comparison sees the second load alone.
    registry_.asked.clear();
    Loaded(0, 20);
    // Kind 20 does not ask for types 31, 36 and 43. Hauteur is recorded on type 31 alone, so it
    // has no entry here.
    EXPECT_EQ(registry_.asked, (std::vector<uint32_t>{1, 21, 0, 7, 6}));
    EXPECT_EQ(catalogue_->FindEntry(u"Hauteur"), nullptr);
    EXPECT_EQ(catalogue_->MapSubField(1, 0, 1), -1) << "no map B";
    // Kind 3 selects map A, which kind 20 still loads.
    EXPECT_EQ(catalogue_->MapSubField(1, 3, 1), 2);
}

TEST_F(PropertyCatalogueTest, EntriesByNameAndLanguage) {
    PropertyCatalogueBase& catalogue = Loaded();
    struct Row {
        const char16_t* name;
        const char16_t* entryName;  // null: no entry
        uint32_t language;
        const char16_t* other;
        uint32_t items;
    };
    // Language 1 marks an entry under the record's first name and 2 one under its second; the
    // other name is kept beside it. The item count is the number of tables filing the name, hence
    // 2 for Libellé, which types 1 and 21 share.
    const Row rows[] = {
        // French and English names differ: an entry each.
        {u"libelle", u"Libellé", 1, u"Caption", 2},
        {u"CAPTION", u"Caption", 2, u"Libellé", 2},
        // Equal names, compared without case or accents: one entry.
        {u"visible", u"Visible", 1, u"VISIBLE", 1},
        {u"Cle", u"Clé", 1, u"CLE", 1},
        // Hidden without the flag, and in neither use: not filed.
        {u"Caché", nullptr, 0, nullptr, 0},
        {u"Concealed", nullptr, 0, nullptr, 0},
        {u"Inutile", nullptr, 0, nullptr, 0},
        {u"Height", u"Height", 2, u"Hauteur", 1},
        {u"", nullptr, 0, nullptr, 0},
        {nullptr, nullptr, 0, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text(row.name));
        cabi::PropertyEntry* entry = catalogue.FindEntry(row.name);
        if (!row.entryName) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Text(entry->Name()), Text(row.entryName));
        EXPECT_EQ(entry->Language(), row.language);
        EXPECT_EQ(Text(entry->OtherName()), Text(row.other));
        EXPECT_EQ(entry->ItemCount(), row.items);
    }
    // Both spellings fold to the same key, so the very same entry comes back and not merely an
    // equal one.
    EXPECT_EQ(catalogue.FindEntry(u"VISIBLE"), catalogue.FindEntry(u"Visible"));
    // A hidden property is filed when hidden ones are included.
    EXPECT_NE(Loaded(1).FindEntry(u"cache"), nullptr);
    EXPECT_NE(catalogue_->FindEntry(u"Concealed"), nullptr);
}

TEST_F(PropertyCatalogueTest, ItemsCarryTheirModesFlagsAndRecordBytes) {
    PropertyCatalogueBase& catalogue = Loaded();
    struct Row {
        const char16_t* name;
        uint32_t table, type, modeA, modeB, flags;
    };
    // Visible shows how the modes are read: its run is 0 and 4, so bit 4 makes ModeB 0 while the
    // absent bit 8 leaves ModeA at 1. Clé has both bits, so both modes are 0.
    const Row rows[] = {
        {u"Libellé", 3, 1, 0, 1, 0x20},  {u"Visible", 3, 1, 1, 0, 0x10}, {u"Clé", 3, 1, 0, 0, 0},
        {u"Hauteur", 5, 31, 0, 1, 0x202}, {u"Width", 4, 21, 0, 1, 0x200}, {u"Valeur", 8, 6, 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text(row.name));
        cabi::PropertyEntry* entry = catalogue.FindEntry(row.name);
        ASSERT_NE(entry, nullptr);
        cabi::PropertyItem* item = entry->FindItem(row.table);
        ASSERT_NE(item, nullptr);
        // An item can be reached by table number or by type id, and both ways must give the same
        // object.
        EXPECT_EQ(entry->FindItemByType(int32_t(row.type)), item);
        EXPECT_EQ(item->TableIndex(), row.table);
        EXPECT_EQ(item->TypeId(), row.type);
        EXPECT_EQ(item->ModeA(), row.modeA);
        EXPECT_EQ(item->ModeB(), row.modeB);
        EXPECT_EQ(item->RecordFlags(), row.flags);
        EXPECT_EQ(item->Zero11() | item->Zero12() | item->Zero13(), 0u);
    }
    // Tables 5 to 7 add their flags without 0x200.
    EXPECT_EQ(catalogue.FindEntry(u"Hauteur")->Flags(), 0x2u);
    EXPECT_EQ(catalogue.FindEntry(u"Largeur")->Flags(), 0x200u);
    // The entry joins the flags of its two items: 0x20 | 0x40 = 0x60.
    EXPECT_EQ(catalogue.FindEntry(u"Caption")->Flags(), 0x60u);
    // Couleur carries flag 0x1 and reads 0; Caption has 0x60, without that bit, and reads 1.
    EXPECT_EQ(catalogue.FindEntry(u"Color")->NotFlagged(), 0u);
    EXPECT_EQ(catalogue.FindEntry(u"Caption")->NotFlagged(), 1u);
    // Libellé is in use B on type 1 but not on type 21.
    EXPECT_EQ(catalogue.FindEntry(u"Caption")->AllModeA(), 0u);
    // The entry's mode is 1 only if it is 1 on both items. ModeA is 0 on type 1 and 1 on type 21,
    // ModeB the reverse, so both totals are 0. Visible has a single item, whose ModeA of 1 stands.
    EXPECT_EQ(catalogue.FindEntry(u"Caption")->AllModeB(), 0u);
    EXPECT_EQ(catalogue.FindEntry(u"Visible")->AllModeA(), 1u);

    cabi::PropertyItem* caption = catalogue.FindEntry(u"Caption")->FindItem(3);
    // Bytes 12 and 15 are the lowest and highest bytes of the record's 0x21000001, as it lies in
    // memory low byte first.
    EXPECT_EQ(caption->RecordByte12(), 0x01u);
    EXPECT_EQ(caption->RecordByte15(), 0x21u);
    // Each call masks one byte of the record's run. Byte 0 of Caption is 8, so masks 12 and 8 give
    // 8 and mask 4 gives 0. An index of 2 lies beyond the two-byte run and gives 0 instead of
    // reading the next record's byte.
    EXPECT_EQ(caption->FlagAnd12(0), 8u);
    EXPECT_EQ(caption->FlagAnd4(0), 0u);
    EXPECT_EQ(caption->FlagAnd8(0), 8u);
    EXPECT_EQ(caption->FlagAnd8(2), 0u) << "past the record's run";
    EXPECT_EQ(catalogue.FindEntry(u"Visible")->FindItem(3)->FlagAnd4(1), 4u);

    // Newest first: type 21's item, then type 1's.
    cabi::PropertyEntry* entry = catalogue.FindEntry(u"Caption");
    // The entry itself keeps the place reached, so a walk must be started before NextItem is
    // called.
    entry->StartIteration();
    uint32_t table = 0, byte12 = 0, byte15 = 0;
    ASSERT_EQ(entry->NextItem(&table, &byte12, &byte15), 1u);
    EXPECT_EQ(table, 4u);
    ASSERT_EQ(entry->NextItem(&table, &byte12, &byte15), 1u);
    EXPECT_EQ(table, 3u);
    EXPECT_EQ(byte12, 0x01u);
    EXPECT_EQ(byte15, 0x21u);
    // A return of 0 marks the end of the items.
    EXPECT_EQ(entry->NextItem(&table, &byte12, &byte15), 0u);
}

TEST_F(PropertyCatalogueTest, NamesByTableAndPosition) {
    PropertyCatalogueBase& catalogue = Loaded();
    struct Row {
        uint32_t table;
        int32_t position;
        uint32_t language;
        const char16_t* name;  // null: none
    };
    // Language 1 gives the first name and the other values tried, 2 and 7, the second. Positions
    // count the table's records, not its filed entries: 3 is hidden Caché and 4 unused Inutile, so
    // both give null, as do position 6 past the last record, -1, and table 9.
    const Row rows[] = {
        {3, 0, 1, u"Libellé"}, {3, 0, 2, u"Caption"}, {3, 0, 7, u"Caption"}, {3, 1, 2, u"VISIBLE"},
        {3, 1, 1, u"Visible"}, {3, 3, 1, nullptr},    {3, 4, 1, nullptr},    {3, 6, 1, nullptr},
        {3, -1, 1, nullptr},   {2, 0, 1, nullptr},    {9, 0, 1, nullptr},    {5, 0, 2, u"Height"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.table << "/" << row.position << "/" << row.language);
        // Both lookups must agree on each row, including the rows without a name.
        for (const char16_t* name : {catalogue.PropertyName(row.table, row.position, row.language),
                                     catalogue.PropertyNameSecond(row.table, row.position, row.language)}) {
            if (!row.name) EXPECT_EQ(name, nullptr);
            else EXPECT_EQ(Text(name), Text(row.name));
        }
    }
    // The count covers all six records, even the two that were not filed.
    EXPECT_EQ(catalogue.TableCount(3), 6u);
}

TEST_F(PropertyCatalogueTest, WalksByTableAndByType) {
    PropertyCatalogueBase& catalogue = Loaded();
    // Next receives no entry, so the catalogue remembers where the walk stands and two walks on it
    // must not be mixed. The names are sorted because the order of the walk is not part of what is
    // checked.
    auto walk = [&](auto first, auto next) {
        std::vector<std::string> names;
        for (cabi::PropertyEntry* e = first(); e; e = next()) names.push_back(Utf8(e->Name()));
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(walk([&] { return catalogue.FirstEntryOfTable(4); }, [&] { return catalogue.NextEntryOfTable(4); }),
              (Names{"Caption", "Largeur", "Libellé", "Width"}));
    EXPECT_EQ(walk([&] { return catalogue.FirstEntryOfType(6); }, [&] { return catalogue.NextEntryOfType(6); }),
              (Names{"Valeur", "Value"}));
    // Table 0 stands for every table, and type -1 below for every type.
    const Names all = walk([&] { return catalogue.FirstEntryOfTable(0); },
                           [&] { return catalogue.NextEntryOfTable(0); });
    // Type 1 gives six entries: two each for Libellé and Couleur, one each for Visible and Clé.
    // Types 31, 21 and 6 add two new ones each, since type 21's Caption pair is already there: 6 +
    // 2 + 2 + 2 = 12.
    EXPECT_EQ(all.size(), 12u);
    EXPECT_EQ(walk([&] { return catalogue.FirstEntryOfType(-1); }, [&] { return catalogue.NextEntryOfType(-1); }),
              all);
    EXPECT_EQ(catalogue.FirstEntryOfTable(7), nullptr);
    // Clearing must empty the lookup by name, the walks and the names by position alike.
    catalogue.Clear();
    EXPECT_EQ(catalogue.FindEntry(u"Caption"), nullptr);
    EXPECT_EQ(catalogue.FirstEntryOfTable(0), nullptr);
    EXPECT_EQ(catalogue.PropertyName(3, 0, 1), nullptr);
}

TEST_F(PropertyCatalogueTest, SubFieldMaps) {
    // The {0, 0} pair ends the list, so {6, 7} after it is not read and index 6 has no mapping.
    SetSubFields(Pairs({{1, 2}, {2, 3}, {4, 40}, {70, 12}, {5, 5}, {0, 0}, {6, 7}}));
    PropertyCatalogueBase& catalogue = Loaded();
    struct Row {
        int32_t index;
        uint32_t kind, depth;
        int32_t first, second;  // the first form's answer (kind 3 selects A), the second's (kind 1 selects A)
    };
    // Depth is the number of steps taken. From 1 the steps go 1, 2, 3 and then find nothing, which
    // gives -1. Depth 0 hands the index back unchecked, even 500. Index 5 maps to itself, so it is
    // still 5 at depth 0xFFFFFFFF. Otherwise -1 and 72 fall outside the map, whose last index is
    // 71.
    const Row rows[] = {
        {1, 3, 0, 1, 1},      {1, 3, 1, 2, 2},       {1, 3, 2, 3, 3},   {1, 3, 3, -1, -1},
        {4, 3, 1, 40, 40},    {4, 3, 2, -1, -1},     {9, 3, 1, -1, -1}, {9, 3, 5, -1, -1},
        {70, 3, 1, 53, 12},   {70, 1, 1, 12, 53},    {6, 3, 1, -1, -1}, {5, 3, 0xFFFFFFFF, 5, 5},
        {-1, 3, 1, -1, -1},   {72, 3, 1, -1, -1},    {500, 3, 0, 500, 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.index << "/" << row.kind << "/" << row.depth);
        EXPECT_EQ(catalogue.MapSubField(row.index, row.kind, row.depth), row.first);
        // The two forms differ in the kind that selects map A: 3 for the first, 1 for the second.
        // Translating 3 to 1, and the rest to 0, must therefore repeat the first form's answer.
        // Index 70 shows the difference, being 53 in map A and 12 in map B.
        EXPECT_EQ(catalogue.MapSubFieldByKind1(row.index, row.kind == 3 ? 1 : 0, row.depth), row.first);
        EXPECT_EQ(catalogue.MapSubFieldByKind1(row.index, row.kind, row.depth), row.second);
    }
    // The pair {70, 12} reaches map B as written, while map A holds 53 at that index whatever the
    // pair says.
    EXPECT_EQ(catalogue.MapA()[70], 53);
    EXPECT_EQ(catalogue.MapB()[70], 12);
    // The control index tables: map A first, map B second, one step.
    EXPECT_EQ(ControlIndex(catalogue, ControlIndexTable::First, 70), 53);
    EXPECT_EQ(ControlIndex(catalogue, ControlIndexTable::Second, 70), 12);
    EXPECT_EQ(ControlIndex(catalogue, ControlIndexTable::First, 1), 2);
}

TEST_F(PropertyCatalogueTest, DictionaryDescribesAnEntryByItsItems) {
    PropertyCatalogueBase& catalogue = Loaded();
    PropertyDictionary dictionary(&catalogue);
    EXPECT_EQ(dictionary.Find(u"Inexistante"), nullptr);
    std::unique_ptr<PropertyDescriptor> caption = dictionary.Find(u"Libell\u00E9");
    ASSERT_NE(caption, nullptr);
    cabi::PropertyEntry* entry = catalogue.FindEntry(u"Libell\u00E9");
    // The descriptor has one class record per item, and the loop matches them by table number,
    // which elementClass holds.
    ASSERT_EQ(caption->classes.size(), entry->ItemCount());
    for (const ElementClassRecord& record : caption->classes) {
        cabi::PropertyItem* item = entry->FindItem(record.elementClass);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(record.identifier, item->RecordByte12());
        EXPECT_EQ(record.type, item->RecordByte15());
        // Availability comes from the entry, so it is the same joined 0x60 in both class records.
        EXPECT_EQ(record.availability, entry->Flags());
        // A mode of 0 means the use is allowed, hence the reversed test.
        EXPECT_EQ(record.readable, item->ModeA() == 0);
        EXPECT_EQ(record.writable, item->ModeB() == 0);
    }
    // The search result is used without an end check because the fixture files Libellé in table 3.
    const ElementClassRecord& table3 = *std::find_if(caption->classes.begin(), caption->classes.end(),
                                                     [](const ElementClassRecord& r) { return r.elementClass == 3; });
    // Filed for use A only: read, not written.
    EXPECT_TRUE(table3.readable);
    EXPECT_FALSE(table3.writable);
}

TEST_F(PropertyCatalogueTest, ResourcesAreReadWithinTheirBounds) {
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t at1, at2, at3;  // map B's entries 1, 2 and 3
    };
    std::vector<uint8_t> odd = Pairs({{1, 9}, {2, 8}});
    // One stray byte after two whole pairs: it cannot form a pair and is ignored.
    odd.push_back(3);
    // Each of these resources still loads strictly. Keys 100 and 0xFFFF are outside the map and
    // are skipped, but values are stored as unsigned 16-bit numbers without a range check, so
    // 0xFFFF reads 65535 and not -1. For a repeated key the earlier pair stays: 1 gives 4, not 5.
    const Row rows[] = {
        {"no 0 pair", Pairs({{1, 9}, {2, 8}, {3, 7}}), 9, 8, 7},
        {"odd size", odd, 9, 8, -1},
        {"keys and values past the map", Pairs({{100, 1}, {1, 500}, {0xFFFF, 2}, {2, 0xFFFF}}), 500, 65535, -1},
        {"empty", {}, -1, -1, -1},
        {"half a pair", {1, 0}, -1, -1, -1},
        {"first pair of a key wins", Pairs({{1, 4}, {1, 5}, {0, 0}}), 4, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetSubFields(row.bytes);
        PropertyCatalogueBase& catalogue = Loaded();
        EXPECT_EQ(catalogue.MapSubField(1, 0, 1), row.at1);
        EXPECT_EQ(catalogue.MapSubField(2, 0, 1), row.at2);
        EXPECT_EQ(catalogue.MapSubField(3, 0, 1), row.at3);
        // A second step uses the first answer as an index, so it is valid only from 0 to 71. A
        // first answer of 500 gives -1, while 9 is looked up in map B.
        EXPECT_EQ(catalogue.MapSubField(1, 0, 2), row.at1 >= 0 && row.at1 < 72 ? catalogue.MapB()[row.at1] : -1);
    }
}

TEST_F(PropertyCatalogueTest, StrictAndNonStrictLoading) {
    struct Row {
        const char* what;
        HMODULE moduleA, moduleB;
        uint32_t missingType;  // 99: none missing
        uint32_t kind;
        bool strictLoads;
    };
    // Strict loading needs each piece that the kind uses. Kind 20 uses neither module B nor type
    // 36, so their absence does no harm there, while for kind 6 either one makes the load fail.
    const Row rows[] = {
        {"every piece", Program(), Program(), 99, 6, true},
        {"no module A", nullptr, Program(), 99, 6, false},
        {"no module B", Program(), nullptr, 99, 6, false},
        {"no module B for kind 20", Program(), nullptr, 99, 20, true},
        {"no type 6", Program(), Program(), 6, 6, false},
        {"no type 36", Program(), Program(), 36, 6, false},
        {"no type 36 for kind 20", Program(), Program(), 36, 20, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakeTypeRegistry registry;
        registry.AddEveryType();
        registry.types[1].records = {{"Libell\xE9", "Caption", 0, 0}};
        registry.types[1].flags = {kOffA};
        // Erasing 99 removes nothing, as no type has that number.
        registry.types.erase(row.missingType);
        PropertyCatalogueBase strict(&registry, row.moduleA, row.moduleB, 0);
        EXPECT_EQ(strict.Load(row.kind, true), row.strictLoads);
        PropertyCatalogueBase lenient(&registry, row.moduleA, row.moduleB, 0);
        // Non-strict loading succeeds with whatever is present: Caption is filed from type 1 even
        // when another type or a module is missing.
        EXPECT_TRUE(lenient.Load(row.kind, false));
        EXPECT_NE(lenient.FindEntry(u"Caption"), nullptr);
        // Map A depends on module A alone, so a missing module B leaves it intact.
        EXPECT_EQ(lenient.MapSubField(1, 3, 1), row.moduleA ? 2 : -1);
        // The pairs in use here do not mention 70, yet it maps to 53 as soon as module A is there.
        EXPECT_EQ(lenient.MapSubField(70, 3, 1), row.moduleA ? 53 : -1);
    }
    // Without a registry a strict load fails, and a non-strict one succeeds with an empty
    // catalogue.
    PropertyCatalogueBase none(nullptr, Program(), Program(), 0);
    EXPECT_FALSE(none.Load(6, true));
    EXPECT_TRUE(none.Load(6, false));
    EXPECT_EQ(none.FindEntry(u"Caption"), nullptr);
    EXPECT_EQ(none.FirstEntryOfTable(0), nullptr);
}

TEST_F(PropertyCatalogueTest, OddTablesFailNothing) {
    FakeTypeRegistry registry;
    registry.AddEveryType();
    // A count without records, records without flag bytes (in no use, so
    // skipped), names missing, a run of 0 bytes.
    registry.types[1].count = 5;
    registry.types[21].records = {{"Largeur", "Width", 0, 0}};
    // A record without a first name is not filed at all, not even under its second. One without a
    // second name is filed under its first, with an empty other name.
    registry.types[0].records = {{nullptr, "Orphan", 0, 0}, {"Seul", nullptr, 0, 0}};
    registry.types[0].flags = {kOffA, kOffB};
    registry.types[7].records = {{"Image", "Picture", 0, 0}};
    // With a run of 0 no flag byte belongs to the record, so the kOffA below does not count and
    // Image stays out.
    registry.types[7].runLength = 0;
    registry.types[7].flags = {kOffA};
    PropertyCatalogueBase catalogue(&registry, Program(), Program(), 0);
    ASSERT_TRUE(catalogue.Load(6, true));
    EXPECT_EQ(catalogue.FindEntry(u"Width"), nullptr);
    EXPECT_EQ(catalogue.FindEntry(u"Orphan"), nullptr);
    cabi::PropertyEntry* alone = catalogue.FindEntry(u"Seul");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(Text(alone->OtherName()), "");
    // Type 0 is table 2. Language 2 is asked for, but the record has no second name, so the first
    // is returned.
    EXPECT_EQ(Text(catalogue.PropertyName(2, 1, 2)), "Seul");
    EXPECT_EQ(catalogue.FindEntry(u"Image"), nullptr);
    // Loading again replaces what was filed.
    ASSERT_TRUE(catalogue.Load(6, true));
    // One item and not two: the second load did not add to the first.
    EXPECT_EQ(catalogue.FindEntry(u"Seul")->ItemCount(), 1u);
}

}  // namespace
