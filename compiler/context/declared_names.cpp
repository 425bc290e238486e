#include "compiler/context/declared_names.h"

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

// Items keep their entry in spareA.
DeclaredName* EntryOf(NameItem* item) { return item ? reinterpret_cast<DeclaredName*>(item->spareA) : nullptr; }

}  // namespace

std::u16string FoldedName(const char16_t* name) {
    std::u16string folded(name ? std::char_traits<char16_t>::length(name) : 0, u'\0');
    for (size_t i = 0; i < folded.size(); ++i) folded[i] = FoldNameChar(name[i]);
    return folded;
}

void DeclaredNames::Clear() {
    table_.Clear();
    entries_.clear();
}

bool DeclaredNames::Declare(const char16_t* name, int32_t kind, void* object) {
    DeclaredName entry;
    entry.kind = kind;
    entry.object = object;
    return Declare(name, entry);
}

bool DeclaredNames::Declare(const char16_t* name, const DeclaredName& entry) {
    const std::u16string key = FoldedName(name);
    if (key.empty()) return false;
    NameItem* item = table_.Insert(key.c_str());
    if (!item) return false;
    entries_.push_back(entry);
    item->value = uint32_t(entry.kind);
    item->spareA = reinterpret_cast<uintptr_t>(&entries_.back());
    return true;
}

// Folding is idempotent: a stored key equals the folded name exactly when
// the table finds it equal folded.
const DeclaredName* DeclaredNames::First(const char16_t* name) { return EntryOf(table_.Find(name)); }

const DeclaredName* DeclaredNames::Next() { return EntryOf(table_.NextMatch()); }

bool DeclaredNames::Find(const char16_t* name, DeclaredName& out) {
    const DeclaredName* entry = Walk(name, [](const DeclaredName&) { return true; });
    if (!entry) return false;
    out = *entry;
    return true;
}

}  // namespace compiler
