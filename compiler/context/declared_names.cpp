#include "compiler/context/declared_names.h"

#include <new>
#include <type_traits>

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

// Names of up to this many units are folded in the frame.
constexpr size_t kFrameUnits = 64;

// Items keep their entry in spareA.
DeclaredName* EntryOf(NameItem* item) { return item ? reinterpret_cast<DeclaredName*>(item->spareA) : nullptr; }

}  // namespace

void DeclaredNames::Clear() {
    table_.Clear();
    count_ = 0;
}

bool DeclaredNames::Declare(const char16_t* name, int32_t kind, void* object) {
    DeclaredName entry;
    entry.kind = kind;
    entry.object = object;
    return Declare(name, entry);
}

bool DeclaredNames::Declare(const char16_t* name, const DeclaredName& entry) {
    const size_t length = name ? std::char_traits<char16_t>::length(name) : 0;
    if (length == 0) return false;
    char16_t frame[kFrameUnits];
    std::u16string heap;
    char16_t* key = length < kFrameUnits ? frame : (heap.resize(length), heap.data());
    for (size_t i = 0; i < length; ++i) key[i] = FoldNameChar(name[i]);
    key[length] = u'\0';
    static_assert(std::is_trivially_destructible_v<DeclaredName>);
    void* kept = table_.KeepBeside(sizeof(DeclaredName), alignof(DeclaredName));
    if (!kept) return false;
    NameItem* item = table_.Insert(key);
    if (!item) return false;
    item->value = uint32_t(entry.kind);
    item->spareA = reinterpret_cast<uintptr_t>(new (kept) DeclaredName(entry));
    ++count_;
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
