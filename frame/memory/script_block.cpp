#include "frame/memory/script_block.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/block_header.h"

namespace frame {
namespace {

template <typename Unit>
constexpr bool kTerminated = std::is_same_v<Unit, char16_t>;

}  // namespace

template <typename Unit>
ScriptBlock<Unit>::ScriptBlock(const ScriptBlock& other) {
    AssignShared(other);
}

template <typename Unit>
void* ScriptBlock<Unit>::Data() const {
    return LoadHandle(handle_);
}

template <typename Unit>
void ScriptBlock<Unit>::SetData(void* data) {
    StoreHandle(handle_, data);
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::Length() const {
    void* data = Data();
    return data ? HeaderOf(data)->length : 0;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::Flags() const {
    void* data = Data();
    return data ? HeaderOf(data)->flags : 0;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::RefCount() const {
    void* data = Data();
    return data ? HeaderOf(data)->refCount : 0;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::Capacity() const {
    void* data = Data();
    return data ? HeaderOf(data)->capacity : 0;
}

template <typename Unit>
void ScriptBlock<Unit>::ReleaseData(void* data) {
    if (!data) return;
    cabi::VMBlockHeader* header = HeaderOf(data);
    if (--header->refCount == 0) OwnerOf(data)->ReleaseBlock(data);
}

template <typename Unit>
void ScriptBlock<Unit>::Release() {
    void* data = Data();
    SetData(nullptr);
    ReleaseData(data);
}

template <typename Unit>
void ScriptBlock<Unit>::Attach(ScriptBlock& other) {
    if (&other == this) return;
    AttachData(other.Detach());
}

template <typename Unit>
void ScriptBlock<Unit>::AttachData(void* data) {
    Release();
    SetData(data);
}

template <typename Unit>
void* ScriptBlock<Unit>::Detach() {
    void* data = Data();
    SetData(nullptr);
    return data;
}

template <typename Unit>
ScriptBlock<Unit>& ScriptBlock<Unit>::AssignShared(const ScriptBlock& other) {
    void* data = other.Data();
    if (data) ++HeaderOf(data)->refCount;
    Release();
    SetData(data);
    return *this;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::AllocateUnits(uint32_t units) {
    if (units >= kScriptLengthLimit) return kScriptTooLong;
    cabi::ComponentAllocator* allocator = CurrentAllocator();
    if (!allocator) return kScriptNoMemory;
    return allocator->AllocateBlock(handle_, units * uint32_t(sizeof(Unit)));
}

// A block the owner moved holds the content only: the terminator is
// written again at the length.
template <typename Unit>
uint32_t ScriptBlock<Unit>::Resize(uint32_t units) {
    if (units >= kScriptLengthLimit) return kScriptTooLong;
    uint32_t code = OwnerOf(Data())->ReallocateBlock(handle_, units * uint32_t(sizeof(Unit)));
    if (code == kScriptOk) SetLengthRaw(std::min<uint32_t>(Length(), Capacity() / uint32_t(sizeof(Unit))));
    return code;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::MakePrivate(uint32_t units) {
    if (units >= kScriptLengthLimit) return kScriptTooLong;
    void* data = Data();
    if (!data) return AllocateUnits(units);
    cabi::VMBlockHeader* header = HeaderOf(data);
    if (header->refCount > 1) {
        uint32_t length = header->length;
        SetData(nullptr);
        uint32_t code = AllocateUnits(std::max(units, length));
        --header->refCount;
        if (code != kScriptOk) return code;
        std::memcpy(Data(), data, size_t(length) * sizeof(Unit));
        SetFlagsRaw(header->flags);
        SetLengthRaw(length);
        return kScriptOk;
    }
    if (header->capacity < uint64_t(units) * sizeof(Unit)) return Resize(units);
    return kScriptOk;
}

template <typename Unit>
void ScriptBlock<Unit>::SetLengthRaw(uint32_t length) {
    HeaderOf(Data())->length = length;
    if constexpr (kTerminated<Unit>) Mutable()[length] = 0;
}

template <typename Unit>
void ScriptBlock<Unit>::SetFlagsRaw(uint32_t flags) {
    HeaderOf(Data())->flags = flags;
}

template <typename Unit>
bool ScriptBlock<Unit>::Aliases(const Unit* units) const {
    const Unit* begin = Units();
    if (!begin || !units) return false;
    auto address = reinterpret_cast<uintptr_t>(units);
    auto start = reinterpret_cast<uintptr_t>(begin);
    return address >= start && address <= start + HeaderOf(Data())->capacity;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::Cut(uint32_t n) {
    uint32_t code = MakePrivate(n);
    if (code != kScriptOk) return code;
    SetFlagsRaw(Flags() & ~kEndMarkerFlag);
    SetLengthRaw(n);
    return kScriptOk;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::SetUnits(const Unit* units, uint32_t count) {
    if (!units || count == 0) {
        Release();
        return kScriptOk;
    }
    if (count >= kScriptLengthLimit) return kScriptTooLong;
    if (Aliases(units)) {
        std::vector<Unit> copy(units, units + count);
        return SetUnits(copy.data(), count);
    }
    if (RefCount() > 1) Release();
    uint32_t code = Data() ? MakePrivate(count) : AllocateUnits(count);
    if (code != kScriptOk) return code;
    std::memcpy(Mutable(), units, size_t(count) * sizeof(Unit));
    SetLengthRaw(count);
    return kScriptOk;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::AppendUnits(const Unit* units, uint32_t count) {
    if (!units || count == 0) return kScriptOk;
    uint32_t length = Length();
    if (uint64_t(length) + count >= kScriptLengthLimit) return kScriptTooLong;
    if (Aliases(units)) {
        std::vector<Unit> copy(units, units + count);
        return AppendUnits(copy.data(), count);
    }
    uint32_t code = MakePrivate(length + count);
    if (code != kScriptOk) return code;
    std::memcpy(Mutable() + length, units, size_t(count) * sizeof(Unit));
    SetLengthRaw(length + count);
    return kScriptOk;
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::MidUnits(ScriptBlock& target, uint32_t start, uint32_t count) const {
    if (&target == this) {
        ScriptBlock copy(*this);
        return copy.MidUnits(target, start, count);
    }
    target.Release();
    uint32_t length = Length();
    if (start >= length || count == 0) return kScriptOk;
    count = std::min(count, length - start);
    return target.SetUnits(Units() + start, count);
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::CopyUnits(const Unit* source, uint32_t count, uint32_t index) {
    if (uint64_t(index) + count >= kScriptLengthLimit) return kScriptTooLong;
    uint32_t code = MakePrivate(index + count);
    if (code != kScriptOk || !Data()) return code;
    std::memmove(Mutable() + index, source, size_t(count) * sizeof(Unit));
    SetLengthRaw(index + count);
    return kScriptOk;
}

template <typename Unit>
void ScriptBlock<Unit>::SetLengthWithin(uint32_t n) {
    if (Data()) SetLengthRaw(std::min<uint32_t>(n, Capacity() / uint32_t(sizeof(Unit))));
}

template <typename Unit>
uint32_t ScriptBlock<Unit>::AppendSeparated(const Unit* separator, uint32_t separatorCount, const Unit* piece,
                                            uint32_t pieceCount, bool noSeparatorWhenEmpty, bool clearsMarker) {
    if (!separator) separatorCount = 0;
    if (!piece) pieceCount = 0;
    uint32_t length = Length();
    bool endsWithSeparator =
        separatorCount == 0 ||
        (length >= separatorCount &&
         CompareUnits(Units() + length - separatorCount, separatorCount, separator, separatorCount) == 0);
    bool pieceStartsWithSeparator =
        pieceCount >= separatorCount && CompareUnits(piece, separatorCount, separator, separatorCount) == 0;
    bool pieceAlone = (IsEmpty() && noSeparatorWhenEmpty) || endsWithSeparator || pieceCount == 0 ||
                      pieceStartsWithSeparator;
    uint32_t flags = Flags();
    uint32_t code = pieceAlone ? kScriptOk : AppendUnits(separator, separatorCount);
    if (code == kScriptOk) code = AppendUnits(piece, pieceCount);
    if (Data() && clearsMarker && Length() != length) SetFlagsRaw(flags & ~kEndMarkerFlag);
    return code;
}

template <typename Unit>
int32_t ScriptBlock<Unit>::FindUnits(const Unit* units, uint32_t count, uint32_t from) const {
    uint32_t length = Length();
    if (!units || count == 0 || from > length || count > length - from) return -1;
    const Unit* begin = Units();
    const Unit* found = std::search(begin + from, begin + length, units, units + count);
    return found == begin + length ? -1 : int32_t(found - begin);
}

template <typename Unit>
int32_t ScriptBlock<Unit>::CompareUnits(const Unit* a, uint32_t lengthA, const Unit* b, uint32_t lengthB) {
    uint32_t shorter = std::min(lengthA, lengthB);
    if (shorter) {
        int order = std::memcmp(a, b, size_t(shorter) * sizeof(Unit));
        if (order) return order < 0 ? -1 : 1;
    }
    if (lengthA == lengthB) return 0;
    return lengthA < lengthB ? -1 : 1;
}

template <typename Unit>
int32_t ScriptBlock<Unit>::Compare(const ScriptBlock& other) const {
    return CompareUnits(Units(), Length(), other.Units(), other.Length());
}

template <typename Unit>
int32_t ScriptBlock<Unit>::CompareN(const ScriptBlock& other, uint32_t n) const {
    if (n > std::min(Length(), other.Length())) return Compare(other);
    return CompareUnits(Units(), n, other.Units(), n);
}

template <typename Unit>
bool ScriptBlock<Unit>::StartsWith(const ScriptBlock& other) const {
    return CompareN(other, other.Length()) == 0;
}

template class ScriptBlock<char16_t>;
template class ScriptBlock<uint8_t>;

}  // namespace frame
