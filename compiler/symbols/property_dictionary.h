// PropertyDictionary: a property by name as the compiler's paths see it, a
// descriptor answered from the property catalogue. Each element-class
// record is one of the entry's items: its table index, the record's bytes
// 12 (identifier) and 15 (type), the entry's accumulated flags as its
// availability word, read and write from the item's modes A and B.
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
};

struct PropertyDescriptor {
    std::u16string name;
    std::vector<ElementClassRecord> classes;
};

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
