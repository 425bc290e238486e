#include "compiler/symbols/property_entry.h"

#include <new>

#include "compiler/service/compile_lock.h"

namespace compiler {
namespace {

constexpr uint32_t kUnflaggedBit = 1;
constexpr uint32_t kMaskedFlag = 0x200;

// Tables 5 to 7 add their flags to the entry without 0x200.
uint32_t AccumulatedFlags(const PropertyItemData& data) {
    const bool masked = data.tableIndex >= 5 && data.tableIndex <= 7;
    return masked ? data.record->flags & ~kMaskedFlag : data.record->flags;
}

}  // namespace

PropertyEntryBase::~PropertyEntryBase() {
    for (PropertyItemBase* item = items_; item;) {
        PropertyItemBase* next = item->next;
        delete item;
        item = next;
    }
}

PropertyItemBase* PropertyEntryBase::AddItem(const PropertyItemData& data, const std::u16string& french,
                                             const std::u16string& english) {
    auto* item = new (std::nothrow) PropertyItemBase(data, french, english);
    if (!item) return nullptr;
    item->next = items_;
    items_ = item;
    flags_ |= AccumulatedFlags(data);
    return item;
}

bool PropertyEntryBase::HasTable(uint32_t tableIndex) const {
    for (PropertyItemBase* item = items_; item; item = item->next)
        if (tableIndex == 0 || item->TableIndex() == tableIndex) return true;
    return false;
}

bool PropertyEntryBase::HasType(int32_t typeId) const {
    for (PropertyItemBase* item = items_; item; item = item->next)
        if (typeId == -1 || item->TypeId() == static_cast<uint32_t>(typeId)) return true;
    return false;
}

const char16_t* PropertyEntryBase::Name() {
    CompileGuard guard(CompileLock());
    return name_.c_str();
}

cabi::PropertyItem* PropertyEntryBase::FindItem(uint32_t tableIndex) {
    CompileGuard guard(CompileLock());
    for (PropertyItemBase* item = items_; item; item = item->next)
        if (item->TableIndex() == tableIndex) return item;
    return nullptr;
}

uint32_t PropertyEntryBase::ItemCount() {
    CompileGuard guard(CompileLock());
    uint32_t count = 0;
    for (PropertyItemBase* item = items_; item; item = item->next) ++count;
    return count;
}

void PropertyEntryBase::StartIteration() {
    CompileGuard guard(CompileLock());
    cursor_ = items_;
}

uint32_t PropertyEntryBase::NextItem(uint32_t* tableIndex, uint32_t* byte12, uint32_t* byte15) {
    CompileGuard guard(CompileLock());
    if (!cursor_) return 0;
    if (tableIndex) *tableIndex = cursor_->TableIndex();
    if (byte12) *byte12 = cursor_->RecordByte12();
    if (byte15) *byte15 = cursor_->RecordByte15();
    cursor_ = cursor_->next;
    return 1;
}

uint32_t PropertyEntryBase::Language() {
    CompileGuard guard(CompileLock());
    return language_;
}

const char16_t* PropertyEntryBase::OtherName() {
    CompileGuard guard(CompileLock());
    return other_.c_str();
}

uint32_t PropertyEntryBase::NotFlagged() {
    CompileGuard guard(CompileLock());
    return (flags_ & kUnflaggedBit) == 0;
}

uint32_t PropertyEntryBase::AllModeA() {
    CompileGuard guard(CompileLock());
    for (PropertyItemBase* item = items_; item; item = item->next)
        if (!item->ModeA()) return 0;
    return 1;
}

uint32_t PropertyEntryBase::AllModeB() {
    CompileGuard guard(CompileLock());
    for (PropertyItemBase* item = items_; item; item = item->next)
        if (!item->ModeB()) return 0;
    return 1;
}

uint32_t PropertyEntryBase::Flags() {
    CompileGuard guard(CompileLock());
    return flags_;
}

cabi::PropertyItem* PropertyEntryBase::FindItemByType(int32_t typeId) {
    CompileGuard guard(CompileLock());
    for (PropertyItemBase* item = items_; item; item = item->next)
        if (item->TypeId() == static_cast<uint32_t>(typeId)) return item;
    return nullptr;
}

}  // namespace compiler
