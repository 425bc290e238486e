// Records and references: the date-time and duration records (26, 27), the
// shared byte buffer (28), the memory reference (29), counted objects (30,
// 50, 65) and value arrays (83). The VM's value objects (13) are in
// value_type_vm_object.cpp.
#include <cstring>

#include "frame/memory/script_buffer.h"
#include "frame/object/ref_counted.h"
#include "frame/support/heap.h"
#include "values/value_type_defaults.h"

namespace values {
namespace {

using namespace defaults;
using frame::CXScriptBuffer;

// A typed view into the payload at a byte offset. Nothing checks that the cell holds that type, so
// each caller relies on having been reached through the right descriptor.
template <typename T>
T& Field(CXValue* cell, size_t offset = 0) {
    return *reinterpret_cast<T*>(cell->payload + offset);
}
template <typename T>
const T& Field(const CXValue* cell, size_t offset = 0) {
    return *reinterpret_cast<const T*>(cell->payload + offset);
}

// ---- 26, 27: 8-byte records ----
uint32_t RecordSize(const CXValue*, uint32_t* size) { return SizeOf(size, 8); }
uint32_t RecordRead(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, 8);
    return kStatusOk;
}
// A null source clears the record to eight zero bytes.
uint32_t RecordSet(CXValue* cell, const void* native) {
    if (native) std::memcpy(cell->payload, native, 8);
    else std::memset(cell->payload, 0, 8);
    return kStatusOk;
}

// Native and data forms are the same eight bytes. SetData stays the default, which ignores the
// length, so a source must hold all eight.
constexpr CXValueType kRecord = MakeType([](CXValueType& t) {
    t.CopyTo = CopyNative;
    t.GetNativeSize = t.GetDataSize = RecordSize;
    t.GetNativeAddress = t.GetDataAddress = PayloadAddress;
    t.ReadNative = t.ReadData = RecordRead;
    t.SetNative = RecordSet;
});

// ---- 28: shared VM byte buffer ----
using Shared = SharedBlock<CXScriptBuffer>;
CXScriptBuffer& Buffer(CXValue* cell) { return Shared::Of(cell); }
const CXScriptBuffer& Buffer(const CXValue* cell) { return Shared::Of(cell); }

// Passes on the source's handle, not its bytes, then adds the source's copied flags to whatever
// code the setter left in the target.
uint32_t BufferCopy(const CXValue* cell, CXValue* target) {
    CXValue::SetType28(target, &Buffer(cell));
    target->code |= cell->code & kCopiedFlags;
    return kStatusOk;
}
uint32_t BufferDataSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, Buffer(cell).Length()); }
// An empty buffer gives a null address together with a success status, so a caller has to test the
// address or the size, not the status alone.
uint32_t BufferAddress(const CXValue* cell, const void** address) {
    *address = Buffer(cell).IsEmpty() ? nullptr : Buffer(cell).Bytes();
    return kStatusOk;
}
// The caller must provide room for the length that GetDataSize reports. An empty buffer leaves the
// output untouched.
uint32_t BufferReadData(const CXValue* cell, void* out) {
    if (!Buffer(cell).IsEmpty()) std::memcpy(out, Buffer(cell).Bytes(), Buffer(cell).Length());
    return kStatusOk;
}
uint32_t BufferSetData(CXValue* cell, const void* data, uint32_t length) {
    // Null data counts as length zero, whatever length came with it.
    return Buffer(cell).SetBytes(data, data ? length : 0);
}
uint32_t BufferSetAnsi(CXValue* cell, const char* text, uint32_t length) { return BufferSetData(cell, text, length); }
uint32_t BufferSetWide(CXValue* cell, const char16_t* text, uint32_t length) {
    return BufferSetData(cell, text, length);
}

// Here the two forms differ: the native form is the handle, the size of one pointer, and the data
// form is the bytes behind it. ReadNative assigns to the output as a handle, so that output must
// already be a valid one, not raw memory.
constexpr CXValueType kBuffer = MakeType([](CXValueType& t) {
    t.Destroy = Shared::Destroy;
    t.CopyTo = BufferCopy;
    t.GetNativeSize = Shared::NativeSize;
    t.GetNativeAddress = PayloadAddress;
    t.ReadNative = Shared::ReadNative;
    t.GetDataSize = BufferDataSize;
    t.GetDataAddress = BufferAddress;
    t.ReadData = BufferReadData;
    t.SetData = BufferSetData;
    t.SetNative = Shared::SetNative;
    t.SetAnsiData = BufferSetAnsi;
    t.SetWideData = BufferSetWide;
});

