#include "compiler/context/declared_names.h"

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

// Names of up to this many units are folded in the frame.
constexpr size_t kFrameUnits = 64;

// Items keep their entry in spareA.
DeclaredName* EntryOf(NameItem* item) { return item ? reinterpret_cast<DeclaredName*>(item->spareA) : nullptr; }

size_t NameLength(const char16_t* name) { return name ? std::char_traits<char16_t>::length(name) : 0; }

void FoldInto(const char16_t* name, size_t length, char16_t* out) {
    for (size_t i = 0; i < length; ++i) out[i] = FoldNameChar(name[i]);
}

}  // namespace

std::u16string FoldedName(const char16_t* name) {
    std::u16string folded(NameLength(name), u'\0');
    FoldInto(name, folded.size(), folded.data());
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
    const size_t length = NameLength(name);
    if (length == 0) return false;
    char16_t frame[kFrameUnits];
    std::u16string heap;
    char16_t* key = length < kFrameUnits ? frame : (heap.resize(length), heap.data());
    FoldInto(name, length, key);
    key[length] = u'\0';
    NameItem* item = table_.Insert(key);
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
