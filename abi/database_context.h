// DatabaseContext: the database manager's data-access object the report's
// data sources read files, queries and views through, called by slot and
// reference-counted. Every reading call runs between BeginAccess and
// EndAccess; LastError's status 1 means no error. Names and items are
// UTF-16; record numbers are 64-bit.
#pragma once
#include <cstdint>

// Declares how data sources reach a database: a context that moves between records by file or
// query name, and the item and file objects it hands out. A caller opens access, positions with a
// read or Seek, takes an item from ItemObject and has its value written to a ValueCell, then ends
// access. All three classes are pure interfaces called by slot, so the declaration order is part
// of the contract.
class CXError;

namespace cabi {

struct ValueCell;

// Read options.
constexpr uint32_t kReadNoLock = 128;
// Property codes of an item.
constexpr uint32_t kItemNullState = 92;
// File kinds.
constexpr uint32_t kFileByRecordNumber = 57;
// Position operations.
constexpr uint32_t kPositionRestore = 2, kPositionFree = 4, kPositionBounds = 8, kPositionRestoreKeep = 11;
// Query modes: records in the query's order, or in no defined order.
constexpr uint32_t kQueryOrdered = 0, kQueryUnordered = 4;

// The description of a query embedded in a report: its SQL text, UTF-8.
struct QueryDescription {
    // UTF-8, while the context's text parameters are UTF-16, so this cannot be passed as a query's
    // `text` without conversion. Lengths differ too: an "é" is two bytes here but one UTF-16 unit.
    const uint8_t* bytes;
    uint32_t length;
};

// Has Release but no AddRef, so a holder cannot take a second reference through it. No virtual
// destructor is declared either: end its use with Release, not with delete.
class DatabaseItem {
public:
    virtual uint32_t ValueType() = 0;                                             // 1
    virtual uint32_t SizeInBytes() = 0;                                           // 2
    virtual uint32_t DescriptionKind() = 0;                                       // 3
    virtual uint32_t IsKey() = 0;                                                 // 4
    virtual uint32_t DatabaseType() = 0;                                          // 5
    virtual uint32_t Property(uint32_t code, uint32_t index) = 0;                 // 6: 92 the null state
    virtual uint32_t ReadValue(uint32_t index, ValueCell* out) = 0;               // 7
    virtual void Release() = 0;                                                   // 8
};

class DatabaseFile {
public:
    virtual uint32_t Kind() = 0;                                                  // 1: 57 by record number
    virtual uint32_t KeyOptions(const char16_t* key) = 0;                         // 2
    virtual void Release() = 0;                                                   // 3
};

// The numbers at the line ends count from 1. With eight-byte pointers slot n lies (n - 1) * 8
// bytes into the table, so ReadFirst, slot 6, is at byte 40.
class DatabaseContext {
public:
    virtual int32_t AddRef() = 0;                                                                  // 1
    virtual int32_t Release() = 0;                                                                 // 2
    // Each path out of the reading code, error paths included, has to reach EndAccess once access
    // has begun.
    virtual uint32_t BeginAccess(void* vmInterface, uint32_t vmIdentifier) = 0;                    // 3
    virtual void EndAccess() = 0;                                                                  // 4
    // A non-null answer is no sign of failure; the status inside the object decides.
    virtual CXError* LastError() = 0;                                                              // 5
    virtual uint32_t ReadFirst(const char16_t* name, const char16_t* key, uint32_t options) = 0;    // 6
    // No cursor is passed, so the position is kept under `name`. Two readers of the same name on
    // one context would move each other's position unless they save and restore it.
    virtual uint32_t ReadNext(const char16_t* name, const char16_t* key, uint32_t options) = 0;     // 7
    virtual uint32_t ReadPrevious(const char16_t* name, const char16_t* key, uint32_t options) = 0; // 8
    virtual uint32_t IsOut(const char16_t* name) = 0;                                              // 9
    virtual uint32_t ReadByNumber(const char16_t* name, uint64_t number) = 0;                      // 10
    virtual uint32_t RecordState(const char16_t* name) = 0;                                        // 11
    // Signed, whereas ReadByNumber takes an unsigned number: a negative answer passed on unchecked
    // would become a huge one, -1 turning into 18446744073709551615.
    virtual int64_t CurrentRecordNumber(const char16_t* name) = 0;                                 // 12
    virtual uint64_t RecordCount(const char16_t* name, uint32_t options) = 0;                      // 13
    virtual uintptr_t SavePosition(const char16_t* name, const char16_t* key) = 0;                 // 14
    virtual uint32_t UsePosition(uintptr_t handle, uint32_t operation) = 0;                        // 15
    virtual void FreePosition(uintptr_t handle) = 0;                                               // 16
    virtual uint32_t ItemExists(const char16_t* file, const char16_t* item) = 0;                   // 17
    virtual DatabaseItem* ItemObject(const char16_t* file, const char16_t* item) = 0;              // 18
    virtual DatabaseFile* FileObject(const char16_t* name) = 0;                                    // 19
    virtual const char16_t* ObjectInformation(const char16_t* name, uint32_t code) = 0;            // 20
    virtual const char16_t* LinkDescription(const char16_t* file) = 0;                             // 21
    // Counterpart of the slots that answer text, ObjectInformation and LinkDescription; the text
    // goes back through the context because the caller cannot know how it was allocated.
    virtual void FreeText(const char16_t* text) = 0;                                               // 22
    virtual uint32_t SetBoundsFilter(const char16_t* name, const char16_t* key, const ValueCell* minimum,
                                     const ValueCell* maximum) = 0;                                // 23
    virtual void CancelBoundsFilter(const char16_t* name) = 0;                                     // 24
    virtual uint32_t Seek(const char16_t* file, const char16_t* key, const ValueCell* value,
                          uint32_t options) = 0;                                                   // 25
    // `values` is an array of `count` cells; its length cannot be learned from the pointer, so the
    // two must agree. `mode` is kQueryOrdered or kQueryUnordered.
    virtual uint32_t ExecuteQuery(const char16_t* name, const char16_t* text, uint32_t mode, uint32_t one,
                                  uint32_t count, const ValueCell* values) = 0;                    // 26
    virtual uint32_t ExecuteEmbeddedQuery(const char16_t* name, const void* description, const char16_t* text,
                                          uint32_t mode, uint32_t one, uint32_t count,
                                          const ValueCell* values) = 0;                            // 27
    virtual uint32_t QueryExecuted(const char16_t* name) = 0;                                      // 28
    // Has the same signature as CloseQuery, so the compiler will not notice if the two are
    // swapped.
    virtual void ReleaseQuery(const char16_t* name) = 0;                                           // 29
    virtual void CloseQuery(const char16_t* name) = 0;                                             // 30
};

}  // namespace cabi
