// PropertyDictionary: a property by name as the compiler's paths see it, a
// descriptor answered from the property catalogue. Each element-class
// record is one of the entry's items: its table index, the record's bytes
// 12 (identifier) and 15 (type), the entry's accumulated flags as its
// availability word, read and write from the item's modes A and B (a
// mode of 0 is a use the property is available in).
// Bits 16 to 26 of the record's flags refuse the sub-type or value class
// of the same number; a record without them accepts every one.
// The control index tables are the catalogue's sub-field maps A (first)
// and B (second), followed one step.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/property_catalogue.h"

namespace compiler {

struct ElementClassRecord {
    uint32_t elementClass;
    uint32_t identifier;
    uint32_t type;
    uint32_t availability;
    bool readable;
    bool writable;
    uint32_t flags = 0;
    cabi::PropertyItem* item = nullptr;  // lives as long as the catalogue

    // A sub-type of an element class, or a value class (0 to 10).
    bool Accepts(uint32_t subClass) const;
};

struct PropertyDescriptor {
    std::u16string name;
    std::vector<ElementClassRecord> classes;
    cabi::PropertyEntry* entry = nullptr;  // lives as long as the catalogue

    // The record of the element class (table index), or null.
    const ElementClassRecord* ForClass(uint32_t elementClass) const;
};

// The table whose records describe the properties of values.
inline constexpr uint32_t kValuePropertyTable = 8;

class PropertyDictionary {
public:
    explicit PropertyDictionary(cabi::PropertyCatalogue* catalogue) : catalogue_(catalogue) {}
    // Null when the catalogue has no entry of that name.
    std::unique_ptr<PropertyDescriptor> Find(const char16_t* name) const;

private:
    cabi::PropertyCatalogue* catalogue_;
};

enum class ControlIndexTable : uint32_t { First, Second };
int32_t ControlIndex(cabi::PropertyCatalogue& catalogue, ControlIndexTable table, int32_t index);

}  // namespace compiler
