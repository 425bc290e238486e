// DeclaredNames: the names the code being compiled declares (locals,
// parameters, constants), with their identifier kind and object. Keys are
// stored folded; the table compares names folded, so a local "Total" is
// found as "total" without folding the name looked up.
#pragma once
#include <cstdint>
#include <string>

#include "compiler/symbols/name_hash_table.h"

namespace compiler {

struct DeclaredName {
    int32_t kind = 0;
    void* object = nullptr;
    // A variable's index among the locals (or the globals): the path
    // emitters read it as the step's arg A.
    uint32_t slot = 0;
    // A local counter (kind 121): the lines of its FOR and of its closing
    // statement, and the target it counts on.
    uint32_t firstLine = 0, lastLine = 0;
    uintptr_t target = 0;
};

class DeclaredNames {
public:
    static constexpr uint16_t kBuckets = 43;

    DeclaredNames() : table_(kBuckets) {}
    DeclaredNames(const DeclaredNames&) = delete;
    DeclaredNames& operator=(const DeclaredNames&) = delete;

    // False when no item could be made. A later declaration of an equal name hides the earlier one.
    bool Declare(const char16_t* name, int32_t kind, void* object);
    bool Declare(const char16_t* name, const DeclaredName& entry);
    // The newest entry of the name.
    bool Find(const char16_t* name, DeclaredName& out);
    // Every entry of the name, newest first, until `visit` answers true; the entry it stopped at.
    template <typename Visit>
    const DeclaredName* Walk(const char16_t* name, Visit visit);
    void Clear();
    // The names declared since the last clear; it does not wrap as the table's own item count does.
    size_t Count() const { return count_; }

private:
    const DeclaredName* First(const char16_t* name);
    const DeclaredName* Next();

    // The items' entries sit beside them in the table's blocks.
    NameHashTable table_;
    size_t count_ = 0;
};

template <typename Visit>
const DeclaredName* DeclaredNames::Walk(const char16_t* name, Visit visit) {
    for (const DeclaredName* entry = First(name); entry; entry = Next())
        if (visit(*entry)) return entry;
    return nullptr;
}

}  // namespace compiler
