// What a chart's series sources read from the VM, called by slot: the
// chart's window object (the VM object of the window the chart is drawn
// in: procedures to call, controls and arrays by name), the array objects
// it finds, the list and table controls it finds and their property
// reader.
#pragma once
#include <cstdint>

#include "abi/chart_control.h"
#include "abi/regional_settings.h"

class CXError;

namespace cabi {

struct ValueCell;

// The access record handed with an array element: its size, the element
// (from 0), the column (-1 for none) and the member name (none for none).
struct ArrayAccess {
    uint32_t size;
    int32_t index;
    int32_t column;
    const char16_t* member;
    uint32_t reserved1;
    uint32_t reserved2;
};
static_assert(sizeof(ArrayAccess) == 32);

enum ArrayKind : uint32_t {
    kSimpleArray = 0x101,   // one dimension of simple values
    kObjectArray = 0x102,   // one dimension of objects
    kTwoDimensionArray = 0x201,
};

class ChartSourceArray {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
    virtual uint32_t Kind() = 0;
    // 0 when the member or the column exists.
    virtual uint32_t MemberCheck(const char16_t* member, uint32_t, uint32_t) = 0;
    virtual uint32_t ColumnCheck(int32_t column, uint32_t, uint32_t) = 0;
    // The number of elements, negative for none.
    virtual int32_t Count() = 0;
    virtual uint16_t ElementType() = 0;
    // Non-zero when read. A text stays valid until the next read.
    virtual uint32_t ReadReal(double* out, const ArrayAccess* access, CXError* error) = 0;
    virtual uint32_t ReadText(const char16_t** out, const ArrayAccess* access, CXError* error) = 0;
};

// A list or table control: the identifiers of its element and of its rows
// (from 1), read through the property reader.
class ChartSourceControl {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
    virtual uint32_t Element() = 0;
    virtual uint32_t RowElement(int32_t row) = 0;
    // 7: the control's rows are never typed.
    virtual uint32_t ControlKind() = 0;
};

enum ElementProperty : uint32_t { kRowValue = 1, kRowType = 2, kRowCount = 26 };
enum RowType : int32_t { kDateRow = 20002, kTimeRow = 20003 };

class ElementPropertyReader {
public:
    virtual int32_t Release() = 0;
    // Non-zero when the element has the property; its value into `out`.
    virtual uint32_t ReadProperty(uint32_t element, uint32_t property, ValueCell* out, CXError* error) = 0;
};

// The description of a data file whose status is 8, handed to the data
// files to check: 11 operations, the common head (1, 1, 6, three that do
// nothing), the file name, 0, 0, the key item name and 0x4000.
class ChartFileDescriptor : public ChartInterfaceHead {
public:
    virtual const char16_t* FileName() = 0;
    virtual uint32_t Zero1() = 0;
    virtual uint32_t Zero2() = 0;
    virtual const char16_t* KeyItem() = 0;
    virtual uint32_t Options() = 0;
};

// An item of a data file, on the file's current record.
class ChartDataItem {
public:
    virtual int32_t Release() = 0;
    // Non-zero when read (index -1: the whole item).
    virtual uint32_t ReadValue(ValueCell* out, int32_t index, uint32_t) = 0;
    // Property 92: the value's null indicator.
    virtual uint32_t ReadProperty(int32_t index, uint32_t property, ValueCell* out, uint32_t) = 0;
    // 11 a time item, 14 a date item.
    virtual uint32_t Type() = 0;
};

enum DataFileStatus : uint32_t { kOrdinaryFile = 0, kDescribedFile = 8, kUncheckedFile = 9 };
enum DataFileOption : uint32_t { kReadFirstOption = 0x4000, kReadNextOption = 0x80, kRestoreOption = 8 };
enum DataFileProperty : uint32_t { kNullIndicator = 92, kDefaultKey = 98 };

class ChartWindowObject;

// The window object's derived object: the VM's data files, each use
// bracketed by a context.
class ChartDataFiles : public VMContextObject {
public:
    virtual void BeginContext(ChartWindowObject* window, uintptr_t context) = 0;
    virtual void EndContext() = 0;
    virtual uint32_t FileStatus(const char16_t* file) = 0;
    virtual uint32_t CheckDescriptor(ChartFileDescriptor* descriptor) = 0;
    virtual uint32_t ItemExists(const char16_t* file, const char16_t* item) = 0;
    // With a reference, or null.
    virtual ChartDataItem* ItemHandle(const char16_t* file, const char16_t* item) = 0;
    virtual uint32_t SavePosition(uintptr_t* state, const char16_t* file, uint32_t) = 0;
    virtual uint32_t RestorePosition(uintptr_t state, uint32_t option) = 0;
    virtual uint32_t FileProperty(const char16_t* file, int32_t index, uint32_t property, ValueCell* out, uint32_t) = 0;
    virtual uint32_t ReadFirst(const char16_t* file, const char16_t* key, uint32_t option) = 0;
    virtual uint32_t ReadNext(const char16_t* file, const char16_t* key, uint32_t option) = 0;
    // Non-zero when the file's last read failed rather than left the file.
    virtual uint32_t ReadFailed(const char16_t* file) = 0;
};

class ChartWindowObject : public VMContextObject {
public:
    // Non-zero while the VM can serve the sources.
    virtual uint32_t Ready() = 0;
    // The window's display settings (abi/regional_settings.h): the number
    // settings of the value masks and the default date and time masks of
    // the labels. With a reference, or null.
    virtual RegionalSettings* DisplaySettings(uint32_t group, uint32_t item) = 0;
    // Non-zero and a handle when the procedure exists.
    virtual uint32_t FindProcedure(const char16_t* name, uint32_t, uint32_t* handle, uint32_t* word, uint32_t) = 0;
    // Starts a call: a new argument list, returning into `result`.
    virtual void PrepareCall(ValueCell* result) = 0;
    virtual void PrepareArguments() = 0;
    virtual void PushText(const char16_t* text, CXError* error) = 0;
    virtual void PushInteger(int32_t value, CXError* error) = 0;
    // Non-zero when the call ran.
    virtual uint32_t CallProcedure(uint32_t handle, CXError* error, uint32_t count, uint32_t* word) = 0;
    // With a reference, or null.
    virtual ChartSourceControl* FindControl(const char16_t* name) = 0;
    virtual ChartSourceArray* FindArray(const char16_t* name, uint32_t, uint32_t) = 0;
    // The object library's property reader, with a reference, or null.
    virtual ElementPropertyReader* PropertyReader() = 0;
    // The derived object over the VM's data files, with a reference, or null.
    virtual ChartDataFiles* DataFiles() = 0;
};

}  // namespace cabi
