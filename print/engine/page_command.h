// Page commands: what a print job records for each drawing or page
// operation, replayed later by the print thread. A command is an opcode
// (page_opcodes.h) and a block of typed argument cells. Cell kinds:
// 1 integer, 2 colour, 3 real (the double's 64 bits), 4 text (an owned
// CXString copy), 5 bytes (an owned {uint32 length, bytes} block copied from
// a memory stream), 6 owned object (released with the cell), 7 shared
// object (one reference held by the cell); 0 is a free cell.
#pragma once
#include <cstdint>

#include "print/engine/page_opcodes.h"

class CXMemoryStream;
class CXString;

namespace cabi {
class LayoutObject;
}

namespace print {

enum CellKind : int32_t {
    kCellFree = 0,
    kCellInteger = 1,
    kCellColour = 2,
    kCellReal = 3,
    kCellText = 4,
    kCellBytes = 5,
    kCellOwned = 6,
    kCellShared = 7,
};

// An object a kind-6 cell owns.
class OwnedCellObject {
public:
    virtual void Release() = 0;
    // What the replay hands the destination: the object itself unless it
    // holds another (an image command holds its picture).
    virtual void* Payload() { return this; }
};

class CommandArgument {
public:
    CommandArgument() = default;
    CommandArgument(const CommandArgument&) = delete;
    CommandArgument& operator=(const CommandArgument&) = delete;
    ~CommandArgument();

    // Kinds 1 and 2 keep `value`'s low word, 3 the two words (value low,
    // extraWord high), 4 a copy of the CXString at `value`, 5 a copy of the
    // memory stream at `value`, 6 the object, 7 the object and a reference.
    void SetArgument(uintptr_t value, uint32_t extraWord, int32_t kind);

    int32_t Kind() const { return kind_; }
    uintptr_t GetWord() const;
    double GetReal() const;
    const CXString* GetText() const;
    // Kind 5: the bytes into `stream`, rewound; nothing for an empty cell.
    void ReadBytes(CXMemoryStream& stream) const;
    void* GetObject() const { return reinterpret_cast<void*>(value_); }

private:
    void Free();

    uint64_t value_ = 0;
    int32_t kind_ = kCellFree;
};

class PageCommand {
public:
    explicit PageCommand(uint32_t opcode) : opcode_(opcode) {}
    PageCommand(const PageCommand&) = delete;
    PageCommand& operator=(const PageCommand&) = delete;
    ~PageCommand();

    // `n` free cells; 0 when memory is exhausted or cells exist already.
    uint32_t AllocateArguments(uint32_t n);
    // The cells go, last first, and their block with them.
    void ReleaseCells();
    // A command without cells starts again as a fresh one of `opcode`.
    void Reuse(uint32_t opcode);

    // Each writes into the first free cell; 0 when there is none.
    uint32_t AddInteger(int32_t value);
    uint32_t AddColour(uint32_t value);
    uint32_t AddReal(double value);
    uint32_t AddText(const CXString& text);
    uint32_t AddBytes(CXMemoryStream& stream);
    uint32_t AddObject(OwnedCellObject* object);
    // A layout a kind-7 cell shares: one reference is added, dropped with
    // the cell.
    uint32_t AddSharedObject(cabi::LayoutObject* layout);

    uint32_t Opcode() const { return opcode_; }
    uint32_t CellCount() const { return cellCount_; }
    // Null past the cells.
    const CommandArgument* Cell(uint32_t index) const { return index < cellCount_ ? &cells_[index] : nullptr; }
    bool Keep() const { return keep_; }
    void SetKeep() { keep_ = true; }
    // The link of the job's list of replayed commands.
    PageCommand* NextReplayed() const { return nextReplayed_; }
    void SetNextReplayed(PageCommand* next) { nextReplayed_ = next; }

private:
    // Cells of a command this small live in the command itself.
    static constexpr uint32_t kInlineCells = 2;

    CommandArgument* FirstFree();
    CommandArgument* InlineCells() { return reinterpret_cast<CommandArgument*>(inlineCells_); }

    uint32_t opcode_;
    uint32_t cellCount_ = 0;
    CommandArgument* cells_ = nullptr;
    alignas(CommandArgument) unsigned char inlineCells_[kInlineCells * sizeof(CommandArgument)];
    bool keep_ = false;
    PageCommand* nextReplayed_ = nullptr;
};

// A page of the current document.
struct RecordedPage {
    int32_t number;
    // Set when a destination ended the page.
    uint32_t printed = 0;
};

}  // namespace print