// ---- 29: memory the cell does not own: pointer, then a 32-bit length ----
constexpr size_t kLengthOffset = sizeof(void*);
uint32_t MemoryLength(const CXValue* cell) { return Field<uint32_t>(cell, kLengthOffset); }
// Counts the pointer and the length without padding: 12 bytes where pointers take 8.
uint32_t MemoryNativeSize(const CXValue*, uint32_t* size) { return SizeOf(size, sizeof(void*) + 4); }
uint32_t MemoryReadNative(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, sizeof(void*) + 4);
    return kStatusOk;
}
uint32_t MemoryDataSize(const CXValue* cell, uint32_t* size) { return SizeOf(size, MemoryLength(cell)); }
uint32_t MemoryAddress(const CXValue* cell, const void** address) {
    *address = Field<void*>(cell);
    return kStatusOk;
}
// Reads through the borrowed pointer, so the memory must still exist at this moment. The length
// test keeps a null pointer out of memcpy, because null goes with length zero.
uint32_t MemoryRead(const CXValue* cell, void* out) {
    if (MemoryLength(cell)) std::memcpy(out, Field<void*>(cell), MemoryLength(cell));
    return kStatusOk;
}
// Keeps the address and copies nothing, so the caller's memory must outlive the cell's use of it.
// Null data forces the length to zero, which MemoryRead depends on.
uint32_t MemorySetData(CXValue* cell, const void* data, uint32_t length) {
    Field<const void*>(cell) = data;
    Field<uint32_t>(cell, kLengthOffset) = data ? length : 0;
    return kStatusOk;
}
// Takes the pointer itself and sets the length to zero. The pointer and length pair that
// ReadNative delivers is not what this accepts; a length has to come through SetData.
uint32_t MemorySetNative(CXValue* cell, const void* native) { return MemorySetData(cell, native, 0); }
// Source and target end up referring to the same memory. CopyNative would not do here, since
// SetNative would take the address of the source's payload as the memory and lose the length.
uint32_t MemoryCopy(const CXValue* cell, CXValue* target) {
    CXValue::SetType29(target, Field<void*>(cell), MemoryLength(cell));
    target->code |= cell->code & kCopiedFlags;
    return kStatusOk;
}
uint32_t MemorySetAnsi(CXValue* cell, const char* text, uint32_t length) { return MemorySetData(cell, text, length); }
uint32_t MemorySetWide(CXValue* cell, const char16_t* text, uint32_t length) {
    return MemorySetData(cell, text, length);
}

// Destroy stays the default, which resets the descriptor and does not free the memory.
constexpr CXValueType kMemory = MakeType([](CXValueType& t) {
    t.CopyTo = MemoryCopy;
    t.GetNativeSize = MemoryNativeSize;
    t.GetNativeAddress = PayloadAddress;
    t.ReadNative = MemoryReadNative;
    t.GetDataSize = MemoryDataSize;
    t.GetDataAddress = MemoryAddress;
    t.ReadData = MemoryRead;
    t.SetData = MemorySetData;
    t.SetNative = MemorySetNative;
    t.SetAnsiData = MemorySetAnsi;
    t.SetWideData = MemorySetWide;
});

// ---- 30, 50, 65: counted objects ----
CXRefCounted*& Counted(CXValue* cell) { return Field<CXRefCounted*>(cell); }
CXRefCounted* Counted(const CXValue* cell) { return Field<CXRefCounted*>(cell); }

// The pointer is cleared after the release, so a second call finds null and does not release the
// object twice.
void CountedDestroy(CXValue* cell) {
    if (Counted(cell)) Counted(cell)->Release();
    Counted(cell) = nullptr;
    defaults::Destroy(cell);
}
uint32_t CountedSetNative(CXValue* cell, const void* native) {
    auto* object = const_cast<CXRefCounted*>(static_cast<const CXRefCounted*>(native));
    // The new reference is taken before the old one is dropped. If the same object is set again
    // while its count is 1, the count goes to 2 and back to 1; the other order would let it reach
    // 0 and destroy the object about to be stored.
    if (object) object->AddRef();
    if (Counted(cell)) Counted(cell)->Release();
    Counted(cell) = object;
    return kStatusOk;
}
// Both cells then hold a reference of their own. CopyNative cannot serve, as it passes the
// payload's address where this SetNative expects the object. SetType must leave the target's
// payload null or a valid object, because CountedSetNative releases what it finds there.
uint32_t CountedCopy(const CXValue* cell, CXValue* target) {
    CXValue::SetType(target, cell->Type(), 0);
    CountedSetNative(target, Counted(cell));
    target->code = uint16_t((target->code & ~kCopiedFlags) | (cell->code & kCopiedFlags));
    return kStatusOk;
}

