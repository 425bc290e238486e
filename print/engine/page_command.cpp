/*
 * Stores the typed arguments of a recorded command and frees them by kind. The Add methods take
 * the first free cell and hand a value to SetArgument, which decides whether it is copied,
 * referenced or taken over; Free undoes that when the cell is destroyed or written again. A
 * command's cells are allocated in one block, filled in order and dropped by ReleaseCells, after
 * which the command can be reused.
 */
#include "print/engine/page_command.h"

#include <cstring>
#include <new>

#include "abi/layout_object.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"

namespace print {
namespace {

// Kind 5: {length, bytes}.
struct ByteBlock {
    uint32_t length;
    uint8_t bytes[1];
};

// Decodes an encoded stream in place, so the caller's stream is changed. Null stands for an empty
// stream as well as for exhausted memory.
ByteBlock* CopyStream(CXMemoryStream& stream) {
    if (stream.IsEncoded()) stream.Decode();
    const uint32_t length = stream.GetLength();
    if (length == 0) return nullptr;
    // sizeof(ByteBlock) already counts one byte and padding, so the block is a little larger than
    // needed: for 10 bytes, 18 are allocated and 14 used.
    auto* block = static_cast<ByteBlock*>(::operator new(sizeof(ByteBlock) + length, std::nothrow));
    if (!block) return nullptr;
    block->length = length;
    std::memcpy(block->bytes, stream.GetBuffer(), length);
    return block;
}

}  // namespace

CommandArgument::~CommandArgument() { Free(); }

void CommandArgument::Free() {
    void* object = GetObject();
    switch (kind_) {
        case kCellText: delete static_cast<CXString*>(object); break;
        case kCellBytes: ::operator delete(object); break;
        case kCellOwned:
            if (object) static_cast<OwnedCellObject*>(object)->Release();
            break;
        case kCellShared:
            if (object) static_cast<cabi::LayoutObject*>(object)->Release();
            break;
        default: break;
    }
    // kind_ is left as it was: SetArgument sets it next, and otherwise the cell is being
    // destroyed.
    value_ = 0;
}

void CommandArgument::SetArgument(uintptr_t value, uint32_t extraWord, int32_t kind) {
    Free();
    kind_ = kind;
    switch (kind) {
        case kCellInteger:
        case kCellColour: value_ = uint32_t(value); break;
        case kCellReal: value_ = uint64_t(uint32_t(value)) | uint64_t(extraWord) << 32; break;
        case kCellText:
            value_ = reinterpret_cast<uintptr_t>(new (std::nothrow) CXString(*reinterpret_cast<CXString*>(value)));
            break;
        case kCellBytes: value_ = reinterpret_cast<uintptr_t>(CopyStream(*reinterpret_cast<CXMemoryStream*>(value))); break;
        // Ownership passes to the cell without an added reference. If AddObject answers 0, no cell
        // took the object and it still belongs to the caller.
        case kCellOwned: value_ = value; break;
        case kCellShared:
            value_ = value;
            if (value) reinterpret_cast<cabi::LayoutObject*>(value)->AddRef();
            break;
        default: break;
    }
}

uintptr_t CommandArgument::GetWord() const {
    if (kind_ == kCellInteger || kind_ == kCellColour) return uint32_t(value_);
    return uintptr_t(value_);
}

double CommandArgument::GetReal() const {
    double real;
    // The 64 bits are copied rather than converted, the reverse of the split into two words that
    // AddReal makes.
    std::memcpy(&real, &value_, sizeof real);
    return real;
}

const CXString* CommandArgument::GetText() const {
    return kind_ == kCellText ? static_cast<const CXString*>(GetObject()) : nullptr;
}

void CommandArgument::ReadBytes(CXMemoryStream& stream) const {
    const auto* block = static_cast<const ByteBlock*>(GetObject());
    if (kind_ == kCellBytes && block) stream.Write(block->bytes, block->length);
    stream.Seek(0, 0);
}

PageCommand::~PageCommand() { ReleaseCells(); }

void PageCommand::ReleaseCells() {
    for (uint32_t i = cellCount_; i > 0; --i) cells_[i - 1].~CommandArgument();
    // Before an allocation cells_ is null, which differs from the inline block, and deleting null
    // does nothing.
    if (cells_ != InlineCells()) ::operator delete(cells_);
    cells_ = nullptr;
    cellCount_ = 0;
}

void PageCommand::Reuse(uint32_t opcode) {
    ReleaseCells();
    opcode_ = opcode;
    keep_ = false;
    nextReplayed_ = nullptr;
}

uint32_t PageCommand::AllocateArguments(uint32_t n) {
    // Existing cells are not replaced. A count of 0 also answers 0, so a caller must not take that
    // as exhausted memory.
    if (cells_ || n == 0) return 0;
    // One or two cells use the storage inside the command; three or more need a heap block.
    void* block = n <= kInlineCells ? InlineCells() : ::operator new(sizeof(CommandArgument) * n, std::nothrow);
    if (!block) return 0;
    cells_ = static_cast<CommandArgument*>(block);
    for (uint32_t i = 0; i < n; ++i) new (&cells_[i]) CommandArgument();
    cellCount_ = n;
    return 1;
}

CommandArgument* PageCommand::FirstFree() {
    for (uint32_t i = 0; i < cellCount_; ++i)
        if (cells_[i].Kind() == kCellFree) return &cells_[i];
    return nullptr;
}

uint32_t PageCommand::AddInteger(int32_t value) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    // The cast keeps the sign out of the upper half: -1 is stored as 4294967295, and a reader gets
    // -1 back by narrowing to 32 bits.
    cell->SetArgument(uint32_t(value), 0, kCellInteger);
    return 1;
}

uint32_t PageCommand::AddColour(uint32_t value) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    cell->SetArgument(value, 0, kCellColour);
    return 1;
}

uint32_t PageCommand::AddReal(double value) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    cell->SetArgument(uint32_t(bits), uint32_t(bits >> 32), kCellReal);
    return 1;
}

uint32_t PageCommand::AddText(const CXString& text) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    cell->SetArgument(reinterpret_cast<uintptr_t>(&text), 0, kCellText);
    return 1;
}

uint32_t PageCommand::AddBytes(CXMemoryStream& stream) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    cell->SetArgument(reinterpret_cast<uintptr_t>(&stream), 0, kCellBytes);
    return 1;
}

uint32_t PageCommand::AddObject(OwnedCellObject* object) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    cell->SetArgument(reinterpret_cast<uintptr_t>(object), 0, kCellOwned);
    return 1;
}

uint32_t PageCommand::AddSharedObject(cabi::LayoutObject* object) {
    CommandArgument* cell = FirstFree();
    if (!cell) return 0;
    cell->SetArgument(reinterpret_cast<uintptr_t>(object), 0, kCellShared);
    return 1;
}

}  // namespace print
