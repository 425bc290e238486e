#include "compiler/context/declared_names.h"

#include <string>

#include "compiler/symbols/name_folding.h"

namespace compiler {
namespace {

std::u16string Folded(const char16_t* name) {
    std::u16string folded;
    for (const char16_t* p = name; p && *p; ++p) folded += FoldNameChar(*p);
    return folded;
}

}  // namespace

bool DeclaredNames::Declare(const char16_t* name, int32_t kind, void* object) {
    const std::u16string key = Folded(name);
    if (key.empty()) return false;
    NameItem* item = table_.Insert(key.c_str());
    if (!item) return false;
    item->value = uint32_t(kind);
    item->spareA = reinterpret_cast<uintptr_t>(object);
    return true;
}

bool DeclaredNames::Find(const char16_t* name, DeclaredName& out) {
    const std::u16string key = Folded(name);
    NameItem** link = nullptr;
    for (NameItem* item = table_.Find(key.c_str(), &link); item; item = table_.NextMatch()) {
        if (key != item->name) continue;
        out.kind = int32_t(item->value);
        out.object = reinterpret_cast<void*>(item->spareA);
        return true;
    }
    return false;
}

}  // namespace compiler
