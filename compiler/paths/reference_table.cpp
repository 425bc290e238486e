/*
 * Keeps the reference records of an element without duplicates by searching them linearly before
 * appending. Both kinds of lookup end in the same append, and since records are only added at the
 * end, an index handed out stays valid until the table is cleared.
 */
#include "compiler/paths/reference_table.h"

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

const char16_t* OrEmpty(const char16_t* text) { return text ? text : u""; }

// An element reaches a few records: room for them at the first spares the regrowths.
constexpr size_t kFirstRecords = 8;

}  // namespace

// The value field takes no part in the match; new records get -1 there. Null names are stored as
// empty text.
uint32_t ReferenceTable::AddReference(uint32_t kind, const char16_t* name, const char16_t* secondName) {
    for (size_t i = 0; i < records_.size(); ++i) {
        const ElementReference& record = records_[i];
        if (record.kind == kind && bFoldedNameEquals(record.name.c_str(), name) &&
            bFoldedNameEquals(record.secondName.c_str(), secondName))
            return uint32_t(i);
    }
    ElementReference record;
    record.kind = kind;
    record.value = -1;
    record.name = OrEmpty(name);
    record.secondName = OrEmpty(secondName);
    return Append(std::move(record));
}

// Here the value must match as well, so one name with indices 1 and 2 makes two records.
uint32_t ReferenceTable::AddIndexReference(uint32_t kind, int32_t index, const char16_t* name) {
    for (size_t i = 0; i < records_.size(); ++i) {
        const ElementReference& record = records_[i];
        if (record.kind == kind && record.value == index && bFoldedNameEquals(record.name.c_str(), name))
            return uint32_t(i);
    }
    ElementReference record;
    record.kind = kind;
    record.value = index;
    record.name = OrEmpty(name);
    return Append(std::move(record));
}

uint32_t ReferenceTable::Append(ElementReference&& record) {
    // Clearing a vector keeps its capacity, so a reused table does not reserve again.
    if (records_.capacity() == 0) records_.reserve(kFirstRecords);
    records_.push_back(std::move(record));
    return uint32_t(records_.size() - 1);
}

}  // namespace compiler
