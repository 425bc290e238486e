// The compiler's catalogue of control properties, called by slot (1-based
// slot numbers in the comments): an entry per property name, French or
// English, with an item per control type that has the property. Also
// called the property dictionary.
#pragma once
#include <cstdint>

namespace cabi {

class PropertyItem {
public:
    virtual uint32_t FlagAnd12(uint32_t index) = 0;  // 1: the item's flag byte `index`, masked
    virtual uint32_t FlagAnd4(uint32_t index) = 0;   // 2
    virtual uint32_t FlagAnd8(uint32_t index) = 0;   // 3
    virtual uint32_t RecordByte15() = 0;             // 4
    virtual uint32_t RecordByte12() = 0;             // 5
    virtual uint32_t ModeA() = 0;                    // 6
    virtual uint32_t ModeB() = 0;                    // 7
    virtual uint32_t RecordFlags() = 0;              // 8
    virtual uint32_t TableIndex() = 0;               // 9
    virtual uint32_t TypeId() = 0;                   // 10
    virtual uint32_t Zero11() = 0;                   // 11
    virtual uint32_t Zero12() = 0;                   // 12
    virtual uint32_t Zero13() = 0;                   // 13
};

class PropertyEntry {
public:
    virtual const char16_t* Name() = 0;                     // 1
    virtual PropertyItem* FindItem(uint32_t tableIndex) = 0;  // 2
    virtual uint32_t ItemCount() = 0;                       // 3
    virtual void StartIteration() = 0;                      // 4
    // 0 after the last item; else 1 and the item's table index and record bytes 12 and 15.
    virtual uint32_t NextItem(uint32_t* tableIndex, uint32_t* byte12, uint32_t* byte15) = 0;  // 5
    virtual uint32_t Language() = 0;                        // 6: 1 French, 2 English
    virtual const char16_t* OtherName() = 0;                // 7
    virtual uint32_t NotFlagged() = 0;                      // 8: 1 when the flags lack bit 1
    virtual uint32_t AllModeA() = 0;                        // 9
    virtual uint32_t AllModeB() = 0;                        // 10
    virtual uint32_t Flags() = 0;                           // 11
    virtual PropertyItem* FindItemByType(int32_t typeId) = 0;  // 12
};

class PropertyCatalogue {
public:
    // Kind 3 maps through map A, any other kind through map B.
    virtual int32_t MapSubField(int32_t index, uint32_t kind, uint32_t depth) = 0;  // 1
    virtual PropertyEntry* FindEntry(const char16_t* name) = 0;                    // 2
    // Table index 0 matches any table.
    virtual PropertyEntry* FirstEntryOfTable(uint32_t tableIndex) = 0;             // 3
    virtual PropertyEntry* NextEntryOfTable(uint32_t tableIndex) = 0;              // 4
    // Language 1 the French name, any other the English name; null outside the table.
    virtual const char16_t* PropertyName(uint32_t tableIndex, int32_t position, uint32_t language) = 0;  // 5
    virtual const char16_t* PropertyNameSecond(uint32_t tableIndex, int32_t position,
                                               uint32_t language) = 0;            // 6
    // Kind 1 maps through map A, any other kind through map B.
    virtual int32_t MapSubFieldByKind1(int32_t index, uint32_t kind, uint32_t depth) = 0;  // 7
    // Type -1 matches any type.
    virtual PropertyEntry* FirstEntryOfType(int32_t typeId) = 0;                   // 8
    virtual PropertyEntry* NextEntryOfType(int32_t typeId) = 0;                    // 9
};

}  // namespace cabi