// SetData stays the default and so ends in CountedSetNative, which takes the data pointer as the
// object itself. Plain bytes must not be passed to it, which is why ReadValue skips the call for
// these types.
constexpr CXValueType kCounted = MakeType([](CXValueType& t) {
    t.Destroy = CountedDestroy;
    t.CopyTo = CountedCopy;
    t.GetNativeSize = t.GetDataSize = PointerSize;
    t.GetNativeAddress = t.GetDataAddress = PayloadAddress;
    t.ReadNative = t.ReadData = ReadPointer;
    t.SetNative = CountedSetNative;
});

// ---- 83: value arrays ----
constexpr size_t kCountOffset = sizeof(void*);
uint32_t ArrayNativeSize(const CXValue*, uint32_t* size) { return SizeOf(size, sizeof(void*) + 4); }
uint32_t ArrayReadNative(const CXValue* cell, void* out) {
    std::memcpy(out, cell->payload, sizeof(void*) + 4);
    return kStatusOk;
}
// The size is the number of cells, not of bytes, so it cannot be used to allocate a copy buffer.
uint32_t ArrayDataSize(const CXValue* cell, uint32_t* size) {
    return SizeOf(size, uint32_t(Field<int32_t>(cell, kCountOffset)));
}
uint32_t ArrayAddress(const CXValue* cell, const void** address) {
    *address = Field<void*>(cell);
    return kStatusOk;
}
// The elements are cells with descriptors and possibly owned contents, so a raw copy of their
// bytes is refused.
uint32_t ArrayNoRead(const CXValue*, void*) { return kStatusWrongType; }
// Stores the pointer as given, without copying the cells. Destroy later clears those cells and
// passes the block to MemFree, so it must be an array of cells from that heap.
uint32_t ArraySetData(CXValue* cell, const void* data, uint32_t count) {
    Field<const void*>(cell) = data;
    Field<int32_t>(cell, kCountOffset) = int32_t(count);
    return kStatusOk;
}
// A bare pointer is taken as an array of one cell.
uint32_t ArraySetNative(CXValue* cell, const void* native) { return ArraySetData(cell, native, 1); }
uint32_t ArraySetAnsi(CXValue* cell, const char* text, uint32_t count) { return ArraySetData(cell, text, count); }
uint32_t ArraySetWide(CXValue* cell, const char16_t* text, uint32_t count) {
    return ArraySetData(cell, text, count);
}

// CopyTo stays the default, so a copy through this descriptor carries the flags across but neither
// the type nor the elements.
constexpr CXValueType kArray = MakeType([](CXValueType& t) {
    t.Destroy = CXValueArray::Destroy;
    t.GetNativeSize = ArrayNativeSize;
    t.GetNativeAddress = PayloadAddress;
    t.ReadNative = ArrayReadNative;
    t.GetDataSize = ArrayDataSize;
    t.GetDataAddress = ArrayAddress;
    t.ReadData = ArrayNoRead;
    t.ReadBareData = ArrayNoRead;
    t.SetData = ArraySetData;
    t.SetNative = ArraySetNative;
    t.SetAnsiData = ArraySetAnsi;
    t.SetWideData = ArraySetWide;
});

}  // namespace

// Types that differ only in meaning share a descriptor, as 26 with 27 and 30 with 50 and 65. Null
// tells ForType that no family knows the code.
const CXValueType* ObjectType(uint8_t type) {
    switch (type) {
        case 13: return VMObjectType();
        case 26:
        case 27: return &kRecord;
        case 28: return &kBuffer;
        case 29: return &kMemory;
        case 30:
        case 50:
        case 65: return &kCounted;
        case 83: return &kArray;
        default: return nullptr;
    }
}

}  // namespace values

// Sets the descriptor but not the cell's type code. With keep nonzero the pointer and count
// already in the payload stay in force; otherwise the array starts empty.
void CXValueArray::Init(CXValue* cell, uint32_t keep) {
    cell->type = values::ObjectType(83);
    if (keep) return;
    *reinterpret_cast<CXValue**>(cell->payload) = nullptr;
    *reinterpret_cast<int32_t*>(cell->payload + sizeof(void*)) = 0;
}

void CXValueArray::Destroy(CXValue* cell) {
    auto* cells = *reinterpret_cast<CXValue**>(cell->payload);
    int32_t count = *reinterpret_cast<int32_t*>(cell->payload + sizeof(void*));
    // Each element is cleared before the block goes, since it may own a text, a buffer or an
    // object that freeing the block would not release. A null pointer skips the loop whatever the
    // count says.
    for (int32_t i = 0; cells && i < count; ++i) CXValue::Clear(&cells[i]);
    frame::MemFree(cells);
    *reinterpret_cast<CXValue**>(cell->payload) = nullptr;
    // Comes last and resets the descriptor. The old count stays in the payload, but with the
    // pointer now null a repeated call clears no elements.
    values::defaults::Destroy(cell);
}
