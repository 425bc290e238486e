// The entries and items of the property catalogue. An entry holds one
// property name and its items, newest first; an item is one control type's
// property record filed under that name. Items refer to the VM's records
// and flag bytes, which outlive the catalogue.
#pragma once
#include <cstdint>
#include <string>

#include "abi/property_catalogue.h"
#include "abi/vm_type_registry.h"

namespace compiler {

struct PropertyItemData {
    const cabi::PropertyRecord* record;
    const uint8_t* flagBytes;  // the record's run, or null
    uint32_t flagRunLength;
    uint32_t tableIndex;
    uint32_t typeId;
    uint32_t modeA;
    uint32_t modeB;
};

class PropertyItemBase final : public cabi::PropertyItem {
public:
    PropertyItemBase(const PropertyItemData& data, std::u16string french, std::u16string english)
        : data_(data), french_(std::move(french)), english_(std::move(english)) {}

    uint32_t FlagAnd12(uint32_t index) override { return FlagByte(index) & 12; }
    uint32_t FlagAnd4(uint32_t index) override { return FlagByte(index) & 4; }
    uint32_t FlagAnd8(uint32_t index) override { return FlagByte(index) & 8; }
    uint32_t RecordByte15() override { return cabi::PropertyByte15(*data_.record); }
    uint32_t RecordByte12() override { return cabi::PropertyByte12(*data_.record); }
    uint32_t ModeA() override { return data_.modeA; }
    uint32_t ModeB() override { return data_.modeB; }
    uint32_t RecordFlags() override { return data_.record->flags; }
    uint32_t TableIndex() override { return data_.tableIndex; }
    uint32_t TypeId() override { return data_.typeId; }
    uint32_t Zero11() override { return 0; }
    uint32_t Zero12() override { return 0; }
    uint32_t Zero13() override { return 0; }

    // Language 1 the French name, any other the English one.
    const char16_t* NameIn(uint32_t language) const { return (language == 1 ? french_ : english_).c_str(); }
    PropertyItemBase* next = nullptr;

private:
    // Bytes past the record's run read as 0.
    uint32_t FlagByte(uint32_t index) const {
        return data_.flagBytes && index < data_.flagRunLength ? data_.flagBytes[index] : 0;
    }

    PropertyItemData data_;
    std::u16string french_;
    std::u16string english_;
};

class PropertyEntryBase final : public cabi::PropertyEntry {
public:
    static constexpr uint32_t kFrench = 1, kEnglish = 2;

    PropertyEntryBase(std::u16string name, uint32_t language, std::u16string other)
        : name_(std::move(name)), other_(std::move(other)), language_(language) {}
    PropertyEntryBase(const PropertyEntryBase&) = delete;
    PropertyEntryBase& operator=(const PropertyEntryBase&) = delete;
    ~PropertyEntryBase();

    const char16_t* Name() override;
    cabi::PropertyItem* FindItem(uint32_t tableIndex) override;
    uint32_t ItemCount() override;
    void StartIteration() override;
    uint32_t NextItem(uint32_t* tableIndex, uint32_t* byte12, uint32_t* byte15) override;
    uint32_t Language() override;
    const char16_t* OtherName() override;
    uint32_t NotFlagged() override;
    uint32_t AllModeA() override;
    uint32_t AllModeB() override;
    uint32_t Flags() override;
    cabi::PropertyItem* FindItemByType(int32_t typeId) override;

    // Null when memory is short.
    PropertyItemBase* AddItem(const PropertyItemData& data, const std::u16string& french,
                              const std::u16string& english);
    // Whether an item matches: table index 0 and type -1 match any.
    bool HasTable(uint32_t tableIndex) const;
    bool HasType(int32_t typeId) const;

private:
    PropertyItemBase* items_ = nullptr;
    PropertyItemBase* cursor_ = nullptr;
    std::u16string name_;
    std::u16string other_;
    uint32_t language_;
    uint32_t flags_ = 0;
};

}  // namespace compiler
