// DeclaredNames: the names the code being compiled declares (locals,
// parameters, constants), with their identifier kind and object. Keys are
// stored folded and compared exactly, so a local "Total" is found as "total".
#pragma once
#include <cstdint>

#include "compiler/symbols/name_hash_table.h"

namespace compiler {

struct DeclaredName {
    int32_t kind = 0;
    void* object = nullptr;
};

class DeclaredNames {
public:
    static constexpr uint16_t kBuckets = 43;

    DeclaredNames() : table_(kBuckets) {}

    // False when no item could be made. A later declaration of an equal name hides the earlier one.
    bool Declare(const char16_t* name, int32_t kind, void* object);
    bool Find(const char16_t* name, DeclaredName& out);
    void Clear() { table_.Clear(); }
    uint16_t Count() const { return table_.ItemCount(); }

private:
    NameHashTable table_;
};

}  // namespace compiler
