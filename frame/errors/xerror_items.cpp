#include <cstdlib>
#include <cstring>

#include "frame/errors/error_items.h"
#include "frame/errors/xerror.h"
#include "frame/text/text_copy.h"

namespace {

using frame::ItemValue;

void ReleaseValue(CXErrorItem& item) {
    const frame::ItemKind* kind = frame::FindItemKind(item.kind);
    if (kind->value == ItemValue::Text) std::free(item.text);
    if (kind->value == ItemValue::Object && item.object) item.object->Release();
    item.number64 = 0;
}

// The value pointer AddItem takes for the item's value.
const void* ValuePointer(const CXErrorItem& item) {
    switch (frame::FindItemKind(item.kind)->value) {
    case ItemValue::Text: return item.text;
    case ItemValue::Object: return item.object;
    case ItemValue::Number64: return &item.number64;
    default: return &item.number;
    }
}

void ReadValue(const CXErrorItem& item, void* value) {
    switch (frame::FindItemKind(item.kind)->value) {
    case ItemValue::Text: *static_cast<const char16_t**>(value) = item.text; break;
    case ItemValue::Object: *static_cast<CXRefCounted**>(value) = item.object; break;
    case ItemValue::Number64: std::memcpy(value, &item.number64, sizeof item.number64); break;
    default: std::memcpy(value, &item.number, sizeof item.number); break;
    }
}

}  // namespace

CXErrorItem* CXError::FindItem(uint32_t kind) const {
    for (int32_t i = 0; i < aItems.Count(); ++i) {
        auto* item = static_cast<CXErrorItem*>(aItems.At(i));
        if (item->kind == kind) return item;
    }
    return nullptr;
}

void CXError::StoreItem(CXErrorItem& item, const void* value) {
    item.number64 = 0;
    switch (frame::FindItemKind(item.kind)->value) {
    case ItemValue::Text: item.text = frame::pDupText(static_cast<const char16_t*>(value)); break;
    case ItemValue::Object:
        item.object = static_cast<CXRefCounted*>(const_cast<void*>(value));
        item.object->AddRef();
        break;
    case ItemValue::Number64: std::memcpy(&item.number64, value, sizeof item.number64); break;
    default: std::memcpy(&item.number, value, sizeof item.number); break;
    }
}

void CXError::AddItem(uint32_t kind, const void* value) {
    if (!frame::FindItemKind(kind) || !value) return;
    if (CXErrorItem* existing = FindItem(kind)) {
        // Hold the new object before letting the old one go: they may be one.
        CXErrorItem fresh{kind, {}};
        StoreItem(fresh, value);
        ReleaseValue(*existing);
        *existing = fresh;
        return;
    }
    CXErrorItem item{kind, {}};
    StoreItem(item, value);
    aItems.Append(&item);
}

int32_t CXError::GetItem(uint32_t kind, void* value) const {
    const CXErrorItem* item = FindItem(kind);
    if (!item) return 0;
    if (value) ReadValue(*item, value);
    return 1;
}

void CXError::RemoveItem(uint32_t kind) {
    for (int32_t i = 0; i < aItems.Count(); ++i) {
        auto* item = static_cast<CXErrorItem*>(aItems.At(i));
        if (item->kind != kind) continue;
        ReleaseValue(*item);
        aItems.RemoveAt(i);
        return;
    }
}

int32_t CXError::GetItemAt(int32_t index, uint32_t* kind, void* value) const {
    if (index < 0 || index >= aItems.Count()) return 0;
    const auto* item = static_cast<const CXErrorItem*>(aItems.At(index));
    if (kind) *kind = item->kind;
    if (value) ReadValue(*item, value);
    return 1;
}

void CXError::ReleaseItems() {
    for (int32_t i = 0; i < aItems.Count(); ++i)
        ReleaseValue(*static_cast<CXErrorItem*>(aItems.At(i)));
    aItems.RemoveAll();
}

void CXError::SetXInfoBits(uint32_t mask, int32_t set) {
    uint32_t bits = 0;
    GetItem(frame::kItemXInfo, &bits);
    bits = set ? bits | mask : bits & ~mask;
    AddItem(frame::kItemXInfo, &bits);
}

int32_t CXError::TestXInfoBits(uint32_t mask) const {
    uint32_t bits = 0;
    return GetItem(frame::kItemXInfo, &bits) && (bits & mask) != 0;
}

bool CXError::SameOrigin(const CXError& other) const {
    const char16_t* a = GetOriginModule();
    const char16_t* b = other.GetOriginModule();
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

void CXError::CopyItemsFrom(const CXError& other) {
    const bool sameOrigin = SameOrigin(other);
    for (int32_t i = 0; i < other.aItems.Count(); ++i) {
        const auto* item = static_cast<const CXErrorItem*>(other.aItems.At(i));
        if (item->kind == frame::kItemDataAccess && !sameOrigin) continue;
        AddItem(item->kind, ValuePointer(*item));
    }
}
