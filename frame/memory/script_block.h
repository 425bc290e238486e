// The handle shared by VM strings (UTF-16 units) and VM byte buffers (bytes):
// an 8-byte data pointer, stored byte by byte so that it may stand at any
// address, to a counted block (block_header.h). A null handle is the empty
// value. Changing a shared block first gives this holder a private copy.
#pragma once
#include <cstdint>

namespace frame {

// Codes of the string and buffer operations.
constexpr uint32_t kScriptOk = 0;
constexpr uint32_t kScriptNoMemory = 100;
constexpr uint32_t kScriptNoConversion = 105;
constexpr uint32_t kScriptTooLong = 108;
constexpr uint32_t kScriptLengthLimit = 0x7FFFFF00u;
constexpr uint32_t kWholeLength = 0xFFFFFFFFu;
// nFlags bit 0: the last unit is the end marker.
constexpr uint32_t kEndMarkerFlag = 1;

template <typename Unit>
class ScriptBlock {
public:
    ScriptBlock() = default;
    ScriptBlock(const ScriptBlock& other);
    ~ScriptBlock() { Release(); }

    uint32_t Length() const;
    uint32_t Flags() const;
    uint32_t RefCount() const;
    uint32_t Capacity() const;  // in bytes
    bool IsEmpty() const { return Length() == 0; }
    const Unit* Units() const { return static_cast<const Unit*>(Data()); }
    void* Data() const;
    void* HandleLocation() { return handle_; }

    void Release();
    static void ReleaseData(void* data);
    // Take another block without adding a reference.
    void Attach(ScriptBlock& other);
    void AttachData(void* data);
    // Give the block to the caller, who owns its reference.
    void* Detach();

    int32_t Compare(const ScriptBlock& other) const;
    int32_t CompareN(const ScriptBlock& other, uint32_t n) const;
    bool StartsWith(const ScriptBlock& other) const;
    // Both contents as UTF-16 texts, folded by the collation mapping of mode
    // 7, compared unit by unit: -1, 0 or 1.
    int32_t CompareFolded(const ScriptBlock& other) const;
    // Leading and trailing blanks ignored; units by collation weight.
    int32_t CompareTrimmed(const ScriptBlock& other) const;
    static int32_t CompareUnits(const Unit* a, uint32_t lengthA, const Unit* b, uint32_t lengthB);

protected:
    ScriptBlock& AssignShared(const ScriptBlock& other);
    // A new block of `units`, length 0, in place of a null handle.
    uint32_t AllocateUnits(uint32_t units);
    // A private block with room for `units`, content and flags kept.
    uint32_t MakePrivate(uint32_t units);
    // The owner resizes this private block to `units`.
    uint32_t Resize(uint32_t units);
    // Length and, for strings, the terminator; the block must exist.
    void SetLengthRaw(uint32_t length);
    void SetFlagsRaw(uint32_t flags);
    Unit* Mutable() const { return static_cast<Unit*>(Data()); }
    // Keep the first n units (copy on write); clears the end marker.
    uint32_t Cut(uint32_t n);
    // Replace the content with count units: a private block is reused.
    uint32_t SetUnits(const Unit* units, uint32_t count);
    uint32_t AppendUnits(const Unit* units, uint32_t count);
    uint32_t MidUnits(ScriptBlock& target, uint32_t start, uint32_t count) const;
    // count units at index; the length becomes index + count.
    uint32_t CopyUnits(const Unit* source, uint32_t count, uint32_t index);
    // The length without a check beyond the capacity.
    void SetLengthWithin(uint32_t n);
    // The piece, after the separator unless this is empty (and the flag
    // set), already ends with it or the piece begins with it. Appended
    // units clear the end marker when `clearsMarker`.
    uint32_t AppendSeparated(const Unit* separator, uint32_t separatorCount, const Unit* piece, uint32_t pieceCount,
                             bool noSeparatorWhenEmpty, bool clearsMarker);
    int32_t FindUnits(const Unit* units, uint32_t count, uint32_t from) const;
    bool Aliases(const Unit* units) const;

private:
    void SetData(void* data);
    unsigned char handle_[8] = {};
};

extern template class ScriptBlock<char16_t>;
extern template class ScriptBlock<uint8_t>;

}  // namespace frame
