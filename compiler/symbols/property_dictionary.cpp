#include "compiler/symbols/property_dictionary.h"

namespace compiler {
namespace {
// The sub-field map kind that selects map A; any other selects map B.
constexpr uint32_t kMapAKind = 3;
constexpr uint32_t kMapBKind = 0;
constexpr uint32_t kFirstRefusalBit = 16, kLastSubClass = 10;
}  // namespace

bool ElementClassRecord::Accepts(uint32_t subClass) const {
    return subClass <= kLastSubClass && !(flags & (1u << (kFirstRefusalBit + subClass)));
}

const ElementClassRecord* PropertyDescriptor::ForClass(uint32_t elementClass) const {
    for (const ElementClassRecord& record : classes)
        if (record.elementClass == elementClass) return &record;
    return nullptr;
}

std::unique_ptr<PropertyDescriptor> PropertyDictionary::Find(const char16_t* name) const {
    cabi::PropertyEntry* entry = catalogue_ && name ? catalogue_->FindEntry(name) : nullptr;
    if (!entry) return nullptr;
    auto descriptor = std::make_unique<PropertyDescriptor>();
    descriptor->name = entry->Name();
    descriptor->entry = entry;
    const uint32_t availability = entry->Flags();
    uint32_t table = 0, byte12 = 0, byte15 = 0;
    entry->StartIteration();
    while (entry->NextItem(&table, &byte12, &byte15)) {
        cabi::PropertyItem* item = entry->FindItem(table);
        // A mode of 0 is a use the property is available in: A reading, B writing.
        descriptor->classes.push_back({table, byte12, byte15, availability, item && item->ModeA() == 0,
                                       item && item->ModeB() == 0, item ? item->RecordFlags() : 0, item});
    }
    return descriptor;
}

int32_t ControlIndex(cabi::PropertyCatalogue& catalogue, ControlIndexTable table, int32_t index) {
    return catalogue.MapSubField(index, table == ControlIndexTable::First ? kMapAKind : kMapBKind, 1);
}

}  // namespace compiler
