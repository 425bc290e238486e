// The element references of one compiled element: a record per data file,
// item, global variable, connection, external name or parameter the code
// reaches by opcode 80 and the record's index. Names compare folded, so two
// spellings of one element share a record.
#pragma once
#include <cstdint>
#include <vector>

#include "compiler/codegen/element_reference.h"

namespace compiler {

namespace reference_kind {
inline constexpr uint32_t kFileOrQuery = 0, kLink = 1, kItem = 2, kGlobal10 = 3, kConnection = 4;
inline constexpr uint32_t kFlaggedItem = 5, kExternalName = 6, kGlobal11 = 7, kLocalSubElement = 8;
inline constexpr uint32_t kClassSevenSubElement = 9, kGlobalSubElement = 10, kReferencedSubElement = 11;
inline constexpr uint32_t kTestParameter = 13;
}  // namespace reference_kind

class ReferenceTable {
public:
    // The index of the record (kind, name, second name), appended when new.
    uint32_t AddReference(uint32_t kind, const char16_t* name, const char16_t* secondName);
    // The index of the record (kind, index, name), appended when new.
    uint32_t AddIndexReference(uint32_t kind, int32_t index, const char16_t* name);

    const std::vector<ElementReference>& Records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    // The record's index.
    uint32_t Append(ElementReference&& record);

    std::vector<ElementReference> records_;
};

}  // namespace compiler
